// The two ways the rules stop a game, a fatal fault and the program closing mid-wait; how a
// fault's message shows a field, and which characters a text that is shown must not hold.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace dorvane {

// A fault that ends the program with a message (what()): a malformed catalogue, an index
// outside a table, a value that does not fit its field. The rules never recover from it.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Thrown when the window was closed while the rules waited for the human's answer;
// whatever the rules were doing must not go on.
class ProgramClosing : public std::exception {
public:
    const char* what() const noexcept override { return "the window was closed"; }
};

// The first character of the UTF-8 text `text` that would add a line, break one or
// reorder what follows wherever the text is shown: C0 controls (TAB too), DEL, C1
// controls, U+2028, U+2029 and the bidi controls. Nothing when the text holds none.
std::optional<char32_t> firstLineBreaker(std::string_view text);

// A code point as messages name it: U+2028.
std::string codePointName(char32_t code);

// A field as a message quotes it, in double quotes and on one printable line: valid UTF-8
// stays as it is; what firstLineBreaker looks for, no-break spaces, bytes that are no
// UTF-8, '"' and '\' are escaped (\x00, \u0085, \u202E, \u00A0, \", \\); past its first
// 60 characters the field is cut, and the count of bytes left out follows the closing
// quote: "WWWW"... (ещё 1048516 байт).
std::string quoteField(std::string_view field);

}  // namespace dorvane
