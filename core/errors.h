// The two ways the rules stop a game: a fatal fault, and the program closing mid-wait.
#pragma once

#include <stdexcept>
#include <string>

namespace dorvane {

// A fault that ends the program with a message: a malformed catalogue, an index
// outside a table, a value that does not fit its field. The rules never recover from it.
class FatalError : public std::runtime_error {
public:
    explicit FatalError(const std::string& message) : std::runtime_error(message) {}
};

// Thrown when the window was closed while the rules waited for the human's answer;
// whatever the rules were doing must not go on.
class ProgramClosing : public std::exception {
public:
    const char* what() const noexcept override { return "the window was closed"; }
};

}  // namespace dorvane
