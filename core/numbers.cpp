// Number reading and writing, independent of the C locale except where regional on purpose.
#include "numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include <langinfo.h>
#include <locale.h>

namespace dorvane {

double roundHalfEven(double value)
{
    return std::nearbyint(value);  // the default rounding mode is to nearest, ties to even
}

std::string decimalSeparatorOf(const char* localeName)
{
    const locale_t numeric = newlocale(LC_NUMERIC_MASK, localeName, static_cast<locale_t>(0));
    if (numeric == static_cast<locale_t>(0))
        return ".";
    std::string separator = nl_langinfo_l(RADIXCHAR, numeric);
    freelocale(numeric);
    return separator.empty() ? "." : separator;
}

const std::string& regionalDecimalSeparator()
{
    static const std::string separator = decimalSeparatorOf("");
    return separator;
}

namespace {

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }
bool isBlank(char ch) { return ch == ' ' || ch == '\t'; }

// Reads [sign] digits [sep digits] [e exponent] from `pos`; gives the value and moves `pos` past it,
// or nothing (and `pos` unchanged) when no digit stands there.
std::optional<double> scanNumber(std::string_view text, std::size_t& pos, std::string_view separator)
{
    std::size_t at = pos;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    std::string digits;  // rebuilt with "." so that from_chars reads it in any locale
    bool anyDigit = false;
    while (at < text.size() && isDigit(text[at])) {
        digits += text[at++];
        anyDigit = true;
    }
    if (!separator.empty() && text.substr(at, separator.size()) == separator) {
        std::size_t fraction = at + separator.size();
        std::string tail;
        while (fraction < text.size() && isDigit(text[fraction]))
            tail += text[fraction++];
        if (!tail.empty() || anyDigit) {
            if (digits.empty())
                digits = "0";
            digits += '.';
            digits += tail;
            anyDigit = anyDigit || !tail.empty();
            at = fraction;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    bool negativeExponent = false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            negativeExponent = text[exponent++] == '-';
        if (exponent < text.size() && isDigit(text[exponent])) {
            digits += negativeExponent ? "e-" : "e";
            while (exponent < text.size() && isDigit(text[exponent]))
                digits += text[exponent++];
            at = exponent;
        }
    }
    double value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        value = negativeExponent ? 0.0 : std::numeric_limits<double>::max();  // absurd, not lost
    pos = at;
    return negative ? -value : value;
}

}  // namespace

double leadingNumber(std::string_view field)
{
    std::size_t pos = 0;
    while (pos < field.size() && isBlank(field[pos]))
        ++pos;
    return scanNumber(field, pos, ".").value_or(0.0);
}

std::optional<double> parseRegionalNumber(std::string_view field, std::string_view decimalSeparator)
{
    std::size_t pos = 0;
    while (pos < field.size() && isBlank(field[pos]))
        ++pos;
    std::optional<double> value = scanNumber(field, pos, decimalSeparator);
    while (pos < field.size() && isBlank(field[pos]))
        ++pos;
    if (!value || pos != field.size())
        return std::nullopt;
    return value;
}

std::string plainNumber(double value, std::string_view decimalSeparator)
{
    if (value == 0)
        return "0";  // also for -0
    std::array<char, 64> buffer{};
    // Fifteen significant digits, as a number is shown to a person: 0.1 * 3 reads 0.3.
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, 15);
    std::string text = error == std::errc() ? std::string(buffer.data(), end) : std::string("0");
    const std::size_t point = text.find('.');
    if (point != std::string::npos)
        text.replace(point, 1, decimalSeparator);
    return text;
}

std::string blankNumber(double value)
{
    return (value >= 0 ? " " : "") + plainNumber(value);
}

}  // namespace dorvane
