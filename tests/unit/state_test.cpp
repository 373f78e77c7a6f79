// The new game's state, the checked tables and the limits of cash and round numbers.
#include "fake_board.h"
#include "rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace dorvane {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

TEST(NewGame, startsFromItsFixedPositionOnTheCatalogueRead)
{
    GameState state;
    setUpNewGame(state, testing::shippedCards());
    EXPECT_EQ(state.Cards[1].Name, "Огород");
    // Copies are checked against startingCopies(c) for all the players alike, so the human gets no
    // different start from the computer players.
    for (int c = 1; c <= CardCount; ++c) {
        EXPECT_EQ(state.BankLeft[c], StartingStock);
        for (int p = 1; p <= PlayerCount; ++p)
            EXPECT_EQ(state.Owned(p, c), startingCopies(c));
    }
    for (int p = 1; p <= PlayerCount; ++p)
        EXPECT_EQ(state.Cash[p], StartingCash);
    EXPECT_EQ(state.CurPlayer, 1);
    EXPECT_TRUE(state.BuyDone);
    EXPECT_EQ(state.PickedPlayer, 0);
    EXPECT_EQ(state.TurnNo, 1);
}

TEST(Tables, indicesAndValuesOutsideTheirRangeStopWithTheTablesName)
{
    GameState state;
    // StrEq compares the whole text, so a change to a table's name, bounds or wording in these
    // messages has to be made here too.
    const auto fails = [](const char* message) { return ThrowsMessage<FatalError>(StrEq(message)); };
    EXPECT_THAT([&] { (void)state.Owned(5, 1); }, fails("Owned: игрок 5 вне пределов от 1 до 4"));
    EXPECT_THAT([&] { (void)state.BankLeft[0]; }, fails("BankLeft: карта 0 вне пределов от 1 до 19"));
    // Cards accepts 20 where BankLeft stops at 19, so 21 is the first index past its end.
    EXPECT_THAT([&] { (void)state.Cards.at(21); }, fails("Cards: карта 21 вне пределов от 1 до 20"));
    // The bank holds 0 here, so adding -1 gives -1; the message reports that result, not the
    // amount added.
    EXPECT_THAT([&] { state.BankLeft.add(2, -1); }, fails("BankLeft(2) = -1: вне пределов от 0 до 255"));
    EXPECT_THAT([&] { state.Cash.set(1, 40000); }, fails("Cash(1) = 40000: вне пределов от -32768 до 32767"));
}

TEST(Limits, cashAndRoundNumberStayAt32767InAVeryLongGame)
{
    GameState state;
    // 32760 + 100 would be 32860, past the top of the range, so the balance stops at 32767.
    state.Cash.set(1, 32760);
    addCash(state, 1, 100);
    EXPECT_EQ(state.Cash[1], 32767);
    addCash(state, 1, 1.5);
    EXPECT_EQ(state.Cash[1], 32767);
    EXPECT_EQ(saturated(32767 + 1), 32767);
    EXPECT_THROW(addCash(state, 2, 40000), FatalError) << "a payment that is itself too large";
}

}  // namespace
}  // namespace dorvane
