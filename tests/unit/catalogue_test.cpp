// The catalogue file: what a good file fills in, and every fault that stops the start-up.
#include "catalogue.h"
#include "numbers.h"
#include "text_file.h"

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

const std::string Header = "Name;Text;Value;Price;Income;Kind\r\n";

std::string cardLines(int count)
{
    std::string text;
    for (int c = 1; c <= count; ++c)
        text += "Card" + std::to_string(c) + ";t;" + std::to_string(c) + ";" + std::to_string(c) + ";1;9\r\n";
    return text;
}

// A temporary program folder holding one cards.csv.
class CatalogueFolder {
public:
    CatalogueFolder()
    {
        // Unique across processes too: ctest runs the cases of this file side by side.
        std::string name = (fs::temp_directory_path() / "dorvane-cat-XXXXXX").string();
        if (!mkdtemp(name.data()))
            throw std::runtime_error("cannot make a temporary folder");
        path_ = name;
    }
    ~CatalogueFolder() { fs::remove_all(path_); }
    void write(const std::string& bytes) const
    {
        std::ofstream(path_ / CatalogueFileName, std::ios::binary) << bytes;
    }
    std::string folder() const { return path_.string(); }
    std::string file() const { return (path_ / CatalogueFileName).string(); }

    Catalogue load(char separator = '.') const
    {
        return fillCards(ReadCSV(folder(), CatalogueFileName), file(), separator);
    }

private:
    fs::path path_;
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
    for (int c = 16; c <= 18; ++c)
        EXPECT_LT(cards[c].Price, cards[c + 1].Price);
    for (int c = 1; c <= 15; ++c)
        EXPECT_LT(cards[c].Price, cards[16].Price) << "goal cards cost the most, card " << c;
    EXPECT_TRUE(cards[20].Name.empty());
}

