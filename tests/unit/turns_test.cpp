// Turn flow driven headless: scripted draws in, board calls and state out.
#include "fake_board.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace dorvane {
namespace {

using testing::RulesFixture;
using testing::ScriptedSource;
using Events = std::vector<std::string>;

// Keeps a record of each draw beside the board's events. The observer captures this, so a fixture
// has to stay where it was built; helpers and test cases take it by reference.
struct TurnFixture : RulesFixture {
    TurnFixture()
    {
        game.setDrawObserver([this](int bound, int value) {
            draws.push_back(std::to_string(bound) + ":" + std::to_string(value));
        });
    }
    // Card 16 and three more copies of cards 10 to 19: the player always rolls two dice.
    void ownForTwoDice(int player)
    {
        // These cards give a TestLevel2 of at least 1 + 3 = 4, and Rndx(3) reaches no higher than
        // 3, so the comparison holds for whatever is drawn.
        own(player, 16, 1);
        own(player, 10, 3);
    }
    // Sets the current player directly, so a test can start at one computer player's turn without
    // playing the turns before it.
    void playComputer(int player)
    {
        state().CurPlayer = static_cast<std::uint8_t>(player);
        game.CMDAIClick();
    }
    // One "bound:value" entry for each draw, in the order drawn: a die showing 4 appears as "6:4".
    std::vector<std::string> draws;
};

TEST(ComputerTurn, drawsInTheirFixedOrderAndBuysTheDrawnCard)
{
    TurnFixture f;
    // The script has to follow the order in which the turn draws: Rndx(3) for the number of dice,
    // the die itself, Rndx(10) for the goal card threshold, then the random card. A draw added or
    // moved in the turn shifts all the later values.
    f.source.draw(2, 3).die(4).draw(10, 10).draw(5, 9);
    f.playComputer(1);
    EXPECT_EQ(f.draws, (std::vector<std::string>{"3:2", "6:4", "10:10", "9:5"}))
        << "Rndx(3) draws even for a player without card 16";
    // The board is redrawn once after the roll and again after the purchase, so both ShowAll
    // entries are needed.
    EXPECT_EQ(f.board.events, (Events{"header Ход 1\r\n-------\r\n", "cursor", "dice 4", "ShowAll",
                                      "log 1: +Card5", "ShowAll"}));
    // The header above shows round 1 while the state already says 2: the number moves on within
    // player 1's own turn, not when the round is over.
    EXPECT_EQ(f.state().TurnNo, 2);
    EXPECT_EQ(f.state().CurPlayer, 2);
    EXPECT_TRUE(f.state().BuyDone);
    EXPECT_EQ(f.state().Owned(1, 5), 1);
    EXPECT_EQ(f.state().BankLeft[5], 4);
    EXPECT_EQ(f.state().Cash[1], 2);
}

TEST(ComputerTurn, onlyPlayerOnesTurnWritesTheRoundHeader)
{
    TurnFixture f;
    f.source.draw(1, 3).die(4).draw(10, 10).draw(5, 9);
    f.board.events.clear();
    f.playComputer(2);
    EXPECT_EQ(f.board.count("header Ход 1\r\n-------\r\n"), 0);
    EXPECT_EQ(f.state().TurnNo, 1);

    f.state().TurnNo = 32767;
    // The first turn used up its scripted values, so the same script is loaded again for the
    // second.
    f.source.draw(1, 3).die(4).draw(10, 10).draw(5, 9);
    f.playComputer(1);
    // A turn of player 1 with one die and one purchase leaves six events (header, cursor, dice,
    // ShowAll, log, ShowAll), so its header stands sixth from the end.
    EXPECT_EQ(f.board.events.at(f.board.events.size() - 6), "header Ход 32767\r\n-------\r\n");
    EXPECT_EQ(f.state().TurnNo, 32767) << "a very long game goes on at the top of the range";
}

// Runs all 2 x 4 x 3 combinations. The comparison is strict: with card 16, level 3 against a draw
// of 2 rolls two dice, but level 3 against 3 rolls one.
TEST(ComputerTurn, twoDiceWhenOwningCard16AndTestLevel2BeatsRndx3)
{
    for (bool ownsCard16 : {true, false}) {
        for (int level = 1; level <= 4; ++level) {
            for (int drawn = 1; drawn <= 3; ++drawn) {
                TurnFixture f;
                if (ownsCard16)
                    f.own(1, 16, 1);
                // Card 16 is itself one of the cards TestLevel2 counts, so card 10 supplies one
                // copy less when the player owns it. The level is then the same with and without
                // card 16.
                f.own(1, 10, level - (ownsCard16 ? 1 : 0));
                f.state().CurPlayer = 1;
                ASSERT_EQ(TestLevel2(f.state()), level);
                const bool twoDice = ownsCard16 && level > drawn;
                f.source.draw(drawn, 3).die(1);
                if (twoDice)
                    f.source.die(2);
                // The number of dice also sets the limit of the card draw, so the script has to
                // name 15 or 9 to match.
                f.source.draw(10, 10).draw(1, twoDice ? 15 : 9);
                f.playComputer(1);
                EXPECT_EQ(f.board.count(twoDice ? "dice 1 2" : "dice 1"), 1)
                    << "card 16 " << ownsCard16 << ", level " << level << ", Rndx(3) " << drawn;
            }
        }
    }
}

// Two copies of one card have to give 2, so copies count and not different cards. Card 9 still
// gives 0 and card 10 is the first that gives 2.
TEST(ComputerTurn, testLevel2CountsTheCopiesOfCards10To19)
{
    for (int c = 1; c <= CardCount; ++c) {
        TurnFixture f;
        f.state().CurPlayer = 2;
        f.own(2, c, 2);
        EXPECT_EQ(TestLevel2(f.state()), c >= 10 ? 2 : 0) << "card " << c;
    }
}

TEST(ComputerTurn, theRandomCardIsDrawnUpTo15AfterTwoDiceAndUpTo9AfterOne)
{
    for (bool twoDice : {true, false}) {
        TurnFixture f;
        if (twoDice) {
            f.ownForTwoDice(1);
            f.source.draw(3, 3).die(1).die(2);
        } else {
            f.source.draw(3, 3).die(3);
        }
        f.source.draw(10, 10);
        // The raw value is pushed instead of using draw(), because the limit is the thing under
        // test: the same value becomes card 15 of 15 or card 9 of 9, depending on the limit the
        // turn applies.
        f.source.values.push_back(ScriptedSource::forDraw(15, 15));  // card 9 under a limit of 9
        f.playComputer(1);
        EXPECT_EQ(f.board.logLines().back(), twoDice ? "1: +Card15" : "1: +Card9");
    }
}

// With 20 in cash, cards 16 and 18 at 30 are out of reach while 17 and 19 can be paid for. The
// higher number wins although card 17 is cheaper, and 20 - 15 leaves 5.
TEST(ComputerTurn, seeksTheHighestAffordableUnownedGoalCard)
{
    TurnFixture f;
    f.card(16).Price = 30;
    f.card(17).Price = 10;
    f.card(18).Price = 30;
    f.card(19).Price = 15;
    f.cash({20, 3, 3, 3});
    f.source.draw(1, 3).die(5).draw(1, 10);  // 20 > 1 + 5
    f.playComputer(1);
    EXPECT_EQ(f.board.logLines(), std::vector<std::string>{"1: +Card19"});
    EXPECT_EQ(f.state().Cash[1], 5);
}

// Each case blocks the goal search in a different way, after which the turn has to go on to the
// Rndx(9) draw and buy card 2. In the first, 6 is not above 1 + 5; in the other two, 20 is above
// it, but each goal card is either priced at 21 or already owned.
TEST(ComputerTurn, fallsBackToTheRandomChoice)
{
    struct Case {
        const char* what;
        int cash;
        std::function<void(TurnFixture&)> setUp;
    };
    const Case cases[] = {
        {"cash not above Rndx(10) + 5", 6, [](TurnFixture&) {}},
        {"no goal card affordable", 20,
         [](TurnFixture& f) { for (int goal = 16; goal <= 19; ++goal) f.card(goal).Price = 21; }},
        {"the affordable goal cards already owned", 20,
         [](TurnFixture& f) {
             f.own(1, 17, 1); f.own(1, 18, 1); f.card(16).Price = 21; f.card(19).Price = 21;
         }},
    };
    for (const Case& c : cases) {
        TurnFixture f;
        c.setUp(f);
        f.cash({c.cash, 3, 3, 3});
        f.source.draw(1, 3).die(5).draw(1, 10).draw(2, 9);
        f.playComputer(1);
        EXPECT_EQ(f.board.logLines(), std::vector<std::string>{"1: +Card2"}) << c.what;
    }
}

// Owning card 8 makes the turn refuse kind 3, so the draws of 7 and 8 are thrown away and the draw
// is repeated until card 2 comes up. The second fixture owns none of cards 7 to 9 and takes card 7
// at the first draw.
TEST(ComputerTurn, redrawsKindThreeWhileOwningCard7To9)
{
    TurnFixture f;
    f.card(7).Kind = " 3";  // counts as 3 here, since the draw reads the kind as a number
    f.own(1, 8, 1);
    f.source.draw(1, 3).die(4).draw(10, 10).draw(7, 9).draw(8, 9).draw(2, 9);
    f.playComputer(1);
    EXPECT_EQ(f.draws, (std::vector<std::string>{"3:1", "6:4", "10:10", "9:7", "9:8", "9:2"}));
    EXPECT_EQ(f.board.logLines(), std::vector<std::string>{"1: +Card2"});

    TurnFixture free;
    free.source.draw(1, 3).die(4).draw(10, 10).draw(7, 9);
    free.playComputer(1);
    EXPECT_EQ(free.board.logLines(), std::vector<std::string>{"1: +Card7"}) << "no card 7 to 9 owned";
}

// A player who may not buy kind 3 gives up only when no card up to the draw limit could
// ever qualify; one card of another kind at the limit itself keeps it drawing.
TEST(ComputerTurn, givesUpOnlyWhenEveryDrawableCardIsKindThree)
{
    struct Case {
        int drawLimit;
        int lastKindThree;  // cards 1 to this one are of kind 3
        std::vector<int> drawn;
        std::vector<std::string> lines;
    };
    // With cards 1 to 9 all of kind 3, the draw of card 3 ends the search with no purchase. When
    // only 1 to 8 are, card 9 can still come up, so the turn draws again. The last two cases
    // repeat this for the limit of 15.
    const Case cases[] = {
        {9, 9, {3}, {}},
        {9, 8, {3, 9}, {"2: +Card9"}},
        {15, 15, {3}, {}},
        {15, 14, {3, 15}, {"2: +Card15"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "limit " << c.drawLimit << ", kind 3 up to " << c.lastKindThree);
        TurnFixture f;
        // Kinds are set only up to the draw limit. Cards beyond it keep their own kind, which must
        // not keep the turn drawing, since they cannot come up.
        for (int card = 1; card <= c.drawLimit; ++card)
            f.card(card).Kind = card <= c.lastKindThree ? "3" : "1";
        f.own(2, 7, 1);
        if (c.drawLimit == 15) {
            f.ownForTwoDice(2);
            f.source.draw(3, 3).die(1).die(3);
        } else {
            f.source.draw(3, 3).die(4);
        }
        f.source.draw(10, 10);
        for (int card : c.drawn)
            f.source.draw(card, c.drawLimit);
        f.playComputer(2);
        EXPECT_EQ(f.board.logLines(), c.lines);
        // An empty script shows that the turn drew exactly as often as listed, so giving up
        // happens right after the first refused card.
        EXPECT_TRUE(f.source.values.empty()) << "draws left over";
        // A turn that buys nothing still passes to the next player.
        EXPECT_EQ(f.state().CurPlayer, 3);
    }
}

// Card 5 costs 4 against a cash of 3, and card 2 has no copies left in the bank. In both turns the
// drawn card is dropped without another draw, a log line or a payment.
TEST(ComputerTurn, refusesACardItCannotPayForOrThatIsSoldOut)
{
    TurnFixture f;
    f.card(5).Price = 4;
    f.source.draw(1, 3).die(6).draw(10, 10).draw(5, 9);
    f.playComputer(3);
    f.state().BankLeft.set(2, 0);
    f.source.draw(1, 3).die(6).draw(10, 10).draw(2, 9);
    f.playComputer(3);
    EXPECT_TRUE(f.board.logLines().empty());
    EXPECT_EQ(f.cash(), (std::array<int, 4>{3, 3, 3, 3}));
}

// The lower edge of the price check: 3 in cash pays for a price of 3 and leaves 0.
TEST(ComputerTurn, buysWithCashExactlyThePrice)
{
    TurnFixture f;
    f.card(5).Price = 3;
    f.source.draw(1, 3).die(6).draw(10, 10).draw(5, 9);
    f.playComputer(3);
    EXPECT_EQ(f.board.logLines(), std::vector<std::string>{"3: +Card5"});
    EXPECT_EQ(f.state().Cash[3], 0);
    EXPECT_EQ(f.state().Owned(3, 5), 1);
}

// The random choice reads the kind as a number, so text that is none stops the game with a message
// naming the file and the card, instead of passing as some other kind.
TEST(ComputerTurn, aKindThatIsNotANumberStopsTheGameNamingTheCard)
{
    TurnFixture f;
    f.card(4).Kind = "x";
    f.source.draw(1, 3).die(6).draw(10, 10).draw(4, 9);
    EXPECT_THAT([&] { f.playComputer(1); },
                ::testing::ThrowsMessage<FatalError>(std::string("cards.csv, карта 4: вид \"x\" — не число")));
}

// The double replaces the end of the turn, not the purchase: with card 18 the line about the
// double comes last and player 2 stays current, without it the turn passes to player 3.
TEST(ComputerTurn, aDoubleWithCard18GivesAnotherTurn)
{
    for (bool ownsCard18 : {true, false}) {
        TurnFixture f;
        f.ownForTwoDice(2);
        if (ownsCard18)
            f.own(2, 18, 1);
        f.source.draw(3, 3).die(5).die(5).draw(10, 10).draw(1, 15);
        f.playComputer(2);
        EXPECT_EQ(f.board.logLines().back(), ownsCard18 ? " 2: Выпал дубль!" : "2: +Card1");
        EXPECT_EQ(f.state().CurPlayer, ownsCard18 ? 2 : 3);
    }
    TurnFixture oneDie;
    oneDie.own(2, 18, 1);
    oneDie.source.draw(3, 3).die(5).draw(10, 10).draw(1, 9);
    oneDie.playComputer(2);
    EXPECT_EQ(oneDie.state().CurPlayer, 3) << "one die is never a double";
}

TEST(ComputerTurn, theWinRedrawsAnnouncesAndEndsTheProgram)
{
    TurnFixture f;
    for (int goal : {16, 17, 18})
        f.own(3, goal, 1);
    // Rndx(10) + 5 is at most 15, so 40 in cash clears the threshold whatever is drawn, and card
    // 19 is the one goal card still to buy.
    f.cash({3, 3, 40, 3});
    f.source.draw(3, 3).die(6).die(1).draw(1, 10);
    f.playComputer(3);
    // The redraw comes before the announcement, so the board already shows the winning card. The
    // turn does not pass on after a win.
    const Events tail(f.board.events.end() - 4, f.board.events.end());
    EXPECT_EQ(tail, (Events{"log 3: +Card19", "ShowAll", "win Игрок AI 3 победил!", "end"}));
    EXPECT_EQ(f.state().CurPlayer, 3);
}

// Starts with the human as current player. The market is a separate matter: a purchase depends on
// BuyDone, so tests that buy without rolling call openMarket first.
struct HumanFixture : RulesFixture {
    HumanFixture() { state().CurPlayer = HumanPlayer; }
    // The market as a roll leaves it.
    void openMarket() { state().BuyDone = false; }
};

// The turn has already passed to player 1 when the market opens, so the human buys while CurPlayer
// names somebody else.
TEST(HumanRoll, resolvesAsPlayer4ThenOpensTheMarketAndPassesTheTurn)
{
    HumanFixture f;
    f.source.die(3);
    f.game.CMDRoll1Click();
    EXPECT_EQ(f.board.events, (Events{"dice 3", "log 4: +$1", "ShowAll", "cursor", "log Выберите карту", "ShowAll"}));
    EXPECT_FALSE(f.state().BuyDone);
    EXPECT_EQ(f.state().CurPlayer, 1);
}

TEST(HumanRoll, aDoubleWithCard18KeepsTheTurn)
{
    struct Case {
        bool ownsCard18;
        int second;
        int nextPlayer;
    };
    // Only the first case has both card 18 and a double (2 and 2) and keeps the turn; the others
    // lack one of the two. The market opens in all three.
    for (const Case& c : {Case{true, 2, 4}, Case{false, 2, 1}, Case{true, 3, 1}}) {
        HumanFixture f;
        // Card 16 lets the human roll two dice, without which there could be no double.
        f.own(4, 16, 1);
        if (c.ownsCard18)
            f.own(4, 18, 1);
        f.source.die(2).die(c.second);
        f.game.CMDRoll2Click();
        const std::vector<std::string> lines = f.board.logLines();
        const bool rollsAgain = c.nextPlayer == 4;
        EXPECT_EQ(lines.size() >= 2 && lines[lines.size() - 2] == "Дубль! Развлекайтесь дальше!", rollsAgain);
        EXPECT_EQ(lines.back(), "Выберите карту");
        EXPECT_EQ(f.state().CurPlayer, c.nextPlayer);
        EXPECT_EQ(f.board.events.front(), "dice 2 " + std::to_string(c.second));
    }
}

// While the pick for card 8 waits inside the human's roll, every other input is dropped:
// one that ran would roll, play or buy inside that roll.
TEST(HumanRoll, inputsDuringThePickAreDropped)
{
    const struct {
        const char* what;
        std::function<void(Game&)> input;
    } cases[] = {
        {"a roll of one die", [](Game& g) { g.CMDRoll1Click(); }},
        {"a roll of two dice", [](Game& g) { g.CMDRoll2Click(); }},
        {"a computer turn", [](Game& g) { g.CMDAIClick(); }},
        {"a purchase", [](Game& g) { g.LBCartBankClick(2); }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        HumanFixture f;
        f.own(4, 8, 1);
        f.own(4, 16, 1);  // so that the human may roll two dice
        f.state().BuyDone = false;  // and buy, were the market open
        f.source.die(6);
        // Runs in the middle of the roll. It first tries the input that has to be dropped, then
        // picks player 1, which gives the waiting roll its answer and lets it finish.
        f.board.onPick = [&f, &test] {
            test.input(f.game);
            f.game.LBCashClick(1);
        };
        f.game.CMDRoll1Click();
        // One roll on the board, one pick in the log and no copy of card 2 together show that the
        // input left no trace, whichever of the four it was.
        EXPECT_EQ(f.board.count("dice 6"), 1);
        EXPECT_EQ(f.board.logLines(), (std::vector<std::string>{
            "Выберете игрока с которого можно взять 5$", "1-> 4= $ 1", "Выберите карту"}));
        EXPECT_EQ(f.state().Owned(4, 2), 0);
        EXPECT_EQ(f.state().CurPlayer, 1);
    }
}

TEST(HumanPurchase, buysWithExactCashAndClosesTheMarket)
{
    HumanFixture f;
    f.openMarket();
    f.card(5).Price = 3;
    f.game.LBCartBankClick(5);
    EXPECT_EQ(f.board.events, (Events{"cursor", "log 4: +Card5", "ShowAll"}));
    EXPECT_EQ(f.state().Cash[4], 0);
    EXPECT_EQ(f.state().Owned(4, 5), 1);
    EXPECT_EQ(f.state().BankLeft[5], 4);
    EXPECT_TRUE(f.state().BuyDone);
    // The first purchase set BuyDone, so this click adds no event to the three already there.
    f.game.LBCartBankClick(2);
    EXPECT_EQ(f.board.events.size(), 3u) << "one purchase per roll";
}

// Each case breaks one condition of a purchase in an otherwise open market. A refusal must leave
// no event at all, not even the cursor change or a redraw.
TEST(HumanPurchase, refusesSilently)
{
    struct Case {
        const char* what;
        std::function<void(HumanFixture&)> setUp;
        int card;
    };
    const Case cases[] = {
        {"market closed", [](HumanFixture& f) { f.state().BuyDone = true; }, 2},
        {"cash one short", [](HumanFixture& f) { f.card(6).Price = 4; }, 6},
        {"sold out", [](HumanFixture& f) { f.state().BankLeft.set(6, 0); }, 6},
        {"kind 3 while owning card 7", [](HumanFixture& f) { f.own(4, 7, 1); }, 9},
        {"a second goal card", [](HumanFixture& f) { f.own(4, 17, 1); }, 17},
    };
    for (const Case& c : cases) {
        HumanFixture f;
        f.openMarket();
        c.setUp(f);
        // Cash and copies are read after setUp, since some cases hand out cards themselves.
        const int cash = f.state().Cash[4];
        const int owned = f.state().Owned(4, c.card);
        f.game.LBCartBankClick(c.card);
        EXPECT_TRUE(f.board.events.empty()) << c.what;
        EXPECT_EQ(f.state().Cash[4], cash) << c.what;
        EXPECT_EQ(f.state().Owned(4, c.card), owned) << c.what;
    }
}

// To the human's purchase " 3" is not "3", so card 9 is sold although card 7 is owned. The
// computer's draw reads the same text as the number 3 and refuses it.
TEST(HumanPurchase, theKindRuleComparesTheTextExactly)
{
    HumanFixture f;
    f.openMarket();
    f.own(4, 7, 1);
    f.card(9).Kind = " 3";
    f.game.LBCartBankClick(9);
    EXPECT_EQ(f.state().Owned(4, 9), 1);
}

TEST(HumanPurchase, theFourthGoalCardWins)
{
    HumanFixture f;
    f.openMarket();
    for (int goal : {16, 17, 18})
        f.own(4, goal, 1);
    f.game.LBCartBankClick(19);
    EXPECT_EQ(f.board.events, (Events{"cursor", "log 4: +Card19", "ShowAll", "win Игрок победил!", "end"}));
}

// The double of 4 and 4 with card 18 keeps the turn and opens the market. The first click buys
// card 2, the second is refused, and only the next roll opens the market again for the second
// copy.
TEST(HumanTurn, afterADoubleTheHumanBuysThenRollsAndMayBuyAgain)
{
    HumanFixture f;
    f.own(4, 16, 1);
    f.own(4, 18, 1);
    f.cash({3, 3, 3, 10});
    f.source.die(4).die(4).die(1);
    f.game.CMDRoll2Click();
    f.game.LBCartBankClick(2);
    f.game.LBCartBankClick(2);
    EXPECT_EQ(f.state().Owned(4, 2), 1);
    f.game.CMDRoll1Click();
    // The roll of one die has passed the turn to player 1, yet this purchase still goes to player
    // 4.
    f.game.LBCartBankClick(2);
    EXPECT_EQ(f.state().Owned(4, 2), 2);
    EXPECT_EQ(f.state().CurPlayer, 1);
}

// Checks after each action that a purchase only moves a copy from the bank to a player: bank stock
// plus the copies of all the players has to equal copiesInGame(c) for each card.
TEST(WholeGame, stockPlusOwnedCopiesStaysNineOrFive)
{
    SeededSource source(2024);  // a replayable game
    // Board and source are declared before the game built on them, so they are destroyed after it.
    testing::RecordingBoard board;
    Game game(board, source);
    game.setUpNewGame(testing::shippedCards());
    // Answers each pick for card 8 with player 1, so that the human's roll does not stay waiting.
    board.onPick = [&] { game.LBCashClick(1); };
    const GameState& state = game.state();
    for (int action = 0; action < 3000 && board.count("end") == 0; ++action) {
        if (state.CurPlayer == HumanPlayer) {
            game.CMDRoll1Click();
            // Walks through cards 1 to 15 as the actions go by: action 0 tries card 1, action 16
            // tries card 2. Clicks that are refused count too, as they must not change the sum
            // either.
            game.LBCartBankClick(1 + action % 15);
        } else {
            game.CMDAIClick();
        }
        for (int c = 1; c <= CardCount; ++c) {
            int copies = state.BankLeft[c];
            for (int p = 1; p <= PlayerCount; ++p)
                copies += state.Owned(p, c);
            ASSERT_EQ(copies, copiesInGame(c)) << "card " << c << " after action " << action;
        }
        board.events.clear();
    }
}

}  // namespace
}  // namespace dorvane
