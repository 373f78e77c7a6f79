// The rows' scroll bars under the mouse: presses, drags and releases at pixel places of a
// shown bar, found from the bar's own style, on a computer row and on the human's row.
#include "window_fixture.h"

#include <QImage>
#include <QStyle>
#include <QStyleOptionSlider>

#include <functional>
#include <vector>

namespace dorvane {
namespace {

using testing::Window;
using ScrollBarParts = testing::WindowTest;

// Where the bar's style draws `part` now, in the bar's own pixels.
QRect partOf(const QScrollBar& bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.state |= QStyle::State_Horizontal;
    option.orientation = Qt::Horizontal;
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
}

enum class Gesture {
    ArrowRight,
    ArrowLeft,
    TrackRight,     // in the middle of the track right of the thumb
    TrackFarRight,  // at the track's right end, just before the arrow
    TrackLeft,
    DragToEnd,      // the thumb to the groove's right end and past it
    DragToStart,
};

const char* nameOf(Gesture gesture)
{
    switch (gesture) {
    case Gesture::ArrowRight: return "a click on the right arrow";
    case Gesture::ArrowLeft: return "a click on the left arrow";
    case Gesture::TrackRight: return "a click on the track right of the thumb";
    case Gesture::TrackFarRight: return "a click at the track's right end";
    case Gesture::TrackLeft: return "a click on the track left of the thumb";
    case Gesture::DragToEnd: return "a drag of the thumb to the right end";
    case Gesture::DragToStart: return "a drag of the thumb to the left end";
    }
    return "";
}

void clickAt(QScrollBar& bar, const QPoint& place)
{
    QTest::mousePress(&bar, Qt::LeftButton, {}, place);
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, place);
}

// The left edge of the row's first card while the row is still.
using FirstLeft = std::function<int()>;

// Drags the thumb from its middle to `to`; the row must not move before the release.
void dragThumb(QScrollBar& bar, const QPoint& to, const FirstLeft& firstLeft)
{
    const QPoint from = partOf(bar, QStyle::SC_ScrollBarSlider).center();
    const int value = bar.value();
    const int left = firstLeft();
    QTest::mousePress(&bar, Qt::LeftButton, {}, from);
    QTest::mouseMove(&bar, (from + to) / 2);
    QTest::mouseMove(&bar, to);
    EXPECT_NE(bar.sliderPosition(), value) << "the thumb follows the mouse";
    EXPECT_EQ(bar.value(), value) << "no Change while the thumb is dragged";
    EXPECT_EQ(firstLeft(), left) << "the row stays still while the thumb is dragged";
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, to);
}

void perform(QScrollBar& bar, Gesture gesture, const FirstLeft& firstLeft)
{
    const QRect addArrow = partOf(bar, QStyle::SC_ScrollBarAddLine);
    const QRect subArrow = partOf(bar, QStyle::SC_ScrollBarSubLine);
    const QRect addTrack = partOf(bar, QStyle::SC_ScrollBarAddPage);
    const QRect subTrack = partOf(bar, QStyle::SC_ScrollBarSubPage);
    switch (gesture) {
    case Gesture::ArrowRight: return clickAt(bar, addArrow.center());
    case Gesture::ArrowLeft: return clickAt(bar, subArrow.center());
    case Gesture::TrackRight:
        ASSERT_GE(addTrack.width(), 4) << "room to click the track";
        return clickAt(bar, addTrack.center());
    case Gesture::TrackFarRight:
        ASSERT_GE(addTrack.width(), 4) << "room to click the track";
        return clickAt(bar, QPoint(addTrack.right() - 1, addTrack.center().y()));
    case Gesture::TrackLeft:
        ASSERT_GE(subTrack.width(), 4) << "room to click the track";
        return clickAt(bar, subTrack.center());
    case Gesture::DragToEnd: return dragThumb(bar, QPoint(addArrow.left() + 2, addArrow.center().y()), firstLeft);
    case Gesture::DragToStart: return dragThumb(bar, QPoint(subArrow.right() - 2, subArrow.center().y()), firstLeft);
    }
}

