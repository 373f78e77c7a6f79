// The catalogue file: what a good file fills in, and every fault that stops the start-up.
#include "catalogue.h"
#include "crafted_catalogues.h"
#include "scratch_folder.h"
#include "numbers.h"
#include "text_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <stdexcept>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace dorvane {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using ::testing::ThrowsMessage;

using testing::cards;
using testing::header;

// A temporary program folder holding one cards.csv.
class CatalogueFolder {
public:
    void write(const std::string& bytes) const
    {
        // Binary mode keeps the line ends and odd bytes of the test text exactly as given.
        std::ofstream(scratch_.path / CatalogueFileName, std::ios::binary) << bytes;
    }
    std::string folder() const { return scratch_.path.string(); }
    std::string file() const { return (scratch_.path / CatalogueFileName).string(); }

    // The separator is passed in rather than taken from the system, so the results do not depend
    // on the machine's locale. The two steps are those of the start-up: ReadCSV splits the file
    // into rows, then fillCards checks and converts them, with the file's path for its messages.
    Catalogue load(std::string_view separator = ".") const
    {
        return fillCards(ReadCSV(folder(), CatalogueFileName), file(), separator);
    }

private:
    testing::ScratchFolder scratch_;
};

TEST(Catalogue, shippedFileFillsNineteenCardsFromWindows1251)
{
    const Catalogue cards = loadCatalogue(DORVANE_RESOURCES);
    EXPECT_EQ(cards[1].Name, "Огород");
    for (int c = 1; c <= 19; ++c)
        EXPECT_FALSE(cards[c].Name.empty()) << c;
    EXPECT_EQ(cards[8].Income, "5");  // the pick prompt names 5$
    for (int c : {7, 8, 9})
        EXPECT_EQ(cards[c].Kind, "3");
    // The prices of 16 to 19 rise strictly, so card 16 is the cheapest of them and the next loop
    // needs to compare with it alone.
    for (int c = 16; c <= 18; ++c)
        EXPECT_LT(cards[c].Price, cards[c + 1].Price);
    for (int c = 1; c <= 15; ++c)
        EXPECT_LT(cards[c].Price, cards[16].Price) << "goal cards cost the most, card " << c;
    // The catalogue has room for a twentieth card; the shipped file leaves that place empty.
    EXPECT_TRUE(cards[20].Name.empty());
}

TEST(Catalogue, fieldsAreStoredByTheirRules)
{
    CatalogueFolder folder;
    // The fields are name, a text that is skipped here, Value3, price, income and kind. Value3 and
    // income keep only their leading number, so " 12abc" gives "12" and "2 coins" gives "2"; an
    // empty field or one without a number gives "0".
    folder.write(header() + "A;any text; 12abc;7;2 coins;3\r\n"
                 + "B;;;0;x; 3;extra;fields\r\n"
                 + "C;;-1.5;2.5;1.5;9\r\n"
                 + "D;;;3.5;-.5;1\r\n"
                 + "E;;;255;1;9\r\n");
    const auto cards = folder.load();
    EXPECT_EQ(cards[1].Value3, "12");
    EXPECT_EQ(cards[1].Price, 7);
    EXPECT_EQ(cards[1].Income, "2");
    EXPECT_EQ(cards[1].Kind, "3");
    EXPECT_EQ(cards[2].Value3, "0");
    EXPECT_EQ(cards[2].Income, "0");
    EXPECT_EQ(cards[2].Kind, " 3") << "the kind keeps its blank; fields past the sixth are ignored";
    EXPECT_EQ(cards[3].Value3, "-1.5");
    // 2.5 lies halfway between 2 and 3 and becomes 2, while 3.5 in the next row becomes 4;
    // rounding halves upwards would give 3 and 4.
    EXPECT_EQ(cards[3].Price, 2) << "a half goes to the even neighbour";
    EXPECT_EQ(cards[3].Income, "1.5");
    EXPECT_EQ(cards[4].Price, 4);
    // The number is written anew rather than copied, so "-.5" gains its zero.
    EXPECT_EQ(cards[4].Income, "-0.5");
    EXPECT_EQ(cards[5].Price, 255) << "the highest price is allowed";
}

