// Quoting a field in a fault's message, and the characters that break a shown line.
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

bool isControl(char32_t code)
{
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

bool isBidiControl(char32_t code)
{
    return code == 0x061C || code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E)
           || (code >= 0x2066 && code <= 0x2069);
}

bool isLineBreaker(char32_t code)
{
    return isControl(code) || code == 0x2028 || code == 0x2029 || isBidiControl(code);
}

// They look like a blank in a message, yet are not one.
bool isNoBreakSpace(char32_t code)
{
    return code == 0x00A0 || code == 0x2007 || code == 0x202F;
}

std::string escaped(const char* format, unsigned value)
{
    char text[12];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

std::optional<char32_t> firstLineBreaker(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        char32_t code = 0;
        const std::size_t length = utf8Sequence(text.substr(at), code);
        if (length > 0 && isLineBreaker(code))
            return code;
        at += length == 0 ? 1 : length;
    }
    return std::nullopt;
}

std::string codePointName(char32_t code)
{
    return escaped("U+%04X", static_cast<unsigned>(code));
}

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
        else if (isLineBreaker(code) || isNoBreakSpace(code))
            quoted += escaped("\\u%04X", code);
        else
            quoted += field.substr(at, length);
        at += length == 0 ? 1 : length;
    }
    quoted += '"';
    if (at < field.size())
        quoted += "... (ещё " + std::to_string(field.size() - at) + " байт)";
    return quoted;
}

}  // namespace dorvane
