// Draws the four built-in pictures (board, card strip, dice strip, stack marker) from the catalogue.
#include "catalogue.h"
#include "income.h"
#include "layout.h"
#include "pictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QMargins>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QString>
#include <QStringList>
#include <QtMath>

#include <cmath>
#include <cstdio>
#include <exception>
#include <random>
#include <vector>

namespace {

using dorvane::Catalogue;
namespace layout = dorvane::layout;

// Both converters are constexpr, so the layout's own rectangles and sizes can serve in the
// constants below and the drawing follows a change in the layout.
constexpr QRect qRect(const layout::Rect& rect) { return QRect(rect.left, rect.top, rect.width, rect.height); }
constexpr QSize qSize(const layout::Size& size) { return QSize(size.width, size.height); }

// Picture sizes the window's layout rests on.
constexpr int CardWidth = layout::CardCell.width;
constexpr int CardHeight = layout::CardCell.height;
constexpr int RowStripHeight = layout::ComputerRowHeight;  // all a computer row shows
constexpr QSize DieSize = qSize(layout::DieCell);
constexpr int DieFaces = layout::DiceStripColumns;
constexpr QRect EmblemBox(2, RowStripHeight, 96, 50);   // the drawing, below the row strip
// Ends at y = 134, where the box for the income begins, so a longer description has to shrink its
// font rather than grow downwards.
constexpr QRect DescriptionBox(3, 100, 94, 34);  // below the drawing, above price and income
constexpr QSize BoardSize = qSize(layout::BackgroundSize);
constexpr QSize MarkerSize = qSize(layout::MarkerSize);

// Where the window puts things on the board, so the drawing can frame them.
constexpr layout::Rect MarketModel = layout::placeOf(layout::Name::LBCartBank);
constexpr int MarketLeft = MarketModel.left;
constexpr int MarketColumnStep = MarketModel.width;
constexpr int MarketColumns = layout::MarketColumns;
// The second row starts one card height and one gap below the first. The slots, the goal bracket
// and the star all take their height from here.
constexpr int MarketRowTops[] = {MarketModel.top, MarketModel.top + CardHeight + layout::MarketRowGap};
// Row 2 leaves the column after the card before the empty place free; the goal cards follow.
constexpr int EmptyMarketColumn = layout::CardBeforeEmptyPlace - MarketColumns + 1;
// Row 1 uses up MarketColumns cards, so a card number less MarketColumns is its column in row 2.
// One column further is the empty place, and one beyond that the first goal card. Columns count
// from 1.
constexpr int FirstGoalColumn = EmptyMarketColumn + 1;
// The two panels meet at x = 1026 without overlapping, and both end at y = 354, where RowsTop
// begins. A change to one of these numbers has to be carried over to the others.
constexpr QRect MarketPanel(0, 0, 1026, 354);
constexpr QRect SidePanel(1026, 0, 162, 354);
constexpr int RowsTop = 354;
constexpr QRect HumanLane(0, 562, 1126, 167);
// The row numbers of players 2 and 4 stand on no green band: a plaque frames each. A digit
// stands at its label's left, so the plaque reaches further out on that side.
constexpr QMargins PlaqueMargins(10, 6, 5, 5);
// Label indices count from 0, so 1 and 3 are the rows of players 2 and 4. Adding the margins grows
// the rectangle outwards: 10 to the left, 6 up, 5 to the right and 5 down.
constexpr QRect RowNumberPlaques[] = {qRect(layout::placeOf(layout::Name::Label1, 1)) + PlaqueMargins,
                                      qRect(layout::placeOf(layout::Name::Label1, 3)) + PlaqueMargins};

const QColor Ink(40, 30, 22);
const QColor Parchment(249, 243, 228);
const QColor Gold(214, 172, 58);
const QColor GoldDark(150, 110, 30);

// Sizes are in pixels, not points, so that the text does not change with the resolution of the
// screen the tool runs on.
QFont fontOfPixels(int pixels, bool bold, int stretch = QFont::Unstretched)
{
    QFont font(QString::fromLatin1(layout::FontFamily));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setStretch(stretch);
    return font;
}

// Measuring and drawing share these flags; with different ones the text could wrap in other places
// than where it was measured.
constexpr int WrappedCentred = Qt::AlignCenter | Qt::TextWordWrap;

// The largest pixel size from `largest` down to `smallest` at which every one of `texts`
// fits in `box` in the font `base`, wrapped at word breaks.
int fittingSize(const QStringList& texts, const QRect& box, int largest, int smallest, QFont base)
{
    // The smallest size is not tested but returned as the last resort, so at that size a text may
    // still stick out. From 13 down to 8, sizes 13 to 9 are measured and 8 is taken if none of
    // them fits.
    for (int size = largest; size > smallest; --size) {
        base.setPixelSize(size);
        const QFontMetrics metrics(base);
        bool fits = true;
        for (const QString& text : texts) {
            // Wrapping breaks only between words, so a single long word can be wider than the box.
            // That is why the width is checked as well as the height.
            const QRect needed = metrics.boundingRect(box, WrappedCentred, text);
            fits = fits && needed.width() <= box.width() && needed.height() <= box.height();
        }
        if (fits)
            return size;
    }
    return smallest;
}

// Draws `text` wrapped and centred in `box`, in as few lines as at the full width but with
// the lines as even as they go, so that no word is left alone on the last line.
void drawBalancedText(QPainter& painter, const QRect& box, const QString& text)
{
    // Measures with the font set on the painter, so the caller has to set the font first.
    const QFontMetrics metrics(painter.font());
    const int height = metrics.boundingRect(box, WrappedCentred, text).height();
    int width = box.width();
    // Takes one pixel off the width at a time, as long as the text needs no more height than at
    // full width and no word sticks out. The last width that passes is the narrowest, which pushes
    // words from the long lines down to the short last one.
    while (width > 1) {
        const QRect narrower(0, 0, width - 1, box.height());
        const QRect needed = metrics.boundingRect(narrower, WrappedCentred, text);
        if (needed.height() > height || needed.width() > narrower.width())
            break;
        --width;
    }
    // Half of the width saved goes to each side: with a box of 94 and a final width of 80, the
    // text starts 7 pixels further right and stays centred.
    painter.drawText(QRect(box.left() + (box.width() - width) / 2, box.top(), width, box.height()),
                     WrappedCentred, text);
}

QString qText(const std::string& utf8) { return QString::fromStdString(utf8); }

bool isGoalCard(int card) { return card >= dorvane::FirstGoalCard && card <= dorvane::LastGoalCard; }

// The dice totals that activate `card`, rising.
std::vector<int> activatingTotals(int card)
{
    // Turns the income table round: it lists cards by dice total, while a card face needs the
    // totals of one card. A card that no total activates gives an empty list, which drawCardFace
    // takes as the sign to draw stars instead.
    std::vector<int> totals;
    // Starts at 1, which only a single die can give, and goes up to the highest sum of two dice,
    // so one pass covers both kinds of roll.
    for (int total = 1; total <= dorvane::HighestTwoDiceTotal; ++total) {
        for (int activated : dorvane::activationRow(total)) {
            if (activated == card)
                totals.push_back(total);
        }
    }
    return totals;
}

// One colour per kind code, so that a glance tells who pays whom.
QColor kindColour(const std::string& kind)
{
    // Compares the text exactly, so "3" is purple but " 3" falls through to the grey at the end,
    // as does an unknown code. It never fails.
    if (kind == "9")
        return QColor(58, 122, 62);    // every owner earns: green
    if (kind == "1")
        return QColor(46, 92, 156);    // the roller earns: blue
    if (kind == "2")
        return QColor(166, 56, 46);    // the owners take from the roller: red
    if (kind == "3")
        return QColor(108, 62, 136);   // the roller takes from others: purple
    return QColor(96, 100, 108);
}

// ---- card drawings: each within x -42..42 and y -30..24 around the origin ----

void setShape(QPainter& painter, const QColor& fill, const QColor& outline = Ink, qreal width = 1.2)
{
    // Replaces both the brush and the pen, so what was set before does not leak into the next
    // shape. Shapes drawn after one call keep its colours until the next call, which many drawings
    // use for several parts.
    painter.setBrush(fill);
    painter.setPen(QPen(outline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void drawGarden(QPainter& p)
{
    setShape(p, QColor(120, 82, 50));
    p.drawRoundedRect(QRectF(-38, 8, 76, 12), 5, 5);
    for (int x : {-24, 0, 24}) {
        setShape(p, QColor(96, 168, 72), QColor(40, 90, 36));
        p.drawEllipse(QPointF(x, 2), 11, 9);
        setShape(p, QColor(150, 204, 110), QColor(40, 90, 36), 0.8);
        p.drawEllipse(QPointF(x, 1), 6, 5);
    }
    setShape(p, QColor(232, 120, 40), QColor(140, 60, 20));
    p.drawPolygon(QPolygonF({QPointF(-12, -22), QPointF(-6, -22), QPointF(-9, -8)}));
    setShape(p, QColor(96, 168, 72), QColor(40, 90, 36), 0.8);
    p.drawEllipse(QRectF(-12, -26, 3, 5));
    p.drawEllipse(QRectF(-9, -26, 3, 5));
}

// Everything is placed relative to `at`, the centre of the body. The wings come first so that the
// body covers their lower edge, and the dark stripes come last.
void drawBee(QPainter& p, QPointF at)
{
    setShape(p, QColor(250, 250, 255, 220), QColor(120, 120, 140), 0.8);
    p.drawEllipse(QRectF(at.x() - 5, at.y() - 7, 5, 6));
    p.drawEllipse(QRectF(at.x() + 0, at.y() - 7, 5, 6));
    setShape(p, QColor(246, 200, 40), Ink, 0.9);
    p.drawEllipse(at, 6, 3.8);
    p.setPen(QPen(Ink, 1.4));
    p.drawLine(QPointF(at.x() - 1.5, at.y() - 3.4), QPointF(at.x() - 1.5, at.y() + 3.4));
    p.drawLine(QPointF(at.x() + 2, at.y() - 3), QPointF(at.x() + 2, at.y() + 3));
}

void drawHive(QPainter& p)
{
    const QColor straw(222, 172, 70);
    setShape(p, QColor(120, 82, 50));
    p.drawRect(QRectF(-26, 18, 40, 4));
    setShape(p, straw, QColor(120, 80, 30));
    // The four rings go from the bottom upwards, each overlapping the one before, so their order
    // gives the stacked look. The entrance follows last or the rings would cover it.
    p.drawEllipse(QRectF(-26, 4, 40, 15));
    p.drawEllipse(QRectF(-24, -6, 36, 14));
    p.drawEllipse(QRectF(-20, -15, 28, 13));
    p.drawEllipse(QRectF(-14, -22, 16, 10));
    setShape(p, QColor(70, 44, 22), QColor(70, 44, 22));
    p.drawEllipse(QRectF(-10, 9, 8, 6));
    drawBee(p, QPointF(24, -12));
    drawBee(p, QPointF(30, 6));
}

void drawLoaf(QPainter& p)
{
    setShape(p, QColor(232, 210, 150), QColor(150, 120, 60), 0.8);
    p.drawEllipse(QRectF(-40, 10, 80, 12));
    QLinearGradient crust(0, -16, 0, 14);
    crust.setColorAt(0, QColor(214, 144, 64));
    crust.setColorAt(1, QColor(160, 92, 36));
    // setShape takes a plain colour only, so an empty one is passed for the sake of the outline
    // and the next line replaces the brush with the gradient. The same pattern returns in the mug.
    setShape(p, QColor(), QColor(110, 60, 24));
    p.setBrush(crust);
    p.drawRoundedRect(QRectF(-32, -14, 64, 28), 14, 14);
    p.setPen(QPen(QColor(246, 214, 150), 2.2, Qt::SolidLine, Qt::RoundCap));
    for (int x : {-16, -2, 12})
        p.drawLine(QPointF(x, 6), QPointF(x + 8, -8));
}

void drawMug(QPainter& p)
{
    setShape(p, QColor(), QColor(110, 70, 24), 3);
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. From -90
    // over 180 degrees gives the right half of the ellipse, the handle.
    p.drawArc(QRectF(6, -8, 18, 20), -90 * 16, 180 * 16);
    QLinearGradient beer(-16, 0, 12, 0);
    beer.setColorAt(0, QColor(240, 186, 50));
    beer.setColorAt(1, QColor(200, 130, 20));
    setShape(p, QColor(), QColor(110, 70, 24), 1.4);
    p.setBrush(beer);
    p.drawRoundedRect(QRectF(-18, -12, 30, 34), 3, 3);
    setShape(p, QColor(255, 252, 240), QColor(170, 160, 140), 0.8);
    // The foam's centres lie at y = -13, just above the mug's top edge at -12, so the bubbles hide
    // that edge. They have to be drawn after the mug.
    for (int x : {-14, -5, 4})
        p.drawEllipse(QPointF(x + 2, -13), 6.5, 5.5);
    p.setPen(QPen(QColor(255, 230, 150), 1.6));
    p.drawLine(QPointF(-12, -4), QPointF(-12, 16));
    p.drawLine(QPointF(-3, -4), QPointF(-3, 16));
}

void drawStall(QPainter& p)
{
    setShape(p, QColor(140, 96, 56), QColor(90, 56, 28));
    p.drawRect(QRectF(-30, 0, 60, 22));
    p.drawRect(QRectF(-30, -14, 3, 14));
    p.drawRect(QRectF(27, -14, 3, 14));
    const int stripes = 6;
    for (int i = 0; i < stripes; ++i) {
        // Six stripes of 12 cover the awning from -36 to 36. Each is 2 narrower on both sides at
        // the top, which gives it its slope.
        const qreal left = -36 + i * 12.0;
        setShape(p, i % 2 ? QColor(250, 246, 236) : QColor(196, 58, 48), QColor(120, 40, 30), 0.8);
        QPainterPath stripe;
        stripe.moveTo(left + 2, -24);
        stripe.lineTo(left + 10, -24);
        stripe.lineTo(left + 12, -12);
        // Starts at the right end of the stripe and sweeps clockwise through the bottom to the
        // left end, so the scallop hangs from y = -12 down to -6. A positive sweep would bulge
        // upwards into the stripe.
        stripe.arcTo(QRectF(left, -18, 12, 12), 0, -180);
        stripe.closeSubpath();
        p.drawPath(stripe);
    }
    setShape(p, QColor(230, 90, 50), QColor(120, 40, 20), 0.8);
    p.drawEllipse(QPointF(-16, -3), 5, 5);
    setShape(p, QColor(240, 200, 60), QColor(140, 100, 20), 0.8);
    p.drawEllipse(QPointF(-5, -3), 5, 5);
    setShape(p, QColor(120, 180, 70), QColor(50, 90, 30), 0.8);
    p.drawEllipse(QPointF(6, -3), 5, 5);
    setShape(p, QColor(180, 60, 120), QColor(90, 20, 60), 0.8);
    p.drawEllipse(QPointF(17, -3), 5, 5);
}

void drawLogEnd(QPainter& p, QPointF centre, qreal radius)
{
    setShape(p, QColor(222, 182, 122), QColor(110, 70, 30), 1.4);
    p.drawEllipse(centre, radius, radius);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(170, 120, 60), 0.8));
    // Rings shrink by a quarter of the radius from 0.7 of it, and stop before they become a dot.
    // For a radius of 9 they are 6.3, 4.05 and 1.8.
    for (qreal r = radius * 0.7; r > 1; r -= radius * 0.25)
        p.drawEllipse(centre, r, r);
}

void drawSawmill(QPainter& p)
{
    setShape(p, QColor(160, 110, 60), QColor(110, 70, 30), 1.2);
    p.drawRect(QRectF(-38, 2, 44, 18));
    drawLogEnd(p, QPointF(-38, 11), 9);
    p.drawRect(QRectF(-30, -14, 34, 16));
    drawLogEnd(p, QPointF(-30, -6), 8);
    QPolygonF blade;
    const int teeth = 16;
    // Two points for each tooth, 32 in all and 11.25 degrees apart, alternate between radius 19 at
    // the tip and 15.5 in the gap. The polygon closes itself from the last point to the first.
    for (int i = 0; i < teeth * 2; ++i) {
        const qreal angle = i * M_PI / teeth;
        const qreal r = i % 2 ? 15.5 : 19;
        blade << QPointF(20 + r * std::cos(angle), -2 + r * std::sin(angle));
    }
    setShape(p, QColor(200, 206, 214), QColor(80, 86, 96), 1);
    p.drawPolygon(blade);
    setShape(p, QColor(150, 156, 166), QColor(80, 86, 96), 1);
    p.drawEllipse(QPointF(20, -2), 4, 4);
}

void drawTower(QPainter& p)
{
    const QColor stone(176, 170, 158);
    setShape(p, stone, QColor(80, 74, 66));
    p.drawRect(QRectF(-12, -12, 24, 36));
    // Blocks of 6 with gaps of 2 start at -15, -7, 1 and 9, so the last one ends at 15, flush with
    // the ledge below.
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(-15 + i * 8, -18, 6, 6));
    p.drawRect(QRectF(-15, -12, 30, 4));
    setShape(p, QColor(50, 40, 34), QColor(50, 40, 34));
    p.drawRoundedRect(QRectF(-2.5, -4, 5, 10), 2.5, 2.5);
    p.setPen(QPen(QColor(120, 112, 100), 0.8));
    for (int y : {10, 16})
        p.drawLine(QPointF(-12, y), QPointF(12, y));
    p.setPen(QPen(Ink, 1.2));
    p.drawLine(QPointF(0, -18), QPointF(0, -30));
    setShape(p, QColor(200, 52, 44), QColor(120, 30, 24), 0.8);
    p.drawPolygon(QPolygonF({QPointF(0, -30), QPointF(14, -27), QPointF(0, -23)}));
    setShape(p, QColor(110, 150, 80), QColor(60, 96, 44), 0.8);
    p.drawEllipse(QRectF(-38, 14, 26, 10));
    p.drawEllipse(QRectF(14, 15, 24, 9));
}

void drawBarrier(QPainter& p)
{
    setShape(p, QColor(180, 140, 96), QColor(90, 60, 30));
    p.drawRect(QRectF(14, -14, 22, 34));
    setShape(p, QColor(150, 52, 40), QColor(90, 30, 20));
    p.drawPolygon(QPolygonF({QPointF(10, -14), QPointF(25, -25), QPointF(40, -14)}));
    setShape(p, QColor(240, 226, 160), QColor(90, 60, 30), 0.8);
    p.drawRect(QRectF(19, -8, 12, 8));
    setShape(p, QColor(110, 110, 116), Ink);
    p.drawRect(QRectF(-36, -4, 6, 26));
    const int stripes = 7;
    // Seven stripes of 6.5 run from -33 to 12.5 and stop just short of the booth at 14. The odd
    // number makes both ends red.
    for (int i = 0; i < stripes; ++i) {
        setShape(p, i % 2 ? QColor(250, 250, 246) : QColor(204, 50, 44), QColor(100, 30, 24), 0.8);
        p.drawRect(QRectF(-33 + i * 6.5, -4, 6.5, 6));
    }
    setShape(p, QColor(246, 200, 60), QColor(130, 90, 20), 1);
    p.drawEllipse(QPointF(-33, -1), 4, 4);
}

void drawMoneyBag(QPainter& p)
{
    QPainterPath bag;
    bag.moveTo(-7, -14);
    bag.cubicTo(-26, -2, -24, 22, 0, 22);
    bag.cubicTo(24, 22, 26, -2, 7, -14);
    bag.closeSubpath();
    setShape(p, QColor(190, 150, 92), QColor(100, 70, 36), 1.4);
    p.drawPath(bag);
    p.drawPolygon(QPolygonF({QPointF(-7, -14), QPointF(-12, -24), QPointF(0, -19),
                              QPointF(12, -24), QPointF(7, -14)}));
    p.setPen(QPen(QColor(140, 40, 30), 2.2));
    p.drawLine(QPointF(-8, -14), QPointF(8, -14));
    // Text is drawn in the pen's colour, so the pen has to change from the red of the cord before
    // the sign is written.
    p.setPen(QColor(100, 70, 36));
    p.setFont(fontOfPixels(17, true));
    p.drawText(QRectF(-12, -8, 24, 26), Qt::AlignCenter, QStringLiteral("$"));
    // The coins are 6 high but only 5 apart, and are drawn from the bottom up, so each covers the
    // upper edge of the one below and they read as a stack.
    for (int i = 0; i < 3; ++i) {
        setShape(p, Gold, GoldDark, 1);
        p.drawEllipse(QRectF(22, 14 - i * 5, 16, 6));
    }
    setShape(p, Gold, GoldDark, 1);
    p.drawEllipse(QRectF(-38, 14, 16, 6));
}

void drawBarrel(QPainter& p)
{
    QPainterPath body;
    body.moveTo(-12, -18);
    body.cubicTo(-20, -8, -20, 12, -12, 22);
    body.lineTo(12, 22);
    body.cubicTo(20, 12, 20, -8, 12, -18);
    body.closeSubpath();
    // The lightest tone sits at 0.45, a little left of the middle, with darker wood at both sides,
    // which makes the flat outline look round.
    QLinearGradient wood(-18, 0, 18, 0);
    wood.setColorAt(0, QColor(130, 80, 40));
    wood.setColorAt(0.45, QColor(184, 124, 66));
    wood.setColorAt(1, QColor(120, 72, 34));
    p.setPen(QPen(QColor(80, 48, 22), 1.2));
    p.setBrush(wood);
    p.drawPath(body);
    p.setPen(QPen(QColor(70, 70, 76), 2.4));
    p.drawLine(QPointF(-16.5, -8), QPointF(16.5, -8));
    p.drawLine(QPointF(-16.5, 12), QPointF(16.5, 12));
    QPainterPath drop;
    drop.moveTo(30, -22);
    drop.cubicTo(36, -12, 38, -6, 30, -4);
    drop.cubicTo(22, -6, 24, -12, 30, -22);
    setShape(p, QColor(240, 176, 30), QColor(160, 100, 10), 1);
    p.drawPath(drop);
    setShape(p, QColor(240, 176, 30), QColor(160, 100, 10), 1);
    p.drawEllipse(QRectF(22, 12, 16, 8));
    drawBee(p, QPointF(-30, -10));
}

void drawChair(QPainter& p)
{
    const QColor wood(170, 110, 58);
    const QColor edge(96, 58, 26);
    setShape(p, wood, edge);
    p.drawRect(QRectF(-14, -26, 4, 48));
    p.drawRect(QRectF(6, -2, 4, 24));
    p.drawRect(QRectF(-10, -24, 16, 4));
    p.drawRect(QRectF(-10, -16, 16, 4));
    setShape(p, wood.lighter(115), edge);
    p.drawRect(QRectF(-16, -4, 30, 5));
    setShape(p, QColor(150, 150, 158), QColor(70, 70, 76), 1);
    p.drawRect(QRectF(20, -18, 16, 7));
    setShape(p, QColor(170, 110, 58), edge, 1);
    p.drawRect(QRectF(26, -11, 4, 24));
}

void drawQuarry(QPainter& p)
{
    const QColor edge(70, 66, 62);
    setShape(p, QColor(150, 146, 140), edge);
    p.drawPolygon(QPolygonF({QPointF(-38, 22), QPointF(-32, 4), QPointF(-18, 0), QPointF(-10, 10),
                              QPointF(-8, 22)}));
    setShape(p, QColor(176, 170, 160), edge);
    p.drawPolygon(QPolygonF({QPointF(-14, 22), QPointF(-10, 6), QPointF(2, -2), QPointF(16, 4),
                              QPointF(20, 22)}));
    setShape(p, QColor(132, 128, 124), edge);
    p.drawPolygon(QPolygonF({QPointF(14, 22), QPointF(20, 10), QPointF(32, 8), QPointF(38, 22)}));
    p.setPen(QPen(QColor(120, 80, 40), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-6, -26), QPointF(18, -2));
    setShape(p, QColor(110, 114, 122), QColor(50, 52, 58), 1);
    QPainterPath head;
    head.moveTo(-20, -16);
    head.quadTo(-4, -30, 10, -30);
    head.quadTo(-2, -24, -8, -20);
    head.quadTo(-14, -18, -20, -16);
    p.drawPath(head);
}

void drawInn(QPainter& p)
{
    setShape(p, QColor(232, 214, 176), QColor(110, 84, 50));
    p.drawRect(QRectF(-26, -6, 40, 28));
    setShape(p, QColor(156, 64, 44), QColor(90, 34, 22));
    p.drawPolygon(QPolygonF({QPointF(-32, -6), QPointF(-6, -26), QPointF(20, -6)}));
    setShape(p, QColor(120, 76, 40), QColor(80, 48, 22));
    p.drawRect(QRectF(-10, 6, 10, 16));
    setShape(p, QColor(250, 220, 120), QColor(110, 84, 50), 1);
    p.drawRect(QRectF(-22, 0, 8, 8));
    p.drawRect(QRectF(3, 0, 8, 8));
    p.setPen(QPen(Ink, 1.4));
    p.drawLine(QPointF(14, 0), QPointF(30, 0));
    p.drawLine(QPointF(22, 0), QPointF(22, 4));
    setShape(p, QColor(200, 150, 60), QColor(110, 70, 24), 1);
    p.drawRoundedRect(QRectF(16, 4, 14, 11), 2, 2);
    setShape(p, QColor(90, 64, 40), QColor(90, 64, 40));
    p.drawRect(QRectF(-20, -24, 5, 10));
}

// All measures follow `size` and start from `at`, the centre of the body. The tail is on the
// right, so the fish looks left, and it reaches 1.5 times the size: size 8 at x = 24 ends at 36,
// within the limit of 42.
void drawFish(QPainter& p, QPointF at, qreal size, const QColor& colour)
{
    setShape(p, colour, colour.darker(170), 1);
    p.drawEllipse(at, size, size * 0.45);
    p.drawPolygon(QPolygonF({QPointF(at.x() + size * 0.8, at.y()),
                              QPointF(at.x() + size * 1.5, at.y() - size * 0.5),
                              QPointF(at.x() + size * 1.5, at.y() + size * 0.5)}));
    setShape(p, Ink, Ink);
    p.drawEllipse(QPointF(at.x() - size * 0.55, at.y() - size * 0.1), 1.1, 1.1);
}

void drawFishery(QPainter& p)
{
    QPainterPath hull;
    hull.moveTo(-36, -6);
    hull.lineTo(10, -6);
    hull.quadTo(4, 6, -8, 6);
    hull.lineTo(-28, 6);
    hull.closeSubpath();
    setShape(p, QColor(150, 94, 50), QColor(90, 54, 24));
    p.drawPath(hull);
    p.setPen(QPen(Ink, 1.2));
    p.drawLine(QPointF(-14, -6), QPointF(-14, -28));
    setShape(p, QColor(248, 242, 224), QColor(140, 130, 110), 0.8);
    p.drawPolygon(QPolygonF({QPointF(-13, -27), QPointF(2, -8), QPointF(-13, -8)}));
    p.setPen(QPen(QColor(60, 120, 176), 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The second wave lies 6 below the first. The first arc of each is 8 wide and the other four
    // 16, so a wave runs from -40 to 32.
    for (int row = 0; row < 2; ++row) {
        QPainterPath wave;
        const qreal y = 8 + row * 6;
        wave.moveTo(-40, y);
        for (int i = 0; i < 5; ++i)
            wave.quadTo(-36 + i * 16, y - 4, -32 + i * 16, y);
        p.drawPath(wave);
    }
    drawFish(p, QPointF(24, -14), 8, QColor(120, 160, 190));
    drawFish(p, QPointF(22, 18), 7, QColor(190, 140, 110));
}

void drawFairTent(QPainter& p)
{
    const int stripes = 6;
    for (int i = 0; i < stripes; ++i) {
        setShape(p, i % 2 ? QColor(250, 240, 210) : QColor(64, 120, 180), QColor(40, 60, 100), 0.8);
        // Each wedge runs from the common tip to its own 8 units of the ground, so the six
        // together span -24 to 24.
        p.drawPolygon(QPolygonF({QPointF(0, -20), QPointF(-24 + i * 8, 20), QPointF(-16 + i * 8, 20)}));
    }
    setShape(p, QColor(60, 40, 30), QColor(60, 40, 30));
    p.drawPolygon(QPolygonF({QPointF(-4, 20), QPointF(0, 6), QPointF(4, 20)}));
    p.setPen(QPen(Ink, 1));
    p.drawLine(QPointF(0, -20), QPointF(0, -28));
    setShape(p, QColor(210, 60, 50), QColor(120, 30, 24), 0.6);
    p.drawPolygon(QPolygonF({QPointF(0, -28), QPointF(9, -25.5), QPointF(0, -23)}));
    p.setPen(QPen(Ink, 0.8));
    p.setBrush(Qt::NoBrush);
    QPainterPath string;
    string.moveTo(-40, -18);
    string.quadTo(-20, -6, 0, -22);
    string.quadTo(20, -6, 40, -18);
    p.drawPath(string);
    const QColor flags[] = {QColor(220, 70, 60), QColor(240, 190, 50), QColor(80, 160, 80)};
    // Fixed points close to the string, not computed from it: at x = -32 the curve passes at about
    // y = -14.3. If the string is changed, these have to be moved with it.
    const QPointF flagTops[] = {QPointF(-32, -14), QPointF(-20, -11.5), QPointF(20, -11.5),
                                QPointF(32, -14)};
    int colour = 0;
    for (const QPointF& top : flagTops) {
        // Three colours serve four flags, so the last one is red again like the first.
        setShape(p, flags[colour++ % 3], Ink, 0.6);
        p.drawPolygon(QPolygonF({top + QPointF(-3, 0), top + QPointF(3, 0), top + QPointF(0, 7)}));
    }
}

void drawAnchor(QPainter& p)
{
    const QColor iron(60, 70, 88);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(iron, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawEllipse(QPointF(0, -21), 4, 4);
    p.drawLine(QPointF(0, -17), QPointF(0, 18));
    p.drawLine(QPointF(-10, -10), QPointF(10, -10));
    // From nine o'clock anticlockwise over 180 degrees: the lower half of the ellipse, which forms
    // the arms. The two polygons below add the points at its ends.
    p.drawArc(QRectF(-18, -2, 36, 22), 180 * 16, 180 * 16);
    setShape(p, iron, iron);
    p.drawPolygon(QPolygonF({QPointF(-22, 7), QPointF(-14, 8), QPointF(-19, 1)}));
    p.drawPolygon(QPolygonF({QPointF(22, 7), QPointF(14, 8), QPointF(19, 1)}));
    p.setPen(QPen(QColor(70, 130, 180), 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath wave;
    wave.moveTo(-40, 22);
    for (int i = 0; i < 5; ++i)
        wave.quadTo(-36 + i * 16, 18, -32 + i * 16, 22);
    p.drawPath(wave);
}

void drawTownHall(QPainter& p)
{
    const QColor wall(236, 226, 204);
    const QColor edge(110, 90, 60);
    setShape(p, wall, edge);
    p.drawRect(QRectF(-36, -2, 72, 24));
    setShape(p, QColor(120, 130, 150), QColor(60, 66, 80));
    p.drawPolygon(QPolygonF({QPointF(-40, -2), QPointF(-12, -12), QPointF(12, -12), QPointF(40, -2)}));
    setShape(p, wall, edge);
    p.drawRect(QRectF(-9, -22, 18, 20));
    setShape(p, QColor(120, 130, 150), QColor(60, 66, 80));
    p.drawPolygon(QPolygonF({QPointF(-11, -22), QPointF(0, -31), QPointF(11, -22)}));
    setShape(p, QColor(255, 252, 240), edge, 1);
    p.drawEllipse(QPointF(0, -13), 6, 6);
    // The longer hand points up and the shorter one to the right, so the clock shows three.
    p.setPen(QPen(Ink, 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, -13), QPointF(0, -17));
    p.drawLine(QPointF(0, -13), QPointF(3, -13));
    setShape(p, QColor(200, 190, 168), edge, 0.8);
    for (int x : {-30, -20, 14, 24})
        p.drawRect(QRectF(x, 2, 5, 18));
    setShape(p, QColor(120, 76, 40), QColor(80, 48, 22), 1);
    p.drawRoundedRect(QRectF(-5, 8, 10, 14), 4, 4);
}

void drawLighthouse(QPainter& p)
{
    p.setPen(Qt::NoPen);
    // The beams are half transparent and drawn first, so that the tower and lantern cover the
    // point where they meet.
    p.setBrush(QColor(255, 232, 120, 150));
    p.drawPolygon(QPolygonF({QPointF(0, -20), QPointF(-42, -30), QPointF(-42, -12)}));
    p.drawPolygon(QPolygonF({QPointF(0, -20), QPointF(42, -30), QPointF(42, -12)}));
    setShape(p, QColor(140, 132, 120), QColor(80, 74, 66));
    p.drawPolygon(QPolygonF({QPointF(-20, 24), QPointF(-16, 16), QPointF(16, 16), QPointF(20, 24)}));
    // Five edges bound four bands, and each pass reads its own edge and the next, so the list must
    // stay one longer than the loop count.
    const qreal bands[] = {16, 8, 0, -8, -14};
    for (int i = 0; i < 4; ++i) {
        const qreal bottom = bands[i];
        const qreal top = bands[i + 1];
        // The tower narrows by 0.2 on each side for each unit of height, from 10 at y = 16 to 4 at
        // y = -14. Both ends of a band use the same formula, so neighbours meet: the second band
        // goes from 8.4 to 6.8, where the third starts.
        const qreal halfBottom = 10 - (16 - bottom) * 0.2;
        const qreal halfTop = 10 - (16 - top) * 0.2;
        setShape(p, i % 2 ? QColor(250, 248, 240) : QColor(200, 50, 44), QColor(110, 30, 24), 0.8);
        p.drawPolygon(QPolygonF({QPointF(-halfBottom, bottom), QPointF(-halfTop, top),
                                  QPointF(halfTop, top), QPointF(halfBottom, bottom)}));
    }
    setShape(p, QColor(60, 60, 70), Ink, 0.8);
    p.drawRect(QRectF(-8, -16, 16, 2.5));
    setShape(p, QColor(255, 220, 80), QColor(150, 110, 20), 1);
    p.drawRect(QRectF(-5, -24, 10, 8));
    setShape(p, QColor(60, 60, 70), Ink, 0.8);
    p.drawPolygon(QPolygonF({QPointF(-7, -24), QPointF(0, -30), QPointF(7, -24)}));
}

void drawPalace(QPainter& p)
{
    const QColor wall(244, 234, 210);
    const QColor edge(130, 100, 50);
    setShape(p, wall, edge);
    p.drawRect(QRectF(-26, -4, 52, 26));
    p.drawRect(QRectF(-38, -10, 12, 32));
    p.drawRect(QRectF(26, -10, 12, 32));
    // The gradient is fixed to the drawing's coordinates, not to a shape, so the big dome and both
    // onions are shaded alike at the same height.
    QLinearGradient gilt(0, -30, 0, -4);
    gilt.setColorAt(0, QColor(250, 214, 90));
    gilt.setColorAt(1, QColor(190, 140, 40));
    p.setBrush(gilt);
    p.setPen(QPen(GoldDark, 1));
    // The upper half of an ellipse whose centre lies at y = -4, so the flat side of the dome rests
    // exactly on the roof line of the main building.
    p.drawChord(QRectF(-14, -24, 28, 40), 0, 180 * 16);
    for (qreal x : {-32.0, 32.0}) {
        // Each onion stands on the tower beneath it: the towers are 12 wide and centred on -32 and
        // 32, so the base reaches from x - 6 to x + 6 at their top edge, y = -10.
        QPainterPath onion;
        onion.moveTo(x - 6, -10);
        onion.cubicTo(x - 9, -16, x - 2, -18, x, -24);
        onion.cubicTo(x + 2, -18, x + 9, -16, x + 6, -10);
        onion.closeSubpath();
        p.drawPath(onion);
    }
    p.setPen(QPen(GoldDark, 1.2));
    p.drawLine(QPointF(0, -24), QPointF(0, -31));
    setShape(p, QColor(120, 76, 40), QColor(80, 48, 22), 1);
    p.drawRoundedRect(QRectF(-6, 8, 12, 14), 5, 5);
    setShape(p, QColor(140, 180, 220), edge, 0.8);
    for (qreal x : {-20.0, 12.0, -34.0, 30.0})
        p.drawRoundedRect(QRectF(x, 2, 6, 9), 3, 3);
}

// The drawing of card `card`, centred on the origin.
void drawEmblem(QPainter& painter, int card)
{
    using Drawing = void (*)(QPainter&);
    // The order is that of the card numbers, card 1 first, and must match the catalogue. If
    // CardCount grows without a new entry here, the last pointers are null and calling one would
    // crash; an entry too many does not compile.
    static const Drawing drawings[dorvane::CardCount] = {
        drawGarden, drawHive, drawLoaf, drawMug, drawStall, drawSawmill, drawTower, drawBarrier,
        drawMoneyBag, drawBarrel, drawChair, drawQuarry, drawInn, drawFishery, drawFairTent,
        drawAnchor, drawTownHall, drawLighthouse, drawPalace,
    };
    // The drawings leave their own pen, brush and font behind, so the state is kept around them
    // and the caller gets its settings back.
    painter.save();
    drawings[card - 1](painter);
    painter.restore();
}

// ---- card faces ----

void drawCoin(QPainter& painter, QPointF centre, qreal radius)
{
    // The highlight sits up and to the left of the centre. From there the far edge is about 1.57
    // radii away, so a gradient of 1.6 radii reaches full gold only at the lower right rim.
    QRadialGradient shine(centre - QPointF(radius * 0.4, radius * 0.4), radius * 1.6);
    shine.setColorAt(0, QColor(255, 236, 150));
    shine.setColorAt(1, Gold);
    painter.setBrush(shine);
    painter.setPen(QPen(GoldDark, 1));
    painter.drawEllipse(centre, radius, radius);
}

void drawTotals(QPainter& painter, const std::vector<int>& totals, const QRect& band)
{
    const int badgeWidth = 20;
    const int gap = 4;
    const int count = static_cast<int>(totals.size());
    // Centres the row of badges: three totals take 3 x 20 + 2 x 4 = 68, so the first starts 34
    // left of the middle. The + 1 makes up for QRect::center() rounding down: for a band from 2 to
    // 97 it gives 49, while the middle is at 50.
    int left = band.center().x() + 1 - (count * badgeWidth + (count - 1) * gap) / 2;
    painter.setFont(fontOfPixels(12, true));
    for (int total : totals) {
        const QRectF badge(left, band.top(), badgeWidth, band.height());
        painter.setBrush(QColor(255, 252, 244));
        painter.setPen(QPen(QColor(40, 30, 22, 140), 1));
        // The half pixel puts a line of width 1 onto whole pixels instead of blurring it over two.
        // The same inset returns in the other frames.
        painter.drawRoundedRect(badge.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        painter.setPen(Ink);
        painter.drawText(badge, Qt::AlignCenter, QString::number(total));
        left += badgeWidth + gap;
    }
}

void drawGoalStars(QPainter& painter, const QRect& band)
{
    painter.setFont(fontOfPixels(12, true));
    painter.setPen(QColor(255, 226, 120));
    painter.drawText(band, Qt::AlignCenter, QStringLiteral("★ ★ ★"));
}

void drawCardFace(QPainter& painter, int card, const dorvane::CardInfo& info, const QFont& descriptionFont)
{
    const bool goal = isGoalCard(card);
    const QColor header = goal ? QColor(112, 76, 28) : kindColour(info.Kind);
    const QRect face(0, 0, CardWidth, CardHeight);

    // Fills the whole face with the border's colour; the smaller inner box painted over it
    // afterwards leaves a frame of 2 pixels, or 4 on a goal card.
    painter.fillRect(face, goal ? Gold : header.darker(140));
    if (goal) {
        painter.setPen(QPen(GoldDark, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(0.5, 0.5, CardWidth - 1, CardHeight - 1));
        // The second line covers the pixel from 3 to 4 and so lies just outside the inner box,
        // which starts at 4. A narrower border would paint over it.
        painter.drawRect(QRectF(3.5, 3.5, CardWidth - 7, CardHeight - 7));
    }
    const int border = goal ? 4 : 2;
    const QRect inner = face.adjusted(border, border, -border, -border);
    painter.fillRect(inner, goal ? QColor(252, 246, 226) : Parchment);

    // Name and totals stay in the strip that the computer rows show.
    const QRect headerBox(inner.left(), inner.top(), inner.width(), RowStripHeight - inner.top() - 1);
    painter.fillRect(headerBox, header);
    painter.setPen(Qt::white);
    const QRect nameBox(headerBox.left() + 2, headerBox.top() + 1, headerBox.width() - 4, 27);
    const QString name = qText(info.Name);
    QFont nameFont = fontOfPixels(13, true);
    // Each name gets its own size, so one long name does not shrink the others. The descriptions
    // differ in this: they share a size that the caller has worked out.
    nameFont.setPixelSize(fittingSize({name}, nameBox, 13, 8, nameFont));
    painter.setFont(nameFont);
    painter.drawText(nameBox, WrappedCentred, name);
    // The name box ends 28 below the header's top, so the totals at 29 leave a pixel between.
    // Header, name and totals all have to stay above RowStripHeight, or a computer row would cut
    // them off.
    const QRect totalsBand(headerBox.left(), headerBox.top() + 29, headerBox.width(), 15);
    const std::vector<int> totals = activatingTotals(card);
    if (totals.empty())
        drawGoalStars(painter, totalsBand);
    else
        drawTotals(painter, totals, totalsBand);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The clip is set before the origin moves, since it is given in the card's coordinates.
    // Intersecting keeps the card's own clip from drawCardStrip; replacing it could let a drawing
    // reach beyond the card.
    painter.setClipRect(EmblemBox, Qt::IntersectClip);
    // At a scale of 0.9 a drawing from -30 to 24 becomes -27 to 21.6. With the origin 27 below the
    // top of the box it fills 0 to 48.6 of the 50 pixels available.
    painter.translate(EmblemBox.center().x() + 0.5, EmblemBox.top() + 27);
    painter.scale(0.9, 0.9);
    drawEmblem(painter, card);
    painter.restore();

    painter.setPen(QColor(70, 56, 44));
    painter.setFont(descriptionFont);
    drawBalancedText(painter, DescriptionBox, qText(info.Text2));

    // The restore above also took back the smoothing set for the drawing, so it is turned on again
    // for the coin and off at the end, which leaves the painter as it came.
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal coinRadius = 8.5;
    const QPointF coin(inner.left() + 10, 142);
    drawCoin(painter, coin, coinRadius);
    painter.setPen(Ink);
    // A price of two digits gets a smaller font so that it stays within the coin.
    painter.setFont(fontOfPixels(info.Price >= 10 ? 10 : 12, true));
    painter.drawText(QRectF(coin.x() - coinRadius, coin.y() - coinRadius, 2 * coinRadius, 2 * coinRadius),
                     Qt::AlignCenter, QString::number(info.Price));
    if (!goal) {
        painter.setPen(header.darker(120));
        painter.setFont(fontOfPixels(13, true));
        painter.drawText(QRect(inner.right() - 50, 134, 48, 16), Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("+") + qText(info.Income) + QStringLiteral("$"));
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
}

QImage drawCardStrip(const Catalogue& cards)
{
    QImage strip(CardWidth * layout::CardStripColumns, CardHeight, QImage::Format_RGB32);
    // One size for every description, the largest at which the longest still fits.
    QStringList descriptions;
    // Cards count from 1 here as in the rest of the program; only the place in the strip counts
    // from 0.
    for (int card = 1; card <= dorvane::CardCount; ++card)
        descriptions << qText(cards[card].Text2);
    QFont descriptionFont = fontOfPixels(10, false, QFont::SemiCondensed);
    descriptionFont.setPixelSize(fittingSize(descriptions, DescriptionBox, 10, 7, descriptionFont));
    QPainter painter(&strip);
    for (int card = 1; card <= dorvane::CardCount; ++card) {
        painter.save();
        // Moves the origin to the card's own column, so drawCardFace can work as if each card
        // started at 0: card 3 begins at twice the card width. The clip comes after the move
        // because it is given in the moved coordinates, and it keeps a face from running into its
        // neighbour.
        painter.translate((card - 1) * CardWidth, 0);
        painter.setClipRect(0, 0, CardWidth, CardHeight);
        drawCardFace(painter, card, cards[card], descriptionFont);
        painter.restore();
    }
    return strip;
}

// ---- dice ----

QImage drawDiceStrip()
{
    QImage strip(DieSize.width() * DieFaces, DieSize.height(), QImage::Format_RGB32);
    strip.fill(Qt::white);
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing);
    // Pip places on a 3 x 3 grid, by face value.
    static const std::vector<QPoint> pips[DieFaces] = {
        {{1, 1}},
        {{0, 0}, {2, 2}},
        {{0, 0}, {1, 1}, {2, 2}},
        {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
        {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
        {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}},
    };
    for (int value = 1; value <= DieFaces; ++value) {
        // The body stays 2.5 away from the cell's edges on all sides, which leaves room for the
        // outline and keeps neighbouring faces apart.
        const QRectF body((value - 1) * DieSize.width() + 2.5, 2.5, DieSize.width() - 5, DieSize.height() - 5);
        QLinearGradient ivory(body.topLeft(), body.bottomRight());
        ivory.setColorAt(0, QColor(255, 253, 246));
        ivory.setColorAt(1, QColor(226, 218, 200));
        painter.setBrush(ivory);
        painter.setPen(QPen(QColor(90, 80, 70), 1.4));
        painter.drawRoundedRect(body, 8, 8);
        painter.setPen(Qt::NoPen);
        // The single pip is red and larger; the other faces share one dark colour and a smaller
        // radius.
        painter.setBrush(value == 1 ? QColor(176, 36, 32) : QColor(34, 28, 24));
        const qreal radius = value == 1 ? 5.5 : 4.2;
        for (const QPoint& pip : pips[value - 1]) {
            // Pips lie at 10.5, 22.5 and 34.5 from the body's corner, which is symmetric for a
            // body of 45 pixels. Another die size needs other numbers here.
            painter.drawEllipse(QPointF(body.left() + 10.5 + pip.x() * 12, body.top() + 10.5 + pip.y() * 12),
                                radius, radius);
        }
    }
    return strip;
}

// ---- stack marker: the top edge of the next copy beneath a face ----

QImage drawMarker()
{
    QImage marker(MarkerSize, QImage::Format_RGB32);
    // One colour for each pixel row, indexed by y, so the marker must not be higher than the four
    // entries.
    const QColor rows[] = {QColor(70, 52, 38), QColor(246, 238, 218), QColor(226, 214, 188),
                           QColor(150, 128, 100)};
    for (int y = 0; y < MarkerSize.height(); ++y) {
        for (int x = 0; x < MarkerSize.width(); ++x) {
            const bool edge = x == 0 || x == MarkerSize.width() - 1;
            // The top row is dark from end to end and the rows below it only in the first and last
            // column, which frames the copy at the top and sides and leaves it open below.
            marker.setPixelColor(x, y, edge && y > 0 ? rows[0] : rows[y]);
        }
    }
    return marker;
}

// ---- board ----

// Faint grain so the wood does not look flat; a fixed seed keeps the picture reproducible.
void addGrain(QImage& image, const QRect& area, int strength, unsigned seed)
{
    // The row values are drawn first, then the pixels from left to right and top to bottom. One
    // more draw, or another order, changes the whole grain for the same seed.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> noise(-strength, strength);
    // One value for each row lightens or darkens the whole row, which gives the horizontal
    // streaks; the draw for each pixel adds the fine noise.
    std::vector<int> streaks(static_cast<std::size_t>(area.height()));
    for (int& streak : streaks)
        streak = noise(random);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const int streak = streaks[static_cast<std::size_t>(y - area.top())] / 2;
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor base = image.pixelColor(x, y);
            // Each of the two parts is halved, so for a strength of 6 both lie between -3 and 3
            // and the sum between -6 and 6. The same step goes to red, green and blue, so
            // brightness changes rather than colour, and the bounds keep each within 0 to 255.
            const int delta = streak + noise(random) / 2;
            image.setPixelColor(x, y, QColor(qBound(0, base.red() + delta, 255),
                                             qBound(0, base.green() + delta, 255),
                                             qBound(0, base.blue() + delta, 255)));
        }
    }
}

void drawInset(QPainter& painter, const QRectF& box, const QColor& fill, qreal radius)
{
    // A dark line outside and a faint light one a pixel further in give the edge its depth. The
    // brush is cleared between them, or the second rectangle would paint the fill again.
    painter.setBrush(fill);
    painter.setPen(QPen(QColor(0, 0, 0, 70), 1));
    painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter.setPen(QPen(QColor(255, 255, 255, 26), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(box.adjusted(1.5, 1.5, -1.5, -1.5), radius, radius);
}

QImage drawBackground()
{
    const QColor wood(62, 46, 36);
    QImage board(BoardSize, QImage::Format_RGB32);
    board.fill(wood);
    {
        // The painter lives only in this block, so it has finished with the image before addGrain
        // changes the pixels directly.
        QPainter painter(&board);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(QRect(0, RowsTop, BoardSize.width(), BoardSize.height() - RowsTop),
                         QColor(48, 36, 28));
        // Each panel is drawn 2 pixels smaller on every side, so a strip of 4 pixels of wood shows
        // between the two.
        drawInset(painter, MarketPanel.adjusted(2, 2, -2, -2), QColor(78, 58, 44), 8);
        drawInset(painter, SidePanel.adjusted(2, 2, -2, -2), QColor(70, 52, 40), 8);
        drawInset(painter, HumanLane, QColor(58, 44, 34), 8);
        for (const QRect& plaque : RowNumberPlaques)
            drawInset(painter, plaque, QColor(36, 27, 21), 8);

        // Each market place a faint recess, so a sold-out card leaves its slot behind.
        for (int row = 0; row < 2; ++row) {
            for (int column = 1; column <= MarketColumns; ++column) {
                const QRectF slot(MarketLeft + (column - 1) * MarketColumnStep, MarketRowTops[row],
                                  CardWidth, CardHeight);
                painter.setBrush(QColor(0, 0, 0, 40));
                painter.setPen(Qt::NoPen);
                // The shadow lies 2 pixels down and to the right and is painted before the recess,
                // so only its edge remains visible.
                painter.drawRoundedRect(slot.translated(2, 2), 3, 3);
                // Comes after the shadow and before the recess: the empty place gets a soft shade
                // but no slot, because no card is ever laid there.
                if (row == 1 && column == EmptyMarketColumn)
                    continue;
                painter.setBrush(QColor(60, 44, 34));
                painter.setPen(QPen(QColor(0, 0, 0, 60), 1));
                painter.drawRect(slot.adjusted(0.5, 0.5, -0.5, -0.5));
            }
        }
        // The goal cards share one gilt bracket.
        const qreal goalLeft = MarketLeft + (FirstGoalColumn - 1) * MarketColumnStep - 3.5;
        const qreal goalRight = MarketLeft + MarketColumns * MarketColumnStep - 2 + 1.5;
        const qreal goalBottom = MarketRowTops[1] + CardHeight + 3.5;
        painter.setPen(QPen(QColor(190, 150, 60, 170), 1.5));
        painter.setBrush(Qt::NoBrush);
        QPainterPath bracket;
        // The path goes down the left side, along the bottom and up the right, and is not closed,
        // so the bracket stays open at the top. Both sides start 6 below the top of the row.
        bracket.moveTo(goalLeft, MarketRowTops[1] + 6);
        bracket.lineTo(goalLeft, goalBottom);
        bracket.lineTo(goalRight, goalBottom);
        bracket.lineTo(goalRight, MarketRowTops[1] + 6);
        painter.drawPath(bracket);
        // A quiet star in the free place beside the goals.
        const QPointF star(MarketLeft + (EmptyMarketColumn - 1) * MarketColumnStep + CardWidth / 2.0,
                           MarketRowTops[1] + CardHeight / 2.0);
        QPolygonF points;
        for (int i = 0; i < 10; ++i) {
            // Ten points, 36 degrees apart, alternate between radius 26 and 11. Since y grows
            // downwards, starting at -90 degrees puts the first tip at the top.
            const qreal angle = -M_PI / 2 + i * M_PI / 5;
            const qreal r = i % 2 ? 11 : 26;
            points << star + QPointF(r * std::cos(angle), r * std::sin(angle));
        }
        painter.setPen(QPen(QColor(190, 150, 60, 110), 1.5));
        painter.setBrush(QColor(190, 150, 60, 36));
        painter.drawPolygon(points);
        // A thin shade where the board meets the log strip.
        painter.fillRect(QRect(BoardSize.width() - 2, 0, 2, BoardSize.height()), QColor(30, 22, 16));
    }
    // Comes last, so that the grain lies over panels, slots and bracket as well as the bare wood.
    addGrain(board, QRect(QPoint(0, 0), BoardSize), 6, 1188u);
    return board;
}

// ---- output ----

// The board and the marker were first shipped as JPEG (quality 92); their stored pixels
// are that encoding's, so that the drawer reproduces them exactly.
QImage throughShippedJpeg(const QImage& image)
{
    QBuffer encoded;
    encoded.open(QIODevice::WriteOnly);
    // Both the quality and the conversion to RGB888 affect the stored pixels, so neither can
    // change without changing the pictures. If the encoding fails, there is nothing to decode and
    // the result is a null image, which save() turns into a failure.
    image.convertToFormat(QImage::Format_RGB888).save(&encoded, "JPG", 92);
    return QImage::fromData(encoded.data(), "JPG");
}

bool save(const QImage& image, const QDir& folder, const char* name)
{
    QFile file(folder.filePath(QString::fromLatin1(name)));
    const QByteArray stored = dorvane::storedPicture(image);
    // The null check stands before open() because opening for writing empties an existing file; a
    // failed drawing thus leaves the old picture in place. Comparing the count written also
    // catches a write that stopped short.
    return !image.isNull() && file.open(QIODevice::WriteOnly) && file.write(stored) == stored.size();
}

}  // namespace

int main(int argc, char* argv[])
{
    // Has to exist before any font is used. It also takes Qt's own options, such as -platform, out
    // of argc, so the count below sees only the tool's arguments.
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: draw_pictures CATALOGUE_FOLDER OUTPUT_FOLDER\n");
        // Wrong usage ends with 2, while a catalogue that cannot be read or a picture that cannot
        // be written ends with 1, so a build script can tell them apart.
        return 2;
    }
    Catalogue cards;
    try {
        cards = dorvane::loadCatalogue(argv[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "draw_pictures: %s\n", error.what());
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    // Stops at the first picture that fails; those written before it stay in the folder. Only the
    // board and the marker go through the JPEG step, while the card and dice strips are stored
    // just as drawn.
    const bool written = save(throughShippedJpeg(drawBackground()), out, layout::BackgroundFile)
                         && save(drawCardStrip(cards), out, layout::CardStripFile)
                         && save(drawDiceStrip(), out, layout::DiceStripFile)
                         && save(throughShippedJpeg(drawMarker()), out, layout::MarkerFile);
    if (!written) {
        std::fprintf(stderr, "draw_pictures: cannot write the pictures into %s\n", argv[2]);
        return 1;
    }
    return 0;
}