// U+066B, the Arabic decimal separator, is two bytes in UTF-8: it is read and written whole.
TEST(Catalogue, regionalSeparatorOfAnyLengthGovernsPriceAndIncomeText)
{
    for (const std::string separator : {",", "\xD9\xAB"}) {
        SCOPED_TRACE(separator);
        CatalogueFolder folder;
        // The byte-order mark is essential: without it the text is decoded from Windows-1251, and
        // the two bytes of the Arabic separator would turn into two unrelated characters. The
        // prices then read as 2.5, which goes to the even 2, and 1.6, which goes to 2.
        folder.write("\xEF\xBB\xBF" + header() + "A;;;2" + separator + "5;1.5;9\r\n"
                     + "B;;;1" + separator + "6;2;9\r\n");
        const auto cards = folder.load(separator);
        EXPECT_EQ(cards[1].Price, 2);
        EXPECT_EQ(cards[2].Price, 2);
        EXPECT_EQ(cards[1].Income, "1" + separator + "5")
            << "the leading number always reads '.', the text uses the region's";
        // What was written with the region's separator must read back as the same number.
        EXPECT_EQ(parseRegionalNumber(cards[1].Income, separator), 1.5);
    }
    EXPECT_EQ(parseRegionalNumber("1\xD9", "\xD9\xAB"), std::nullopt) << "half a separator is none";
    // A complete separator with no digits after it is accepted, unlike the half one above.
    EXPECT_EQ(parseRegionalNumber("1\xD9\xAB", "\xD9\xAB"), 1.0);
}

// No other locale than C and POSIX can be relied on here, so only their answer and the
// one for a locale that is not installed are checked.
TEST(Numbers, decimalSeparatorComesFromTheNamedLocaleOrThePoint)
{
    EXPECT_EQ(decimalSeparatorOf("C"), ".");
    EXPECT_EQ(decimalSeparatorOf("POSIX"), ".");
    EXPECT_EQ(decimalSeparatorOf("xx_NOWHERE.UTF-8"), ".");
    // An empty locale name means the environment's choice, where LC_ALL outranks the other
    // variables; setting it makes the answer predictable on every machine.
    ASSERT_EQ(setenv("LC_ALL", "POSIX", 1), 0);
    EXPECT_EQ(decimalSeparatorOf(""), ".");
    // The environment belongs to the whole process, so the variable must not stay set for the
    // tests that follow.
    unsetenv("LC_ALL");
}

TEST(Catalogue, oddButValidFilesPass)
{
    struct Case {
        const char* what;
        std::string bytes;
        int lastFilled;
    };
    // The header may hold anything up to the length limit, even 4096 separators or nothing,
    // because it is never split. At most twenty data lines may follow, and the last one needs no
    // line end.
    const Case cases[] = {
        {"header only", "Header\r\n", 0},
        {"empty header line", "\r\n" + cards(2), 2},
        {"twenty data lines", header() + cards(20), 20},
        {"LF line ends", "h\nA;;;1;1;9\nB;;;1;1;9\n", 2},
        {"no line end after the last line", header() + "A;;;1;1;9", 1},
        {"CR line ends", "h\rA;;;1;1;9\rB;;;1;1;9\r", 2},
        {"a header of 4096 \";\"", std::string(MaxLineBytes, ';') + "\r\n" + cards(3), 3},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBFh\r\n\xD0\x91;;;1;1;9\r\n", 1},
    };
    for (const Case& c : cases) {
        CatalogueFolder folder;
        folder.write(c.bytes);
        const auto cards = folder.load();
        // This checks both directions: with lastFilled 2, cards 1 and 2 must have a kind and cards
        // 3 to 20 must have none.
        for (int card = 1; card <= CatalogueSize; ++card)
            EXPECT_EQ(cards[card].Kind.empty(), card > c.lastFilled) << c.what << ", card " << card;
    }
}

// Every line of `bytes` as the catalogue's reader gives it.
std::vector<std::string> readerLines(const std::string& bytes)
{
    MemorySource source(bytes);
    TextLineReader reader(source, MaxLineBytes);
    std::vector<std::string> lines;
    // The end of the text is an empty optional, which is different from an optional holding an
    // empty line; testing the string itself would stop at the first blank line.
    while (const std::optional<std::string> line = reader.readLine())
        lines.push_back(*line);
    return lines;
}

