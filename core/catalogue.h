// The card catalogue file: semicolon-separated lines, a header, then one card per line.
#pragma once

#include "game_state.h"

#include <string>
#include <vector>

namespace dorvane {

constexpr const char* CatalogueFileName = "cards.csv";

using CsvRow = std::vector<std::string>;  // the fields of one line, counted from 0

// Lines split into fields at every ";"; an empty line gives a row without fields.
std::vector<CsvRow> SplitCatalogueLines(const std::vector<std::string>& lines);

// The file `folder` + "/" + `name` as rows of fields; an empty line gives a row
// without fields. Throws FatalError when the file cannot be opened or read.
std::vector<CsvRow> ReadCSV(const std::string& folder, const std::string& name);

// Fills the catalogue from rows 2 onwards (row 1 is the header). `source` names the
// file in error messages; `decimalSeparator` is the one prices and incomes use.
void FillCards(const std::vector<CsvRow>& rows, Table1<CardInfo, CatalogueSize>& cards,
               const std::string& source, char decimalSeparator);

// ReadCSV and FillCards for the catalogue beside the program, with the user's
// regional decimal separator.
void LoadCatalogue(Table1<CardInfo, CatalogueSize>& cards, const std::string& programFolder);

}  // namespace dorvane
