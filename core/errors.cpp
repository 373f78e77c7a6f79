// Quoting a field in a fault's message.
#include "errors.h"

#include <cstdio>

namespace dorvane {

namespace {

constexpr std::size_t ShownCharacters = 60;

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence that starts `text`, and its code point in
// `code`; 0 when the first byte starts none (a stray, overlong or surrogate sequence).
std::size_t utf8Sequence(std::string_view text, char32_t& code)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(0);
    if (first < 0x80) {
        code = first;
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;  // the range of the second byte, narrower after some leads
    unsigned char high = 0xBF;
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
        code = first & 0x1F;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        code = first & 0x0F;
        low = first == 0xE0 ? 0xA0 : 0x80;
        high = first == 0xED ? 0x9F : 0xBF;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        code = first & 0x07;
        low = first == 0xF0 ? 0x90 : 0x80;
        high = first == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if (!isContinuation(byte(i)))
            return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    return length;
}

// C0 and C1 controls, DEL and the Unicode line and paragraph separators: they would
// break the message's line or vanish from it.
bool isControl(char32_t code)
{
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029;
}

std::string escaped(const char* format, unsigned value)
{
    char text[12];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

std::string quoteField(std::string_view field)
{
    std::string quoted = "\"";
    std::size_t at = 0;
    for (std::size_t shown = 0; at < field.size() && shown < ShownCharacters; ++shown) {
        char32_t code = 0;
        const std::size_t length = utf8Sequence(field.substr(at), code);
        if (length == 0)
            quoted += escaped("\\x%02X", static_cast<unsigned char>(field[at]));
        else if (code == '"' || code == '\\')
            quoted += {'\\', static_cast<char>(code)};
        else if (code < 0x80 && isControl(code))
            quoted += escaped("\\x%02X", code);
        else if (isControl(code))
            quoted += escaped("\\u%04X", code);
        else
            quoted += field.substr(at, length);
        at += length == 0 ? 1 : length;
    }
    quoted += '"';
    if (at < field.size())
        quoted += "... (" + std::to_string(field.size() - at) + " more bytes)";
    return quoted;
}

}  // namespace dorvane
