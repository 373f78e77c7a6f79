// The card catalogue file: semicolon-separated lines, a header, then one card per line.
#pragma once

#include "errors.h"
#include "game_state.h"

#include <string>
#include <vector>

namespace dorvane {

constexpr const char* CatalogueFileName = "cards.csv";

using CsvRow = std::vector<std::string>;  // the fields of one line, counted from 0

class ByteSource;

// The catalogue's lines from `source` as rows of fields split at ";", numbered from row 1;
// an empty line gives a row without fields, a text without any line no row. Only what
// fillCards looks at is read and kept:
// - a row holds six fields at most, since further ones are ignored;
// - row 1, the header, is passed over unread and comes without fields;
// - a line after the last one the catalogue may hold is fatal whatever it holds, so the
//   first such line comes as one more row without fields, and nothing after it is read.
std::vector<CsvRow> ReadCSV(ByteSource& source);

// ReadCSV of the file `folder` + "/" + `name`. Throws FatalError when the file cannot
// be opened or read, or is not a regular file.
std::vector<CsvRow> ReadCSV(const std::string& folder, const std::string& name);

// The catalogue filled from rows 2 onwards (row 1 is the header); entries without a row
// stay empty. `source` names the file in error messages; `decimalSeparator` is the one
// prices and incomes use.
Catalogue fillCards(const std::vector<CsvRow>& rows, const std::string& source, char decimalSeparator);

// ReadCSV and fillCards of the catalogue `folder` + "/" + `name`, with the user's regional
// decimal separator. Throws FatalError on a malformed one.
Catalogue loadCatalogue(const std::string& folder, const std::string& name = CatalogueFileName);

// The fault of a card that the catalogue gave a value the rules cannot use, found in play.
FatalError catalogueFault(int card, const std::string& problem);

}  // namespace dorvane
