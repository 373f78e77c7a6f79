// Catalogue texts for the start-up tests (the shipped one, altered, and lines made up),
// and reading texts from files and into lines.
#pragma once

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace dorvane::testing {

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The lines of `text`, each without its LF.
inline std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

inline const std::string& shippedCatalogue()
{
    static const std::string text = readFile(DORVANE_RESOURCES "/cards.csv");
    return text;
}

inline std::string header() { return "Name;Text;Dice;Price;Income;Kind\r\n"; }
inline std::string card(const std::string& name, const std::string& price = "1")
{
    return name + ";text;1;" + price + ";1;9\r\n";
}
inline std::string cards(int count)
{
    std::string lines;
    for (int c = 1; c <= count; ++c)
        lines += card("card" + std::to_string(c));
    return lines;
}

// The shipped catalogue with every line end replaced.
inline std::string shippedWithLineEnds(const std::string& end)
{
    std::string text;
    std::istringstream in(shippedCatalogue());
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        text += line + end;
    }
    return text;
}

// The shipped catalogue with its first card's name replaced.
inline std::string shippedWithFirstName(const std::string& name)
{
    std::string text = shippedCatalogue();
    const std::size_t start = text.find("\r\n") + 2;
    return text.replace(start, text.find(';', start) - start, name);
}

}  // namespace dorvane::testing
