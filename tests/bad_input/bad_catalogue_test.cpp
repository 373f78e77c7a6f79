// The real game on crafted and hostile catalogues: each stops it before the window, at once,
// with one printable line naming the file (and the line) and status 1; nothing crashes it
// or makes it wait.
#include "crafted_catalogues.h"
#include "game_process.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using namespace dorvane::testing;

// Takes a function, not a string, so a large text is built only when its own case runs and not
// while the case list is set up. The function is captured by value because the maker outlives this
// call.
Maker written(std::function<std::string()> text)
{
    return [text](const fs::path& path) { std::ofstream(path, std::ios::binary) << text(); };
}
// The link is resolved by whichever process opens it, so /proc/self means the game and not the
// test. Only the pointer is captured, so `target` must outlive the maker, as a string literal
// does.
Maker linkTo(const char* target)
{
    return [target](const fs::path& path) { fs::create_symlink(target, path); };
}

// The shipped catalogue as UTF-16 with a byte-order mark, as a text editor may save it.
std::string shippedAsUtf16()
{
    // These two bytes mark little-endian order, which is why the loop puts each byte before its
    // zero. They are not the UTF-8 mark, so the reader takes the text for Windows-1251.
    std::string text = "\xFF\xFE";
    for (const char byte : shippedCatalogue())
        text += {byte, '\0'};  // each byte as one code unit: wrong for Cyrillic, fine here
    return text;
}

std::string randomBytes(std::size_t count)
{
    std::mt19937 generator(20240601);  // the same bytes every run
    std::string bytes(count, '\0');
    // The low byte is taken straight from the generator, whose sequence the C++ standard fixes; a
    // distribution could give other bytes with another library.
    for (char& byte : bytes)
        byte = static_cast<char>(generator() & 0xFF);
    return bytes;
}

struct CatalogueCase {
    const char* what;
    Maker make;            // none: no cards.csv at all
    std::string message;   // what the message says after the file's path
};

// GoogleTest finds this by argument-dependent lookup and names the case by its description instead
// of dumping the struct's bytes.
void PrintTo(const CatalogueCase& c, std::ostream* out) { *out << c.what; }

// One line of text without control characters, ended by a line end: no C0 or C1 control,
// no line or paragraph separator and no bidi control, which would break or reorder it.
bool isOnePrintableLine(const std::string& text)
{
    // The empty test comes first, since back() on an empty string is undefined.
    if (text.empty() || text.back() != '\n')
        return false;
    const std::string line = text.substr(0, text.size() - 1);
    const bool c0 = std::any_of(line.begin(), line.end(), [](char ch) {
        // Without the cast, a signed char would make the bytes of Cyrillic letters negative, and
        // so below 0x20: 0xD0 would count as -48. A line feed inside the text is caught here too,
        // which keeps the message to one line.
        const auto byte = static_cast<unsigned char>(ch);
        return byte < 0x20 || byte == 0x7F;
    });
    static const char* const breakers[] = {
        "\u0085", "\u2028", "\u2029", "\u061C", "\u200E", "\u200F", "\u202A", "\u202B",
        "\u202C", "\u202D", "\u202E", "\u2066", "\u2067", "\u2068", "\u2069",
    };
    return !c0 && std::none_of(std::begin(breakers), std::end(breakers), [&](const char* breaker) {
        // Searches for the whole encoded sequence, because its single bytes also occur in ordinary
        // letters.
        return line.find(breaker) != std::string::npos;
    });
}

class FatalCatalogue : public ::testing::TestWithParam<CatalogueCase> {};

TEST_P(FatalCatalogue, endsTheGameAtOnceWithAOneLineMessageNamingTheFileAndNoWindow)
{
    const Outcome outcome = runGame(GetParam().make);
    // Asserted first, because the exit status and the error text mean nothing for a process that
    // has not ended.
    ASSERT_FALSE(outcome.stillRunning) << "it showed the window, or hung, instead";
    ASSERT_TRUE(outcome.exited) << ::testing::PrintToString(outcome);
    EXPECT_EQ(outcome.exitStatus, 1);
    EXPECT_TRUE(isOnePrintableLine(outcome.errors)) << outcome.errors;
    // The path and the message are joined before the search, so the reason must follow the file's
    // name directly. A substring is enough, so a case may leave off a varying tail, such as the
    // system's error text for a missing file.
    EXPECT_THAT(outcome.errors, ::testing::HasSubstr(outcome.catalogue.string() + GetParam().message));
}

// Repeats the wording that FileSource puts into its FatalError, so the two must change together.
const std::string NotRegular = ": не удаётся прочитать каталог карт (это не обычный файл)";
const std::string TooLong = ": строка длиннее 4096 байт";

// The mark makes the reader decode UTF-8. Without it the three bytes of U+202E would be read as
// three Windows-1251 characters, and the case would not test the control character.
std::string utf8(const std::string& lines) { return "\xEF\xBB\xBF" + lines; }

