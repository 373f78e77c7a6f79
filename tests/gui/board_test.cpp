// The board as the window shows it: the built market and rows, the redraw from the game
// state with its markers and scrolling, the log, the pointer and the picture on screen.
#include "layout.h"
#include "window_fixture.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QToolTip>

#include <algorithm>
#include <functional>
#include <vector>

namespace dorvane {
namespace {

using testing::Window;
using Redraw = testing::WindowTest;
using MarketPointer = testing::WindowTest;
using Log = testing::WindowTest;
using Focus = testing::WindowTest;
using Screen = testing::WindowTest;

// How far above `picture` each shown stack marker stands, lowest first.
std::vector<int> markerLevels(const Form1& form, const ImageControl& picture)
{
    // Market rows and player rows share x positions, so x alone does not tell whose marker it is.
    // The 20 pixel band above the picture does: cards 1 and 11 both stand at x 4, but at y 24 and
    // y 195. Its lower edge is inclusive, so with markers 4 pixels apart a fifth one at level 20
    // would be reported too.
    std::vector<int> levels;
    for (int m = 0; m <= form.iCn.lastIndex(); ++m) {
        const ImageControl& marker = form.iCn[m];
        if (!marker.isHidden() && marker.x() == picture.x() && marker.y() < picture.y()
            && marker.y() >= picture.y() - 20)
            levels.push_back(picture.y() - marker.y());
    }
    // Sorting makes the result independent of the order in which the redraw hands out marker
    // indexes.
    std::sort(levels.begin(), levels.end());
    return levels;
}

// Checks the state between building and the first redraw, so it makes its own form instead of
// using the fixture. The market is already in place then, while the player rows still have their
// build-time positions and no pictures.
TEST(BuildBoard, laysOutTheMarketGridAndHidesTheRowPicturesUntilTheRedraw)
{
    // Declared before the form that is given it, so it is destroyed after the form.
    SeededSource draws;
    Form1 form(draws);
    form.BuildBoard();

    // The last index is 228, so the array holds 229 markers counting index 0. The loops over it
    // run up to and including lastIndex().
    EXPECT_EQ(form.iCn.lastIndex(), 228);
    for (int m = 0; m <= form.iCn.lastIndex(); ++m) {
        ASSERT_EQ(form.iCn[m].size(), QSize(100, 4)) << "marker " << m;
        ASSERT_TRUE(form.iCn[m].isHidden()) << "marker " << m;
    }
    // Index 0 is an extra element in front of the cards, which lets the card numbers 1 to 19 serve
    // directly as indexes.
    for (const ControlArray<ImageControl>* array :
         {&form.LBCartBank, &form.LBCartPl, &form.LBAi1, &form.LBAi2, &form.LBAi3})
        EXPECT_EQ(array->lastIndex(), 19);

    // Places are 102 pixels apart, a 100 pixel face and a gap of 2, starting at x 4. Card 10 is at
    // 4 + 9 * 102 = 922. In the second row card 15 is at 4 + 4 * 102 = 412, but card 16 is at 4 +
    // 6 * 102 = 616, because one place is skipped.
    const struct {
        int card;
        QPoint place;
    } market[] = {{1, {4, 24}},    {2, {106, 24}},  {10, {922, 24}}, {11, {4, 195}},
                  {15, {412, 195}}, {16, {616, 195}}, {19, {922, 195}}};
    for (const auto& expected : market) {
        const ImageControl& picture = form.LBCartBank[expected.card];
        EXPECT_EQ(picture.geometry(), QRect(expected.place, QSize(100, 153))) << "card " << expected.card;
        EXPECT_FALSE(picture.isHidden()) << "card " << expected.card;
        // Equal cache keys mean that both pixmaps share the same data, a stronger check than equal
        // pixels. Cells count from 0 and cards from 1, hence card - 1.
        EXPECT_EQ(picture.picture().cacheKey(), form.PCCards.CellPicture(expected.card - 1).cacheKey());
    }
    // The skipped place is 4 + 5 * 102 = 514 in the second row.
    for (int c = 1; c <= CardCount; ++c)
        EXPECT_NE(form.LBCartBank[c].pos(), QPoint(514, 195)) << "that place stays empty";
    EXPECT_TRUE(form.LBCartBank[0].isHidden());
    EXPECT_EQ(form.LBCartBank[0].size(), QSize(102, 155));

    // As built, row pictures are 102 wide and 104 apart: card 19 is at 108 + 18 * 104 = 1980. The
    // redraw replaces this with a spacing of 102 from x 4, so these numbers hold only before it.
    EXPECT_EQ(form.LBCartPl[1].geometry(), QRect(108, 572, 102, 155));
    EXPECT_EQ(form.LBAi2[19].geometry(), QRect(1980, 428, 102, 50));
    EXPECT_TRUE(form.LBCartPl[1].isHidden());
    EXPECT_TRUE(form.LBCartPl[1].picture().isNull());
}

TEST_F(Redraw, firstRedrawShowsTheNewGame)
{
    // A stack shows one marker for each copy beyond the first. Each of the 19 market cards starts
    // with 5 copies, giving 19 * 4 = 76, and the single copies in the players' rows add none. The
    // redraw uses indexes from 0 without gaps, so 75 is the last shown and 76 the first hidden.
    EXPECT_EQ(shownMarkers(), 76);
    EXPECT_FALSE(form.iCn[75].isHidden());
    EXPECT_TRUE(form.iCn[76].isHidden());
    for (int c = 1; c <= CardCount; ++c) {
        EXPECT_EQ(form.LBCartBank[c].toolTip(), QStringLiteral("Осталось: 5"));
        EXPECT_EQ(markerLevels(form, form.LBCartBank[c]), (std::vector<int>{4, 8, 12, 16}));
    }
    // Every player starts with cards 1 and 3. Shown cards close up to the left, so card 3 takes
    // the second place, x 4 + 102 = 106, and not the third.
    for (ControlArray<ImageControl>* row : {&form.LBCartPl, &form.LBAi1, &form.LBAi2, &form.LBAi3}) {
        for (int c = 1; c <= CardCount; ++c)
            EXPECT_EQ((*row)[c].isHidden(), c != 1 && c != 3) << "card " << c;
        EXPECT_EQ((*row)[1].x(), 4);
        EXPECT_EQ((*row)[3].x(), 106);
        EXPECT_EQ((*row)[3].toolTip(), QStringLiteral("Осталось: 1"));
        EXPECT_TRUE(markerLevels(form, (*row)[1]).empty());
    }
    EXPECT_EQ(form.LBAi1[1].height(), 50) << "a computer row shows the top of each face";
    EXPECT_EQ(form.LBCartPl[1].height(), 153);
    for (int p = 1; p <= PlayerCount; ++p) {
        EXPECT_EQ(form.LBCash[p].caption(), QStringLiteral("$ 3"));
        EXPECT_EQ(form.LBCash[p].textColor(), p == 1 ? QColor(Qt::white) : QColor(Qt::black));
        EXPECT_FALSE(form.LBCash[p].isOpaque());
        EXPECT_TRUE(form.HSc[p].isHidden());
    }
    EXPECT_EQ(form.CMDAI->text(), QStringLiteral("Ход AI 1"));
    EXPECT_FALSE(form.CMDAI->isHidden());
    EXPECT_TRUE(form.CMDRoll1->isHidden());
    EXPECT_TRUE(form.CMDRoll2->isHidden());
    EXPECT_EQ(form.LBDebug->caption(), QStringLiteral("Ход 1"));
    // No roll has been made yet, so the first die has no picture, although the second die's
    // control already counts as shown.
    EXPECT_TRUE(form.iCubic[1].picture().isNull());
    EXPECT_FALSE(form.iCubic[2].isHidden());
}

TEST(Scrolling, movesTheRowAndTheHumanRowHoldsElevenPlaces)
{
    const int Hidden = -1;
    // A card's x is 4 + 102 * (index among the owned types - steps), counting from 0. For 12 types
    // and one step the last card is at 4 + 102 * (11 - 1) = 1024 and the first at 4 - 102 = -98.
    // The human row ends with the place at 1024, so unscrolled its 12th card, due at 1126, is
    // hidden.
    const struct Case {
        int player;
        int types;
        int steps;      // clicks to the right on the row's scroll bar
        int firstLeft;  // of the row's first card
        int lastLeft;   // of its last card, or Hidden
        int maximum;
    } cases[] = {
        {4, 12, 0, 4, Hidden, 1},  // the 12th waits for a scroll
        {4, 12, 1, -98, 1024, 2},  // the bar's maximum grows with the scroll
        {4, 11, 0, 4, 1024, 1},
        {4, 11, 1, -98, 922, 1},   // the last place stays empty
        {2, 13, 0, 4, 1228, 3},    // a computer row runs on past the window's edge
        {2, 13, 3, -302, 922, 3},
    };
    for (const Case& test : cases) {
        // A fresh window for each case, so that no scroll value or maximum carries over from the
        // case before.
        Window f;
        // Two copies of each type give each placed card exactly one marker, which shows whether
        // markers move and disappear together with their card.
        f.ownFirst(test.player, test.types, 2);
        f.redraw();
        ScrollBarControl& bar = f.form.HSc[test.player];
        // The steps go one at a time because each redraw can change the maximum that limits the
        // next step. A step beyond the maximum would be clamped and show up as a value below
        // test.steps.
        for (int step = 0; step < test.steps; ++step)
            bar.setValue(bar.value() + 1);  // each Change redraws

        // Both operands are lvalues of one type, so this binds to the form's own array and copies
        // nothing.
        const auto& row = test.player == 4 ? f.form.LBCartPl : f.form.LBAi2;
        SCOPED_TRACE(::testing::Message() << "player " << test.player << ", " << test.types
                                          << " types, " << test.steps << " steps");
        EXPECT_EQ(bar.value(), test.steps);
        EXPECT_FALSE(bar.isHidden());
        EXPECT_EQ(bar.maximum(), test.maximum);
        EXPECT_EQ(row[1].x(), test.firstLeft);
        const ImageControl& last = row[test.types];
        if (test.lastLeft == Hidden) {
            EXPECT_TRUE(last.isHidden());
            EXPECT_TRUE(markerLevels(f.form, last).empty()) << "no marker for a card not placed";
        } else {
            EXPECT_FALSE(last.isHidden());
            EXPECT_EQ(last.x(), test.lastLeft);
            EXPECT_EQ(markerLevels(f.form, last), std::vector<int>{4});
        }
    }
}

TEST_F(Redraw, stackMarkersStandOneAboveAnotherForEachFurtherCopy)
{
    // Levels follow copies - 1 with a ceiling of four: two copies give {4}, one gives none, and
    // six would give five but stop at 16.
    const struct {
        const char* what;
        int stock;   // of card 5 in the market
        int copies;  // of card 5 that the human and player 2 own
        std::vector<int> marketLevels;
        std::vector<int> rowLevels;
    } cases[] = {
        {"stock 2, two copies", 2, 2, {4}, {4}},
        {"stock 1, one copy", 1, 1, {}, {}},
        {"stock 5, six copies", 5, 6, {4, 8, 12, 16}, {4, 8, 12, 16}},
    };
    // All cases share one window, and the marker total goes 75, 72, 84. The falling steps matter:
    // markers left over from the previous redraw must be hidden again, or the total comes out too
    // high.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        state().BankLeft.set(5, test.stock);
        own(HumanPlayer, {{5, test.copies}});
        own(2, {{5, test.copies}});
        redraw();
        EXPECT_EQ(form.LBCartBank[5].toolTip(), QStringLiteral("Осталось: %1").arg(test.stock));
        EXPECT_EQ(markerLevels(form, form.LBCartBank[5]), test.marketLevels);
        EXPECT_EQ(markerLevels(form, form.LBCartPl[5]), test.rowLevels);
        EXPECT_EQ(markerLevels(form, form.LBAi2[5]), test.rowLevels);
        // The other 18 market cards keep 4 markers each. Card 5 adds its market stack and two
        // equal row stacks: 72 + 1 + 2 * 1 = 75 in the first case and 72 + 4 + 2 * 4 = 84 in the
        // last.
        const int expected = 18 * 4 + static_cast<int>(test.marketLevels.size() + 2 * test.rowLevels.size());
        EXPECT_EQ(shownMarkers(), expected) << "a bar placed by an earlier redraw is hidden again";
    }
    state().BankLeft.set(5, 0);
    redraw();
    EXPECT_TRUE(form.LBCartBank[5].isHidden()) << "sold out";
    EXPECT_TRUE(markerLevels(form, form.LBCartBank[5]).empty());
}

TEST_F(MarketPointer, followsTheMarketOnEveryPictureShownOrNot)
{
    // Card 7 is sold out before the market opens, so its picture is hidden when the pointers are
    // set and must still receive the cross.
    state().BankLeft.set(7, 0);
    redraw();
    openMarket();
    redraw();
    for (int c = 1; c <= CardCount; ++c)
        EXPECT_EQ(form.LBCartBank[c].pointer(), Qt::CrossCursor) << "card " << c;
    EXPECT_TRUE(form.LBCartBank[7].isHidden());
    EXPECT_EQ(form.LBCartBank[0].pointer(), Qt::ArrowCursor) << "the model is left alone";

    state().BuyDone = true;
    form.ChangeCursorCard(state().BuyDone);
    for (int c = 1; c <= CardCount; ++c)
        EXPECT_EQ(form.LBCartBank[c].pointer(), Qt::ArrowCursor) << "card " << c;
}

TEST_F(Log, keepsItsLinesInOrderAndItsSize)
{
    form.replaceLog("Ход 7\r\n-------\r\n");
    form.DebugTXT("1: +$1");
    form.DebugTXT("");
    form.DebugTXT("2: +Пасека");
    // The header's final CRLF leaves an empty last line, and each message starts with a line break
    // of its own instead of filling that line. Hence the empty entry after the dashes, and a lone
    // empty entry for the empty message.
    EXPECT_EQ(logLines(), (QStringList{"Ход 7", "-------", "", "1: +$1", "", "2: +Пасека"}));
    for (int i = 0; i < 100; ++i)
        form.DebugTXT("4: +Мебельная мастерская");
    // Six lines so far plus 100 more. The geometry below must not grow with them.
    EXPECT_EQ(logLines().size(), 106);
    EXPECT_EQ(form.LBDebug->geometry(), QRect(1188, 0, 97, 349));
}

TEST_F(Redraw, buttonsAndCashColoursFollowThePlayerToMove)
{
    humanToRoll();
    EXPECT_FALSE(form.CMDRoll1->isHidden());
    EXPECT_TRUE(form.CMDRoll2->isHidden()) << "without card 16";
    EXPECT_TRUE(form.CMDAI->isHidden());
    // The caption follows the player to move even while the button is hidden, here on the human's
    // turn.
    EXPECT_EQ(form.CMDAI->text(), QStringLiteral("Ход AI 4"));

    state().Owned.set(HumanPlayer, 16, 1);
    redraw();
    EXPECT_FALSE(form.CMDRoll2->isHidden());

    // The human still owns card 16, so the second roll button is now hidden by the turn alone.
    state().CurPlayer = 2;
    redraw();
    EXPECT_TRUE(form.CMDRoll1->isHidden());
    EXPECT_TRUE(form.CMDRoll2->isHidden());
    EXPECT_FALSE(form.CMDAI->isHidden());
    EXPECT_EQ(form.CMDAI->text(), QStringLiteral("Ход AI 2"));
    for (int p = 1; p <= PlayerCount; ++p)
        EXPECT_EQ(form.LBCash[p].textColor(), p == 2 ? QColor(Qt::white) : QColor(Qt::black));
}

TEST_F(Focus, runsFromTheRollButtonsToTheScrollBars)
{
    // The human's scroll bar comes before those of players 1 to 3, unlike the index order.
    const std::vector<QWidget*> expected{form.CMDRoll1, form.CMDRoll2, form.CMDAI, &form.HSc[4],
                                         &form.HSc[1],  &form.HSc[2],  &form.HSc[3]};
    std::vector<QWidget*> chain;
    QWidget* widget = form.CMDRoll1;
    // The focus chain is a ring, so the walk ends when it returns to its start. It also passes
    // hidden widgets and ones that Tab does not reach; the policy test drops the latter.
    do {
        if (widget->focusPolicy() & Qt::TabFocus)
            chain.push_back(widget);
        widget = widget->nextInFocusChain();
    } while (widget != form.CMDRoll1);
    EXPECT_EQ(chain, expected);
}

// Counts what a redraw makes the window do: moves, resizes, shows, hides, new tooltips,
// restacking and repaints.
class WindowWork : public QObject {
public:
    // Installed on the application object, the filter sees the events of every widget in the
    // process. Returning false passes each event on, so counting does not alter what the window
    // does.
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ToolTipChange:
        case QEvent::ZOrderChange:
        case QEvent::Paint:
            ++count;
            break;
        default:
            break;
        }
        return false;
    }
    int count = 0;
};

