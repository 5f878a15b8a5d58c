#include "model/backdrop/ImageDecode.h"

#include "platform/NumberText.h"

#include <QBuffer>
#include <QImageReader>
#include <initializer_list>

namespace {

void setWhy(QString* why, const QString& text)
{
    if (why)
        *why = text;
}

bool isAllowed(const QByteArray& format, std::initializer_list<const char*> allowed)
{
    for (const char* name : allowed)
        if (format.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

quint32 bigEndian32(const QByteArray& bytes, qsizetype at)
{
    quint32 value = 0;
    for (qsizetype i = at; i < at + 4; ++i)
        value = (value << 8) | quint8(bytes.at(i));
    return value;
}

// Whether every chunk of the PNG data up to its end chunk lies within the data. A chunk that
// claims more bytes than there are would have the decoder allocate and fill them (gigabytes for
// a few hundred bytes of input) before it finds that the data ends.
bool pngChunksFit(const QByteArray& bytes)
{
    constexpr qsizetype kSignature = 8, kChunkFrame = 12; // length, type, CRC
    qsizetype at = kSignature;
    while (at + kChunkFrame <= bytes.size()) {
        const qint64 length = bigEndian32(bytes, at);
        if (length > bytes.size() - at - kChunkFrame)
            return false;
        if (bytes.mid(at + 4, 4) == "IEND")
            return true;
        at += kChunkFrame + qsizetype(length);
    }
    return false;
}

// Whether the reader (over `bytes`) holds an image in an allowed format whose data can be read.
// format() picks the handler from the content; size() and read() after it use that same handler,
// so nothing outside the allow-list ever decodes.
bool isReadableRaster(QImageReader& reader, const QByteArray& bytes,
                      std::initializer_list<const char*> allowed, QString* why)
{
    const QByteArray format = reader.format();
    if (format.isEmpty()) {
        setWhy(why, QStringLiteral("The data is not an image in a known format."));
        return false;
    }
    if (!isAllowed(format, allowed)) {
        setWhy(why, QStringLiteral("Images in the format \"%1\" are not read.")
                        .arg(QString::fromLatin1(format)));
        return false;
    }
    if (format.compare("png", Qt::CaseInsensitive) == 0 && !pngChunksFit(bytes)) {
        setWhy(why, QStringLiteral("The PNG data is damaged: a chunk runs past its end."));
        return false;
    }
    return true;
}

constexpr std::initializer_list<const char*> kUserFormats = {"png", "jpeg", "jpg", "bmp", "gif"};

// Decodes the image, at `scaledSize` when that is valid.
std::optional<QImage> decodeRaster(const QByteArray& bytes,
                                   std::initializer_list<const char*> allowed, QString* why,
                                   QSize scaledSize = QSize())
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!isReadableRaster(reader, bytes, allowed, why))
        return std::nullopt;
    // The pixels are allocated only within the reader's limit; say so plainly when it is passed.
    const QSize size = reader.size();
    const double limitBytes = double(QImageReader::allocationLimit()) * 1024 * 1024;
    if (size.isValid() && limitBytes > 0 && double(size.width()) * size.height() * 4 > limitBytes) {
        setWhy(why, QStringLiteral("The image of %1 x %2 pixels is too large.")
                        .arg(numbertext::general15(size.width()),
                             numbertext::general15(size.height())));
        return std::nullopt;
    }
    if (scaledSize.isValid())
        reader.setScaledSize(scaledSize);
    QImage image = reader.read();
    if (image.isNull()) {
        setWhy(why, reader.errorString() + u'.');
        return std::nullopt;
    }
    return image;
}

} // namespace

std::optional<QImage> decodeStoredImage(const QByteArray& bytes, QString* why)
{
    return decodeRaster(bytes, {"png"}, why);
}

std::optional<QImage> decodeUserImage(const QByteArray& bytes, QString* why)
{
    return decodeRaster(bytes, kUserFormats, why);
}

std::optional<QImage> decodeUserImage(const QByteArray& bytes, QSize size, QString* why)
{
    return decodeRaster(bytes, kUserFormats, why, size);
}

std::optional<QSize> declaredUserImageSize(const QByteArray& bytes, QString* why)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!isReadableRaster(reader, bytes, kUserFormats, why))
        return std::nullopt;
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) {
        setWhy(why, QStringLiteral("The image does not say its size."));
        return std::nullopt;
    }
    return size;
}
