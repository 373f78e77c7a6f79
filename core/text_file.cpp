// Text-file reader of the catalogue: the file is read in chunks, and each line's bytes
// are decoded with iconv.
#include "text_file.h"

#include "errors.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dorvane {

namespace {

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";
constexpr const char* NotRegularFile = "это не обычный файл";

FatalError unreadable(const std::string& path, const char* why)
{
    return FatalError(path + ": не удаётся прочитать каталог карт (" + why + ")");
}

}  // namespace

// O_NONBLOCK, so that a named pipe without a writer cannot hold up the open; it is
// refused right after it anyway.
FileSource::FileSource(const std::string& path)
    : path_(path), descriptor_(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))
{
    if (descriptor_ < 0) {
        // A socket cannot be opened at all; it is refused as any other file that is not regular.
        if (errno == ENXIO)
            throw unreadable(path, NotRegularFile);
        throw FatalError(path + ": не удаётся открыть каталог карт (" + std::strerror(errno) + ")");
    }
    struct stat status {};
    if (fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(descriptor_);
        throw unreadable(path, NotRegularFile);
    }
}

FileSource::~FileSource()
{
    close(descriptor_);
}

std::size_t FileSource::read(char* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t count = ::read(descriptor_, buffer, size);
        if (count >= 0)
            return static_cast<std::size_t>(count);
        if (errno != EINTR)
            throw unreadable(path_, std::strerror(errno));
    }
}

std::size_t MemorySource::read(char* buffer, std::size_t size)
{
    const std::size_t count = std::min(size, rest_.size());
    rest_.copy(buffer, count);
    rest_.remove_prefix(count);
    return count;
}

Decoder::Decoder(const char* fromCode) : handle_(iconv_open("UTF-8", fromCode))
{
    if (handle_ == reinterpret_cast<iconv_t>(-1))
        throw FatalError(std::string("нет декодера текста для ") + fromCode);
}

Decoder::~Decoder()
{
    iconv_close(handle_);
}

std::string Decoder::decode(std::string_view in)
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

TextLineReader::TextLineReader(ByteSource& source, std::size_t maxLineBytes)
    : source_(source), maxLineBytes_(maxLineBytes), decoder_(startsWithByteOrderMark() ? "UTF-8" : "CP1251")
{
}

// Runs before decoder_ is made, which needs its answer.
bool TextLineReader::startsWithByteOrderMark()
{
    while (buffer_.size() < Utf8Bom.size() && readMore()) {
    }
    if (std::string_view(buffer_).substr(0, Utf8Bom.size()) != Utf8Bom)
        return false;
    next_ = Utf8Bom.size();
    return true;
}

// Adds the source's next bytes after the unused ones; false at the end of the text.
bool TextLineReader::readMore()
{
    buffer_.erase(0, next_);
    next_ = 0;
    const std::size_t kept = buffer_.size();
    buffer_.resize(kept + ChunkSize);
    const std::size_t count = source_.read(&buffer_[kept], ChunkSize);
    buffer_.resize(kept + count);
    return count > 0;
}

// Moves past the next line and its line end, adding the line's bytes to `bytes` unless it
// is null; false at the end of the text.
bool TextLineReader::passLine(std::string* bytes)
{
    if (!hasByte())
        return false;
    std::size_t length = 0;
    while (hasByte()) {
        const auto begin = buffer_.cbegin() + static_cast<std::ptrdiff_t>(next_);
        const auto end = std::find_if(begin, buffer_.cend(), [](char ch) { return ch == '\n' || ch == '\r'; });
        const auto count = static_cast<std::size_t>(end - begin);
        // One byte past the limit tells that the line is too long; the rest is never read.
        if (count > maxLineBytes_ - length)
            throw LineTooLong();
        length += count;
        if (bytes)
            bytes->append(begin, end);
        next_ += count;
        if (end != buffer_.cend()) {
            const char lineEnd = buffer_[next_++];
            if (lineEnd == '\r' && hasByte() && buffer_[next_] == '\n')
                ++next_;
            return true;
        }
    }
    return true;  // the last line, without a line end
}

std::optional<std::string> TextLineReader::readLine()
{
    std::string bytes;
    if (!passLine(&bytes))
        return std::nullopt;
    return decoder_.decode(bytes);
}

bool TextLineReader::skipLine()
{
    return passLine(nullptr);
}

}  // namespace dorvane
