// Playing in the real window with clicks: computer turns, the human's rolls and purchases,
// the pick for card 8, the win, and the program's ends.
#include "window_fixture.h"

#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>

#include <functional>
#include <iostream>
#include <sstream>

namespace dorvane {
namespace {

using testing::Window;
using Play = testing::WindowTest;

// These tests take the cross pointer as the sign that a control is offered for a click.
bool showsCrosshair(const WindowlessControl& control)
{
    return control.pointer() == Qt::CrossCursor;
}

// False means that at least one market picture lacks the cross, not that all of them do.
bool marketShowsCrosshair(const Form1& form)
{
    for (int c = 1; c <= CardCount; ++c) {
        if (!showsCrosshair(form.LBCartBank[c]))
            return false;
    }
    return true;
}

TEST_F(Play, computerTurnWritesTheRoundHeaderThenItsLines)
{
    show();
    // The values are used up in the order in which the turn asks for them, so a changed order of
    // draws in the game needs a changed script. The 2 in the last draw is the card bought, and the
    // check at the end shows that nothing was left over.
    source.draw(1, 3).die(1).draw(10, 10).draw(2, 9);
    click(*form.CMDAI);
    EXPECT_EQ(logLines(), (QStringList{"Ход 1", "-------", "", "1: +$1", "2: +$1", "3: +$1",
                                       "4: +$1", "1: +Пасека"}));
    // Cell n - 1 holds the face for n, so a roll of 1 shows cell 0. Equal cache keys mean the very
    // same image, not just equal pixels.
    EXPECT_EQ(form.iCubic[1].picture().cacheKey(), form.PCCub.CellPicture(0).cacheKey());
    EXPECT_TRUE(form.iCubic[2].isHidden());
    EXPECT_EQ(form.CMDAI->text(), QStringLiteral("Ход AI 2"));
    EXPECT_EQ(form.LBCash[2].textColor(), QColor(Qt::white));
    // Places in a row are 102 pixels apart and start at 4: the second card stands at 4 + 102 =
    // 106, and card 3 moves on to 208.
    EXPECT_EQ(form.LBAi1[2].x(), 106) << "the bought card takes its place in the row";
    EXPECT_EQ(form.LBAi1[3].x(), 208);
    EXPECT_TRUE(source.values.empty());
}

TEST_F(Play, humanRollsThenBuysAndTheMarketClosesAgain)
{
    humanToRoll();
    show();
    source.die(2);
    click(*form.CMDRoll1);
    EXPECT_EQ(form.iCubic[1].picture().cacheKey(), form.PCCub.CellPicture(1).cacheKey());
    EXPECT_TRUE(form.iCubic[2].isHidden());
    // The first log line is skipped, and everything after it must match exactly, so an unexpected
    // extra line fails too.
    EXPECT_EQ(logLines().mid(1), (QStringList{"4: +$1", "Выберите карту"}));
    EXPECT_TRUE(marketShowsCrosshair(form));
    EXPECT_FALSE(form.CMDAI->isHidden()) << "player 1's turn is offered while the market is open";
    EXPECT_TRUE(form.CMDRoll1->isHidden());
    EXPECT_EQ(form.LBCash[4].caption(), QStringLiteral("$ 4"));

    click(form.LBCartBank[2]);
    EXPECT_EQ(state().Owned(HumanPlayer, 2), 1);
    // The roll brought the cash from 3 to 4, and card 2 costs 1.
    EXPECT_EQ(state().Cash[HumanPlayer], 3);
    EXPECT_EQ(logLines().last(), QStringLiteral("4: +Пасека"));
    EXPECT_FALSE(showsCrosshair(form.LBCartBank[2]));
    EXPECT_EQ(form.LBCartPl[2].x(), 106);
    EXPECT_EQ(form.LBCartPl[3].x(), 208) << "card 3 moves one place on";
    EXPECT_EQ(form.LBCartBank[2].toolTip(), QStringLiteral("Осталось: 4"));
    // A market stack shows one bar fewer than the cards left. Card 2 falls from five cards to four
    // and so from four bars to three, which takes the total from 19 x 4 = 76 to 75. Markers count
    // from 0, so number 75 is the first one not in use. The human's single new card needs no bar.
    EXPECT_EQ(shownMarkers(), 75) << "one market bar fewer, and the spare one hidden";
    EXPECT_TRUE(form.iCn[75].isHidden());

    click(form.LBCartBank[2]);
    EXPECT_EQ(state().Owned(HumanPlayer, 2), 1) << "one purchase per roll";
}

TEST(Purchase, thatFailsATestChangesNothing)
{
    const struct {
        const char* what;
        bool open;
        std::function<void(GameState&)> setUp;
        int card;
    } cases[] = {
        {"market closed", false, [](GameState&) {}, 2},
        {"cash one short of the price", true, [](GameState& s) { s.Cash.set(HumanPlayer, 6); }, 8},
        {"kind 3 while owning card 7", true, [](GameState& s) { s.Owned.set(HumanPlayer, 7, 1); }, 9},
        {"a second goal card", true, [](GameState& s) { s.Owned.set(HumanPlayer, 16, 1); }, 16},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        Window w;
        // Plenty of cash comes first, so that only the case's own condition can refuse the
        // purchase. The cash case then overwrites it with 6, one below card 8's price of 7.
        w.state().Cash.set(HumanPlayer, 50);
        if (test.open)
            w.openMarket();
        // The change must come before the redraw and the values noted below, so that these
        // describe the state that the click meets.
        test.setUp(w.state());
        w.redraw();
        w.show();
        const QString log = w.form.LBDebug->caption();
        const int cash = w.state().Cash[HumanPlayer];
        // This is not 0 in every case: the goal card case starts with one card 16, and a refusal
        // must leave it at one.
        const int owned = w.state().Owned(HumanPlayer, test.card);

        Window::click(w.form.LBCartBank[test.card]);
        EXPECT_EQ(w.state().Owned(HumanPlayer, test.card), owned);
        EXPECT_EQ(w.state().BankLeft[test.card], 5);
        EXPECT_EQ(w.state().Cash[HumanPlayer], cash);
        // BuyDone is true while the market is closed. A refused click must not use up the
        // purchase, so an open market stays open for another choice.
        EXPECT_EQ(w.state().BuyDone, !test.open);
        EXPECT_EQ(marketShowsCrosshair(w.form), test.open);
        EXPECT_EQ(w.form.LBDebug->caption(), log);
    }
}

TEST(Purchase, takesTheClickOfTheShownPictureUnderBothPressAndRelease)
{
    const struct {
        const char* what;
        int pressedCard;
        int releasedCard;
        bool bought;  // card 2
    } cases[] = {
        {"press and release on card 2", 2, 2, true},
        {"press on card 2, release on card 1", 2, 1, false},
        {"press on card 1, release on card 2", 1, 2, false},
        {"card 2 sold out and hidden", 2, 2, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        Window w;
        // The sold-out case is the only one that presses and releases on the same card without
        // buying, and this condition picks it out. The stock must be emptied before the redraw
        // that hides the picture.
        if (!test.bought && test.pressedCard == test.releasedCard)
            w.state().BankLeft.set(2, 0);
        w.openMarket();
        w.redraw();
        w.show();
        // The pictures have no widgets of their own, so the mouse events go to the canvas at the
        // centre of each picture. This lets one press and its release fall on different cards.
        Canvas& canvas = w.form.LBCartBank[2].canvas();
        QTest::mousePress(&canvas, Qt::LeftButton, {}, w.form.LBCartBank[test.pressedCard].geometry().center());
        QTest::mouseRelease(&canvas, Qt::LeftButton, {}, w.form.LBCartBank[test.releasedCard].geometry().center());
        EXPECT_EQ(w.state().Owned(HumanPlayer, 2), test.bought ? 1 : 0);
        // A press on card 2 released over card 1 must not buy card 1 either.
        EXPECT_EQ(w.state().Owned(HumanPlayer, 1), 1) << "only the start card";
    }
}

TEST_F(Play, doubleWithCard18LetsTheHumanBuyAndRollAgain)
{
    own(HumanPlayer, {{1, 1}, {3, 1}, {16, 1}, {18, 1}});
    humanToRoll();
    show();
    ASSERT_FALSE(form.CMDRoll2->isHidden());

    // Two equal dice make the double. With card 18 owned, the turn stays with the human, so both
    // roll buttons remain beside the open market and the button for player 1's turn is hidden.
    source.die(3).die(3);
    click(*form.CMDRoll2);
    EXPECT_EQ(logLines().mid(1), (QStringList{"Дубль! Развлекайтесь дальше!", "Выберите карту"}));
    EXPECT_FALSE(form.iCubic[2].isHidden());
    EXPECT_EQ(form.iCubic[2].picture().cacheKey(), form.PCCub.CellPicture(2).cacheKey());
    EXPECT_FALSE(form.CMDRoll1->isHidden());
    EXPECT_FALSE(form.CMDRoll2->isHidden());
    EXPECT_TRUE(form.CMDAI->isHidden());

    click(form.LBCartBank[2]);
    EXPECT_EQ(state().Owned(HumanPlayer, 2), 1);
    EXPECT_EQ(state().CurPlayer, HumanPlayer);
    EXPECT_FALSE(form.CMDRoll1->isHidden());
    // The double gives another roll, not a second purchase on this one: the count of card 1 stays
    // at its starting 1.
    click(form.LBCartBank[1]);
    EXPECT_EQ(state().Owned(HumanPlayer, 1), 1) << "closed until the next roll";

    // A single die cannot make a double, so after this roll and its purchase the turn passes on
    // and the computer's button comes back.
    source.die(1);
    click(*form.CMDRoll1);
    EXPECT_TRUE(form.iCubic[2].isHidden());
    EXPECT_TRUE(marketShowsCrosshair(form));
    click(form.LBCartBank[1]);
    EXPECT_EQ(state().Owned(HumanPlayer, 1), 2);
    EXPECT_FALSE(form.CMDAI->isHidden());
}

TEST_F(Play, winningPurchaseShowsTheMessageAndEndsTheProgram)
{
    // The human holds goal cards 16, 17 and 18, so buying 19 completes the set and wins.
    own(HumanPlayer, {{1, 1}, {3, 1}, {16, 1}, {17, 1}, {18, 1}});
    state().Cash.set(HumanPlayer, 26);
    openMarket();
    redraw();
    show();
    QSignalSpy ended(&form, &Form1::programEnded);

    // The starting values differ from the expected ones, so the checks fail if the message box is
    // never seen.
    struct {
        QString text;
        QString title;
        QMessageBox::Icon icon = QMessageBox::Warning;
        QMessageBox::StandardButtons buttons;
        Qt::TextFormat format = Qt::AutoText;
        bool boardRedrawn = false;
        int endsBeforeClosing = -1;
    } seen;
    // The box runs its own event loop inside the click on card 19, and that click returns only
    // once the box is closed. The timer keeps firing in this inner loop, where it finds the box
    // and answers it.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll.stop();
        // Everything is read before Ok is clicked, while the box still exists and the program's
        // end has not been signalled.
        seen = {box->text(), box->windowTitle(), box->icon(), box->standardButtons(), box->textFormat(),
                !form.LBCartPl[19].isHidden(), static_cast<int>(ended.count())};
        box->button(QMessageBox::Ok)->click();
    });
    poll.start(5);
    click(form.LBCartBank[19]);