using Lines = std::vector<std::string>;

TEST(TextLines, textIsDecodedFromWindows1251UnlessMarkedUtf8)
{
    EXPECT_EQ(readerLines("\xC4\xEE\xEC\r\nx\x98y\r\n"), (Lines{"Дом", "x\xEF\xBF\xBDy"}))
        << "a byte 1251 leaves undefined becomes U+FFFD";
    // The mark is dropped and switches the decoding to UTF-8: D0 94 becomes one letter, and FF,
    // which no UTF-8 text can contain, becomes U+FFFD.
    EXPECT_EQ(readerLines("\xEF\xBB\xBF\xD0\x94\xFF\n"), (Lines{"Д\xEF\xBF\xBD"}));
    // The length is given because a string built from the bare literal would end at the NUL, which
    // has to come through as an ordinary character.
    EXPECT_EQ(readerLines(std::string("a\0b", 3)), (Lines{std::string("a\0b", 3)}));
}

TEST(TextLines, crLfLfAndALoneCrEachEndALine)
{
    // A line end closes a line and does not open another: "a\nb\n" would be two lines, not three,
    // and "\r\n" alone is one empty line. Only CR directly followed by LF counts as a single end.
    const struct {
        const char* what;
        std::string bytes;
        Lines lines;
    } cases[] = {
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"LF", "a\nb", {"a", "b"}},
        {"a lone CR", "a\rb\r", {"a", "b"}},
        {"mixed", "a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        {"CR CR is two line ends", "a\r\rb", {"a", "", "b"}},
        {"LF CR is two line ends", "a\n\rb", {"a", "", "b"}},
        {"a line end alone", "\r\n", {""}},
        {"nothing at all", "", {}},
        {"a byte-order mark alone", "\xEF\xBB\xBF", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readerLines(c.bytes), c.lines) << c.what;
}

// Hands out its text in the pieces it is given, one piece per read at most.
class PieceSource : public ByteSource {
public:
    // No piece may be empty: read would return 0 for it, which means the end of the source.
    explicit PieceSource(std::vector<std::string> pieces) : pieces_(std::move(pieces)) {}
    std::size_t read(char* buffer, std::size_t size) override
    {
        if (next_ == pieces_.size())
            return 0;
        std::string& piece = pieces_[next_];
        // copy takes no more than the buffer holds. The rest of the piece waits for the next read,
        // and two pieces are never joined, so the test decides where the reads break.
        const std::size_t count = piece.copy(buffer, size);
        piece.erase(0, count);
        if (piece.empty())
            ++next_;
        return count;
    }

private:
    std::vector<std::string> pieces_;
    std::size_t next_ = 0;
};

TEST(TextLines, aCrLfSplitBetweenTwoReadsIsOneLineEnd)
{
    // Each CR closes one read and its LF opens the next. The reader has to remember the CR across
    // reads, or empty lines would appear after "h", "a" and "b".
    PieceSource source({"h\r", "\na\r", "\nb\r", "\n"});
    TextLineReader reader(source, MaxLineBytes);
    Lines lines;
    while (const std::optional<std::string> line = reader.readLine())
        lines.push_back(*line);
    EXPECT_EQ(lines, (Lines{"h", "a", "b"}));
}

// The same text over and over, far more of it than the reader needs (though not without
// end, so that a reader that reads on fails instead of eating the memory); counts the
// bytes it gave.
class HugeSource : public ByteSource {
public:
    explicit HugeSource(std::string text) : text_(std::move(text)) {}
    std::size_t read(char* buffer, std::size_t size) override
    {
        // Clipping to what is left makes the source return 0 once Total is reached, which ends the
        // reading.
        size = std::min(size, Total - given);
        for (std::size_t i = 0; i < size; ++i)
            buffer[i] = text_[(given + i) % text_.size()];
        given += size;
        return size;
    }
    // 4 << 20 is 4194304 bytes, a thousand times the longest line allowed.
    static constexpr std::size_t Total = 4 << 20;
    std::size_t given = 0;

private:
    std::string text_;
};

TEST(Catalogue, readingStopsAtTheTwentySecondLineOfAHugeFile)
{
    const std::string line = "Card;t;1;1;1;9\r\n";
    HugeSource source(line);
    const std::vector<CsvRow> rows = ReadCSV(source, "endless");
    // One header, twenty cards and one line too many make 22. That extra row is kept so that
    // fillCards can see there is one and refuse it.
    ASSERT_EQ(rows.size(), 22u);
    EXPECT_TRUE(rows[0].empty()) << "the header is not split";
    EXPECT_EQ(rows[1], (CsvRow{"Card", "t", "1", "1", "1", "9"}));
    EXPECT_TRUE(rows[21].empty()) << "the 22nd line is fatal whatever it holds: not read";
    // The line has 16 bytes, so 22 of them are 352. The reader fetches whole chunks and may
    // therefore overshoot, but by one chunk at most.
    EXPECT_LE(source.given, 22 * line.size() + TextLineReader::ChunkSize);

    EXPECT_THAT([&] { fillCards(rows, "endless", "."); },
                ThrowsMessage<FatalError>(std::string("endless, строка 22: строк карт больше 20")));
}

TEST(Catalogue, everyLineHeaderIncludedHoldsAtMostTheLimitsBytes)
{
    const std::string longest(MaxLineBytes, 'x');
    const std::string card = ";;;1;1;9";
    // The tail has 8 bytes, so the name gets 4088 and the line is exactly 4096 long.
    const std::string longestCard = std::string(MaxLineBytes - card.size(), 'N') + card;
    {
        const std::string text = longest + "\r\n" + longestCard + "\r\n";
        MemorySource source(text);
        const std::vector<CsvRow> rows = ReadCSV(source, "limit");
        // Both lines are followed by CR LF and still pass: the line end does not count towards the
        // limit.
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[1][0].size(), MaxLineBytes - card.size());
    }
    const struct {
        const char* what;
        std::string bytes;
        std::string message;
    } cases[] = {
        {"a header one byte too long", longest + "x\r\n" + longestCard, "limit, строка 1: строка длиннее 4096 байт"},
        {"a card one byte too long", header() + cards(1) + "N" + longestCard + "\r\n",
         "limit, строка 3: строка длиннее 4096 байт"},
        {"a long line ended by a lone CR", header() + longest + "x\r", "limit, строка 2: строка длиннее 4096 байт"},
    };
    for (const auto& c : cases) {
        MemorySource source(c.bytes);
        EXPECT_THAT([&] { ReadCSV(source, "limit"); }, ThrowsMessage<FatalError>(c.message)) << c.what;
    }
}

