// The control layer's drawing, clicks and skipped writes.
#include "controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

namespace dorvane {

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

void ClickableControl::mousePressEvent(QMouseEvent* event)
{
    event->setAccepted(event->button() == Qt::LeftButton);
}

void ClickableControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

ImageControl::ImageControl(QWidget* parent) : ClickableControl(parent) {}

void ImageControl::setPicture(const QPixmap& picture)
{
    if (picture.cacheKey() == picture_.cacheKey())
        return;
    picture_ = picture;
    resize(picture_.size());
    update();
}

void ImageControl::setLeft(int left)
{
    if (x() != left)
        move(left, y());
}

void ImageControl::setTop(int top)
{
    if (y() != top)
        move(x(), top);
}

void ImageControl::setPlace(int left, int top)
{
    if (x() != left || y() != top)
        move(left, top);
}

void ImageControl::setHeight(int height)
{
    if (this->height() != height)
        resize(width(), height);
}

void ImageControl::setTip(const QString& text)
{
    if (toolTip() != text)
        setToolTip(text);
}

void ImageControl::bringToFront()
{
    if (!inFront_) {
        raise();
        inFront_ = true;
    }
}

ImageControl* ImageControl::makeCopy() const
{
    auto* copy = new ImageControl(parentWidget());
    copy->hide();
    copy->setGeometry(geometry());
    copy->picture_ = picture_;  // as it is: the copy keeps the model's size
    copy->setToolTip(toolTip());
    if (testAttribute(Qt::WA_SetCursor))
        copy->setCursor(cursor());
    return copy;
}

void ImageControl::paintEvent(QPaintEvent*)
{
    if (!picture_.isNull())
        QPainter(this).drawPixmap(0, 0, picture_);
}

LabelControl::LabelControl(QWidget* parent) : ClickableControl(parent) {}

void LabelControl::setCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    shownText_ = caption;
    shownText_.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    update();
}

void LabelControl::setAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment;
    update();
}

void LabelControl::setTextColor(const QColor& color)
{
    if (color == textColor_)
        return;
    textColor_ = color;
    update();
}

void LabelControl::setBackColor(const QColor& color)
{
    if (color == backColor_)
        return;
    backColor_ = color;
    update();
}

void LabelControl::setOpaque(bool opaque)
{
    if (opaque == opaque_)
        return;
    opaque_ = opaque;
    update();
}

void LabelControl::setWordWrap(bool wrap)
{
    wordWrap_ = wrap;
    update();
}

void LabelControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (opaque_)
        painter.fillRect(rect(), backColor_);
    painter.setPen(textColor_);
    const int wrap = wordWrap_ ? Qt::TextWordWrap : 0;
    painter.drawText(rect(), static_cast<int>(alignment_ | Qt::AlignTop) | wrap, shownText_);
}

ShapeControl::ShapeControl(QWidget* parent, const QColor& fill, int cornerRadius)
    : QWidget(parent), fill_(fill), cornerRadius_(cornerRadius)
{
}

void ShapeControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (cornerRadius_ == 0) {
        painter.fillRect(rect(), fill_);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill_);
    painter.drawRoundedRect(rect(), cornerRadius_, cornerRadius_);
}

ScrollBarControl::ScrollBarControl(QWidget* parent) : QScrollBar(Qt::Horizontal, parent)
{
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
}

void Canvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRegion uncovered = QRegion(rect()).subtracted(QRect(QPoint(0, 0), picture_.size()));
    for (const QRect& part : uncovered)
        painter.fillRect(part, back_);
    painter.drawPixmap(0, 0, picture_);
}

PictureStrip::PictureStrip(const QPixmap& whole, int rows, int columns)
{
    const int width = whole.width() / columns;
    const int height = whole.height() / rows;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            cells_.push_back(whole.copy(column * width, row * height, width, height));
    }
}

const QPixmap& PictureStrip::CellPicture(int i) const
{
    if (i < 0 || i >= static_cast<int>(cells_.size()))
        throw FatalError("CellPicture: no cell " + std::to_string(i));
    return cells_[static_cast<std::size_t>(i)];
}

}  // namespace dorvane
