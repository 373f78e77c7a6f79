// The built-in pictures: their stored form read in place, as any BMP reader reads it, with
// the pixels that the pictures have always had.
#include "layout.h"
#include "pictures.h"

#include <QImage>
#include <QResource>

#include <gtest/gtest.h>

#include <vector>

namespace dorvane {
namespace {

// The in-place test walks this list, so a picture left out of it escapes the check of how it is
// stored.
const char* const BuiltInPictures[] = {layout::BackgroundPicture, layout::CardStripPicture,
                                       layout::DiceStripPicture, layout::MarkerPicture};

// Qt picks the decoder from the content, since no format is named. The conversion matters because
// QImage's == also compares formats, and equal pixels in another format would count as different.
QImage readByQt(const QByteArray& file)
{
    return QImage::fromData(file).convertToFormat(QImage::Format_RGB32);
}

TEST(BuiltInPictures, areShownWhereTheyLieWithThePixelsQtsOwnReaderGives)
{
    for (const char* path : BuiltInPictures) {
        SCOPED_TRACE(path);
        const QImage picture = builtInPicture(path);
        const QResource resource(QString::fromLatin1(path));
        // Compressed resource data would make the pointer comparison below meaningless, so the
        // test stops here.
        ASSERT_EQ(resource.compressionAlgorithm(), QResource::NoCompression);
        // The pixels end the stored file, so an image read in place ends at the resource's last
        // byte, while a copy ends elsewhere. constBits() is needed because bits() could itself
        // make a copy.
        EXPECT_EQ(picture.constBits() + picture.sizeInBytes(), resource.data() + resource.size())
            << "a copy, not the program's own pixels";
        EXPECT_EQ(picture, readByQt(resource.uncompressedData()));
    }
}

// The board and the marker were shipped as JPEG; their stored pixels are that decode.
TEST(BuiltInPictures, boardAndMarkerKeepThePixelsOfTheirShippedJpegs)
{
    // The macro must expand to a string literal, as it is joined to the file name by placing the
    // two side by side.
    const struct {
        const char* path;
        const char* jpeg;
    } pictures[] = {{layout::BackgroundPicture, DORVANE_SHIPPED_JPEG "/background.jpg"},
                    {layout::MarkerPicture, DORVANE_SHIPPED_JPEG "/marker.jpg"}};
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.path);
        const QImage shipped(QString::fromLatin1(picture.jpeg));
        ASSERT_FALSE(shipped.isNull());
        EXPECT_EQ(builtInPicture(picture.path), shipped.convertToFormat(QImage::Format_RGB32));
    }
}

TEST(BuiltInPictures, everyPictureHasItsDesignSize)
{
    EXPECT_EQ(builtInPicture(layout::BackgroundPicture).size(), QSize(1188, 936));
    EXPECT_EQ(builtInPicture(layout::CardStripPicture).size(), QSize(1900, 153));
    EXPECT_EQ(builtInPicture(layout::DiceStripPicture).size(), QSize(300, 50));
    EXPECT_EQ(builtInPicture(layout::MarkerPicture).size(), QSize(100, 4));
}

// A 3 x 2 picture with a distinct colour in every pixel.
QImage smallPicture()
{
    // At 4 bytes a pixel a row takes 12 bytes and needs no padding, so the pixels come to 24
    // bytes.
    QImage image(3, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            image.setPixel(x, y, qRgb(10 + x, 20 + y, 30 + x + y));
    return image;
}

// A copy of `file` starting `offset` bytes into a buffer that starts on a 4-byte boundary.
std::vector<uchar> placed(const QByteArray& file, int offset)
{
    // An empty file at offset 0 gives an empty vector, whose data() may be null.
    std::vector<uchar> buffer(static_cast<std::size_t>(file.size() + offset));
    std::copy(file.begin(), file.end(), buffer.begin() + offset);
    return buffer;
}

TEST(StoredPicture, readsBackAsWrittenTopRowFirst)
{
    const QByteArray file = storedPicture(smallPicture());
    // The image read below points into this vector, which must therefore outlive it.
    const std::vector<uchar> aligned = placed(file, 0);
    const QImage read = readStoredPicture(aligned.data(), file.size());
    EXPECT_EQ(read, smallPicture());
    EXPECT_EQ(read.constBits(), aligned.data() + file.size() - 6 * 4) << "read in place";
    EXPECT_EQ(readByQt(file), smallPicture()) << "a BMP that other readers read alike";
}

TEST(StoredPicture, anythingElseReadsAsNoPicture)
{
    const QByteArray file = storedPicture(smallPicture());
    QByteArray bottomUp = file;
    // In a BMP header the height is the four little-endian bytes from offset 22, and a negative
    // one means top row first. The explicit length keeps the zero bytes, which would otherwise end
    // the string.
    bottomUp.replace(22, 4, QByteArray("\x02\0\0\0", 4));  // a positive height
    QByteArray twentyFourBits = file;
    // The bits per pixel start at byte 28, low byte first.
    twentyFourBits[28] = 24;
    const struct {
        const char* what;
        QByteArray file;
        int offset;
    } cases[] = {
        {"cut short", file.left(file.size() - 1), 0},
        {"rows bottom up", bottomUp, 0},
        {"24 bits per pixel", twentyFourBits, 0},
        {"not a BMP", QByteArray("\xFF\xD8\xFF\xE0", 4) + file.mid(4), 0},
        {"pixels off a 4-byte boundary", file, 1},
        {"empty", QByteArray(), 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        const std::vector<uchar> buffer = placed(test.file, test.offset);
        // With offset 1 the file itself is intact, and its address alone must make the reader
        // refuse it.
        EXPECT_TRUE(readStoredPicture(buffer.data() + test.offset, test.file.size()).isNull());
    }
}

}  // namespace
}  // namespace dorvane
