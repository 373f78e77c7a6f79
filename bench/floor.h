// The toolkit's floor for the window's start-up: a plain widget of the client size in the
// form's background colour, with one push button and one label in the design face. It
// decodes no picture.
#pragma once

#include "layout.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

namespace dorvane::bench {

class Floor : public QWidget {
public:
    Floor()
    {
        setFixedSize(layout::ClientWidth, layout::ClientHeight);
        QPalette back = palette();
        const layout::Rgb rgb = layout::FormBackColor;
        back.setColor(QPalette::Window, QColor(rgb.red, rgb.green, rgb.blue));
        setPalette(back);
        setAutoFillBackground(true);
        place(button_, layout::placeOf(layout::Name::CMDRoll1), layout::ButtonFontPixels);
        place(label_, layout::placeOf(layout::Name::LBDebug), layout::LogFontPixels);
    }

private:
    static void place(QWidget& widget, const layout::Rect& rect, int fontPixels)
    {
        QFont font(QString::fromLatin1(layout::FontFamily));
        font.setBold(true);
        font.setPixelSize(fontPixels);
        widget.setFont(font);
        widget.setGeometry(rect.left, rect.top, rect.width, rect.height);
    }

    QPushButton button_{QStringLiteral("Бросить куб"), this};
    QLabel label_{QStringLiteral("Ход 1"), this};
};

}  // namespace dorvane::bench
