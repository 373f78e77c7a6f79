// libFuzzer target: any bytes as the catalogue's text, through the real line reading,
// decoding, splitting and checks, and the quoting of fields in the messages.
#include "catalogue.h"
#include "text_file.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    dorvane::MemorySource source(bytes);
    // A malformed catalogue is refused with a message: the expected outcome.
    try {
        const std::vector<dorvane::CsvRow> rows = dorvane::ReadCSV(source, dorvane::CatalogueFileName);
        // Decimal separators that a user's regional settings may give, U+066B among them.
        for (const char* separator : {".", ",", "\xD9\xAB"}) {
            try {
                (void)dorvane::fillCards(rows, dorvane::CatalogueFileName, separator);
            } catch (const dorvane::FatalError&) {
            }
        }
    } catch (const dorvane::FatalError&) {
    }
    (void)dorvane::quoteField(bytes);
    return 0;
}
