#include "model/backdrop/ImageDecode.h"

#include <QBuffer>
#include <QImageWriter>
#include <gtest/gtest.h>

namespace {

QByteArray encoded(const char* format)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(qRgb(200, 100, 50));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    EXPECT_TRUE(writer.write(image)) << format << ": " << writer.errorString().toStdString();
    return bytes;
}

// A 1 x 1 GIF (Qt reads GIF but does not write it).
QByteArray tinyGif()
{
    static const unsigned char bytes[] = {
        'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0,
        ',', 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 'D', 1, 0, ';'};
    return QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// A drawing that a vector image plugin would render at great cost.
QByteArray svgText()
{
    QByteArray svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="5700" height="5700">)";
    for (int i = 0; i < 50; ++i)
        svg += R"(<circle cx="2850" cy="2850" r="2800" stroke="black" stroke-dasharray="0.01"/>)";
    return svg + "</svg>";
}

quint32 crc32Of(const QByteArray& data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : data) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void appendLittleEndian(QByteArray& out, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        out += char((value >> (8 * i)) & 0xFF);
}

// A gzip member around the raw deflate stream inside qCompress's zlib stream.
QByteArray gzipped(const QByteArray& data)
{
    const QByteArray zlib = qCompress(data, 9);
    QByteArray out("\x1F\x8B\x08\x00\x00\x00\x00\x00\x02\xFF", 10);
    out += zlib.mid(4 + 2).chopped(4);
    appendLittleEndian(out, crc32Of(data));
    appendLittleEndian(out, quint32(data.size()));
    return out;
}

struct DecodeCase {
    const char* what;
    QByteArray bytes;
    bool asStoredForm;
    bool asUserImage;
};

// The stored form is PNG only; a user's image may also be JPEG, BMP or GIF. Every other format,
// raster or vector, is refused before any pixel is decoded, whichever plugins are installed.
TEST(ImageDecode, OnlyAllowedRasterFormatsAreDecoded)
{
    const std::vector<DecodeCase> cases = {
        {"PNG", encoded("png"), true, true},
        {"JPEG", encoded("jpeg"), false, true},
        {"BMP", encoded("bmp"), false, true},
        {"GIF", tinyGif(), false, true},
        {"PPM", encoded("ppm"), false, false},
        {"XPM", encoded("xpm"), false, false},
        {"XBM", encoded("xbm"), false, false},
        {"SVG", svgText(), false, false},
        {"gzip of SVG padded with blanks", gzipped(svgText() + QByteArray(1 << 20, ' ')), false,
         false},
        {"text", "This is not an image.", false, false},
        {"nothing", QByteArray(), false, false},
    };
    for (const DecodeCase& c : cases) {
        for (const bool stored : {true, false}) {
            QString why;
            const std::optional<QImage> image =
                stored ? decodeStoredImage(c.bytes, &why) : decodeUserImage(c.bytes, &why);
            const bool expected = stored ? c.asStoredForm : c.asUserImage;
            const char* as = stored ? "stored form" : "user image";
            EXPECT_EQ(image.has_value(), expected) << c.what << " as " << as;
            EXPECT_EQ(why.isEmpty(), expected) << c.what << " as " << as << ": " << why.toStdString();
            if (image) {
                EXPECT_FALSE(image->isNull()) << c.what << " as " << as;
            }
        }
    }
}

// A text chunk that claims 1.18 GB in a PNG of a few hundred bytes: the decoder would fill that
// much memory before it noticed the data ends.
QByteArray pngWithOversizedChunk()
{
    QByteArray png = encoded("png");
    const qsizetype end = png.lastIndexOf("IEND") - 4;
    EXPECT_GT(end, 8);
    return png.left(end) + QByteArray("\x46\x38\x74\x61tEXtdate", 12) + png.mid(end);
}

TEST(ImageDecode, PngWhoseChunkRunsPastTheEndIsRefused)
{
    const std::vector<QByteArray> damaged = {
        pngWithOversizedChunk(),
        encoded("png").chopped(13), // cut inside the end chunk
    };
    for (const QByteArray& bytes : damaged) {
        QString why;
        EXPECT_FALSE(decodeStoredImage(bytes, &why));
        EXPECT_TRUE(why.contains(QLatin1String("damaged"))) << why.toStdString();
        EXPECT_FALSE(decodeUserImage(bytes, &why));
    }
}

TEST(ImageDecode, RefusalNamesTheFormat)
{
    QString why;
    EXPECT_FALSE(decodeStoredImage(encoded("bmp"), &why));
    EXPECT_TRUE(why.contains(QLatin1String("\"bmp\""))) << why.toStdString();
}

} // namespace
