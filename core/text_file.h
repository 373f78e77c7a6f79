// Reading an 8-bit text file of the catalogue's code page line by line, as lines of UTF-8,
// only as far as the reader asks and never more than a line's limit at a time.
#pragma once

#include <iconv.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace dorvane {

// Where a text's bytes come from.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Up to `size` bytes into `buffer`; 0 only at the end. Throws FatalError when it cannot read.
    virtual std::size_t read(char* buffer, std::size_t size) = 0;
};

// A regular file. Anything else (a named pipe, a device, a socket, a folder) is refused at
// once: it may never end, or never answer. Throws FatalError naming `path`.
class FileSource : public ByteSource {
public:
    explicit FileSource(const std::string& path);
    ~FileSource() override;
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    std::size_t read(char* buffer, std::size_t size) override;

private:
    std::string path_;
    int descriptor_;
};

// Bytes already in memory, which must outlive the source.
class MemorySource : public ByteSource {
public:
    explicit MemorySource(std::string_view bytes) : rest_(bytes) {}
    std::size_t read(char* buffer, std::size_t size) override;

private:
    std::string_view rest_;
};

// Turns the bytes of one line into UTF-8; a byte that cannot be decoded becomes U+FFFD.
class Decoder {
public:
    explicit Decoder(const char* fromCode);
    ~Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    std::string decode(std::string_view in);

private:
    iconv_t handle_;
};

// The lines of a text in Windows-1251, or in UTF-8 when it starts with a UTF-8 byte-order
// mark. A line ends with CR LF, LF or a lone CR, and the line end is not part of it; a line
// end at the very end does not begin a further line. Holds one line and one chunk at most.
class TextLineReader {
public:
    static constexpr std::size_t ChunkSize = 65536;  // bytes asked of the source at a time

    // Thrown for a line of more than the limit's bytes (counted before decoding, without
    // the line end); the reader keeps nothing of it beyond the limit.
    struct LineTooLong {};

    TextLineReader(ByteSource& source, std::size_t maxLineBytes);

    // The next line, decoded; nothing at the end of the text.
    std::optional<std::string> readLine();
    // Passes over the next line without keeping or decoding it; false at the end of the text.
    bool skipLine();
    // True when no further line follows; reads no more than one chunk to tell.
    bool atEnd() { return !hasByte(); }

private:
    bool startsWithByteOrderMark();
    bool readMore();
    bool hasByte() { return next_ < buffer_.size() || readMore(); }
    bool passLine(std::string* bytes);

    ByteSource& source_;
    std::size_t maxLineBytes_;
    std::string buffer_;    // bytes read from the source; those before next_ are used
    std::size_t next_ = 0;
    Decoder decoder_;
};

}  // namespace dorvane