    EXPECT_EQ(seen.text, QStringLiteral("Игрок победил!"));
    EXPECT_EQ(seen.title, QStringLiteral("Dorvane"));
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons, QMessageBox::Ok);
    EXPECT_EQ(seen.format, Qt::PlainText) << "no text in a box is taken for markup";
    EXPECT_TRUE(seen.boardRedrawn) << "the winning card shows before the message";
    EXPECT_EQ(seen.endsBeforeClosing, 0);
    // The end is signalled once, with status 0, and only after the message is closed.
    ASSERT_EQ(ended.count(), 1);
    EXPECT_EQ(ended.at(0).at(0).toInt(), 0);
    EXPECT_EQ(logLines().last(), QStringLiteral("4: +Дворец"));
}

// The human owns cards 8 and 9 and rolls 6; card 8 asks 1. Card 16 lets it roll two dice.
struct PickTest : testing::WindowTest {
    PickTest()
    {
        own(HumanPlayer, {{1, 1}, {3, 1}, {8, 1}, {9, 1}, {16, 1}});
        state().Cards.at(8).Income = "1";
        humanToRoll();
        show();
        source.die(6).die(1);  // the second value is for a roll that must not happen
    }
    // Rolls, and runs `duringPick` inside the wait for the answer.
    void rollAndPick(std::function<void()> duringPick)
    {
        // The timer must be set before the click, because the click does not return until the wait
        // is over. It fires in the event loop of the wait. `duringPick` has to bring the wait to
        // an end, by an answer, a close or a fault, or the test hangs.
        QTimer::singleShot(0, &form, std::move(duringPick));
        click(*form.CMDRoll1);
    }
};