TEST(ScrollBarMouse, clicksOnArrowsOrTrackStepByOneAndAReleasedThumbSetsTheValue)
{
    struct Step {
        Gesture gesture;
        int value;
        int maximum;
    };
    const struct {
        const char* what;
        int player;
        int types;
        std::vector<Step> steps;
    } cases[] = {
        {"player 2 owns all 19 card types",
         2,
         19,
         {{Gesture::TrackFarRight, 1, 9},  // one step, not a jump to the pointer
          {Gesture::TrackRight, 2, 9},
          {Gesture::ArrowRight, 3, 9},
          {Gesture::TrackLeft, 2, 9},
          {Gesture::ArrowLeft, 1, 9},
          {Gesture::DragToEnd, 9, 9},
          {Gesture::TrackLeft, 8, 9},
          {Gesture::DragToStart, 0, 9}}},
        {"the human owns 15 card types: the maximum grows with each step",
         HumanPlayer,
         15,
         {{Gesture::TrackRight, 1, 2},
          {Gesture::TrackFarRight, 2, 3},
          {Gesture::ArrowRight, 3, 4},
          {Gesture::DragToEnd, 4, 5},
          {Gesture::DragToEnd, 5, 5},
          {Gesture::TrackLeft, 4, 5},
          {Gesture::DragToStart, 0, 1}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        Window w;
        w.ownFirst(test.player, test.types);
        w.redraw();
        w.show();
        ScrollBarControl& bar = w.form.HSc[test.player];
        const auto& row = test.player == HumanPlayer ? w.form.LBCartPl : w.form.LBAi2;
        const FirstLeft firstLeft = [&] { return row[1].x(); };
        for (const Step& step : test.steps) {
            SCOPED_TRACE(nameOf(step.gesture));
            perform(bar, step.gesture, firstLeft);
            EXPECT_EQ(bar.value(), step.value);
            EXPECT_EQ(bar.maximum(), step.maximum);
            EXPECT_EQ(firstLeft(), 4 - 102 * step.value) << "the row follows the bar";
        }
    }
}

// Some platform styles let the middle button jump the thumb to the pointer; here a middle
// click on the track moves the bar by at most one step (the bar takes no middle clicks).
TEST_F(ScrollBarParts, aMiddleClickOnTheTrackNeverJumpsToThePointer)
{
    ownFirst(2, 19);
    redraw();
    show();
    ScrollBarControl& bar = form.HSc[2];
    const QRect addTrack = partOf(bar, QStyle::SC_ScrollBarAddPage);
    ASSERT_GE(addTrack.width(), 4) << "room to click the track";
    const QPoint farRight(addTrack.right() - 1, addTrack.center().y());
    QTest::mousePress(&bar, Qt::MiddleButton, {}, farRight);
    QTest::mouseRelease(&bar, Qt::MiddleButton, {}, farRight);
    EXPECT_LE(bar.value(), 1);
    EXPECT_EQ(form.LBAi2[1].x(), 4 - 102 * bar.value()) << "the row follows the bar";
}

TEST_F(ScrollBarParts, showArrowsAtBothEndsAndAThumbWhosePlaceIsTheValue)
{
    ownFirst(1, 14);  // maximum 4
    redraw();
    show();
    ScrollBarControl& bar = form.HSc[1];
    ASSERT_EQ(bar.geometry(), QRect(1172, 368, 53, 25));
    const QRect subArrow = partOf(bar, QStyle::SC_ScrollBarSubLine);
    const QRect addArrow = partOf(bar, QStyle::SC_ScrollBarAddLine);
    const QRect groove = partOf(bar, QStyle::SC_ScrollBarGroove);
    EXPECT_EQ(subArrow.left(), 0);
    EXPECT_EQ(addArrow.right(), 52);
    EXPECT_LT(subArrow.width(), 25) << "arrows leave most of the bar to the groove";
    EXPECT_GE(groove.width(), 25);

    std::vector<int> thumbLefts;
    for (int value = 0; value <= bar.maximum(); ++value) {
        bar.setValue(value);
        const QRect thumb = partOf(bar, QStyle::SC_ScrollBarSlider);
        ASSERT_LE(thumb.width(), groove.width() / 2) << "a track beside the thumb at value " << value;
        thumbLefts.push_back(thumb.left());
        if (value == 0) {
            EXPECT_EQ(thumb.left(), groove.left());
        }
        if (value == bar.maximum()) {
            EXPECT_EQ(thumb.right(), groove.right());
        }
    }
    for (std::size_t i = 1; i < thumbLefts.size(); ++i)
        EXPECT_GT(thumbLefts[i], thumbLefts[i - 1]) << "the thumb moves right with each step";

    // The screen agrees: where the thumb stood at 0 the track shows once it has moved.
    bar.setValue(0);
    const QRect startThumb = partOf(bar, QStyle::SC_ScrollBarSlider);
    const QImage atStart = bar.grab().toImage();
    bar.setValue(bar.maximum());
    const QImage atEnd = bar.grab().toImage();
    int changed = 0;
    for (int x = startThumb.left() + 1; x < startThumb.right(); ++x)
        changed += atStart.pixelColor(x, startThumb.center().y()) != atEnd.pixelColor(x, startThumb.center().y());
    EXPECT_GT(changed, 0);
}

}  // namespace
}  // namespace dorvane
