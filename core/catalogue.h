// The card catalogue file: semicolon-separated lines, a header, then one card per line.
#pragma once

#include "errors.h"
#include "game_state.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dorvane {

constexpr const char* CatalogueFileName = "cards.csv";
// The most bytes a line of the catalogue may hold, the header too, before decoding and
// without its line end: real lines hold about a hundred. With at most 22 lines looked at,
// start-up reads about 90 KB of any file, and one read chunk more.
constexpr std::size_t MaxLineBytes = 4096;

using CsvRow = std::vector<std::string>;  // the fields of one line, counted from 0

class ByteSource;

// The catalogue's lines from `source` as rows of fields split at ";", numbered from row 1;
// an empty line gives a row without fields, a text without any line no row. Only what
// fillCards looks at is read and kept:
// - a row holds six fields at most, since further ones are ignored;
// - row 1, the header, is passed over unread and comes without fields;
// - a line after the last one the catalogue may hold is fatal whatever it holds, so the
//   first such line comes as one more row without fields, and nothing after it is read.
// Throws FatalError naming `name` (and the line) for a line longer than MaxLineBytes, and
// when memory runs out; so does fillCards, naming `source`.
std::vector<CsvRow> ReadCSV(ByteSource& source, const std::string& name);

// ReadCSV of the file `folder` + "/" + `name`. Throws FatalError when the file cannot
// be opened or read, or is not a regular file.
std::vector<CsvRow> ReadCSV(const std::string& folder, const std::string& name);

// The catalogue filled from rows 2 onwards (row 1 is the header); entries without a row
// stay empty. `source` names the file in error messages; `decimalSeparator` is the one
// prices and incomes use. A name that holds a character firstLineBreaker finds is refused:
// the name is shown in the game log and the trace.
Catalogue fillCards(const std::vector<CsvRow>& rows, const std::string& source,
                    std::string_view decimalSeparator);

// ReadCSV and fillCards of the catalogue `folder` + "/" + `name`, with the user's regional
// decimal separator. Throws FatalError on a malformed one.
Catalogue loadCatalogue(const std::string& folder, const std::string& name = CatalogueFileName);

// The fault of a card that the catalogue gave a value the rules cannot use, found in play.
FatalError catalogueFault(int card, const std::string& problem);

}  // namespace dorvane