TEST_F(Redraw, anUnchangedRedrawMovesShowsAndRepaintsNothing)
{
    // Players 1 and 3 get 13 types and players 2 and 4 get 12, with 2 to 5 copies each, so that
    // scroll bars and marker stacks take part in the redraw.
    for (int p = 1; p <= PlayerCount; ++p)
        ownFirst(p, 12 + p % 2, 1 + p);
    show();
    redraw();
    // Delivers the events still queued from showing the window and the first redraw. Left in the
    // queue, they would be counted as work of the second redraw.
    QApplication::processEvents();

    WindowWork work;
    qApp->installEventFilter(&work);
    redraw();
    QApplication::processEvents();
    qApp->removeEventFilter(&work);
    EXPECT_EQ(work.count, 0);

    // The same watch sees a real change.
    qApp->installEventFilter(&work);
    state().Cash.set(3, 9);
    redraw();
    QApplication::processEvents();
    qApp->removeEventFilter(&work);
    EXPECT_GT(work.count, 0);
}

TEST_F(MarketPointer, andTooltipsComeFromTheTopmostShownControlUnderTheMouse)
{
    state().BankLeft.set(7, 0);
    redraw();
    openMarket();
    show();
    // Any picture leads to the canvas, which receives the mouse and help events and finds the
    // control under the given point.
    Canvas& canvas = form.LBCartBank[1].canvas();
    const struct {
        const char* what;
        QPoint place;
        Qt::CursorShape pointer;
        QString tip;  // none when empty
    } cases[] = {
        {"an open market card", form.LBCartBank[2].geometry().center(), Qt::CrossCursor,
         QStringLiteral("Осталось: 5")},
        {"the background", {600, 560}, Qt::ArrowCursor, {}},
        {"a sold-out card's empty place", form.LBCartBank[7].geometry().center(), Qt::ArrowCursor, {}},
        {"a card of player 1's row", form.LBAi1[1].geometry().center(), Qt::ArrowCursor,
         QStringLiteral("Осталось: 1")},
        {"the log", {1236, 300}, Qt::ArrowCursor, {}},
    };
    // The events are made by hand and sent straight to the canvas, so the real mouse position
    // plays no part. Card 7 shows why being shown matters: its hidden picture carries the cross,
    // yet its empty place gives the arrow.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        const QPoint global = canvas.mapToGlobal(test.place);
        QMouseEvent move(QEvent::MouseMove, test.place, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&canvas, &move);
        EXPECT_EQ(canvas.cursor().shape(), test.pointer);

        QHelpEvent help(QEvent::ToolTip, test.place, global);
        QApplication::sendEvent(&canvas, &help);
        // A help event starts out accepted, so the canvas must ignore it explicitly where there is
        // no tip.
        EXPECT_EQ(help.isAccepted(), !test.tip.isEmpty());
        if (!test.tip.isEmpty()) {
            EXPECT_EQ(QToolTip::text(), test.tip);
        }
    }
}

