// The built-in pictures' stored form, written by the picture drawer and read in place by the window.
#include "pictures.h"

#include <QResource>

#include <cstdint>

// The pictures are compiled into a static library, where nothing else would keep them
// linked. Outside any namespace, where the resource compiler puts its functions; a second
// registration is ignored.
static void registerPictures()
{
    Q_INIT_RESOURCE(pictures);
}

namespace dorvane {

namespace {

constexpr int FileHeader = 14;
constexpr int InfoHeader = 40;
// Two bytes after the headers put the pixels of a file that starts on a 4-byte boundary
// on one too.
constexpr int PixelsAt = FileHeader + InfoHeader + 2;
constexpr int BitsPerPixel = 32;

std::uint32_t littleEndian(const uchar* bytes, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

void putLittleEndian(QByteArray& bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

QByteArray storedPicture(const QImage& image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    const auto rowBytes = static_cast<std::uint32_t>(pixels.width()) * 4;
    const auto pixelBytes = rowBytes * static_cast<std::uint32_t>(pixels.height());
    QByteArray file("BM");
    putLittleEndian(file, PixelsAt + pixelBytes, 4);
    putLittleEndian(file, 0, 4);
    putLittleEndian(file, PixelsAt, 4);
    putLittleEndian(file, InfoHeader, 4);
    putLittleEndian(file, static_cast<std::uint32_t>(pixels.width()), 4);
    putLittleEndian(file, static_cast<std::uint32_t>(-pixels.height()), 4);  // negative: top down
    putLittleEndian(file, 1, 2);                                             // planes
    putLittleEndian(file, BitsPerPixel, 2);
    putLittleEndian(file, 0, 4);                                             // uncompressed
    putLittleEndian(file, pixelBytes, 4);
    putLittleEndian(file, 2835, 4);                                          // 72 dots per inch
    putLittleEndian(file, 2835, 4);
    putLittleEndian(file, 0, 4);                                             // no palette
    putLittleEndian(file, 0, 4);
    file.append(PixelsAt - file.size(), '\0');
    for (int y = 0; y < pixels.height(); ++y)
        file.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), static_cast<qsizetype>(rowBytes));
    return file;
}

QImage readStoredPicture(const uchar* file, qint64 size)
{
    if (!file || size < PixelsAt || file[0] != 'B' || file[1] != 'M')
        return {};
    const auto width = static_cast<std::int32_t>(littleEndian(file + 18, 4));
    const auto height = -static_cast<std::int32_t>(littleEndian(file + 22, 4));
    if (littleEndian(file + 10, 4) != PixelsAt || littleEndian(file + 14, 4) != InfoHeader
        || littleEndian(file + 28, 2) != BitsPerPixel || littleEndian(file + 30, 4) != 0
        || littleEndian(file + 46, 4) != 0 || width <= 0 || height <= 0 || width > 65535 || height > 65535)
        return {};
    const qint64 rowBytes = static_cast<qint64>(width) * 4;
    const uchar* pixels = file + PixelsAt;
    if (PixelsAt + rowBytes * height > size || reinterpret_cast<std::uintptr_t>(pixels) % 4 != 0)
        return {};
    // The drawer writes every fourth byte as 0xFF, which Qt's RGB32 images require.
    return QImage(pixels, width, height, static_cast<qsizetype>(rowBytes), QImage::Format_RGB32);
}

QImage builtInPicture(const char* path)
{
    registerPictures();
    const QResource resource(QString::fromLatin1(path));
    if (resource.compressionAlgorithm() == QResource::NoCompression) {
        const QImage inPlace = readStoredPicture(resource.data(), resource.size());
        if (!inPlace.isNull())
            return inPlace;
    }
    // Where a build stores it otherwise, a copy that Qt's general reader decodes.
    return QImage::fromData(resource.uncompressedData()).convertToFormat(QImage::Format_RGB32);
}

}  // namespace dorvane