INSTANTIATE_TEST_SUITE_P(Cases, FatalCatalogue, ::testing::Values(
    CatalogueCase{"a missing file", nullptr, ": не удаётся открыть каталог карт"},
    CatalogueCase{"an empty file", written([] { return std::string(); }), ": в файле нет ни одной строки"},
    CatalogueCase{"a data line of five fields", written([] { return header() + cards(2) + "a;b;1;1;1\r\n"; }),
                  ", строка 4: число полей 5"},
    CatalogueCase{"an empty data line", written([] { return header() + cards(1) + "\r\n" + cards(1); }),
                  ", строка 3: строка пуста"},
    CatalogueCase{"a price of 256", written([] { return header() + card("a", "256"); }),
                  ", строка 2: цена \"256\" — вне пределов от 0 до 255"},
    CatalogueCase{"a price of -1", written([] { return header() + cards(5) + card("a", "-1"); }),
                  ", строка 7: цена \"-1\" — вне пределов от 0 до 255"},
    CatalogueCase{"a price of letters", written([] { return header() + card("a", "cheap"); }),
                  ", строка 2: цена \"cheap\" — не число"},
    CatalogueCase{"an empty price", written([] { return header() + card("a", ""); }),
                  ", строка 2: цена \"\" — не число"},
    CatalogueCase{"a NUL inside a price", written([] { return header() + card("a", std::string("1\0 coin", 7)); }),
                  ", строка 2: цена \"1\\x00 coin\" — не число"},
    CatalogueCase{"a price of markup", written([] { return header() + card("a", "<img src=pic.png width=500 height=500>"); }),
                  ", строка 2: цена \"<img src=pic.png width=500 height=500>\" — не число"},
    CatalogueCase{"a price with a right-to-left override", written([] { return utf8(header() + card("a", "1\u202E5")); }),
                  ", строка 2: цена \"1\\u202E5\" — не число"},
    CatalogueCase{"21 data lines", written([] { return header() + cards(21); }),
                  ", строка 22: строк карт больше 20"},
    CatalogueCase{"100000 data lines", written([] { return header() + cards(100000); }),
                  ", строка 22: строк карт больше 20"},
    CatalogueCase{"a header of 4097 bytes", written([] { return std::string(4097, 'h') + "\r\n" + cards(2); }),
                  ", строка 1" + TooLong},
    CatalogueCase{"a name of 1 MB", written([] { return shippedWithFirstName(std::string(1 << 20, 'W')); }),
                  ", строка 2" + TooLong},
    CatalogueCase{"a link to /proc/self/pagemap, regular and practically endless", linkTo("/proc/self/pagemap"),
                  ", строка 1" + TooLong},
    CatalogueCase{"a name with line separators that fakes log lines",
                  written([] { return utf8(header() + card("Огород\u2028" "4: +$99\u2028Игрок победил!")); }),
                  ", строка 2: название \"Огород\\u20284: +$99\\u2028Игрок победил!\" содержит управляющий символ U+2028"},
    CatalogueCase{"a name with a paragraph separator", written([] { return utf8(header() + cards(1) + card("a\u2029b")); }),
                  ", строка 3: название \"a\\u2029b\" содержит управляющий символ U+2029"},
    CatalogueCase{"a name with a C1 control", written([] { return utf8(header() + card("a\u0085b")); }),
                  ", строка 2: название \"a\\u0085b\" содержит управляющий символ U+0085"},
    CatalogueCase{"a name with a right-to-left override", written([] { return utf8(header() + card("a\u202Eb")); }),
                  ", строка 2: название \"a\\u202Eb\" содержит управляющий символ U+202E"},
    CatalogueCase{"a name with a bidi isolate", written([] { return utf8(header() + card("a\u2067b")); }),
                  ", строка 2: название \"a\\u2067b\" содержит управляющий символ U+2067"},
    CatalogueCase{"a name with ESC and BEL", written([] { return shippedWithFirstName("\x1B[2J\x07"); }),
                  ", строка 2: название \"\\x1B[2J\\x07\" содержит управляющий символ U+001B"},
    CatalogueCase{"a NUL byte inside a name", written([] { return shippedWithFirstName(std::string("Og\0rod", 6)); }),
                  ", строка 2: название \"Og\\x00rod\" содержит управляющий символ U+0000"},
    CatalogueCase{"a link to /dev/zero", linkTo("/dev/zero"), NotRegular},
    CatalogueCase{"a link to /dev/urandom", linkTo("/dev/urandom"), NotRegular},
    CatalogueCase{"a named pipe without a writer",
                  [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, NotRegular},
    CatalogueCase{"a folder", [](const fs::path& path) { fs::create_directory(path); }, NotRegular},
    CatalogueCase{"UTF-16", written(shippedAsUtf16), ", строка 2: число полей 1"},
    CatalogueCase{"1 MB of random bytes", written([] { return randomBytes(1 << 20); }), ", строка "}));

}  // namespace