TEST(Catalogue, readingStopsSoonAfterTheLimitOfALineWithoutEnd)
{
    for (const char* text : {"x", "\0"}) {
        // The explicit length 1 is what makes the second case a NUL; taken as a C string, it would
        // be empty. NUL bytes count towards the limit like any others.
        HugeSource source(std::string(text, 1));
        EXPECT_THAT([&] { ReadCSV(source, "endless"); },
                    ThrowsMessage<FatalError>(std::string("endless, строка 1: строка длиннее 4096 байт")));
        // The reader gives up once the limit is passed, at most one chunk later, instead of
        // gathering all 4 MiB in search of a line end.
        EXPECT_LE(source.given, MaxLineBytes + TextLineReader::ChunkSize);
    }
}

// Out of memory while the catalogue is read: the message names the file all the same.
TEST(Catalogue, runningOutOfMemoryWhileReadingNamesTheFile)
{
    struct ExhaustedSource : ByteSource {
        // Throwing from the read stands for an allocation failing at that point; ReadCSV has to
        // turn std::bad_alloc into a FatalError carrying the name it was given.
        std::size_t read(char*, std::size_t) override { throw std::bad_alloc(); }
    } source;
    EXPECT_THAT([&] { ReadCSV(source, "/games/cards.csv"); },
                ThrowsMessage<FatalError>(StartsWith("/games/cards.csv: не хватило памяти")));
}

TEST(Catalogue, rowsKeepSixFieldsAtMost)
{
    const std::string line = "A;b;c;1;2;3;4;5";
    // The 15 bytes of the line are filled up to 4096 with separators, so thousands of fields would
    // result if the splitting did not stop after the sixth.
    const std::string text = header() + line + std::string(MaxLineBytes - line.size(), ';') + "\r\nB;;\r\n";
    MemorySource source(text);
    const std::vector<CsvRow> rows = ReadCSV(source, "fields");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1], (CsvRow{"A", "b", "c", "1", "2", "3"}));
    EXPECT_EQ(rows[2], (CsvRow{"B", "", ""})) << "fewer fields are kept as they are, for the message";
}

