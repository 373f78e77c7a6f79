// The window's texts: the chosen face is the one drawn, the design's texts fit where the
// design puts them, and a log taller than its label shows its newest lines.
#include "layout.h"
#include "window_fixture.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>

#include <vector>

namespace dorvane {
namespace {

using DesignTexts = testing::WindowTest;
using LogLabel = testing::WindowTest;

// pixelsOtherThan compares colours exactly, so this must equal the painted background to the last
// unit; a shade off by one would make a whole empty column count as drawn.
const QColor FormBack(255, 224, 192);

// Counts the pixels of `rect` in `image` that are not `back`.
int pixelsOtherThan(const QImage& image, const QRect& rect, const QColor& back)
{
    int count = 0;
    // Both ends are included because QRect's bottom() and right() name the last row and column
    // inside the rectangle; a rectangle of width 1 has left() equal to right() and still gets its
    // one column counted.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            count += image.pixelColor(x, y) != back;
    return count;
}

TEST_F(DesignTexts, areDrawnInTheChosenFaceNotAFallback)
{
    // Each font travels with its control's name so that a failure says which control fell back.
    // LBCash counts from 1 and Label1 from 0, hence the two different loops below.
    std::vector<std::pair<QString, QFont>> fonts{
        {"LBDebug", form.LBDebug->font()},
        {"CMDAI", form.CMDAI->font()},
        {"CMDRoll1", form.CMDRoll1->font()},
        {"CMDRoll2", form.CMDRoll2->font()},
    };
    for (int p = 1; p <= PlayerCount; ++p)
        fonts.emplace_back(QStringLiteral("LBCash(%1)").arg(p), form.LBCash[p].font());
    for (int i = 0; i < PlayerCount; ++i)
        fonts.emplace_back(QStringLiteral("Label1(%1)").arg(i), form.Label1[i].font());
    for (const auto& [control, font] : fonts) {
        SCOPED_TRACE(control.toStdString());
        // QFont only repeats the family that was asked for; QFontInfo tells which face the font
        // matching really settled on.
        const QFontInfo resolved(font);
        EXPECT_EQ(resolved.family().toStdString(), layout::FontFamily)
            << "the font package is missing when another face stands in";
        EXPECT_TRUE(resolved.bold());
    }
}

TEST_F(DesignTexts, widestThreeDigitCashFitsEveryCashLabel)
{
    for (int p = 1; p <= PlayerCount; ++p) {
        const LabelControl& label = form.LBCash[p];
        const QFontMetrics metrics(label.font());
        QString widest;
        int widestWidth = 0;
        // All 900 amounts are measured because digits may differ in width, so the widest text need
        // not be "$ 999".
        for (int cash = 100; cash <= 999; ++cash) {
            const QString text = QStringLiteral("$ %1").arg(cash);
            const int width = metrics.boundingRect(text).width();
            if (width > widestWidth) {
                widest = text;
                widestWidth = width;
            }
        }
        EXPECT_LT(widestWidth, label.width()) << "LBCash(" << p << "): " << widest.toStdString();
        EXPECT_LE(metrics.height(), label.height()) << "LBCash(" << p << ")";
    }

    // And on screen: "$ 999" leaves the label's outer columns empty.
    state().Cash.set(2, 999);
    // The cash was changed directly in the game state, so the labels show the old amount until
    // ShowAll copies it over.
    redraw();
    show();
    const QImage window = form.grab().toImage();
    const QRect label = form.LBCash[2].geometry();
    // This proves that text was drawn at all; on a blank label the two column checks below would
    // pass for nothing.
    EXPECT_GT(pixelsOtherThan(window, label, FormBack), 50);
    EXPECT_EQ(pixelsOtherThan(window, QRect(label.left(), label.top(), 1, label.height()), FormBack), 0);
    EXPECT_EQ(pixelsOtherThan(window, QRect(label.right(), label.top(), 1, label.height()), FormBack), 0);
}

TEST_F(DesignTexts, rowNumbersAndButtonCaptionsFitTheirControls)
{
    for (int i = 0; i < PlayerCount; ++i) {
        const LabelControl& label = form.Label1[i];
        const QFontMetrics metrics(label.font());
        // The rectangle is relative to the pen's starting point, so left() turns negative when a
        // glyph reaches back over it. right() is the last column used and must therefore stay
        // below the width.
        const QRect bounds = metrics.boundingRect(label.caption());
        SCOPED_TRACE(label.caption().toStdString());
        EXPECT_GE(bounds.left(), 0) << "drawn from the label's left edge";
        EXPECT_LT(bounds.right(), label.width());
        EXPECT_LE(metrics.height(), label.height());
    }

    // CMDAI is measured with a player's number in its caption, whatever it shows after loading.
    form.CMDAI->setCaption(QStringLiteral("Ход AI 4"));
    for (const CommandButton* button : {form.CMDRoll1, form.CMDRoll2, form.CMDAI}) {
        SCOPED_TRACE(button->text().toStdString());
        // The style's hint holds the caption with the button's frame and margins.
        EXPECT_LE(button->sizeHint().width(), button->width());
        EXPECT_LE(button->sizeHint().height(), button->height());
    }
}

TEST_F(LogLabel, showsTheNewestLinesCentredWhenTheRoundOutgrowsIt)
{
    form.replaceLog("Ход 7\r\n-------\r\n");
    // Blank entries push the header out of view without drawing anything, so the area above the
    // last three lines can be required to hold no foreign pixel at all.
    for (int i = 0; i < 60; ++i)
        form.DebugTXT("");
    form.DebugTXT("4: +Мебельная мастерская");  // two lines in the label
    form.DebugTXT("Выберите карту");
    show();
    // The header holds two line ends and each of the 62 DebugTXT calls adds one: 64 separators
    // give 65 pieces. The wrapped entry counts once, as wrapping does not touch the caption.
    EXPECT_EQ(logLines().size(), 65) << "the caption keeps the whole text";
    EXPECT_EQ(logLines().first(), QStringLiteral("Ход 7"));

    const LabelControl& log = *form.LBDebug;
    const QStringList shown = log.shownLines();
    const int pitch = QFontMetrics(log.font()).lineSpacing();
    EXPECT_EQ(shown.size(), log.height() / pitch) << "as many whole lines as fit";
    // The indexes below reach back to size() - 3, so a shorter list has to end the test here.
    ASSERT_GE(shown.size(), 3);
    EXPECT_EQ(shown.last(), QStringLiteral("Выберите карту"));
    EXPECT_EQ(shown[shown.size() - 3], QStringLiteral("4: +Мебельная")) << "wrapped between words";
    EXPECT_EQ(shown[shown.size() - 2], QStringLiteral("мастерская"));

    const QImage window = form.grab().toImage();
    const QColor back = form.palette().color(QPalette::Base);
    const QRect area = log.geometry();
    // area.bottom() + 1 is the first row below the label; three line pitches up from it starts the
    // topmost of the three written lines. The strip checked next ends on the row before.
    const int textTop = area.bottom() + 1 - 3 * pitch;
    EXPECT_EQ(pixelsOtherThan(window, QRect(area.left(), 0, area.width(), textTop), back), 0)
        << "the oldest lines, the header among them, are out of view";
    EXPECT_GT(pixelsOtherThan(window, QRect(area.left(), area.bottom() + 1 - pitch, area.width(), pitch), back), 30)
        << "the newest line stands at the bottom";

    // Each of the three lines is centred in the label.
    for (int line = 0; line < 3; ++line) {
        // The bounds start crossed over, so a line without any drawn pixel leaves left greater
        // than right and fails the assertion below instead of passing as centred.
        int left = area.right();
        int right = area.left();
        for (int y = textTop + line * pitch; y < textTop + (line + 1) * pitch; ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (window.pixelColor(x, y) != back) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        ASSERT_LT(left, right) << "line " << line;
        // The left and right margins may differ by 3 pixels, which takes up an odd remainder and
        // the uneven space glyphs keep at their sides.
        EXPECT_NEAR(left - area.left(), area.right() - right, 3) << "line " << line;
    }
}

TEST_F(LogLabel, showsAShortRoundFromTheTop)
{
    form.replaceLog("Ход 2\r\n-------\r\n");
    form.DebugTXT("1: +$1");
    const QStringList shown = form.LBDebug->shownLines();
    // The empty third line comes from the header's own closing CR LF followed by the line end that
    // sets off the next entry.
    EXPECT_EQ(shown, (QStringList{"Ход 2", "-------", "", "1: +$1"}));
}

}  // namespace
}  // namespace dorvane
