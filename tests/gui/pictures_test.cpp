// The direct reader of the 24-bit BMP strips must give what Qt's own reader gives.
#include "layout.h"
#include "pictures.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace dorvane {
namespace {

QByteArray resource(const char* path)
{
    builtInPicture(path);  // registers the pictures
    QFile file(QString::fromLatin1(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return file.readAll();
}

TEST(BuiltInPictures, bmpStripsReadDirectlyMatchQtsReaderPixelForPixel)
{
    for (const char* path : {layout::CardStripPicture, layout::DiceStripPicture}) {
        const QByteArray bytes = resource(path);
        const QImage direct = readBmp24(bytes);
        ASSERT_FALSE(direct.isNull()) << path;
        EXPECT_EQ(direct, QImage::fromData(bytes).convertToFormat(QImage::Format_RGB32)) << path;
    }
}

TEST(BuiltInPictures, otherFilesAreLeftToQtsReader)
{
    EXPECT_TRUE(readBmp24(resource(layout::MarkerPicture)).isNull()) << "a JPEG";
    QByteArray truncated = resource(layout::DiceStripPicture);
    truncated.chop(100);
    EXPECT_TRUE(readBmp24(truncated).isNull());

}

// A 3 x 2 picture, whose rows of 9 bytes are padded to 12 and stored bottom up.
QByteArray smallBmp24()
{
    QByteArray bmp("BM");
    auto put = [&bmp](quint32 value, int size) {
        for (int i = 0; i < size; ++i)
            bmp.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    put(54 + 24, 4); put(0, 4); put(54, 4);                // file header
    put(40, 4); put(3, 4); put(2, 4); put(1, 2); put(24, 2);  // size, width, height, planes, bits
    put(0, 4); put(24, 4); put(2835, 4); put(2835, 4); put(0, 4); put(0, 4);
    const QByteArray bottom("\x01\x02\x03\x04\x05\x06\x07\x08\x09\0\0\0", 12);
    const QByteArray top("\x0a\x0b\x0c\x0d\x0e\x0f\x10\x11\x12\0\0\0", 12);
    return bmp + bottom + top;
}

TEST(BuiltInPictures, paddedRowsAndBottomUpOrderReadAsQtReadsThem)
{
    const QByteArray bytes = smallBmp24();
    const QImage read = readBmp24(bytes);
    EXPECT_EQ(read.pixel(0, 0), qRgb(0x0c, 0x0b, 0x0a)) << "blue, green, red; top row last";
    EXPECT_EQ(read, QImage::fromData(bytes).convertToFormat(QImage::Format_RGB32));
}

TEST(BuiltInPictures, everyPictureHasItsDesignSize)
{
    EXPECT_EQ(builtInPicture(layout::BackgroundPicture).size(), QSize(1188, 936));
    EXPECT_EQ(builtInPicture(layout::CardStripPicture).size(), QSize(1900, 153));
    EXPECT_EQ(builtInPicture(layout::DiceStripPicture).size(), QSize(300, 50));
    EXPECT_EQ(builtInPicture(layout::MarkerPicture).size(), QSize(100, 4));
}

}  // namespace
}  // namespace dorvane
