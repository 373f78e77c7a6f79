// Loading the built-in pictures, with a direct reader for the 24-bit BMP strips.
#include "pictures.h"

#include <QFile>

#include <cstdint>
#include <cstring>

// The pictures are compiled into a static library, where nothing else would keep them
// linked. Outside any namespace, where the resource compiler puts its functions; a second
// registration is ignored.
static void registerPictures()
{
    Q_INIT_RESOURCE(pictures);
}

namespace dorvane {

namespace {

std::uint32_t littleEndian(const QByteArray& bytes, int at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

}  // namespace

QImage readBmp24(const QByteArray& file)
{
    constexpr int FileHeader = 14;
    constexpr int InfoHeader = 40;
    if (file.size() < FileHeader + InfoHeader || !file.startsWith("BM"))
        return {};
    const auto pixelsAt = static_cast<qint64>(littleEndian(file, 10, 4));
    const auto width = static_cast<std::int32_t>(littleEndian(file, 18, 4));
    const auto height = static_cast<std::int32_t>(littleEndian(file, 22, 4));
    const auto bitsPerPixel = littleEndian(file, 28, 2);
    const auto compression = littleEndian(file, 30, 4);
    if (littleEndian(file, 14, 4) < InfoHeader || bitsPerPixel != 24 || compression != 0
        || width <= 0 || height <= 0 || width > 65535 || height > 65535)
        return {};
    const qint64 stride = (static_cast<qint64>(width) * 3 + 3) / 4 * 4;
    if (pixelsAt + stride * height > file.size())
        return {};

    QImage image(width, height, QImage::Format_RGB32);
    const auto* pixels = reinterpret_cast<const unsigned char*>(file.constData()) + pixelsAt;
    for (int y = 0; y < height; ++y) {
        const unsigned char* source = pixels + stride * (height - 1 - y);  // rows stand bottom up
        auto* target = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x, source += 3)
            target[x] = qRgb(source[2], source[1], source[0]);
    }
    return image;
}

QPixmap builtInPicture(const char* path)
{
    registerPictures();
    QFile file(QString::fromLatin1(path));
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const QImage direct = readBmp24(bytes);
    if (!direct.isNull())
        return QPixmap::fromImage(direct);
    QPixmap picture;
    picture.loadFromData(bytes);
    return picture;
}

}  // namespace dorvane
