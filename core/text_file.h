// Reading an 8-bit text file of the catalogue's code page as lines of UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dorvane {

// Splits `bytes` into lines and decodes them: Windows-1251, or UTF-8 when the text
// starts with a UTF-8 byte-order mark. Lines end with CR LF or LF; a line end at the
// very end does not begin a further line. Bytes that cannot be decoded become U+FFFD.
std::vector<std::string> decodeTextLines(std::string_view bytes);

// The file's lines, decoded as above; throws FatalError naming `path` when the file
// cannot be opened or read.
std::vector<std::string> readTextLines(const std::string& path);

}  // namespace dorvane
