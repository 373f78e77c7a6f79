// Draws, Test6 and TakeMoney: the exact bounds and rounding the rules rely on.
#include "fake_board.h"
#include "rules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dorvane {
namespace {

using testing::IncomeFixture;
using testing::ScriptedSource;

const float LargestBelowOne = std::nextafter(1.0f, 0.0f);

TEST(Dice, drawsStayInsideTheirBoundsAtBothEndsOfTheUnitInterval)
{
    ScriptedSource source;
    Dice dice(source);
    for (float u : {0.0f, LargestBelowOne}) {
        const bool low = u == 0.0f;
        source.values.assign(5, u);
        EXPECT_EQ(dice.Roll1(), low ? 1 : 6);
        for (int bound : {3, 9, 10, 15})
            EXPECT_EQ(dice.Rndx(bound), low ? 1 : bound) << "bound " << bound;
    }
}

TEST(Dice, everyDrawUsesExactlyOneValueAndReportsIt)
{
    ScriptedSource source;
    source.values = {0.99f, 0.2f, 0.5f};
    Dice dice(source);
    std::vector<std::pair<int, int>> seen;
    dice.setObserver([&](int bound, int value) { seen.emplace_back(bound, value); });
    EXPECT_EQ(dice.Rndx(1), 1);
    EXPECT_EQ(dice.Roll1(), 2);
    EXPECT_EQ(dice.Rndx(10), 6);
    EXPECT_TRUE(source.values.empty());
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 1}, {6, 2}, {10, 6}}));
}

// The only source values whose draw changes when the product is rounded to single
// precision before the whole part is taken (a search over every float below 1 for the
// die and the bounds 3, 9, 10 and 15 finds these three).
TEST(Dice, roll1KeepsTheExactProductAndRndxRoundsItToSinglePrecision)
{
    ScriptedSource source;
    source.values = {0x1.aaaaaap-1f, 0x1.666666p-1f, 0x1.ccccccp-1f};
    Dice dice(source);
    EXPECT_EQ(dice.Roll1(), 5) << "u * 6 is 4.99999988 exactly, 5 once rounded to a float";
    EXPECT_EQ(dice.Rndx(10), 8) << "u * 10 is 6.99999988 exactly, 7 once rounded to a float";
    EXPECT_EQ(dice.Rndx(10), 10) << "u * 10 is 8.99999976 exactly, 9 once rounded to a float";
}

TEST(Dice, seededSourceReplaysAndStaysInTheUnitInterval)
{
    SeededSource a(12345), b(12345);
    for (int i = 0; i < 10000; ++i) {
        const float u = a.next();
        ASSERT_EQ(u, b.next());
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
    }
}

TEST(Dice, theSeedKeepsTheTimeOfDayToTheLastBitOfItsFloat)
{
    // Times one float step apart, from about 8 ms late in the day to far below a
    // microsecond after midnight: a seed from whole seconds, or from any coarser reading
    // of the time, would play one game for both.
    for (float time : {86399.99f, 100.25f, 0.5f}) {
        const float next = std::nextafter(time, 86400.0f);
        ASSERT_NE(seedFromTimeOfDay(time), seedFromTimeOfDay(next)) << time;
        SeededSource a(seedFromTimeOfDay(time)), b(seedFromTimeOfDay(next));
        Dice first(a), second(b);
        EXPECT_NE(testing::firstDraws(first), testing::firstDraws(second)) << time;
    }
}

TEST(Rules, test6IsFalseOnlyForOwnersOfCards7To9)
{
    IncomeFixture f;
    for (int p = 1; p <= 4; ++p)
        EXPECT_TRUE(Test6(f.state(), p));
    for (int c : {7, 8, 9}) {
        IncomeFixture g;
        g.own(2, c, 1);
        g.own(3, 10, 5);
        EXPECT_FALSE(Test6(g.state(), 2)) << "card " << c;
        EXPECT_TRUE(Test6(g.state(), 3));
    }
}

TEST(Rules, takeMoneyCapsAtTheCashAndRoundsHalvesToEven)
{
    struct Case {
        int cash;
        double sum;
        int expected;
    };
    const Case cases[] = {
        {3, 3, 3}, {3, 5, 3}, {3, 2.6, 3}, {3, 2.5, 2}, {3, 1.5, 2}, {3, 0.5, 0},
        {2, 2.5, 2}, {0, 4, 0}, {0, 0.5, 0}, {3, -2, -2}, {3, 0, 0},
    };
    for (const Case& c : cases) {
        IncomeFixture f;
        f.state().Cash.set(1, c.cash);
        EXPECT_EQ(TakeMoney(f.state(), 1, c.sum), c.expected) << c.cash << " asked " << c.sum;
        EXPECT_EQ(f.state().Cash[1], c.cash);
    }
    IncomeFixture f;
    EXPECT_EQ(TakeMoney(f.state(), 99, 0), 0) << "a sum of 0 does not look at the player";
    EXPECT_THROW(TakeMoney(f.state(), 1, -40000), FatalError);
}

}  // namespace
}  // namespace dorvane