TEST(Catalogue, everyFatalFaultNamesTheFileAndLine)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::string expected;  // part of the message after the file name
    };
    const Case cases[] = {
        {"empty file", "", ": в файле нет ни одной строки"},
        {"five fields", header() + cards(1) + "A;b;c;1;2\r\n", ", строка 3: число полей 5"},
        {"empty data line", header() + "\r\n" + cards(1), ", строка 2: строка пуста"},
        {"extra empty line at the end", header() + cards(2) + "\r\n", ", строка 4: строка пуста"},
        {"price 256", header() + "A;;;256;1;9\r\n", ", строка 2: цена \"256\" — вне пределов от 0 до 255"},
        {"price 255.5", header() + "A;;;255.5;1;9\r\n", ", строка 2: цена \"255.5\" — вне пределов от 0 до 255"},
        {"price -1", header() + "A;;;-1;1;9\r\n", ", строка 2: цена \"-1\" — вне пределов от 0 до 255"},
        {"price letters", header() + "A;;;abc;1;9\r\n", ", строка 2: цена \"abc\" — не число"},
        {"price empty", header() + "A;;;;1;9\r\n", ", строка 2: цена \"\" — не число"},
        {"price with a wrong separator", header() + "A;;;2,5;1;9\r\n", ", строка 2: цена \"2,5\" — не число"},
        {"price with a NUL inside", header() + std::string("A;;;1\0 and on;1;9\r\n", 20),
         ", строка 2: цена \"1\\x00 and on\" — не число"},
        {"price of a hundred digits", header() + "A;;;" + std::string(100, '9') + ";1;9\r\n",
         ", строка 2: цена \"" + std::string(60, '9') + "\"... (ещё 40 байт) — вне пределов от 0 до 255"},
        {"twenty-one data lines", header() + cards(21), ", строка 22: строк карт больше 20"},
        {"a thousand data lines", header() + cards(1000), ", строка 22: строк карт больше 20"},
        {"a bad line before the twenty-second", header() + cards(5) + "bad\r\n" + cards(30),
         ", строка 7: число полей 1"},
        {"CR line ends and a bad price", "h\rA;;;1;1;9\rB;;;x;1;9\r", ", строка 3: цена \"x\" — не число"},
        {"a line too long", header() + std::string(5000, 'N') + ";;;1;1;9\r\n", ", строка 2: строка длиннее 4096 байт"},
    };
    for (const Case& c : cases) {
        CatalogueFolder folder;
        folder.write(c.bytes);
        // Comparing from the start of the message makes sure that the full path comes first, with
        // nothing before it.
        EXPECT_THAT([&] { folder.load(); }, ThrowsMessage<FatalError>(StartsWith(folder.file() + c.expected)))
            << c.what;
    }
}

