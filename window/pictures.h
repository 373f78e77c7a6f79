// Loading the built-in pictures.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>

namespace dorvane {

// The built-in picture at resource `path` (":/pictures/...").
QPixmap builtInPicture(const char* path);

// An uncompressed 24-bit BMP read straight into an image; a null image for any other
// file, which Qt's general reader then takes. The card strip is such a file, and Qt's
// general reader spends most of the window's start-up on it.
QImage readBmp24(const QByteArray& file);

}  // namespace dorvane
