// The start-up in the real window: the generator seeded from the clock, no board without a
// catalogue, and on odd but valid catalogues Load returns with the board built and drawn
// from the new game, as on the shipped catalogue.
#include "window_fixture.h"

#include <QTemporaryDir>

#include <functional>

namespace dorvane {
namespace {

using namespace testing;

TEST(StartUp, withoutACatalogueFailsBeforeTheBoardIsBuilt)
{
    QTemporaryDir empty;
    SeededSource draws;
    Form1 form(draws);
    EXPECT_THROW(form.Load(empty.path()), FatalError);
    // Index 0 is there from construction. A full start takes the markers to 228 and the market
    // pictures to 19, so 0 shows that Load failed before making any.
    EXPECT_EQ(form.iCn.lastIndex(), 0) << "no marker made";
    EXPECT_EQ(form.LBCartBank.lastIndex(), 0) << "no market picture made";
}

TEST(StartUp, seedsTheWindowsOwnGeneratorFromTheClock)
{
    // This source is never seeded, so its draws are the game that every start would play if Load
    // left out the seeding.
    SeededSource unseeded;
    Dice unseededDice(unseeded);
    const std::vector<int> unseededGame = firstDraws(unseededDice);
    for (int run = 1; run <= 2; ++run) {
        QTemporaryDir folder;
        writeCatalogue(folder, shippedCatalogue());
        SeededSource generator;
        Form1 form(generator);
        form.Load(folder.path());
        // The dice go on from the state in which Load left the window's own generator. The two
        // starts are not compared with each other, as both may read the same clock value.
        Dice dice(generator);
        EXPECT_NE(firstDraws(dice), unseededGame) << "start " << run << " plays the unseeded game";
    }
}

struct OddCatalogueCase {
    const char* what;
    // The function is called in the test body, so a catalogue is built only for the case that
    // runs.
    std::function<std::string()> text;
};

// GoogleTest finds this overload by the argument's type. Without it, a case would be printed as
// its raw bytes.
void PrintTo(const OddCatalogueCase& c, std::ostream* out) { *out << c.what; }

class OddCatalogue : public ::testing::TestWithParam<OddCatalogueCase> {};

TEST_P(OddCatalogue, startsTheGameWithTheBoardBuiltAndDrawn)
{
    // Each case gets a window of its own, so nothing carries over from one catalogue to the next.
    Window w(GetParam().text());
    w.show();
    EXPECT_EQ(w.form.iCn.lastIndex(), 228) << "229 stack markers built";
    // Five cards left give four bars on each of the 19 pictures, and 19 x 4 = 76.
    EXPECT_EQ(w.shownMarkers(), 76) << "four on each market picture";
    // A shorter market would make the loop below use an index that does not exist, so the test
    // stops here.
    ASSERT_EQ(w.form.LBCartBank.lastIndex(), CardCount);
    for (int c = 1; c <= CardCount; ++c) {
        EXPECT_FALSE(w.form.LBCartBank[c].isHidden()) << "card " << c;
        EXPECT_EQ(w.form.LBCartBank[c].toolTip(), QStringLiteral("Осталось: 5")) << "card " << c;
    }
    for (int p = 1; p <= PlayerCount; ++p)
        EXPECT_EQ(w.form.LBCash[p].caption(), QStringLiteral("$ 3"));
    EXPECT_FALSE(w.form.LBCartPl[1].isHidden());
    EXPECT_FALSE(w.form.LBCartPl[3].isHidden());
    EXPECT_FALSE(w.form.CMDAI->isHidden());
    EXPECT_EQ(w.form.CMDAI->text(), QStringLiteral("Ход AI 1"));
}

// Every case must give the same full board, even a catalogue without a single card line. In the
// case of the longest line, the shipped text is kept from its first line feed on, so the new
// header is exactly 4096 bytes long.
INSTANTIATE_TEST_SUITE_P(Cases, OddCatalogue, ::testing::Values(
    OddCatalogueCase{"a header only", [] { return header(); }},
    OddCatalogueCase{"20 data lines", [] { return shippedCatalogue() + card("spare"); }},
    OddCatalogueCase{"seven fields", [] { return shippedWithLineEnds(";seventh\r\n"); }},
    OddCatalogueCase{"LF line ends", [] { return shippedWithLineEnds("\n"); }},
    OddCatalogueCase{"CR line ends", [] { return shippedWithLineEnds("\r"); }},
    OddCatalogueCase{"a header of 4096 \";\", the longest a line may be",
                 [] { return std::string(4096, ';') + shippedCatalogue().substr(shippedCatalogue().find('\n')); }},
    OddCatalogueCase{"a UTF-8 byte-order mark",
                 [] { return "\xEF\xBB\xBF" + header() + card("\xD0\x9E\xD0\xB3\xD0\xBE\xD1\x80\xD0\xBE\xD0\xB4"); }},
    OddCatalogueCase{"a name of 4000 bytes", [] { return shippedWithFirstName(std::string(4000, 'W')); }},
    OddCatalogueCase{"bytes that Windows-1251 leaves undefined", [] { return shippedWithFirstName("\x98\x98 \x98"); }}));

// The start-up reads what the rules need of each of these; the cards show it.
TEST(OddCatalogueCards, crLineEndsGiveTheSameCardsAsCrLf)
{
    // The shipped catalogue, loaded by default, is the reference for the other window.
    Window crLf;
    Window cr(shippedWithLineEnds("\r"));
    for (int c = 1; c <= CatalogueSize; ++c) {
        EXPECT_EQ(cr.state().Cards[c].Name, crLf.state().Cards[c].Name) << "card " << c;
        EXPECT_EQ(cr.state().Cards[c].Price, crLf.state().Cards[c].Price) << "card " << c;
        EXPECT_EQ(cr.state().Cards[c].Income, crLf.state().Cards[c].Income) << "card " << c;
        EXPECT_EQ(cr.state().Cards[c].Kind, crLf.state().Cards[c].Kind) << "card " << c;
    }
    // A fixed name is checked as well, because two catalogues misread in the same way would still
    // agree.
    EXPECT_EQ(cr.state().Cards[1].Name, "Огород");
}

}  // namespace
}  // namespace dorvane