// A name reaches the game log, the window and the trace: a character in it that would add
// a line, break one or turn the text's direction is refused, quoted visibly in the message.
TEST(Catalogue, aNameThatWouldBreakOrReorderAShownLineIsRefused)
{
    const struct {
        const char* what;
        std::string name;  // UTF-8
        std::string message;
    } cases[] = {
        {"line separator", "Огород\u2028" "4: +$99", "название \"Огород\\u20284: +$99\" содержит управляющий символ U+2028"},
        {"paragraph separator", "a\u2029b", "название \"a\\u2029b\" содержит управляющий символ U+2029"},
        {"next line, a C1 control", "a\u0085b", "название \"a\\u0085b\" содержит управляющий символ U+0085"},
        {"right-to-left override", "a\u202Eb", "название \"a\\u202Eb\" содержит управляющий символ U+202E"},
        {"left-to-right embedding", "a\u202Ab", "название \"a\\u202Ab\" содержит управляющий символ U+202A"},
        {"first strong isolate", "a\u2068b", "название \"a\\u2068b\" содержит управляющий символ U+2068"},
        {"pop directional isolate", "a\u2069b", "название \"a\\u2069b\" содержит управляющий символ U+2069"},
        {"right-to-left mark", "a\u200Fb", "название \"a\\u200Fb\" содержит управляющий символ U+200F"},
        {"left-to-right mark", "a\u200Eb", "название \"a\\u200Eb\" содержит управляющий символ U+200E"},
        {"Arabic letter mark", "a\u061Cb", "название \"a\\u061Cb\" содержит управляющий символ U+061C"},
        {"escape", "a\x1B[31mb", "название \"a\\x1B[31mb\" содержит управляющий символ U+001B"},
        {"bell", "a\x07", "название \"a\\x07\" содержит управляющий символ U+0007"},
        {"tab", "a\tb", "название \"a\\x09b\" содержит управляющий символ U+0009"},
        {"delete", "a\x7F", "название \"a\\x7F\" содержит управляющий символ U+007F"},
    };
    for (const auto& c : cases) {
        CatalogueFolder folder;
        folder.write("\xEF\xBB\xBF" + header() + cards(1) + c.name + ";;;1;1;9\r\n");
        EXPECT_THAT([&] { folder.load(); },
                    ThrowsMessage<FatalError>(folder.file() + ", строка 3: " + c.message)) << c.what;
    }
    CatalogueFolder windows1251;
    // Without the mark the same check applies after decoding from Windows-1251, and the message
    // shows the decoded letters around the escape.
    windows1251.write(header() + "\xC4\x1B\xEE\xEC;;;1;1;9\r\n");
    EXPECT_THAT([&] { windows1251.load(); }, ThrowsMessage<FatalError>(HasSubstr(", строка 2: название \"Д\\x1Bом\"")));

    CatalogueFolder visible;
    // The check is narrower than the quoting: quoteField spells out a no-break space, yet a name
    // may contain one, since it neither breaks a line nor turns the text's direction.
    visible.write("\xEF\xBB\xBF" + header() + "a\u00A0b;;;1;1;9\r\n" + "\xFF;;;1;1;9\r\n");
    const Catalogue cards = visible.load();
    EXPECT_EQ(cards[1].Name, "a\u00A0b") << "a no-break space shows as a blank";
    EXPECT_EQ(cards[2].Name, "\uFFFD") << "an undecodable byte shows as U+FFFD";
}

TEST(Catalogue, missingFileStopsTheStartUp)
{
    CatalogueFolder folder;
    // The expected text ends at the opening bracket, leaving the reason given inside it open.
    EXPECT_THAT([&] { loadCatalogue(folder.folder()); },
                ThrowsMessage<FatalError>(StartsWith(folder.file() + ": не удаётся открыть каталог карт (")));
}

