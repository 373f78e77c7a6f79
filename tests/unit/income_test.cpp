// Income resolution: for a state and a roll, the cash afterwards and the log lines.
#include "fake_board.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <numeric>

namespace dorvane {
namespace {

using testing::IncomeFixture;
using Lines = std::vector<std::string>;

// One roll and what it must lead to. The test writes the roller into CurPlayer before it calls
// setUp, so a set-up may still replace it, and CalcBonus runs last.
struct ResolutionCase {
    const char* what;
    std::function<void(IncomeFixture&)> setUp;  // starts from cards 1 and 3 each, $3 each
    int total;
    int roller;  // also CurPlayer, as during every real roll
    // Expected cash after the roll, with player 1 at index 0.
    std::array<int, 4> cash;
    // Compared whole and in order, so an extra line, a lost line or two swapped payments fail the
    // case even when the cash comes out right.
    Lines lines;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ResolutionCase. Without it a failing case would be shown as raw bytes instead of its
// description.
void PrintTo(const ResolutionCase& c, std::ostream* out) { *out << c.what; }

class Resolution : public ::testing::TestWithParam<ResolutionCase> {};

TEST_P(Resolution, paysAndLogsByTheKindRules)
{
    const ResolutionCase& c = GetParam();
    IncomeFixture f;
    f.state().CurPlayer = static_cast<std::uint8_t>(c.roller);
    c.setUp(f);
    f.income.CalcBonus(c.total, c.roller);
    EXPECT_EQ(f.cash(), c.cash);
    EXPECT_EQ(f.board.logLines(), c.lines);
    // One redraw, and as the last event: if it came before a payment, the board would show cash
    // that is already out of date.
    EXPECT_EQ(f.board.count("ShowAll"), 1);
    EXPECT_EQ(f.board.events.back(), "ShowAll");
}

const auto nothing = [](IncomeFixture&) {};

// Everyone starts with a card 3, so a roll of 3 first pays the roller $1. In the case of player 1
// with three of card 4 and a card 17, roller 4 therefore has 3 + 1 = $4 when (1 + 1) * 3 = $6 is
// asked, and pays 4. In the fraction case the new balance is rounded, not the payment: 3 + 1.5 =
// 4.5 gives 4, where rounding 1.5 first would give 5; 4 + 1.5 = 5.5 gives 6.
INSTANTIATE_TEST_SUITE_P(Cases, Resolution, ::testing::Values(
    ResolutionCase{"kind 9 pays every owner in player order", nothing, 1, 2,
                   {4, 4, 4, 4}, {"1: +$1", "2: +$1", "3: +$1", "4: +$1"}},
    ResolutionCase{"kind 1 pays the roller alone; nobody owns card 4", nothing, 3, 2,
                   {3, 4, 3, 3}, {"2: +$1"}},
    ResolutionCase{"card 3 yields income + 1 per copy with card 17",
                   [](IncomeFixture& f) { f.own(4, 17, 1); f.own(4, 3, 2); }, 3, 4,
                   {3, 3, 3, 7}, {"4: +$4"}},
    ResolutionCase{"card 5 with card 17",
                   [](IncomeFixture& f) { f.card(5).Income = "3"; f.own(2, 5, 1); f.own(2, 17, 2); }, 4, 2,
                   {3, 7, 3, 3}, {"2: +$4"}},
    ResolutionCase{"card 5 without card 17",
                   [](IncomeFixture& f) { f.card(5).Income = "3"; f.own(2, 5, 1); }, 4, 2,
                   {3, 6, 3, 3}, {"2: +$3"}},
    ResolutionCase{"kind 2: an owner with card 17 asks income + 1 per copy, capped by the roller's cash",
                   [](IncomeFixture& f) { f.own(1, 4, 3); f.own(1, 17, 1); }, 3, 4,
                   {7, 3, 3, 0}, {"4: +$1", "4-> 1= $ 4"}},
    ResolutionCase{"kind 2: a receiving owner of card 13 with card 17 asks income + 1 per copy",
                   [](IncomeFixture& f) { f.own(2, 13, 2); f.own(2, 17, 1); f.cash({3, 3, 3, 10}); }, 9, 4,
                   {3, 7, 3, 6}, {"4-> 2= $ 4"}},
    ResolutionCase{"kind 2: a roller short of money pays the lowest-numbered owner first",
                   [](IncomeFixture& f) { f.own(1, 13, 1); f.own(3, 13, 1); f.cash({3, 3, 3, 1}); }, 10, 4,
                   {4, 3, 3, 0}, {"4-> 1= $ 1"}},
    ResolutionCase{"kind 2: the roller's own copies earn nothing",
                   [](IncomeFixture& f) { f.own(4, 13, 3); f.own(2, 13, 1); f.own(4, 17, 1); }, 9, 4,
                   {3, 4, 3, 2}, {"4-> 2= $ 1"}},
    ResolutionCase{"card 10 without card 2 pays nothing",
                   [](IncomeFixture& f) { f.own(3, 10, 2); }, 7, 3, {3, 3, 3, 3}, {}},
    ResolutionCase{"card 10 is multiplied by the copies of card 2",
                   [](IncomeFixture& f) { f.own(3, 10, 2); f.own(3, 2, 3); }, 7, 3, {3, 3, 9, 3}, {"3: +$6"}},
    ResolutionCase{"card 11 is multiplied by the copies of cards 6 and 12",
                   [](IncomeFixture& f) { f.own(1, 11, 1); f.own(1, 6, 1); f.own(1, 12, 2); }, 8, 1,
                   {6, 3, 3, 3}, {"1: +$3"}},
    ResolutionCase{"card 15 is multiplied by the copies of cards 14 and 1",
                   [](IncomeFixture& f) { f.own(2, 15, 2); f.own(2, 14, 1); }, 12, 2,
                   {3, 7, 3, 3}, {"2: +$4"}},
    ResolutionCase{"card 15 counts the copies of card 1, not those of card 3",
                   [](IncomeFixture& f) { f.own(2, 15, 1); f.own(2, 1, 2); }, 11, 2,
                   {3, 5, 3, 3}, {"2: +$2"}},
    ResolutionCase{"card 9 takes from every other player with cash, passing over the penniless",
                   [](IncomeFixture& f) { f.card(9).Income = "2"; f.own(1, 9, 1); f.cash({3, 0, 1, 3}); }, 6, 1,
                   {6, 0, 0, 1}, {"3-> 1= $ 1", "4-> 1= $ 2"}},
    ResolutionCase{"card 8 for a computer roller takes from the richest, the lower number on a tie",
                   [](IncomeFixture& f) { f.card(8).Income = "5"; f.own(1, 8, 1); f.cash({3, 4, 4, 2}); }, 6, 1,
                   {7, 0, 4, 2}, {"2-> 1= $ 4"}},
    ResolutionCase{"card 8 with nobody rich takes nothing",
                   [](IncomeFixture& f) { f.card(8).Income = "5"; f.own(2, 8, 1); f.cash({0, 3, 0, 0}); }, 6, 2,
                   {0, 3, 0, 0}, {}},
    ResolutionCase{"card 8 takes nothing for a roller who does not own it",
                   [](IncomeFixture& f) { f.own(2, 8, 1); }, 6, 1, {3, 3, 3, 3}, {}},
    ResolutionCase{"total 6: card 8 takes before card 9, from the richest before card 9",
                   [](IncomeFixture& f) {
                       // Card 8 takes 5 of player 3's 6, then card 9 takes 2, 1 and 1 from players
                       // 2, 3 and 4, which makes 9. With card 9 first, card 8 would find 4 left at
                       // player 3 and the final cash would be the same, so only the log lines
                       // prove the order here.
                       f.card(8).Income = "5"; f.card(9).Income = "2";
                       f.own(1, 8, 1); f.own(1, 9, 1); f.own(2, 7, 3); f.cash({0, 3, 6, 1});
                   }, 6, 1,
                   {9, 1, 0, 0}, {"3-> 1= $ 5", "2-> 1= $ 2", "3-> 1= $ 1", "4-> 1= $ 1"}},
    ResolutionCase{"a fraction under kind 9 shows in the line and rounds halves to even",
                   [](IncomeFixture& f) { f.card(1).Income = "1.5"; f.own(2, 1, 2); f.cash({3, 3, 4, 0}); }, 1, 3,
                   {4, 6, 6, 2}, {"1: +$1.5", "2: +$3", "3: +$1.5", "4: +$1.5"}},
    ResolutionCase{"zero and negative incomes move nothing under every kind",
                   [](IncomeFixture& f) {
                       // Card 3 would pay the roller from the bank and card 4 would have the
                       // roller pay player 1. A payment of -2 carried out as it stands would turn
                       // round and take money from the owner, so nothing may move or be logged.
                       f.card(3).Income = "0"; f.card(4).Income = "-2";
                       f.own(1, 4, 1); f.own(4, 3, 1);
                   }, 3, 4, {3, 3, 3, 3}, {}},
    ResolutionCase{"a kind with a blank before the digit is no kind here",
                   [](IncomeFixture& f) { f.card(9).Kind = " 3"; f.own(4, 9, 1); }, 6, 4, {3, 3, 3, 3}, {}},
    ResolutionCase{"card 7 never moves money",
                   [](IncomeFixture& f) { f.own(1, 7, 5); f.own(2, 7, 1); }, 6, 1, {3, 3, 3, 3}, {}}
), [](const ::testing::TestParamInfo<ResolutionCase>& info) {
    // GoogleTest accepts only letters, digits and underscores in these names and needs each to be
    // unique. Two descriptions that differ only in punctuation would collide, so keep the wording
    // of new cases distinct.
    std::string name;
    // The cast matters because isalnum is undefined for a negative char, which a non-ASCII letter
    // can be where char is signed.
    for (const char* ch = info.param.what; *ch; ++ch)
        name += std::isalnum(static_cast<unsigned char>(*ch)) ? *ch : '_';
    return name;
});

// Every card pays its owner its own number, so each log line names the card it came from.
TEST(Resolution, eachTotalActivatesItsCardsInTheTablesOrder)
{
    // Row total - 1 holds the cards a total activates, in the order they pay. Some cards answer to
    // two totals: 3 to 2 and 3, 13 to 9 and 10, 15 to 11 and 12.
    const std::vector<std::vector<int>> table = {
        {1}, {2, 3}, {3, 4}, {5}, {6}, {7, 8, 9}, {10}, {11}, {12, 13}, {13, 14}, {15}, {15},
    };
    for (int total = 1; total <= 12; ++total) {
        IncomeFixture f;
        for (int c = 1; c <= CardCount; ++c) {
            // Kind 9 makes all cards pay from the bank, also 7, 8 and 9, which otherwise take from
            // players or do nothing. It leaves out the multipliers too: card 11 pays $11 although
            // player 2 also holds cards 6 and 12.
            f.card(c).Kind = "9";
            f.card(c).Income = std::to_string(c);
            // The fixture gives everyone cards 1 and 3, so the other players are set to 0 copies;
            // otherwise their payments would add lines for those cards.
            for (int p = 1; p <= PlayerCount; ++p)
                f.own(p, c, p == 2 ? 1 : 0);
        }
        f.income.CalcBonus(total, 2);
        Lines expected;
        for (int c : table[static_cast<std::size_t>(total - 1)])
            expected.push_back("2: +$" + std::to_string(c));
        EXPECT_EQ(f.board.logLines(), expected) << "total " << total;
    }
}

// An empty kind matches no rule, so the redraw is the sole event left. It must not depend on a
// payment having been made.
TEST(Resolution, everyTotalRedrawsOnceAlsoWhenNothingPays)
{
    for (int total = 1; total <= 12; ++total) {
        IncomeFixture f;
        for (int c = 1; c <= CardCount; ++c)
            f.card(c).Kind = "";
        f.income.CalcBonus(total, 2);
        EXPECT_EQ(f.board.events, std::vector<std::string>{"ShowAll"}) << "total " << total;
    }
    // 13 lies just past the last total of the table and is refused with an exception, not treated
    // as a roll that pays nothing.
    IncomeFixture f;
    EXPECT_THROW(f.income.CalcBonus(13, 1), FatalError);
}

// Two limits that act differently: a single payout outside the 16-bit range is an error in the
// card data and stops with a message naming the card, while a balance may go up to 32767.
TEST(Resolution, absurdIncomeEndsWithAnOverflowAndLargeBalancesStayAtTheTop)
{
    IncomeFixture f;
    f.card(1).Income = "40000";
    EXPECT_THAT([&] { f.income.CalcBonus(1, 1); },
                ::testing::ThrowsMessage<FatalError>(std::string(
                    "cards.csv, карта 1: выплата 40000 не помещается в пределы от -32768 до 32767: "
                    "доход карты слишком велик")));

    IncomeFixture g;
    // 32766 + 1 lands exactly on the top of the range, so this payment is still made in full.
    g.cash({32766, 3, 3, 3});
    g.income.CalcBonus(1, 1);
    EXPECT_EQ(g.cash(), (std::array<int, 4>{32767, 4, 4, 4}));
}

// A transfer moves only what the receiver can still hold under 32767: the rest stays
// with the payer, so the money of all players together is the same before and after.
TEST(Resolution, aTransferToAFullPurseMovesOnlyWhatFitsAndLosesNoMoney)
{
    // Builds a set-up in which the human rolls and clicks the given label. The label is captured
    // by value because the call to picks has returned long before the board runs onPick; f is
    // captured by reference and lives until the roll is over.
    const auto picks = [](int label) {
        return [label](IncomeFixture& f) {
            f.state().CurPlayer = HumanPlayer;
            f.own(4, 8, 1);
            f.card(8).Income = "5";
            f.board.onPick = [&f, label] { f.income.LBCashClick(label); };
        };
    };
    // A transfer is the smallest of the sum asked, the payer's cash and the receiver's room below
    // 32767. For the computer's card 8 that is 5, 10 and 32767 - 32764 = 3, so 3 moves.
    const ResolutionCase cases[] = {
        {"kind 2: the first owner takes what fits, the full one nothing and no line",
         [](IncomeFixture& f) {
             // Player 1 has room for 2 of the 5 asked, which leaves the roller 10 - 2 = 8. Player
             // 2 is full, so the roller keeps that 8.
             f.card(13).Income = "5"; f.own(1, 13, 1); f.own(2, 13, 1); f.cash({32765, 32767, 3, 10});
         }, 10, 4, {32767, 32767, 3, 8}, {"4-> 1= $ 2"}},
        {"card 9: a nearly full roller takes what fits, then nothing more",
         [](IncomeFixture& f) { f.card(9).Income = "4"; f.own(1, 9, 1); f.cash({32766, 3, 3, 3}); }, 6, 1,
         {32767, 2, 3, 3}, {"2-> 1= $ 1"}},
        {"card 8 by a computer: the richest pays only what fits",
         [](IncomeFixture& f) { f.card(8).Income = "5"; f.own(2, 8, 1); f.cash({3, 32764, 10, 3}); }, 6, 2,
         {3, 32767, 7, 3}, {"3-> 2= $ 3"}},
        {"card 8 by a computer already full: nothing moves",
         [](IncomeFixture& f) { f.card(8).Income = "5"; f.own(2, 8, 1); f.cash({3, 32767, 10, 3}); }, 6, 2,
         {3, 32767, 10, 3}, {}},
        {"card 8 picked by the human: the picked player pays only what fits",
         [&](IncomeFixture& f) { picks(2)(f); f.cash({3, 10, 3, 32765}); }, 6, 4,
         {3, 8, 3, 32767}, {"Выберете игрока с которого можно взять 5$", "2-> 4= $ 2"}},
        {"card 8 picked by the human already full: no payment line",
         [&](IncomeFixture& f) { picks(3)(f); f.cash({3, 3, 10, 32767}); }, 6, 4,
         {3, 3, 10, 32767}, {"Выберете игрока с которого можно взять 5$"}},
    };
    for (const ResolutionCase& c : cases) {
        IncomeFixture f;
        f.state().CurPlayer = static_cast<std::uint8_t>(c.roller);
        c.setUp(f);
        // The sum is kept in an int since it can pass the 16-bit range: the first case holds 32765
        // + 32767 + 3 + 10 = 65545. It stays constant only because these cases move money between
        // players; a card paid by the bank would raise it.
        const auto allMoney = [&f] {
            const std::array<int, 4> cash = f.cash();
            return std::accumulate(cash.begin(), cash.end(), 0);
        };
        // Taken after setUp, which changes the cash.
        const int before = allMoney();
        f.income.CalcBonus(c.total, c.roller);
        EXPECT_EQ(f.cash(), c.cash) << c.what;
        EXPECT_EQ(f.board.logLines(), c.lines) << c.what;
        EXPECT_EQ(allMoney(), before) << c.what;
    }
}

// The human's pick for card 8, with the board answering as a click would.
struct PickFixture : IncomeFixture {
    // The callback captures this, so a copy of the fixture would still answer through the object
    // it was copied from. Use each fixture where it was built.
    PickFixture()
    {
        state().CurPlayer = HumanPlayer;
        own(4, 8, 1);
        board.onPick = [this] {
            // A pick opens with PickedPlayer on the human's own number, which stands for no answer
            // yet.
            EXPECT_EQ(state().PickedPlayer, 4);
            for (int label : answers)
                income.LBCashClick(label);
        };
    }
    // Labels clicked in turn once the board asks. They are read at that moment, so a test can fill
    // them after construction but must do so before CalcBonus.
    std::vector<int> answers;
};

TEST(Pick, theHumansLabelKeepsItWaitingAndTheAnswerPaysBeforeCard9)
{
    PickFixture f;
    f.own(4, 9, 1);
    // Replaces the fixture's callback to look between the clicks: label 4 is the human's own and
    // leaves the pick open, label 3 settles it. Player 3 then pays once for card 8 and once more
    // for card 9, going from 3 to 1, while the human ends with 3 + 1 + 3 = 7.
    f.board.onPick = [&f] {
        f.income.LBCashClick(4);
        EXPECT_EQ(f.state().PickedPlayer, 4);
        f.income.LBCashClick(3);
    };
    f.income.CalcBonus(6, 4);
    EXPECT_EQ(f.board.events, (std::vector<std::string>{
        "log Выберете игрока с которого можно взять 5$", "pick", "log 3-> 4= $ 1",
        "log 1-> 4= $ 1", "log 2-> 4= $ 1", "log 3-> 4= $ 1", "ShowAll"}));
    EXPECT_EQ(f.cash(), (std::array<int, 4>{2, 2, 1, 7}));
    // Once the pick is over PickedPlayer is no longer a player number from 1 to 4.
    EXPECT_EQ(f.state().PickedPlayer, 10);
}

TEST(Pick, asksIncomeTimesCopiesCappedAtThePickedPlayersCash)
{
    struct Case {
        int copies;
        int pickedCash;
        int taken;
    };
    // With an income of $1, two copies ask 2: a player with 3 pays 2, a player with 1 pays 1.
    // Picking a player without cash is a valid answer that ends the wait and takes nothing.
    for (const Case& c : {Case{2, 3, 2}, Case{2, 1, 1}, Case{1, 0, 0}}) {
        PickFixture f;
        f.own(4, 8, c.copies);
        f.cash({3, c.pickedCash, 3, 3});
        f.answers = {2};
        f.income.CalcBonus(6, 4);
        EXPECT_EQ(f.cash(), (std::array<int, 4>{3, c.pickedCash - c.taken, 3, 3 + c.taken}));
        // A take of 0 leaves the prompt alone in the log, with no "$ 0" line after it.
        const Lines expected = c.taken > 0
            ? Lines{"Выберете игрока с которого можно взять 5$", "2-> 4= $ " + std::to_string(c.taken)}
            : Lines{"Выберете игрока с которого можно взять 5$"};
        EXPECT_EQ(f.board.logLines(), expected);
        EXPECT_EQ(f.state().PickedPlayer, 10);
    }
}

TEST(Pick, isOnlyForTheHumansOwnRollOfCard8OfKind3)
{
    // CurPlayer is still the human in this fixture and only the roller passed to CalcBonus is 1,
    // so the absence of a pick shows that the roller argument decides.
    PickFixture computer;
    computer.own(1, 8, 1);
    computer.income.CalcBonus(6, 1);
    PickFixture notOwned;
    notOwned.own(4, 8, 0);
    notOwned.income.CalcBonus(6, 4);
    PickFixture otherKind;
    // The human rolls and owns card 8 here, yet under kind 9 the bank pays and there is nobody to
    // choose.
    otherKind.card(8).Kind = "9";
    otherKind.income.CalcBonus(6, 4);
    for (IncomeFixture* f : {static_cast<IncomeFixture*>(&computer), static_cast<IncomeFixture*>(&notOwned),
                            static_cast<IncomeFixture*>(&otherKind)})
        EXPECT_EQ(f->board.count("pick"), 0);
}

TEST(Pick, closingTheWindowDuringTheWaitStopsTheRoll)
{
    PickFixture f;
    f.board.onPick = [] {};  // no answer: the window was closed
    // The exception leaves CalcBonus from inside the wait, so neither the payment nor the final
    // redraw is reached.
    EXPECT_THROW(f.income.CalcBonus(6, 4), ProgramClosing);
    EXPECT_EQ(f.board.count("ShowAll"), 0);
    EXPECT_EQ(f.cash(), (std::array<int, 4>{3, 3, 3, 3}));
}

TEST(Pick, aCashLabelClickOutsideAPickIsOnlyRemembered)
{
    IncomeFixture f;
    f.income.LBCashClick(4);
    EXPECT_EQ(f.state().PickedPlayer, 4);
    EXPECT_TRUE(f.board.events.empty());
}

// The log is a full account of the cash: replaying its lines on the cash before a roll gives
// the cash after it, also where the top of the 16-bit range cuts a payment from the bank.
namespace account {

// Works on its own copy of the starting cash and returns the result. It reads whole dollars only:
// "+$1.5" would count as 1, so the cases that use it need whole incomes.
std::array<int, 4> replayed(std::array<int, 4> cash, const Lines& lines)
{
    for (const std::string& line : lines) {
        int payer = 0;
        int receiver = 0;
        int amount = 0;
        // A transfer such as "4-> 1= $ 4" matches just its first number here and then fails at the
        // colon, giving 1 instead of 2. The next pattern then reads the line afresh and overwrites
        // receiver.
        if (std::sscanf(line.c_str(), "%d: +$%d", &receiver, &amount) == 2) {
            cash[static_cast<std::size_t>(receiver - 1)] += amount;
        } else if (std::sscanf(line.c_str(), "%d-> %d= $ %d", &payer, &receiver, &amount) == 3) {
            cash[static_cast<std::size_t>(payer - 1)] -= amount;
            cash[static_cast<std::size_t>(receiver - 1)] += amount;
        } else {
            // Any other line, the prompt of a pick included, fails the test, so no text can slip
            // past the account unread.
            ADD_FAILURE() << "not a payment line: " << line;
        }
    }
    return cash;
}

TEST(CashAccount, betweenTwoStatesEachPlayersCashChangesByWhatTheLinesSay)
{
    const struct {
        const char* what;
        // Cash before the roll, unlike the field of the same name in ResolutionCase, which holds
        // the cash after it.
        std::array<int, 4> cash;
        std::function<void(IncomeFixture&)> setUp;
        int total;
        int roller;
        // The amounts are what was really paid, not what was asked: an income of 5000 at a balance
        // of 32760 is logged as 7, and a player already at 32767 gets no line.
        Lines lines;
    } cases[] = {
        {"kind 9 near and at the top", {32765, 32767, 32700, 3}, [](IncomeFixture& f) { f.card(1).Income = "5"; },
         1, 2, {"1: +$2", "3: +$5", "4: +$5"}},
        {"kind 1 cut short", {3, 3, 32760, 3}, [](IncomeFixture& f) { f.card(3).Income = "5000"; },
         3, 3, {"3: +$7"}},
        {"kind 1 at the top writes no line", {3, 32767, 3, 3}, [](IncomeFixture& f) { f.card(3).Income = "2"; },
         3, 2, {}},
        {"kind 2 to an owner near the top", {3, 32766, 3, 40},
         [](IncomeFixture& f) { f.card(4).Income = "5"; f.own(2, 4, 1); }, 3, 4, {"4: +$1", "4-> 2= $ 1"}},
        {"card 9 into a roller near the top", {10, 10, 32765, 10},
         [](IncomeFixture& f) { f.card(9).Income = "3"; f.own(3, 9, 1); }, 6, 3, {"1-> 3= $ 2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        IncomeFixture f;
        f.state().CurPlayer = static_cast<std::uint8_t>(c.roller);
        // The replay below starts from this same array, so a set-up here may change cards but not
        // cash.
        f.cash(c.cash);
        c.setUp(f);
        f.income.CalcBonus(c.total, c.roller);
        EXPECT_EQ(f.board.logLines(), c.lines);
        // Checks the cash against the log instead of a second list of numbers. For the owner near
        // the top, the roller goes 40 + 1 - 1 = 40 and player 2 goes 32766 + 1 = 32767; logging
        // the 5 asked would break the match for both.
        EXPECT_EQ(f.cash(), replayed(c.cash, f.board.logLines()));
    }
}

}  // namespace account

}  // namespace
}  // namespace dorvane