// Collects the region of every repaint of one widget.
class Repaints : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Regions are united because one change may arrive as several paint events. The cast
        // relies on the type test just before it.
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
    QRegion painted;
};

TEST_F(Screen, aChangedPictureRepaintsOnlyItsOldAndNewPlaces)
{
    show();
    QApplication::processEvents();
    ImageControl& card = form.LBCartBank[1];
    const QRect before = card.geometry();
    // The cases build on each other: the last one repeats the first one's place, which is why it
    // expects no repaint. Marker 200 is hidden in a new game, where indexes 0 to 75 are shown.
    const struct {
        const char* what;
        std::function<void()> change;
        QRegion repainted;
    } cases[] = {
        {"a move", [&] { card.setPlace(300, 300); }, QRegion(before) + QRect(300, 300, 100, 153)},
        {"a new die", [&] { form.showDice(4, 2); }, QRegion(form.iCubic[1].geometry()) + form.iCubic[2].geometry()},
        {"a hidden marker moved", [&] { form.iCn[200].setPlace(10, 10); }, QRegion()},
        {"the same place again", [&] { card.setPlace(300, 300); }, QRegion()},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        Repaints repaints;
        card.canvas().installEventFilter(&repaints);
        test.change();
        // Repaints are queued, so they must be delivered while the filter is still installed.
        QApplication::processEvents();
        card.canvas().removeEventFilter(&repaints);
        EXPECT_EQ(repaints.painted, test.repainted);
    }
}