// The open must not wait for anything; if it blocks all the same, the test fails after a
// while instead of hanging.
TEST(Catalogue, pathsThatAreNoRegularFileAreRefusedAtOnce)
{
    // Each `make` puts something other than a regular file where cards.csv would be. The two links
    // lead to devices that never run out of bytes, and opening a pipe for reading normally waits
    // for a writer.
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
    } cases[] = {
        {"a named pipe without a writer", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
        {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
        {"a link to /dev/urandom", [](const fs::path& p) { fs::create_symlink("/dev/urandom", p); }},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
        {"a socket", [](const fs::path& p) {
             const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
             // The braces zero the whole structure, and the copy below leaves out the last byte,
             // so the path stays terminated even when it is cut.
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             p.string().copy(address.sun_path, sizeof address.sun_path - 1);
             // bind is what creates the socket's file in the folder.
             ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
             close(listener);  // the socket file stays
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CatalogueFolder folder;
        c.make(folder.file());
        // launch::async forces a thread of its own. A deferred call would not start until get(),
        // and wait_for could then never report it as ready.
        std::future<std::string> refusal = std::async(std::launch::async, [&] {
            try {
                FileSource file(folder.file());
                return std::string("no error");
            } catch (const FatalError& error) {
                // The message is handed back as a value, so the comparison happens in the test's
                // own thread.
                return std::string(error.what());
            }
        });
        // A future from std::async waits for its thread when it is destroyed, so the test could
        // not simply leave a blocked open behind.
        if (refusal.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            // Let the blocked open of the pipe go on, so that the test can end.
            close(open(folder.file().c_str(), O_WRONLY | O_NONBLOCK));
            ADD_FAILURE() << "the open blocked";
        }
        EXPECT_EQ(refusal.get(), folder.file() + ": не удаётся прочитать каталог карт (это не обычный файл)");
    }
}

TEST(Messages, quoteAFieldWholeAndPrintable)
{
    // The string constructor with a count repeats a single byte, which is no use for a letter that
    // takes two in UTF-8.
    const auto repeated = [](const std::string& text, int times) {
        std::string all;
        for (int i = 0; i < times; ++i)
            all += text;
        return all;
    };
    // Escaping works on decoded characters, falling back to single bytes where the UTF-8 is
    // invalid: C3 without its second byte is escaped alone and the "(" after it stays. In the last
    // case 70 characters are cut to 60, the 40 x and 20 of the letters; the ten letters left over
    // take 20 bytes. The megabyte of W leaves 1048576 - 60 = 1048516.
    const struct {
        const char* what;
        std::string field;
        std::string quoted;
    } cases[] = {
        {"plain", "abc", "\"abc\""},
        {"empty", "", "\"\""},
        {"Cyrillic stays", "Огород", "\"Огород\""},
        {"NUL and what follows", std::string("1\0002", 3), "\"1\\x002\""},
        {"C0 controls and DEL", "a\r\n\t\x1B\x7F", "\"a\\x0D\\x0A\\x09\\x1B\\x7F\""},
        {"C1 control, line and paragraph separators", "\xC2\x85\xE2\x80\xA8\xE2\x80\xA9",
         "\"\\u0085\\u2028\\u2029\""},
        {"bidi controls", "a\u202Eb\u2066c\u200F\u061C", "\"a\\u202Eb\\u2066c\\u200F\\u061C\""},
        {"no-break spaces", "1\u00A0000\u202F1\u20072", "\"1\\u00A0000\\u202F1\\u20072\""},
        {"quote and backslash", "a\"b\\", "\"a\\\"b\\\\\""},
        {"bytes that are no UTF-8", "\xFF\xC3(\xED\xA0\x80\xC0\xAF", "\"\\xFF\\xC3(\\xED\\xA0\\x80\\xC0\\xAF\""},
        {"UTF-16 text", std::string("\xFF\xFE" "1\0", 4), "\"\\xFF\\xFE1\\x00\""},
        {"sixty characters are shown whole", std::string(60, 'W'), "\"" + std::string(60, 'W') + "\""},
        {"a long field is cut", std::string(1 << 20, 'W'),
         "\"" + std::string(60, 'W') + "\"... (ещё 1048516 байт)"},
        {"the cut counts characters, not bytes", std::string(40, 'x') + repeated("Д", 30),
         "\"" + std::string(40, 'x') + repeated("Д", 20) + "\"... (ещё 20 байт)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(quoteField(c.field), c.quoted) << c.what;
}

TEST(Numbers, plainAndBlankFormsAsTheLogWritesThem)
{
    EXPECT_EQ(plainNumber(3), "3");
    EXPECT_EQ(plainNumber(-2), "-2");
    EXPECT_EQ(plainNumber(1.5), "1.5");
    // In binary floating point 0.1 * 3 comes out slightly above 0.3, so printing all its digits
    // would show the error.
    EXPECT_EQ(plainNumber(0.1 * 3), "0.3");
    EXPECT_EQ(plainNumber(1.5, "\xD9\xAB"), "1\xD9\xAB" "5");
    // The blank stands where a negative number has its minus; zero gets the blank too.
    EXPECT_EQ(blankNumber(4), " 4");
    EXPECT_EQ(blankNumber(0), " 0");
    EXPECT_EQ(blankNumber(-1), "-1");
    // Blanks in front are skipped and reading stops at the first character that cannot continue
    // the number; a sign without digits counts as 0.
    EXPECT_EQ(leadingNumber("  7.25kg"), 7.25);
    EXPECT_EQ(leadingNumber("-"), 0);
    // A half goes to the even neighbour on either side of zero: 2.5 down to 2, 3.5 up to 4 and
    // -0.5 to 0, not to -1.
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(3.5), 4);
    EXPECT_EQ(roundHalfEven(-0.5), 0);
}

}  // namespace
}  // namespace dorvane
