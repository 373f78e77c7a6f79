// The control layer's drawing, clicks, tooltips, pointers and skipped writes.
#include "controls.h"

#include <QCursor>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QTextLayout>
#include <QTextOption>
#include <QToolTip>

#include <algorithm>
#include <iterator>
#include <utility>

namespace dorvane {

namespace {

// The lines of `paragraph` (a text without line breaks) wrapped between words at `width`;
// an empty paragraph is one empty line. The blanks where a line breaks are dropped, so
// that they do not shift the line when it is centred.
QStringList wrappedLines(const QString& paragraph, const QFont& font, int width)
{
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        QString text = paragraph.mid(line.textStart(), line.textLength());
        if (line.textStart() + line.textLength() < paragraph.size()) {
            while (text.endsWith(QLatin1Char(' ')))
                text.chop(1);
        }
        lines.append(text);
    }
    layout.endLayout();
    if (lines.isEmpty())
        lines.append(QString());
    return lines;
}

// The lines of `text` (separated by LF, and wrapped when `wrap`) that show whole in `box`,
// `pitch` apart: all of them when they fit, otherwise the last ones. Only the lines kept
// are laid out, so a long text costs no more than a short one.
QStringList lastLinesThatFit(const QString& text, const QFont& font, const QSize& box, int pitch, bool wrap)
{
    const int fitting = std::max(1, box.height() / pitch);
    QStringList lines;  // from the last one back
    qsizetype end = text.size();  // of the paragraph looked at: its line break or the text's end
    while (lines.size() < fitting) {
        const qsizetype start = end == 0 ? 0 : text.lastIndexOf(QLatin1Char('\n'), end - 1) + 1;
        const QString paragraph = text.mid(start, end - start);
        const QStringList wrapped = wrap ? wrappedLines(paragraph, font, box.width()) : QStringList{paragraph};
        for (auto line = wrapped.rbegin(); line != wrapped.rend() && lines.size() < fitting; ++line)
            lines.append(*line);
        if (start == 0)
            break;
        end = start - 1;
    }
    std::reverse(lines.begin(), lines.end());
    return lines;
}

}  // namespace

void setShown(QWidget& widget, bool shown)
{
    if (widget.isHidden() == shown)
        widget.setVisible(shown);
}

void setPointer(QWidget& widget, Qt::CursorShape shape)
{
    const bool hasOwn = widget.testAttribute(Qt::WA_SetCursor);
    if (shape == Qt::ArrowCursor) {
        if (hasOwn)
            widget.unsetCursor();
    } else if (!hasOwn || widget.cursor().shape() != shape) {
        widget.setCursor(shape);
    }
}

void WindowlessControl::setGeometry(const QRect& rect)
{
    if (rect == geometry_)
        return;
    repaint();
    geometry_ = rect;
    repaint();
}

void WindowlessControl::setVisible(bool shown)
{
    if (hidden_ != shown)
        return;
    hidden_ = !shown;
    canvas_.changed(geometry_);
}

void WindowlessControl::setPointer(Qt::CursorShape shape)
{
    if (shape == pointer_)
        return;
    pointer_ = shape;
    canvas_.pointerChanged();
}

void WindowlessControl::repaint() const
{
    if (!hidden_)
        canvas_.changed(geometry_);
}

void ImageControl::setPicture(const QPixmap& picture)
{
    if (picture.cacheKey() == picture_.cacheKey())
        return;
    picture_ = picture;
    if (size() == picture_.size())
        repaint();
    else
        setGeometry(QRect(pos(), picture_.size()));
}

void ImageControl::bringToFront()
{
    if (!inFront_) {
        canvas().bringToFront(*this);
        inFront_ = true;
    }
}

ImageControl& ImageControl::makeCopy() const
{
    auto& copy = canvas().add<ImageControl>();
    copy.setVisible(false);
    copy.setGeometry(geometry());
    copy.picture_ = picture_;  // as it is: the copy keeps the model's size
    copy.setToolTip(toolTip());
    copy.setPointer(pointer());
    return copy;
}

void ImageControl::paint(QPainter& painter) const
{
    if (!picture_.isNull())
        painter.drawPixmap(pos(), picture_, QRect(QPoint(0, 0), size().boundedTo(picture_.size())));
}

void LabelControl::setCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    shownLinesDue_ = true;
    repaint();
}

void LabelControl::setFont(const QFont& font)
{
    if (change(font_, font))
        shownLinesDue_ = true;
}

void LabelControl::setAlignment(Qt::Alignment alignment)
{
    change(alignment_, alignment);
}

void LabelControl::setTextColor(const QColor& color)
{
    change(textColor_, color);
}

void LabelControl::setBackColor(const QColor& color)
{
    change(backColor_, color);
}

void LabelControl::setOpaque(bool opaque)
{
    change(opaque_, opaque);
}

void LabelControl::setWordWrap(bool wrap)
{
    if (change(wordWrap_, wrap))
        shownLinesDue_ = true;
}

const QStringList& LabelControl::shownLines() const
{
    if (shownLinesDue_ || shownLinesSize_ != size()) {
        QString text = caption_;
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        linePitch_ = QFontMetrics(font_).lineSpacing();
        shownLines_ = lastLinesThatFit(text, font_, size(), linePitch_, wordWrap_);
        shownLinesSize_ = size();
        shownLinesDue_ = false;
    }
    return shownLines_;
}

void LabelControl::paint(QPainter& painter) const
{
    if (opaque_)
        painter.fillRect(geometry(), backColor_);
    const QStringList& lines = shownLines();
    painter.save();
    painter.setClipRect(geometry());  // nothing of a line wider than the label spills out
    painter.setFont(font_);
    painter.setPen(textColor_);
    const int flags = static_cast<int>(alignment_ | Qt::AlignTop) | Qt::TextDontClip;
    QRect line(pos(), QSize(width(), linePitch_));
    for (const QString& text : lines) {
        painter.drawText(line, flags, text);
        line.translate(0, linePitch_);
    }
    painter.restore();
}