TEST(Catalogue, fieldsAreStoredByTheirRules)
{
    CatalogueFolder folder;
    folder.write(Header + "A;any text; 12abc;7;2 coins;3\r\n"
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
    EXPECT_EQ(cards[3].Price, 2) << "a half goes to the even neighbour";
    EXPECT_EQ(cards[3].Income, "1.5");
    EXPECT_EQ(cards[4].Price, 4);
    EXPECT_EQ(cards[4].Income, "-0.5");
    EXPECT_EQ(cards[5].Price, 255) << "the highest price is allowed";
}

TEST(Catalogue, regionalSeparatorGovernsPriceAndIncomeText)
{
    CatalogueFolder folder;
    folder.write(Header + "A;;;2,5;1.5;9\r\n");
    const auto cards = folder.load(',');
    EXPECT_EQ(cards[1].Price, 2);
    EXPECT_EQ(cards[1].Income, "1,5") << "the leading number always reads '.', the text uses the region's";
    EXPECT_EQ(parseRegionalNumber(cards[1].Income, ','), 1.5);
}

TEST(Catalogue, oddButValidFilesPass)
{
    struct Case {
        const char* what;
        std::string bytes;
        int lastFilled;
    };
    const Case cases[] = {
        {"header only", "Header\r\n", 0},
        {"empty header line", "\r\n" + cardLines(2), 2},
        {"twenty data lines", Header + cardLines(20), 20},
        {"LF line ends", "h\nA;;;1;1;9\nB;;;1;1;9\n", 2},
        {"no line end after the last line", Header + "A;;;1;1;9", 1},
        {"CR line ends", "h\rA;;;1;1;9\rB;;;1;1;9\r", 2},
        {"a header of a million \";\"", std::string(1000000, ';') + "\r\n" + cardLines(3), 3},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBFh\r\n\xD0\x91;;;1;1;9\r\n", 1},
    };
    for (const Case& c : cases) {
        CatalogueFolder folder;
        folder.write(c.bytes);
        const auto cards = folder.load();
        for (int card = 1; card <= CatalogueSize; ++card)
            EXPECT_EQ(cards[card].Kind.empty(), card > c.lastFilled) << c.what << ", card " << card;
    }
}

// Every line of `bytes` as the catalogue's reader gives it.
std::vector<std::string> linesOf(const std::string& bytes)
{
    MemorySource source(bytes);
    TextLineReader reader(source);
    std::vector<std::string> lines;
    while (const std::optional<std::string> line = reader.readLine())
        lines.push_back(*line);
    return lines;
}

using Lines = std::vector<std::string>;

TEST(TextLines, textIsDecodedFromWindows1251UnlessMarkedUtf8)
{
    EXPECT_EQ(linesOf("\xC4\xEE\xEC\r\nx\x98y\r\n"), (Lines{"Дом", "x\xEF\xBF\xBDy"}))
        << "a byte 1251 leaves undefined becomes U+FFFD";
    EXPECT_EQ(linesOf("\xEF\xBB\xBF\xD0\x94\xFF\n"), (Lines{"Д\xEF\xBF\xBD"}));
    EXPECT_EQ(linesOf(std::string("a\0b", 3)), (Lines{std::string("a\0b", 3)}));
}

TEST(TextLines, crLfLfAndALoneCrEachEndALine)
{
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
        EXPECT_EQ(linesOf(c.bytes), c.lines) << c.what;
}

// The same text over and over, far more of it than the reader needs (though not without
// end, so that a reader that reads on fails instead of eating the memory); counts the
// bytes it gave.
class HugeSource : public ByteSource {
public:
    explicit HugeSource(std::string text) : text_(std::move(text)) {}
    std::size_t read(char* buffer, std::size_t size) override
    {
        size = std::min(size, Total - given);
        for (std::size_t i = 0; i < size; ++i)
            buffer[i] = text_[(given + i) % text_.size()];
        given += size;
        return size;
    }
    static constexpr std::size_t Total = 4 << 20;
    std::size_t given = 0;

private:
    std::string text_;
};

TEST(Catalogue, readingStopsAtTheTwentySecondLineOfAHugeFile)
{
    const std::string line = "Card;t;1;1;1;9\r\n";
    HugeSource source(line);
    const std::vector<CsvRow> rows = ReadCSV(source);
    ASSERT_EQ(rows.size(), 22u);
    EXPECT_TRUE(rows[0].empty()) << "the header is not split";
    EXPECT_EQ(rows[1], (CsvRow{"Card", "t", "1", "1", "1", "9"}));
    EXPECT_TRUE(rows[21].empty()) << "the 22nd line is fatal whatever it holds: not read";
    EXPECT_LE(source.given, 22 * line.size() + TextLineReader::ChunkSize);

    try {
        fillCards(rows, "endless", '.');
        ADD_FAILURE() << "no error";
    } catch (const FatalError& error) {
        EXPECT_EQ(error.message(), "endless, line 22: more than 20 card lines");
    }
}

TEST(Catalogue, rowsKeepSixFieldsAtMost)
{
    const std::string text = Header + "A;b;c;1;2;3;4;5" + std::string(100000, ';') + "\r\nB;;\r\n";
    MemorySource source(text);
    const std::vector<CsvRow> rows = ReadCSV(source);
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
        {"empty file", "", ": the file holds no line"},
        {"five fields", Header + cardLines(1) + "A;b;c;1;2\r\n", ", line 3: 5 fields"},
        {"empty data line", Header + "\r\n" + cardLines(1), ", line 2: the line is empty"},
        {"extra empty line at the end", Header + cardLines(2) + "\r\n", ", line 4: the line is empty"},
        {"price 256", Header + "A;;;256;1;9\r\n", ", line 2: price \"256\" is outside 0 to 255"},
        {"price 255.5", Header + "A;;;255.5;1;9\r\n", ", line 2: price \"255.5\" is outside 0 to 255"},
        {"price -1", Header + "A;;;-1;1;9\r\n", ", line 2: price \"-1\" is outside 0 to 255"},
        {"price letters", Header + "A;;;abc;1;9\r\n", ", line 2: price \"abc\" is not a number"},
        {"price empty", Header + "A;;;;1;9\r\n", ", line 2: price \"\" is not a number"},
        {"price with a wrong separator", Header + "A;;;2,5;1;9\r\n", ", line 2: price \"2,5\" is not a number"},
        {"price with a NUL inside", Header + std::string("A;;;1\0 and on;1;9\r\n", 20),
         ", line 2: price \"1\\x00 and on\" is not a number"},
        {"price of a hundred digits", Header + "A;;;" + std::string(100, '9') + ";1;9\r\n",
         ", line 2: price \"" + std::string(60, '9') + "\"... (40 more bytes) is outside 0 to 255"},
        {"twenty-one data lines", Header + cardLines(21), ", line 22: more than 20 card lines"},
        {"a thousand data lines", Header + cardLines(1000), ", line 22: more than 20 card lines"},
        {"a bad line before the twenty-second", Header + cardLines(5) + "bad\r\n" + cardLines(30),
         ", line 7: 1 fields"},
        {"CR line ends and a bad price", "h\rA;;;1;1;9\rB;;;x;1;9\r", ", line 3: price \"x\" is not a number"},
    };
    for (const Case& c : cases) {
        CatalogueFolder folder;
        folder.write(c.bytes);
        try {
            folder.load();
            ADD_FAILURE() << c.what << ": no error";
        } catch (const FatalError& error) {
            EXPECT_EQ(error.message().rfind(folder.file() + c.expected, 0), 0u)
                << c.what << ": " << error.message();
        }
    }
}

