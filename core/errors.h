// The two ways the rules stop a game, a fatal fault and the program closing mid-wait, and
// how a fault's message shows a field.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace dorvane {

// A fault that ends the program with a message: a malformed catalogue, an index
// outside a table, a value that does not fit its field. The rules never recover from it.
class FatalError : public std::runtime_error {
public:
    explicit FatalError(const std::string& message)
        : std::runtime_error(message), message_(std::make_shared<const std::string>(message)) {}

    // The whole message, to be shown as it stands; what() is the same text as a C string.
    const std::string& message() const noexcept { return *message_; }

private:
    std::shared_ptr<const std::string> message_;  // shared, so that copying cannot throw
};

// Thrown when the window was closed while the rules waited for the human's answer;
// whatever the rules were doing must not go on.
class ProgramClosing : public std::exception {
public:
    const char* what() const noexcept override { return "the window was closed"; }
};

// A field as a message quotes it, in double quotes and on one printable line: valid UTF-8
// stays as it is; control characters, bytes that are no UTF-8, '"' and '\' are escaped
// (\x00, \u0085, \", \\); past its first 60 characters the field is cut, and the count of
// bytes left out follows the closing quote: "WWWW"... (1048516 more bytes).
std::string quoteField(std::string_view field);

}  // namespace dorvane
