// The window's small control layer: images, labels and shapes that the canvas draws
// itself, scroll bars and buttons, all skipping any write of a value they already hold,
// control arrays and picture strips.
#pragma once

#include "errors.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QProxyStyle>
#include <QPushButton>
#include <QRect>
#include <QScrollBar>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace dorvane {

class Canvas;

// Shows or hides `widget`; nothing happens when it already is so.
void setShown(QWidget& widget, bool shown);

// The mouse pointer over `widget`: Qt::ArrowCursor is the default pointer.
void setPointer(QWidget& widget, Qt::CursorShape shape);

// A control without a window of its own, made by Canvas::add: the canvas owns it, draws
// it in stacking order and gives it the tooltip, the pointer and the Click (a left-button
// press and release inside it) where it is the topmost shown control. A change repaints
// only the control's old and new rectangles.
class WindowlessControl {
public:
    explicit WindowlessControl(Canvas& canvas) : canvas_(canvas) {}
    WindowlessControl(const WindowlessControl&) = delete;
    WindowlessControl& operator=(const WindowlessControl&) = delete;
    virtual ~WindowlessControl() = default;

    Canvas& canvas() const { return canvas_; }
    const QRect& geometry() const { return geometry_; }
    int x() const { return geometry_.x(); }
    int y() const { return geometry_.y(); }
    int width() const { return geometry_.width(); }
    int height() const { return geometry_.height(); }
    QPoint pos() const { return geometry_.topLeft(); }
    QSize size() const { return geometry_.size(); }
    void setGeometry(const QRect& rect);
    void setGeometry(int left, int top, int width, int height) { setGeometry(QRect(left, top, width, height)); }

    bool isHidden() const { return hidden_; }
    void setVisible(bool shown);

    const QString& toolTip() const { return tip_; }
    void setToolTip(const QString& text) { tip_ = text; }
    // Qt::ArrowCursor is the default pointer.
    Qt::CursorShape pointer() const { return pointer_; }
    void setPointer(Qt::CursorShape shape);

    void setClickHandler(std::function<void()> onClick) { onClick_ = std::move(onClick); }
    void click() const
    {
        if (onClick_)
            onClick_();
    }

    // Draws the control on the canvas's painter, inside its rectangle.
    virtual void paint(QPainter& painter) const = 0;

protected:
    // Repaints the control's rectangle, when it is shown.
    void repaint() const;

private:
    Canvas& canvas_;
    QRect geometry_;
    bool hidden_ = false;
    QString tip_;
    Qt::CursorShape pointer_ = Qt::ArrowCursor;
    std::function<void()> onClick_;
};

// A picture drawn at its natural size from the top-left corner and clipped to the
// control; nothing is drawn where there is no picture.
class ImageControl : public WindowlessControl {
public:
    using WindowlessControl::WindowlessControl;

    const QPixmap& picture() const { return picture_; }
    // The control takes the picture's size.
    void setPicture(const QPixmap& picture);
    void setLeft(int left) { setPlace(left, y()); }
    void setTop(int top) { setPlace(x(), top); }
    void setPlace(int left, int top) { setGeometry(QRect(QPoint(left, top), size())); }
    void setHeight(int height) { setGeometry(QRect(pos(), QSize(width(), height))); }
    // In front of every control it overlaps. Nothing else changes the stacking after
    // start-up, so one raise keeps it there for good.
    void bringToFront();

    // A hidden copy, in front of every control, with this control's place, size,
    // picture, tooltip and pointer.
    ImageControl& makeCopy() const;

    void paint(QPainter& painter) const override;

private:
    QPixmap picture_;
    bool inFront_ = false;
};

// Text on a transparent or an opaque back. The caption keeps CR LF between lines; the
// control shows them as line breaks and wraps long lines between words. Of a text taller
// than the control it shows the last lines, the newest of a log.
class LabelControl : public WindowlessControl {
public:
    using WindowlessControl::WindowlessControl;

    const QString& caption() const { return caption_; }
    void setCaption(const QString& caption);
    const QFont& font() const { return font_; }
    void setFont(const QFont& font);
    void setAlignment(Qt::Alignment alignment);
    QColor textColor() const { return textColor_; }
    void setTextColor(const QColor& color);
    void setBackColor(const QColor& color);
    bool isOpaque() const { return opaque_; }
    void setOpaque(bool opaque);
    void setWordWrap(bool wrap);

    // The lines drawn from the top, one line pitch apart: the caption's lines, wrapped
    // between words, or of a caption taller than the control the last ones that fit whole.
    const QStringList& shownLines() const;

    void paint(QPainter& painter) const override;

private:
    // Stores `value` and repaints, unless the field already holds it; tells whether it did.
    template <typename T>
    bool change(T& field, const T& value)
    {
        if (field == value)
            return false;
        field = value;
        repaint();
        return true;
    }