void ShapeControl::paint(QPainter& painter) const
{
    if (cornerRadius_ == 0) {
        painter.fillRect(geometry(), fill_);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill_);
    painter.drawRoundedRect(geometry(), cornerRadius_, cornerRadius_);
    painter.restore();
}

ScrollBarStyle::ScrollBarStyle(int arrowWidth, int thumbMinLength)
    : arrowWidth_(arrowWidth), thumbMinLength_(thumbMinLength)
{
}

// The extent is the arrow's length along a bar, whatever the bar's height.
int ScrollBarStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_ScrollBarExtent: return arrowWidth_;
    case PM_ScrollBarSliderMin: return thumbMinLength_;
    default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

// Some platforms let a click on the track jump to the pointer; here it is one step.
int ScrollBarStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                              QStyleHintReturn* returnData) const
{
    switch (hint) {
    case SH_ScrollBar_LeftClickAbsolutePosition:
    case SH_ScrollBar_MiddleClickAbsolutePosition: return 0;
    default: return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

ScrollBarControl::ScrollBarControl(QWidget* parent, QStyle& style) : QScrollBar(Qt::Horizontal, parent)
{
    setStyle(&style);
    setRange(0, 0);
    setSingleStep(1);
    setPageStep(1);
    setTracking(false);
    setFocusPolicy(Qt::StrongFocus);
}

void ScrollBarControl::setMax(int maximum)
{
    if (this->maximum() != maximum)
        setMaximum(maximum);
}

void CommandButton::setCaption(const QString& caption)
{
    if (text() != caption)
        setText(caption);
}

Canvas::Canvas(QWidget* parent, const QColor& back, const QPixmap& picture)
    : QWidget(parent), back_(back), picture_(picture)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);  // the pointer follows the control under it
}

Canvas::~Canvas() = default;

void Canvas::stackInFrontOf(const WindowlessControl& control, const WindowlessControl& below)
{
    // Looked for from the front: a control is most often stacked there just after it was made.
    auto position = [this](const WindowlessControl& wanted) {
        const auto found = std::find_if(stacking_.rbegin(), stacking_.rend(),
                                        [&](const auto& owned) { return owned.get() == &wanted; });
        return std::prev(found.base());
    };
    const auto from = position(control);
    const auto to = position(below);
    if (from == to || from == to + 1)
        return;
    if (from > to)
        std::rotate(to + 1, from, from + 1);
    else
        std::rotate(from, from + 1, to + 1);
    if (!control.isHidden())
        changed(control.geometry());
}

WindowlessControl* Canvas::controlAt(const QPoint& point) const
{
    for (auto control = stacking_.rbegin(); control != stacking_.rend(); ++control) {
        if (!(*control)->isHidden() && (*control)->geometry().contains(point))
            return control->get();
    }
    return nullptr;
}

void Canvas::changed(const QRect& rect)
{
    update(rect);
    pointerChanged();
}

// The pointer follows once the current change is over, not after each of its writes.
void Canvas::pointerChanged()
{
    if (pointerDue_ || !underMouse())
        return;
    pointerDue_ = true;
    QMetaObject::invokeMethod(this, [this] {
        pointerDue_ = false;
        followPointer(mapFromGlobal(QCursor::pos()));
    }, Qt::QueuedConnection);
}

void Canvas::followPointer(const QPoint& point)
{
    const WindowlessControl* control = controlAt(point);
    setPointer(*this, control ? control->pointer() : Qt::ArrowCursor);
}

bool Canvas::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const WindowlessControl* control = controlAt(help->pos());
    if (control && !control->toolTip().isEmpty()) {
        QToolTip::showText(help->globalPos(), control->toolTip(), this, control->geometry());
    } else {
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}

void Canvas::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRegion uncovered = QRegion(rect()).subtracted(QRect(QPoint(0, 0), picture_.size()));
    for (const QRect& part : uncovered)
        painter.fillRect(part, back_);
    painter.drawPixmap(0, 0, picture_);
    const QRect area = event->rect();
    for (const auto& control : stacking_) {
        if (!control->isHidden() && control->geometry().intersects(area))
            control->paint(painter);
    }
}

void Canvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressed_ = controlAt(event->position().toPoint());
}

void Canvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    // Cleared first: a Click may wait in an event loop of its own for further clicks.
    const WindowlessControl* control = std::exchange(pressed_, nullptr);
    if (control->geometry().contains(event->position().toPoint()))
        control->click();
}

void Canvas::mouseMoveEvent(QMouseEvent* event)
{
    followPointer(event->position().toPoint());
}

// Each cell is a view of its part of the strip's pixels, not a copy of them.
PictureStrip::PictureStrip(const QImage& whole, int rows, int columns)
    : whole_(whole)
{
    const int width = whole_.width() / columns;
    const int height = whole_.height() / rows;
    const int pixelBytes = whole_.depth() / 8;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const uchar* corner = whole_.constScanLine(row * height) + column * width * pixelBytes;
            cells_.push_back(QPixmap::fromImage(
                QImage(corner, width, height, whole_.bytesPerLine(), whole_.format())));
        }
    }
}

const QPixmap& PictureStrip::CellPicture(int i) const
{
    if (i < 0 || i >= static_cast<int>(cells_.size()))
        throw FatalError("CellPicture: нет ячейки " + std::to_string(i));
    return cells_[static_cast<std::size_t>(i)];
}

}  // namespace dorvane
