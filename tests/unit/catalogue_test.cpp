// The catalogue file: what a good file fills in, and every fault that stops the start-up.
#include "catalogue.h"
#include "numbers.h"
#include "text_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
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

    Table1<CardInfo, CatalogueSize> load(char separator = '.') const
    {
        Table1<CardInfo, CatalogueSize> cards{"Cards"};
        FillCards(ReadCSV(folder(), CatalogueFileName), cards, file(), separator);
        return cards;
    }

private:
    fs::path path_;
};

TEST(Catalogue, shippedFileFillsNineteenCardsFromWindows1251)
{
    Table1<CardInfo, CatalogueSize> cards{"Cards"};
    LoadCatalogue(cards, DORVANE_RESOURCES);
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

TEST(Catalogue, textIsDecodedFromWindows1251UnlessMarkedUtf8)
{
    const auto lines = decodeTextLines("\xC4\xEE\xEC\r\nx\x98y\r\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Дом");
    EXPECT_EQ(lines[1], "x\xEF\xBF\xBDy") << "a byte 1251 leaves undefined becomes U+FFFD";
    EXPECT_EQ(decodeTextLines("\xEF\xBB\xBF\xD0\x94\xFF\n")[0], "Д\xEF\xBF\xBD");
    EXPECT_EQ(decodeTextLines(std::string("a\0b", 3))[0], std::string("a\0b", 3));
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
        {"twenty-one data lines", Header + cardLines(21), ", line 22: more than 20 card lines"},
    };
    for (const Case& c : cases) {
        CatalogueFolder folder;
        folder.write(c.bytes);
        try {
            folder.load();
            ADD_FAILURE() << c.what << ": no error";
        } catch (const FatalError& error) {
            EXPECT_EQ(std::string(error.what()).rfind(folder.file() + c.expected, 0), 0u)
                << c.what << ": " << error.what();
        }
    }
}

TEST(Catalogue, missingFileStopsTheStartUp)
{
    CatalogueFolder folder;
    Table1<CardInfo, CatalogueSize> cards{"Cards"};
    try {
        LoadCatalogue(cards, folder.folder());
        ADD_FAILURE() << "no error";
    } catch (const FatalError& error) {
        EXPECT_NE(std::string(error.what()).find(folder.file() + ": cannot open"), std::string::npos)
            << error.what();
    }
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