TEST(Catalogue, missingFileStopsTheStartUp)
{
    CatalogueFolder folder;
    try {
        loadCatalogue(folder.folder());
        ADD_FAILURE() << "no error";
    } catch (const FatalError& error) {
        EXPECT_NE(error.message().find(folder.file() + ": cannot open"), std::string::npos)
            << error.message();
    }
}

// The open must not wait for anything; if it blocks all the same, the test fails after a
// while instead of hanging.
TEST(Catalogue, pathsThatAreNoRegularFileAreRefusedAtOnce)
{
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
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             p.string().copy(address.sun_path, sizeof address.sun_path - 1);
             ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
             close(listener);  // the socket file stays
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CatalogueFolder folder;
        c.make(folder.file());
        std::future<std::string> refusal = std::async(std::launch::async, [&] {
            try {
                FileSource file(folder.file());
                return std::string("no error");
            } catch (const FatalError& error) {
                return error.message();
            }
        });
        if (refusal.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            // Let the blocked open of the pipe go on, so that the test can end.
            close(open(folder.file().c_str(), O_WRONLY | O_NONBLOCK));
            ADD_FAILURE() << "the open blocked";
        }
        EXPECT_EQ(refusal.get(), folder.file() + ": cannot read the card catalogue (not a regular file)");
    }
}

TEST(Messages, quoteAFieldWholeAndPrintable)
{
    const auto repeated = [](const std::string& text, int times) {
        std::string all;
        for (int i = 0; i < times; ++i)
            all += text;
        return all;
    };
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
        {"C1 control and line separator", "\xC2\x85\xE2\x80\xA8", "\"\\u0085\\u2028\""},
        {"quote and backslash", "a\"b\\", "\"a\\\"b\\\\\""},
        {"bytes that are no UTF-8", "\xFF\xC3(\xED\xA0\x80\xC0\xAF", "\"\\xFF\\xC3(\\xED\\xA0\\x80\\xC0\\xAF\""},
        {"UTF-16 text", std::string("\xFF\xFE" "1\0", 4), "\"\\xFF\\xFE1\\x00\""},
        {"sixty characters are shown whole", std::string(60, 'W'), "\"" + std::string(60, 'W') + "\""},
        {"a long field is cut", std::string(1 << 20, 'W'),
         "\"" + std::string(60, 'W') + "\"... (1048516 more bytes)"},
        {"the cut counts characters, not bytes", std::string(40, 'x') + repeated("Д", 30),
         "\"" + std::string(40, 'x') + repeated("Д", 20) + "\"... (20 more bytes)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(quoteField(c.field), c.quoted) << c.what;
}

TEST(Numbers, plainAndBlankFormsAsTheLogWritesThem)
{
    EXPECT_EQ(plainNumber(3), "3");
    EXPECT_EQ(plainNumber(-2), "-2");
    EXPECT_EQ(plainNumber(1.5), "1.5");
    EXPECT_EQ(plainNumber(0.1 * 3), "0.3");
    EXPECT_EQ(blankNumber(4), " 4");
    EXPECT_EQ(blankNumber(0), " 0");
    EXPECT_EQ(blankNumber(-1), "-1");
    EXPECT_EQ(leadingNumber("  7.25kg"), 7.25);
    EXPECT_EQ(leadingNumber("-"), 0);
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(3.5), 4);
    EXPECT_EQ(roundHalfEven(-0.5), 0);
}

}  // namespace
}  // namespace dorvane
