// How numbers are read from the catalogue and written into texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dorvane {

// Nearest whole number, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double value);

// The decimal separator of the numeric locale that `localeName` names ("" for the one the
// environment gives: LC_ALL, LC_NUMERIC, LANG), whatever the process's C locale is; "."
// when that locale is not installed. It may be longer than one byte (U+066B).
std::string decimalSeparatorOf(const char* localeName);

// The decimal separator of the user's regional settings, from the environment: the
// window and the simulator read and write numbers by it alike.
const std::string& regionalDecimalSeparator();

// The number at the start of a field: blanks, optional sign, digits, optionally "."
// and digits, optionally an exponent; the rest is ignored, and a field without one gives 0.
double leadingNumber(std::string_view field);

// A whole field read as a number with the given decimal separator; nothing when it is
// not a number (an empty field included).
std::optional<double> parseRegionalNumber(std::string_view field, std::string_view decimalSeparator);

// The plain form: digits alone for a whole number, a fraction with `decimalSeparator`.
std::string plainNumber(double value, std::string_view decimalSeparator = ".");

// The form with a blank in front of a number that is not negative.
std::string blankNumber(double value);

}  // namespace dorvane