TEST_F(PickTest, waitsForAComputerPlayersLabelAndIgnoresRollsMeanwhile)
{
    ownFirst(1, 11);  // so that player 1's row can be scrolled during the wait
    redraw();
    // The values are gathered during the wait and checked after it. The flags start as false, so a
    // callback that never ran fails the test.
    struct {
        bool waiting = false;
        QString lastLine;
        bool choicesMarked = false;
        bool ownLabelUnchanged = false;
        bool waitingAfterOwnLabel = false;
        bool rollIgnored = false;
        bool markedAfterScroll = false;
    } seen;
    rollAndPick([&] {
        seen.waiting = form.game().isPickWaiting();
        seen.lastLine = logLines().last();
        seen.choicesMarked = true;
        for (int p = 1; p <= 3; ++p)
            seen.choicesMarked &= form.LBCash[p].isOpaque() && showsCrosshair(form.LBCash[p]);
        seen.ownLabelUnchanged = !form.LBCash[4].isOpaque() && !showsCrosshair(form.LBCash[4]);

        // The human's own label is no answer: PickedPlayer is 4 here, and the wait goes on.
        click(form.LBCash[4]);
        seen.waitingAfterOwnLabel = form.game().isPickWaiting() && state().PickedPlayer == 4;
        click(*form.CMDRoll1);
        click(*form.CMDRoll2);
        // A roll begun now would take the remaining scripted value, so a count of 1 shows that
        // both clicks were ignored.
        seen.rollIgnored = !form.CMDRoll2->isHidden() && source.values.size() == 1
                           && logLines().last() == seen.lastLine;
        // One step moves the first card from 4 to 4 - 102 = -98. The redraw that follows must not
        // wipe out the marks on the labels.
        form.HSc[1].setValue(1);
        seen.markedAfterScroll = form.LBAi1[1].x() == -98 && form.LBCash[1].isOpaque()
                                 && showsCrosshair(form.LBCash[1]);
        click(form.LBCash[3]);
    });

    EXPECT_TRUE(seen.waiting);
    EXPECT_EQ(seen.lastLine, QStringLiteral("Выберете игрока с которого можно взять 5$"));
    EXPECT_TRUE(seen.choicesMarked);
    EXPECT_TRUE(seen.ownLabelUnchanged);
    EXPECT_TRUE(seen.waitingAfterOwnLabel);
    EXPECT_TRUE(seen.rollIgnored);
    EXPECT_TRUE(seen.markedAfterScroll);

    EXPECT_FALSE(form.game().isPickWaiting());
    // The first transfer is card 8's, 1 from the chosen player 3. The next three are card 9's, 2
    // from each computer player.
    EXPECT_EQ(logLines().mid(logLines().size() - 6),
              (QStringList{"Выберете игрока с которого можно взять 5$", "3-> 4= $ 1",
                           "1-> 4= $ 2", "2-> 4= $ 2", "3-> 4= $ 2", "Выберите карту"}))
        << "card 9 takes after the answer";
    for (int p = 1; p <= 3; ++p) {
        EXPECT_FALSE(form.LBCash[p].isOpaque());
        EXPECT_FALSE(showsCrosshair(form.LBCash[p]));
    }
    // 10 is outside the player numbers 1 to 4, so an old answer cannot pass for a new one.
    EXPECT_EQ(state().PickedPlayer, 10);
    EXPECT_EQ(source.values.size(), 1u);
}

