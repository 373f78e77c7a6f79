// Text-file reader of the catalogue: the bytes are decoded with iconv.
#include "text_file.h"

#include "errors.h"

#include <cerrno>
#include <cstring>
#include <cstdio>
#include <iconv.h>
#include <memory>

namespace dorvane {

namespace {

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

class Decoder {
public:
    explicit Decoder(const char* fromCode) : handle_(iconv_open("UTF-8", fromCode))
    {
        if (handle_ == reinterpret_cast<iconv_t>(-1))
            throw FatalError(std::string("the text decoder for ") + fromCode + " is missing");
    }
    ~Decoder() { iconv_close(handle_); }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    std::string decode(std::string_view in)
    {
        std::string out;
        char buffer[4096];
        char* source = const_cast<char*>(in.data());
        std::size_t sourceLeft = in.size();
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        while (sourceLeft > 0) {
            char* target = buffer;
            std::size_t targetLeft = sizeof buffer;
            const std::size_t result = iconv(handle_, &source, &sourceLeft, &target, &targetLeft);
            out.append(buffer, static_cast<std::size_t>(target - buffer));
            if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
                // An undefined or incomplete sequence: mark it and go on with the next byte.
                out += ReplacementCharacter;
                ++source;
                --sourceLeft;
                iconv(handle_, nullptr, nullptr, nullptr, nullptr);
            }
        }
        return out;
    }

private:
    iconv_t handle_;
};

}  // namespace

std::vector<std::string> decodeTextLines(std::string_view bytes)
{
    const bool utf8 = bytes.substr(0, Utf8Bom.size()) == Utf8Bom;
    if (utf8)
        bytes.remove_prefix(Utf8Bom.size());
    Decoder decoder(utf8 ? "UTF-8" : "CP1251");

    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
        if (end == std::string_view::npos)
            end = bytes.size();
        if (end > start && bytes[end - 1] == '\r' && end < bytes.size())
            --end;  // CR LF
        lines.push_back(decoder.decode(bytes.substr(start, end - start)));
        start = next;
    }
    return lines;
}

std::vector<std::string> readTextLines(const std::string& path)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        throw FatalError(path + ": cannot open the card catalogue (" + std::strerror(errno) + ")");
    std::string bytes;
    char buffer[65536];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        bytes.append(buffer, count);
    if (std::ferror(file.get()))
        throw FatalError(path + ": cannot read the card catalogue (" + std::strerror(errno) + ")");
    return decodeTextLines(bytes);
}

}  // namespace dorvane
