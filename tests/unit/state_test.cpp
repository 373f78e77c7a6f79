// The new game's state, the checked tables and the limits of cash and round numbers.
#include "fake_board.h"
#include "rules.h"
#include "startup.h"

#include <gtest/gtest.h>

namespace dorvane {
namespace {

using testing::RecordingBoard;

TEST(StartUp, setsUpTheNewGameInItsOrder)
{
    GameState state;
    RecordingBoard board;
    std::vector<std::string> steps;
    LoadNewGame(state, board, DORVANE_RESOURCES,
                [&] { steps.push_back("seed, catalogue " + std::string(state.Cards[1].Name.empty() ? "empty" : "read")); },
                [&] { steps.push_back("board, catalogue " + std::string(state.Cards[1].Name.empty() ? "empty" : "read")
                                      + ", stock " + std::to_string(state.BankLeft[1])); });
    EXPECT_EQ(steps, (std::vector<std::string>{"seed, catalogue empty", "board, catalogue read, stock 0"}));
    EXPECT_EQ(board.events, std::vector<std::string>{"ShowAll"});
    for (int c = 1; c <= CardCount; ++c) {
        EXPECT_EQ(state.BankLeft[c], 5);
        for (int p = 1; p <= PlayerCount; ++p)
            EXPECT_EQ(state.Owned(p, c), (c == 1 || c == 3) ? 1 : 0);
    }
    for (int p = 1; p <= PlayerCount; ++p)
        EXPECT_EQ(state.Cash[p], 3);
    EXPECT_EQ(state.CurPlayer, 1);
    EXPECT_TRUE(state.BuyDone);
    EXPECT_EQ(state.PickedPlayer, 0);
    EXPECT_EQ(state.TurnNo, 1);
}

TEST(StartUp, aBrokenCatalogueStopsBeforeTheBoardIsBuilt)
{
    GameState state;
    RecordingBoard board;
    bool built = false;
    EXPECT_THROW(LoadNewGame(state, board, "/nonexistent-folder", [] {}, [&] { built = true; }), FatalError);
    EXPECT_FALSE(built);
    EXPECT_TRUE(board.events.empty());
}

TEST(Tables, indicesAndValuesOutsideTheirRangeStopWithTheTablesName)
{
    GameState state;
    auto message = [](auto&& action) {
        try {
            action();
        } catch (const FatalError& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { (void)state.Owned(5, 1); }), "Owned: player 5 outside 1 to 4");
    EXPECT_EQ(message([&] { (void)state.BankLeft[0]; }), "BankLeft: card 0 outside 1 to 19");
    EXPECT_EQ(message([&] { (void)state.Cards.at(21); }), "Cards: card 21 outside 1 to 20");
    EXPECT_EQ(message([&] { state.BankLeft.add(2, -1); }), "BankLeft(2) = -1: outside 0 to 255");
    EXPECT_EQ(message([&] { state.Cash.set(1, 40000); }), "Cash(1) = 40000: outside -32768 to 32767");
}

TEST(Limits, cashAndRoundNumberStayAt32767InAVeryLongGame)
{
    GameState state;
    state.Cash.set(1, 32760);
    AddCash(state, 1, 100);
    EXPECT_EQ(state.Cash[1], 32767);
    AddCash(state, 1, 1.5);
    EXPECT_EQ(state.Cash[1], 32767);
    EXPECT_EQ(saturatedAdd(32767, 1), 32767);
    EXPECT_THROW(AddCash(state, 2, 40000), FatalError) << "a payment that is itself too large";
}

}  // namespace
}  // namespace dorvane