TEST_F(PickTest, closingTheWindowEndsTheProgramWithoutFinishingTheRoll)
{
    QSignalSpy ended(&form, &Form1::programEnded);
    rollAndPick([&] { form.close(); });
    ASSERT_EQ(ended.count(), 1);
    EXPECT_EQ(ended.at(0).at(0).toInt(), 0);
    // The prompt is still the last line, so no money was taken after the window closed.
    EXPECT_EQ(logLines().last(), QStringLiteral("Выберете игрока с которого можно взять 5$"));
    EXPECT_EQ(state().CurPlayer, HumanPlayer);
    EXPECT_TRUE(state().BuyDone) << "the market did not open";
}

// A fault inside the wait ends the wait; the roll then stops as after a close, and that
// must not turn the fault's status into 0.
TEST_F(PickTest, aFaultInARedrawDuringTheWaitEndsTheProgramWithStatus1)
{
    ownFirst(1, 11);  // so that player 1's row can be scrolled during the wait
    redraw();
    QSignalSpy ended(&form, &Form1::programEnded);
    std::ostringstream errors;
    // The fault's message goes to std::cerr, which is redirected to read it. The old buffer is put
    // back before the checks, since a failed ASSERT leaves the test at once and would leave
    // std::cerr pointing at a destroyed stream.
    std::streambuf* const standardError = std::cerr.rdbuf(errors.rdbuf());
    rollAndPick([&] {
        // Three players with 19 stacks of five make 57 stacks. At four bars each, as in the
        // market, they need 228 of the 229 markers before the market has any.
        for (int p = 1; p <= 3; ++p)
            ownFirst(p, CardCount, 5);  // more stack markers than the board has
        // The value has to differ from the current 0, as setting the same value again causes no
        // change and so no redraw.
        form.HSc[1].setValue(1);
    });
    std::cerr.rdbuf(standardError);

    // The stopped roll must not signal a second end with status 0.
    ASSERT_EQ(ended.count(), 1);
    EXPECT_EQ(ended.at(0).at(0).toInt(), 1);
    EXPECT_THAT(errors.str(), ::testing::HasSubstr("iCn: нет элемента"));
    EXPECT_FALSE(form.game().isPickWaiting());
    EXPECT_EQ(logLines().last(), QStringLiteral("Выберете игрока с которого можно взять 5$"));
    EXPECT_TRUE(state().BuyDone) << "the roll did not go on";
}

