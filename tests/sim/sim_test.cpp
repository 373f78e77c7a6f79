// The headless driver: its policy, its invariant checks, and a trace whose draws and
// actions replay to the same log and states in a game of their own.
#include "crafted_catalogues.h"
#include "fake_board.h"
#include "sim_driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>

namespace dorvane {
namespace {

using sim::Driver;
using testing::linesOf;
using testing::RecordingBoard;
using testing::ScriptedSource;
using testing::shippedCards;

// Without a blank, find gives npos and substr returns the whole line, so a one-word line such as
// "roll1" works too.
std::string firstWord(const std::string& line) { return line.substr(0, line.find(' ')); }
std::string afterFirstWord(const std::string& line)
{
    const std::size_t blank = line.find(' ');
    return blank == std::string::npos ? "" : line.substr(blank + 1);
}

// The numbers of a state line in its order, the words between them left out.
std::vector<int> stateNumbers(const std::string& line)
{
    std::vector<int> numbers;
    std::istringstream in(afterFirstWord(line));
    for (std::string word; in >> word;) {
        // The first character decides; the minus keeps negative cash in. The cast is needed
        // because std::isdigit is undefined for negative char values, which bytes of UTF-8 text
        // can be.
        if (std::isdigit(static_cast<unsigned char>(word[0])) || word[0] == '-')
            numbers.push_back(std::stoi(word));
    }
    return numbers;
}

// The order has to match that of the trace's state line, since the two lists are compared position
// by position: turn, player, BuyDone as 0 or 1, cash, stock, then the owned copies player after
// player.
std::vector<int> stateNumbers(const GameState& state)
{
    std::vector<int> numbers{state.TurnNo, state.CurPlayer, state.BuyDone ? 1 : 0};
    for (int p = 1; p <= PlayerCount; ++p)
        numbers.push_back(state.Cash[p]);
    for (int c = 1; c <= CardCount; ++c)
        numbers.push_back(state.BankLeft[c]);
    for (int p = 1; p <= PlayerCount; ++p) {
        for (int c = 1; c <= CardCount; ++c)
            numbers.push_back(state.Owned(p, c));
    }
    return numbers;
}

// Besides returning the trace, this checks that the game was won within the round limit with no
// invariant broken. The checks are EXPECTs because gtest's ASSERT macros cannot be used in a
// function that returns a value.
std::string traceOf(std::uint32_t seed)
{
    std::ostringstream trace;
    const sim::GameResult result = sim::playSeededGame(shippedCards(), seed, sim::RoundLimit, &trace);
    EXPECT_NE(result.winner, 0);
    EXPECT_TRUE(result.breaks.empty());
    return trace.str();
}

// Seed 1: a computer player wins. Seed 207: the human rolls two dice, rolls doubles with
// card 18 and wins.
class TracedGame : public ::testing::TestWithParam<std::uint32_t> {};

// The trace is walked twice. The first pass collects all draws and picks, because the game asks
// for them in the middle of a click; the second performs the clicks and compares log and state at
// every state line.
TEST_P(TracedGame, replaysFromItsDrawsAndActionsToTheSameLogAndStates)
{
    const std::vector<std::string> trace = linesOf(traceOf(GetParam()));
    ASSERT_FALSE(trace.empty());

    // A game of its own: the trace's draws as the only chance, its actions as the clicks.
    RecordingBoard board;
    ScriptedSource source;
    std::deque<int> picks;
    for (const std::string& line : trace) {
        std::istringstream in(line);
        std::string word;
        // On lines with other contents the extraction fails and leaves numbers that nobody reads;
        // only "draw" and "pick" use them.
        int first = 0;
        int second = 0;
        in >> word >> first >> second;
        // The trace writes the range before the value, and the scripted source takes the value
        // first: "draw 6 2" becomes draw(2, 6).
        if (word == "draw")
            source.draw(second, first);
        else if (word == "pick")
            picks.push_back(first);
    }
    Game game(board, source);
    game.setUpNewGame(shippedCards());
    // The answer is given from inside the click that raised the question, which is why the loop
    // below has no branch for "pick" lines.
    board.onPick = [&] {
        game.LBCashClick(picks.front());
        picks.pop_front();
    };

    std::vector<std::string> expectedLog;
    std::size_t logged = 0;  // board events already compared
    for (const std::string& line : trace) {
        const std::string word = firstWord(line);
        const std::string rest = afterFirstWord(line);
        if (word == "ai") {
            // Checked before the click, so that a replay that has drifted to another player stops
            // here and not at some later difference.
            ASSERT_EQ(game.state().CurPlayer, std::stoi(rest)) << line;
            game.CMDAIClick();
        } else if (word == "roll1") {
            game.CMDRoll1Click();
        } else if (word == "roll2") {
            game.CMDRoll2Click();
        } else if (word == "click") {
            game.LBCartBankClick(std::stoi(rest));
        } else if (word == "header") {
            // The trace keeps only the round's number, while the board receives the whole text:
            // "header 3" has to be expanded to "Ход 3", the dashes and both line ends.
            expectedLog.push_back("header Ход " + rest + "\r\n-------\r\n");
        } else if (word == "log") {
            expectedLog.push_back(line);
        } else if (word == "state") {
            // A state line is the checkpoint: everything logged since the previous one must equal
            // the collected lines, in the same order. The position in `logged` carries over, so no
            // event is compared twice.
            std::vector<std::string> log;
            for (; logged < board.events.size(); ++logged) {
                const std::string kind = firstWord(board.events[logged]);
                if (kind == "log" || kind == "header")
                    log.push_back(board.events[logged]);
            }
            // An ASSERT, because after one difference the remaining clicks would act on another
            // game.
            ASSERT_EQ(log, expectedLog) << "before " << line;
            ASSERT_EQ(stateNumbers(game.state()), stateNumbers(line));
            expectedLog.clear();
        }
    }
    // Leftover draws or picks would mean that the replay asked for fewer than the recorded game
    // did.
    EXPECT_TRUE(source.values.empty()) << "draws left over";
    EXPECT_TRUE(picks.empty());
    EXPECT_EQ(board.count("end"), 1);
    const int winner = std::stoi(afterFirstWord(trace.back()));
    ASSERT_EQ(firstWord(trace.back()), "win");
    for (int c = FirstGoalCard; c <= LastGoalCard; ++c)
        EXPECT_EQ(game.state().Owned(winner, c), 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TracedGame, ::testing::Values(1u, 207u));

// A driver on a scripted source, at the human's turn.
struct HumanTurn {
    HumanTurn()
    {
        driver.game().position().CurPlayer = HumanPlayer;
        // The buying test depends on this sum: it pays for card 17 but not for 18 or 19.
        driver.game().position().Cash.set(HumanPlayer, 19);
    }
    // A copy from the market, so that the invariants still hold.
    void give(int card)
    {
        driver.game().position().Owned.add(HumanPlayer, card, 1);
        driver.game().position().BankLeft.add(card, -1);
    }
    // State lines are left out so that the expected lists can name just actions, draws and log
    // lines.
    std::vector<std::string> linesBesidesStates() const
    {
        std::vector<std::string> lines;
        for (const std::string& line : linesOf(trace.str())) {
            if (firstWord(line) != "state")
                lines.push_back(line);
        }
        return lines;
    }
    // The source and the trace must be declared before the driver, as members are built in this
    // order and the driver's initialiser uses both.
    ScriptedSource source;
    std::ostringstream trace;
    Driver driver{shippedCards(), source, &trace};
};

TEST(HumanPolicy, rollsTwoDiceWithCard16AndClicksDownFrom19UntilABuy)
{
    HumanTurn turn;
    turn.give(16);
    turn.source.die(2).die(5);  // 7: card 10, which the human does not own
    // One step covers the human's whole turn, from the roll to the last click on the market.
    ASSERT_TRUE(turn.driver.step());
    // 19 and 18 cost more than $19; 17 is bought; 16 is never tried.
    EXPECT_EQ(turn.linesBesidesStates(), (std::vector<std::string>{
        "roll2", "draw 6 2", "draw 6 5", "log Выберите карту",
        "click 19", "click 18", "click 17", "log 4: +Ратуша"}));
    EXPECT_TRUE(turn.driver.game().state().BuyDone);
    EXPECT_TRUE(turn.driver.result().breaks.empty());
}

TEST(HumanPolicy, rollsOneDieWithoutCard16AndClicksEveryCardWhenNoneCanBeBought)
{
    HumanTurn turn;
    turn.driver.game().position().Cash.set(HumanPlayer, 0);
    turn.source.die(4);
    ASSERT_TRUE(turn.driver.step());
    const std::vector<std::string> actions = turn.linesBesidesStates();
    // Three lines come before the clicks, then one click per card. Since no purchase is logged,
    // the last click is also the last line.
    ASSERT_EQ(actions.size(), 3u + CardCount);
    EXPECT_EQ(actions.front(), "roll1");
    EXPECT_EQ(actions[3], "click 19");
    EXPECT_EQ(actions.back(), "click 1");
}

// Index 0 of computerCash belongs to player 1, so {0, 0, 4} makes player 3 the richest.
struct PickCase {
    std::array<int, 3> computerCash;
    int picked;
};

void PrintTo(const PickCase& c, std::ostream* out)
{
    *out << "cash " << c.computerCash[0] << ' ' << c.computerCash[1] << ' ' << c.computerCash[2];
}

class HumanPick : public ::testing::TestWithParam<PickCase> {};

TEST_P(HumanPick, answersWithTheRichestComputerPlayerTheLowestOnATie)
{
    HumanTurn turn;
    GameState& state = turn.driver.game().position();
    // Owning card 8 and rolling a 6 is what makes the game ask for a player.
    turn.give(8);
    for (int p = 1; p < HumanPlayer; ++p)
        state.Cash.set(p, GetParam().computerCash[static_cast<std::size_t>(p - 1)]);
    turn.source.die(6);
    ASSERT_TRUE(turn.driver.step());
    std::vector<std::string> picks;
    for (const std::string& line : turn.linesBesidesStates()) {
        if (firstWord(line) == "pick")
            picks.push_back(line);
    }
    // Comparing the whole list also proves that the question was answered exactly once.
    EXPECT_EQ(picks, std::vector<std::string>{"pick " + std::to_string(GetParam().picked)});
    EXPECT_EQ(state.PickedPlayer, 10);
}

// In {5, 7, 7} players 2 and 3 tie and 2 is taken; with nobody holding cash the answer is still a
// player, number 1.
INSTANTIATE_TEST_SUITE_P(Cash, HumanPick, ::testing::Values(
    PickCase{{3, 3, 3}, 1}, PickCase{{0, 0, 4}, 3}, PickCase{{5, 7, 7}, 2}, PickCase{{0, 0, 0}, 1}));

// breakIt damages a freshly set up state, and `named` is the message this has to produce.
struct BreakCase {
    const char* what;
    std::function<void(GameState&)> breakIt;
    std::string named;
};

void PrintTo(const BreakCase& c, std::ostream* out) { *out << c.what; }

class Invariants : public ::testing::TestWithParam<BreakCase> {};

TEST_P(Invariants, nameWhatIsBroken)
{
    GameState state;
    setUpNewGame(state, shippedCards());
    // The untouched state must pass first; otherwise the message found below might not come from
    // the damage.
    ASSERT_TRUE(sim::invariantBreaks(state).empty());
    GetParam().breakIt(state);
    // Contains is used because one change may break several rules at once.
    EXPECT_THAT(sim::invariantBreaks(state), ::testing::Contains(GetParam().named));
}

// In the first case player 2 goes from one copy of card 3 to two while the others keep three: 5 in
// stock plus 5 owned makes 10, not 9. In the second, 255 stands for a stock counted down once too
// often from 0.
INSTANTIATE_TEST_SUITE_P(Cases, Invariants, ::testing::Values(
    BreakCase{"a copy that came from nowhere", [](GameState& s) { s.Owned.set(2, 3, 2); },
              "card 3: stock 5 plus 5 owned is not 9"},
    BreakCase{"a stock that wrapped below 0",
              [](GameState& s) { s.BankLeft.set(7, 255); s.Owned.set(1, 7, 6); s.Owned.set(2, 7, 10); },
              "BankLeft(7) fell below 0"},
    BreakCase{"cash below 0", [](GameState& s) { s.Cash.set(4, -1); }, "Cash(4) = -1"},
    BreakCase{"a second copy of a goal card",
              [](GameState& s) { s.BankLeft.set(18, 3); s.Owned.set(1, 18, 2); },
              "player 1 owns 2 copies of goal card 18"}));

TEST(Driver, stopsAtTheRoundLimitWithoutAWinner)
{
    SeededSource source(3);
    const sim::GameResult result = Driver(shippedCards(), source).play(2);
    // Winner 0 together with an empty stop is how a game cut off by the limit differs from one
    // halted by the rules.
    EXPECT_EQ(result.winner, 0);
    EXPECT_EQ(result.rounds, 2);
    EXPECT_TRUE(result.stop.empty());
}

TEST(Driver, reportsAStopOfTheRulesInsteadOfEndingTheRun)
{
    Catalogue cards = shippedCards();
    // Kind is kept as text, so the letter does no harm until a rule needs the number.
    cards.at(1).Kind = "x";  // the purchase draw of a computer player stops on it
    ScriptedSource source;
    // Value first, then range: 1 of 3, a die showing 4, then 1 of 10 and 1 of 9. The order must
    // follow the order in which the game asks.
    source.draw(1, 3).die(4).draw(1, 10).draw(1, 9);
    const sim::GameResult result = Driver(cards, source).play(10);
    EXPECT_EQ(result.winner, 0);
    EXPECT_THAT(result.stop, ::testing::HasSubstr("не число"));
}

}  // namespace
}  // namespace dorvane
