// Reading the card catalogue and the checks that stop a malformed one at start-up.
#include "catalogue.h"

#include "errors.h"
#include "numbers.h"
#include "text_file.h"

#include <optional>

namespace dorvane {

namespace {

constexpr int FieldsPerCard = 6;
constexpr double HighestPrice = 255;

// Fields after the sixth are never looked at, so they are not kept: a line of
// millions of ";" would otherwise take a string for each.
CsvRow splitFields(const std::string& line)
{
    CsvRow fields;
    if (line.empty())
        return fields;
    std::size_t start = 0;
    while (fields.size() < FieldsPerCard) {
        const std::size_t separator = line.find(';', start);
        if (separator == std::string::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, separator - start));
        start = separator + 1;
    }
    return fields;
}

std::string lineContext(const std::string& source, std::size_t row)
{
    return source + ", line " + std::to_string(row);
}

std::uint8_t readPrice(const std::string& field, const std::string& context, char separator)
{
    const std::optional<double> value = parseRegionalNumber(field, separator);
    if (!value)
        throw FatalError(context + ": price " + quoteField(field) + " is not a number");
    const double price = roundHalfEven(*value);
    if (!(price >= 0 && price <= HighestPrice))
        throw FatalError(context + ": price " + quoteField(field) + " is outside 0 to 255");
    return static_cast<std::uint8_t>(price);
}

}  // namespace

std::vector<CsvRow> ReadCSV(ByteSource& source)
{
    TextLineReader reader(source);
    std::vector<CsvRow> rows;
    if (!reader.skipLine())
        return rows;
    rows.emplace_back();
    for (int card = 1; card <= CatalogueSize; ++card) {
        const std::optional<std::string> line = reader.readLine();
        if (!line)
            return rows;
        rows.push_back(splitFields(*line));
    }
    if (!reader.atEnd())
        rows.emplace_back();
    return rows;
}

std::vector<CsvRow> ReadCSV(const std::string& folder, const std::string& name)
{
    FileSource file(folder + "/" + name);
    return ReadCSV(file);
}

Catalogue fillCards(const std::vector<CsvRow>& rows, const std::string& source, char decimalSeparator)
{
    Catalogue cards;
    if (rows.empty())
        throw FatalError(source + ": the file holds no line; it needs at least a header line");
    for (std::size_t row = 2; row <= rows.size(); ++row) {
        const std::string context = lineContext(source, row);
        const int card = static_cast<int>(row) - 1;
        if (card > CatalogueSize)
            throw FatalError(context + ": more than " + std::to_string(CatalogueSize) + " card lines");
        const CsvRow& fields = rows[row - 1];
        if (fields.size() < FieldsPerCard) {
            throw FatalError(context + (fields.empty() ? ": the line is empty" : ": "
                             + std::to_string(fields.size()) + " fields")
                             + "; a card needs 6 fields separated by \";\"");
        }
        CardInfo& entry = cards.at(card);
        entry.Name = fields[0];
        entry.Text2 = fields[1];
        entry.Value3 = plainNumber(leadingNumber(fields[2]), decimalSeparator);
        entry.Price = readPrice(fields[3], context, decimalSeparator);
        entry.Income = plainNumber(leadingNumber(fields[4]), decimalSeparator);
        entry.Kind = fields[5];
    }
    return cards;
}

Catalogue loadCatalogue(const std::string& folder, const std::string& name)
{
    return fillCards(ReadCSV(folder, name), folder + "/" + name, regionalDecimalSeparator());
}

FatalError catalogueFault(int card, const std::string& problem)
{
    return FatalError(std::string(CatalogueFileName) + ", card " + std::to_string(card) + ": " + problem);
}

}  // namespace dorvane