// Pixels of `area` in which two pictures of the window differ.
int differingPixels(const QImage& a, const QImage& b, const QRect& area)
{
    int differing = 0;
    // QRect's bottom() and right() are the last row and column inside the area, hence <=. The
    // rgb() values leave alpha out of the comparison.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            differing += a.pixelColor(x, y).rgb() != b.pixelColor(x, y).rgb();
    }
    return differing;
}

// Opaque pixels of `picture` that the window does not show with its top-left at `at`.
int pixelsUnlike(const QImage& window, const QPoint& at, const QPixmap& picture)
{
    const QImage wanted = picture.toImage();
    int unlike = 0;
    for (int y = 0; y < wanted.height(); ++y) {
        for (int x = 0; x < wanted.width(); ++x) {
            const QColor pixel = wanted.pixelColor(x, y);
            // Pixels that are partly or fully transparent are skipped, since the window shows them
            // mixed with what lies behind. A null picture has no pixels and gives 0, so a result
            // of 0 means something only for a picture that exists.
            unlike += pixel.alpha() == 255 && window.pixelColor(at + QPoint(x, y)).rgb() != pixel.rgb();
        }
    }
    return unlike;
}

// What a redraw hides must leave the screen, though nothing else is painted over its place.
TEST(Hiding, aControlHiddenByARedrawVanishesFromTheScreen)
{
    const struct {
        const char* what;
        int card;
        int stock;
        std::function<QRect(const Form1&)> place;
    } cases[] = {
        {"a market card sold out", 5, 0, [](const Form1& f) { return f.LBCartBank[5].geometry(); }},
        // Card 19's markers are the last ones placed: its top one is hidden, and no other
        // marker moves into its place.
        {"the spare marker after card 19's stock falls to 4", 19, 4,
         [](const Form1& f) { return f.iCn[75].geometry(); }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        // Each case needs a full market: after card 5 sells out just 72 markers are shown, and
        // marker 75 would be hidden before its own case began.
        Window w;
        w.show();
        const QRect place = test.place(w.form);
        const QImage before = w.onScreen();
        w.state().BankLeft.set(test.card, test.stock);
        w.redraw();
        const QImage shown = w.onScreen();
        // The fresh repaint is the reference: stale pixels in the earlier image are exactly what
        // differs from it. The assertion below first proves that the place changes visibly, since
        // otherwise finding no difference would prove nothing.
        const QImage wanted = w.repaintedAfresh();
        ASSERT_GT(differingPixels(before, wanted, place), 0) << "the place looks different without it";
        EXPECT_EQ(differingPixels(shown, wanted, place), 0) << "the hidden control is still on the screen";
        EXPECT_EQ(differingPixels(shown, wanted, shown.rect()), 0);
    }
}

TEST_F(Screen, aLaterLogLineShowsOnTheScreen)
{
    show();
    const int pitch = QFontMetrics(form.LBDebug->font()).lineSpacing();
    const QRect secondLine(form.LBDebug->x(), form.LBDebug->y() + pitch, form.LBDebug->width(), pitch);
    const QImage before = onScreen();
    form.DebugTXT("4: +$1");
    const QImage after = onScreen();
    // The adjustment replaces the log's height by one line pitch, because height + (pitch -
    // height) = pitch, and so limits the comparison to the first line.
    EXPECT_EQ(differingPixels(before, after, form.LBDebug->geometry().adjusted(0, 0, 0, pitch - form.LBDebug->height())), 0)
        << "the first line stays";
    EXPECT_GT(differingPixels(before, after, secondLine), 20) << "the new line's text";
    EXPECT_EQ(differingPixels(after, repaintedAfresh(), form.LBDebug->geometry()), 0);
}

TEST_F(Screen, eachRollShowsItsOwnDiceFaces)
{
    show();
    // The order matters: the single die follows 5 and 6, so a 6 is on the screen that has to go,
    // and the last roll brings the second die back.
    const struct {
        int first;
        std::optional<int> second;
    } rolls[] = {{2, 3}, {5, 6}, {4, std::nullopt}, {1, 1}};
    for (const auto& roll : rolls) {
        SCOPED_TRACE(::testing::Message() << "roll " << roll.first << " " << roll.second.value_or(0));
        form.showDice(roll.first, roll.second);
        const QImage shown = onScreen();
        EXPECT_EQ(pixelsUnlike(shown, form.iCubic[1].pos(), form.PCCub.CellPicture(roll.first - 1)), 0);
        if (roll.second) {
            EXPECT_EQ(pixelsUnlike(shown, form.iCubic[2].pos(), form.PCCub.CellPicture(*roll.second - 1)), 0);
        } else {
            EXPECT_EQ(differingPixels(shown, repaintedAfresh(), form.iCubic[2].geometry()), 0)
                << "the second die is gone";
        }
    }
}

TEST_F(Screen, showsBackgroundBandsCardFacesMarkersAndLog)
{
    show();
    // Grabbing renders the whole window anew, so this checks what is painted and in which order,
    // not whether earlier changes reached the screen.
    const QImage window = form.grab().toImage();
    const QImage background(layout::BackgroundPicture);
    const QImage cards(layout::CardStripPicture);
    const QImage marker(layout::MarkerPicture);
    auto at = [&](int x, int y) { return window.pixelColor(x, y); };
    ASSERT_EQ(window.size(), QSize(1285, 731));

    EXPECT_EQ(at(600, 560), background.pixelColor(600, 560)) << "between the rows";
    EXPECT_EQ(at(1200, 700), QColor(255, 224, 192)) << "right of the background picture";
    EXPECT_EQ(at(600, 400), QColor(0, 192, 0)) << "player 1's band";
    EXPECT_EQ(at(600, 520), QColor(0, 192, 0)) << "player 3's band";
    EXPECT_EQ(at(4 + 50, 24 + 100), cards.pixelColor(50, 100)) << "card 1 in the market";
    // Faces are 100 pixels wide in the strip, so card 16 begins at column 15 * 100 = 1500 and card
    // 3 at column 200.
    EXPECT_EQ(at(616 + 30, 195 + 80), cards.pixelColor(1500 + 30, 80)) << "card 16 in the market";
    EXPECT_EQ(at(106 + 60, 360 + 49), cards.pixelColor(200 + 60, 49)) << "card 3, player 1's row";
    // The face covers rows 360 to 409, so row 410 is the first to show the band again.
    EXPECT_EQ(at(106 + 60, 360 + 50), QColor(0, 192, 0)) << "only the top 50 rows of a face";
    EXPECT_EQ(at(4 + 50, 24 - 4 + 1), marker.pixelColor(50, 1)) << "a market marker";

    const QColor logBack = form.palette().color(QPalette::Base);
    EXPECT_EQ(at(1236, 300), logBack) << "the log's empty lower part";
    int textPixels = 0;
    for (int y = 0; y < 14; ++y)
        for (int x = 1188; x < 1285; ++x)
            textPixels += at(x, y) != logBack;
    EXPECT_GT(textPixels, 20) << "\"Ход 1\" on the log's first line";
}

TEST_F(Screen, computerRowCardsStandInFrontOfTheRowNumber)
{
    ownFirst(1, 13);
    redraw();
    show();
    const QImage window = form.grab().toImage();
    const QImage cards(layout::CardStripPicture);
    // Card 12 stands at place 11, x 1126, over the row number "1" at x 1136 to 1168.
    int covered = 0;
    for (int y = 360; y < 405; ++y) {
        for (int x = 1136; x < 1169; ++x)
            covered += window.pixelColor(x, y) == cards.pixelColor(1100 + x - 1126, y - 360);
    }
    // The area is 45 rows by 33 columns, and every one of its 1485 pixels must come from the
    // card's face; any part of the number painted on top would lower the count.
    EXPECT_EQ(covered, 45 * 33);
}

}  // namespace
}  // namespace dorvane
