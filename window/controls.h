// The window's small control layer: images, labels, shapes, scroll bars and buttons that
// skip any write of a value they already hold, control arrays and picture strips.
#pragma once

#include "errors.h"

#include <QColor>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QString>
#include <QWidget>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace dorvane {

// Shows or hides `widget`; nothing happens when it already is so.
void setShown(QWidget& widget, bool shown);

// The mouse pointer over `widget`: Qt::ArrowCursor is the default pointer.
void setPointer(QWidget& widget, Qt::CursorShape shape);

// A control with a Click: a left-button press and release inside it.
class ClickableControl : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A picture drawn at its natural size from the top-left corner and clipped to the
// control; nothing is drawn where there is no picture.
class ImageControl : public ClickableControl {
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent);

    const QPixmap& picture() const { return picture_; }
    // The control takes the picture's size.
    void setPicture(const QPixmap& picture);
    void setLeft(int left);
    void setTop(int top);
    void setPlace(int left, int top);  // one move for both
    void setHeight(int height);
    void setTip(const QString& text);
    // In front of every control it overlaps. Nothing else changes the stacking after
    // start-up, so one raise keeps it there for good.
    void bringToFront();

    // A hidden copy with this control's place, size, picture, tooltip and pointer.
    ImageControl* makeCopy() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    bool inFront_ = false;
};

// Text on a transparent or an opaque back. The caption keeps CR LF between lines; the
// control shows them as line breaks and wraps long lines between words.
class LabelControl : public ClickableControl {
    Q_OBJECT
public:
    explicit LabelControl(QWidget* parent);

    const QString& caption() const { return caption_; }
    void setCaption(const QString& caption);
    void setAlignment(Qt::Alignment alignment);
    QColor textColor() const { return textColor_; }
    void setTextColor(const QColor& color);
    QColor backColor() const { return backColor_; }
    void setBackColor(const QColor& color);
    bool isOpaque() const { return opaque_; }
    void setOpaque(bool opaque);
    void setWordWrap(bool wrap);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    QString shownText_;
    Qt::Alignment alignment_ = Qt::AlignLeft;
    QColor textColor_;
    QColor backColor_;
    bool opaque_ = false;
    bool wordWrap_ = true;
};

// A filled rectangle without a border, with rounded corners when `cornerRadius` > 0.
class ShapeControl : public QWidget {
public:
    ShapeControl(QWidget* parent, const QColor& fill, int cornerRadius = 0);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
    int cornerRadius_;
};

// A horizontal scroll bar from 0, one step per click. Its value changes (and
// valueChanged comes) on a click or when a dragged thumb is released, not while dragging.
class ScrollBarControl : public QScrollBar {
public:
    explicit ScrollBarControl(QWidget* parent);
    void setMax(int maximum);
};

class CommandButton : public QPushButton {
public:
    using QPushButton::QPushButton;
    void setCaption(const QString& caption);
};

// The whole window's back: a colour, and a picture at natural size from the top-left.
class Canvas : public QWidget {
public:
    Canvas(QWidget* parent, const QColor& back, const QPixmap& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor back_;
    QPixmap picture_;
};

// A picture divided into rows x columns equal cells, counted from 0, left to right.
class PictureStrip {
public:
    PictureStrip(const QPixmap& whole, int rows, int columns);
    const QPixmap& CellPicture(int i) const;

private:
    std::vector<QPixmap> cells_;
};

// Controls addressed by index. The design's elements are added in index order from
// `firstIndex`; Load creates a further one from element 0. One Click handler per array
// receives the clicked element's index.
template <typename Control>
class ControlArray {
public:
    ControlArray(const char* name, int firstIndex) : name_(name), first_(firstIndex) {}
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    Control& operator[](int index) const
    {
        if (index < first_ || index > lastIndex())
            throw FatalError(std::string(name_) + ": no element " + std::to_string(index));
        return *elements_[static_cast<std::size_t>(index - first_)];
    }
    int lastIndex() const { return first_ + static_cast<int>(elements_.size()) - 1; }
    int count() const { return static_cast<int>(elements_.size()); }

    void add(Control* element)
    {
        elements_.push_back(element);
        if constexpr (std::is_base_of_v<ClickableControl, Control>)
            connectClick(lastIndex());
    }

    // The next index: a hidden copy of element 0, stacked in front of the array's last
    // element so that an array's controls stay together in the stacking order.
    Control& Load()
    {
        Control* element = (*this)[0].makeCopy();
        stackInFrontOf(*element, *elements_.back());
        add(element);
        return *element;
    }

    void setClickHandler(std::function<void(int)> handler)
    {
        onClick_ = std::move(handler);
        for (int index = first_; index <= lastIndex(); ++index)
            connectClick(index);
    }

private:
    static void stackInFrontOf(QWidget& widget, const QWidget& below)
    {
        const QObjectList& siblings = below.parentWidget()->children();
        for (qsizetype i = siblings.indexOf(&below) + 1; i < siblings.size(); ++i) {
            auto* above = qobject_cast<QWidget*>(siblings[i]);
            if (above && above != &widget) {
                widget.stackUnder(above);
                return;
            }
        }
    }

    void connectClick(int index)
    {
        if (!onClick_)
            return;
        Control& element = (*this)[index];
        QObject::connect(&element, &ClickableControl::clicked, &element,
                         [this, index] { onClick_(index); });
    }

    const char* name_;
    int first_;
    std::vector<Control*> elements_;
    std::function<void(int)> onClick_;
};

}  // namespace dorvane
