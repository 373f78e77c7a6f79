// Reading the card catalogue and the checks that stop a malformed one at start-up.
#include "catalogue.h"

#include "errors.h"
#include "numbers.h"
#include "text_file.h"

#include <new>
#include <optional>

namespace dorvane {

namespace {

// Sets both where splitFields stops and the least that fillCards accepts, so fields[0] to
// fields[5] exist once its size check has passed.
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
    // A separator at the very end still yields a last, empty field: "A;B;3;1;1;" gives six fields,
    // the sixth empty, while "A;B;3;1;1" gives five and fillCards refuses it.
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
    return source + ", строка " + std::to_string(row);
}

std::uint8_t readPrice(const std::string& field, const std::string& context, std::string_view separator)
{
    const std::optional<double> value = parseRegionalNumber(field, separator);
    if (!value)
        throw FatalError(context + ": цена " + quoteField(field) + " — не число");
    const double price = roundHalfEven(*value);
    // The range is tested on the rounded value, before the cast, because converting a double
    // outside the range of uint8_t is undefined. Written as a negation, the test also refuses a
    // NaN, for which both comparisons are false.
    if (!(price >= 0 && price <= HighestPrice))
        throw FatalError(context + ": цена " + quoteField(field) + " — вне пределов от 0 до 255");
    return static_cast<std::uint8_t>(price);
}

FatalError outOfMemory(const std::string& source)
{
    return FatalError(source + ": не хватило памяти на чтение каталога карт");
}

// Returns the very reference it was given, so `field` must outlive the result; fillCards copies it
// into the entry at once.
const std::string& shownName(const std::string& field, const std::string& context)
{
    if (const std::optional<char32_t> breaker = firstLineBreaker(field)) {
        throw FatalError(context + ": название " + quoteField(field) + " содержит управляющий символ "
                         + codePointName(*breaker));
    }
    return field;
}

}  // namespace

std::vector<CsvRow> ReadCSV(ByteSource& source, const std::string& name)
{
    std::vector<CsvRow> rows;
    try {
        TextLineReader reader(source, MaxLineBytes);
        if (!reader.skipLine())
            return rows;
        rows.emplace_back();
        for (int card = 1; card <= CatalogueSize; ++card) {
            const std::optional<std::string> line = reader.readLine();
            if (!line)
                return rows;
            rows.push_back(splitFields(*line));
        }
        // This extra row makes rows.size() CatalogueSize + 2, so fillCards reaches card
        // CatalogueSize + 1 and refuses the file.
        if (!reader.atEnd())
            rows.emplace_back();
        return rows;
    } catch (const TextLineReader::LineTooLong&) {
        throw FatalError(lineContext(name, rows.size() + 1) + ": строка длиннее "
                         + std::to_string(MaxLineBytes) + " байт");
    } catch (const std::bad_alloc&) {
        throw outOfMemory(name);
    }
}

std::vector<CsvRow> ReadCSV(const std::string& folder, const std::string& name)
{
    const std::string path = folder + "/" + name;
    FileSource file(path);
    return ReadCSV(file, path);
}

// The function-level try turns a failed allocation anywhere in the body into a FatalError; the
// FatalErrors thrown inside pass through unchanged.
Catalogue fillCards(const std::vector<CsvRow>& rows, const std::string& source,
                    std::string_view decimalSeparator)
try {
    Catalogue cards;
    if (rows.empty())
        throw FatalError(source + ": в файле нет ни одной строки; нужна хотя бы строка заголовка");
    // `row` counts from 1 like the file's lines, so row 2 is card 1 and sits in rows[1]. With the
    // header alone the loop does not run and every entry stays empty.
    for (std::size_t row = 2; row <= rows.size(); ++row) {
        const std::string context = lineContext(source, row);
        const int card = static_cast<int>(row) - 1;
        // Must come before the field count check: the surplus row has no fields and would
        // otherwise be reported as an empty line.
        if (card > CatalogueSize)
            throw FatalError(context + ": строк карт больше " + std::to_string(CatalogueSize));
        const CsvRow& fields = rows[row - 1];
        if (fields.size() < FieldsPerCard) {
            throw FatalError(context + (fields.empty() ? ": строка пуста" : ": число полей "
                             + std::to_string(fields.size()))
                             + "; у карты 6 полей через \";\"");
        }
        CardInfo& entry = cards.at(card);
        entry.Name = shownName(fields[0], context);
        entry.Text2 = fields[1];
        entry.Value3 = plainNumber(leadingNumber(fields[2]), decimalSeparator);
        entry.Price = readPrice(fields[3], context, decimalSeparator);
        entry.Income = plainNumber(leadingNumber(fields[4]), decimalSeparator);
        entry.Kind = fields[5];
    }
    return cards;
} catch (const std::bad_alloc&) {
    throw outOfMemory(source);
}

Catalogue loadCatalogue(const std::string& folder, const std::string& name)
{
    return fillCards(ReadCSV(folder, name), folder + "/" + name, regionalDecimalSeparator());
}

// Only builds the error; the caller has to throw it.
FatalError catalogueFault(int card, const std::string& problem)
{
    return FatalError(std::string(CatalogueFileName) + ", карта " + std::to_string(card) + ": " + problem);
}

}  // namespace dorvane