TEST(Fault, ofAnyKindEndsTheProgramWithStatus1AndAOneLineMessage)
{
    const struct {
        const char* what;
        std::function<void(Window&)> setUp;
        std::string message;
    } cases[] = {
        {"a fault of the rules",
         [](Window& w) {
             // The line break inside the value must come out as \x0A, or the message would no
             // longer be a single line.
             w.state().Cards.at(5).Kind = "x\n";
             w.source.draw(1, 3).die(4).draw(10, 10).draw(5, 9);  // player 1 draws card 5
         },
         "Dorvane: cards.csv, карта 5: вид \"x\\x0A\" — не число\n"},
        {"any other exception",
         [](Window&) {},  // the scripted draws run out at once
         "Dorvane: игра остановлена непредвиденной ошибкой \"the scripted source ran out of values\"\n"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        Window w;
        test.setUp(w);
        w.show();
        QSignalSpy ended(&w.form, &Form1::programEnded);
        std::ostringstream errors;
        std::streambuf* const standardError = std::cerr.rdbuf(errors.rdbuf());
        Window::click(*w.form.CMDAI);
        std::cerr.rdbuf(standardError);
        ASSERT_EQ(ended.count(), 1);
        EXPECT_EQ(ended.at(0).at(0).toInt(), 1);
        // The whole output is compared, so a second line or a missing line end fails as well.
        EXPECT_EQ(errors.str(), test.message);
    }
}

}  // namespace
}  // namespace dorvane
