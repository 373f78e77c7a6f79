// The built-in pictures' stored form and their loading.
#pragma once

#include <QByteArray>
#include <QImage>

namespace dorvane {

// The built-in picture at resource `path` (":/pictures/...").
QImage builtInPicture(const char* path);

// The stored form: an uncompressed BMP of 32 bits per pixel, rows top down, laid out as
// Qt's RGB32 images are, so that the window shows the program's own copy of the file
// without decoding it. Other readers read it as any BMP.
QByteArray storedPicture(const QImage& image);

// An image over `file`'s pixels, without a copy: they must outlive it. A null image for
// any file that is not in the stored form, or whose pixels do not start on a 4-byte boundary.
QImage readStoredPicture(const uchar* file, qint64 size);

}  // namespace dorvane