    QString caption_;
    // Worked out at the first paint after a change, not on every write of the caption.
    mutable QStringList shownLines_;
    mutable int linePitch_ = 0;
    mutable QSize shownLinesSize_;  // of the control when shownLines_ was worked out
    mutable bool shownLinesDue_ = true;
    QFont font_;
    Qt::Alignment alignment_ = Qt::AlignLeft;
    QColor textColor_;
    QColor backColor_;
    bool opaque_ = false;
    bool wordWrap_ = true;
};

// A filled rectangle without a border, with rounded corners when `cornerRadius` > 0.
class ShapeControl : public WindowlessControl {
public:
    ShapeControl(Canvas& canvas, const QColor& fill, int cornerRadius = 0)
        : WindowlessControl(canvas), fill_(fill), cornerRadius_(cornerRadius)
    {
    }

    void paint(QPainter& painter) const override;

private:
    QColor fill_;
    int cornerRadius_;
};

// The platform's look for the small design scroll bars, with arrows `arrowWidth` wide and
// a thumb at least `thumbMinLength` long, so that a track stays on both sides of it; a
// click on the track steps towards the pointer rather than jumping to it.
class ScrollBarStyle : public QProxyStyle {
public:
    ScrollBarStyle(int arrowWidth, int thumbMinLength);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

private:
    int arrowWidth_;
    int thumbMinLength_;
};

// A horizontal scroll bar from 0 in the look `style`, one step per click on an arrow or on
// the track. Its value changes (and valueChanged comes) on a click or when a dragged thumb
// is released, not while dragging.
class ScrollBarControl : public QScrollBar {
public:
    ScrollBarControl(QWidget* parent, QStyle& style);
    void setMax(int maximum);
};

class CommandButton : public QPushButton {
public:
    using QPushButton::QPushButton;
    void setCaption(const QString& caption);
};

// The whole window's back: a colour, and a picture at natural size from the top-left;
// in front of them the windowless controls it owns, back to front.
class Canvas : public QWidget {
public:
    Canvas(QWidget* parent, const QColor& back, const QPixmap& picture);
    ~Canvas() override;

    // A new control in front of all the others.
    template <typename Control, typename... Arguments>
    Control& add(Arguments&&... arguments)
    {
        auto control = std::make_unique<Control>(*this, std::forward<Arguments>(arguments)...);
        Control& added = *control;
        stacking_.push_back(std::move(control));
        return added;
    }
    // Moves `control` just in front of `below`.
    void stackInFrontOf(const WindowlessControl& control, const WindowlessControl& below);
    void bringToFront(const WindowlessControl& control) { stackInFrontOf(control, *stacking_.back()); }

    // The topmost shown control at `point`, or none.
    WindowlessControl* controlAt(const QPoint& point) const;
    // `rect` of a control changed: repaints it, and the pointer follows.
    void changed(const QRect& rect);
    void pointerChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // The pointer of the topmost control at `point`.
    void followPointer(const QPoint& point);

    QColor back_;
    QPixmap picture_;
    std::vector<std::unique_ptr<WindowlessControl>> stacking_;  // back to front
    const WindowlessControl* pressed_ = nullptr;                // by the left button
    bool pointerDue_ = false;                                   // a refresh is posted
};

// A picture divided into rows x columns equal cells, counted from 0, left to right.
class PictureStrip {
public:
    PictureStrip(const QImage& whole, int rows, int columns);
    const QPixmap& CellPicture(int i) const;

private:
    QImage whole_;  // whose pixels the cells show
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
            throw FatalError(std::string(name_) + ": нет элемента " + std::to_string(index));
        return *elements_[static_cast<std::size_t>(index - first_)];
    }
    int lastIndex() const { return first_ + static_cast<int>(elements_.size()) - 1; }

    void add(Control& element) { put(lastIndex() + 1, element); }
    // Element `index` of the design's elements, which the design may stack out of index order.
    void put(int index, Control& element)
    {
        const auto slot = static_cast<std::size_t>(index - first_);
        if (slot >= elements_.size())
            elements_.resize(slot + 1, nullptr);
        elements_[slot] = &element;
        if constexpr (std::is_base_of_v<WindowlessControl, Control>)
            connectClick(index);
    }

    // The next index: a hidden copy of element 0, stacked in front of the array's last
    // element so that an array's controls stay together in the stacking order.
    Control& Load()
    {
        Control& element = (*this)[0].makeCopy();
        element.canvas().stackInFrontOf(element, *elements_.back());
        add(element);
        return element;
    }

    void setClickHandler(std::function<void(int)> handler)
    {
        onClick_ = std::move(handler);
        for (int index = first_; index <= lastIndex(); ++index)
            connectClick(index);
    }

private:
    void connectClick(int index)
    {
        if (!onClick_)
            return;
        (*this)[index].setClickHandler([this, index] { onClick_(index); });
    }

    const char* name_;
    int first_;
    std::vector<Control*> elements_;
    std::function<void(int)> onClick_;
};

}  // namespace dorvane
