#include "exchange/catalog/CatalogTexture.h"

#include "model/backdrop/ImageDecode.h"
#include "platform/Base64Lines.h"
#include "platform/NumberText.h"
#include "platform/ZipArchive.h"

#include <QBuffer>
#include <QDateTime>

namespace catalogtexture {

namespace {

std::nullopt_t fail(QString* why, const QString& text)
{
    if (why)
        *why = text;
    return std::nullopt;
}

bool fitsTexture(QSize size)
{
    return size.width() <= kMaxSide && size.height() <= kMaxSide;
}

QString tooLarge(QSize size)
{
    return QStringLiteral("The image of %1 x %2 pixels is larger than a texture needs (at most "
                          "%3 x %3).")
        .arg(numbertext::general15(size.width()), numbertext::general15(size.height()),
             numbertext::general15(kMaxSide));
}

// The image file inside the stored texture.
std::optional<QByteArray> imageFileOf(const QString& zipBmp, QString* why)
{
    QString reason;
    const std::optional<QByteArray> zip = fromBase64Lines(zipBmp, &reason);
    if (!zip)
        return fail(why, reason);
    std::optional<std::vector<TZipEntry>> entries =
        readZipEntries(*zip, kMaxInflatedBytes, &reason);
    if (!entries)
        return fail(why, reason);
    if (entries->size() != 1)
        return fail(why, QStringLiteral("The texture archive holds %1 files instead of one.")
                             .arg(numbertext::general15(double(entries->size()))));
    return std::move(entries->front().bytes);
}

// The image file, when its header declares a size a texture may have, and that size.
std::optional<QByteArray> checkedImageFileOf(const QString& zipBmp, QString* why,
                                             QSize* size = nullptr)
{
    std::optional<QByteArray> file = imageFileOf(zipBmp, why);
    if (!file)
        return std::nullopt;
    // Texture images are written as PNG; images of other catalogs may be any common format.
    const std::optional<QSize> declared = declaredUserImageSize(*file, why);
    if (!declared)
        return std::nullopt;
    if (!fitsTexture(*declared))
        return fail(why, tooLarge(*declared));
    if (size)
        *size = *declared;
    return file;
}

} // namespace

std::optional<QString> encode(const QImage& image, QString* why)
{
    if (image.isNull())
        return fail(why, QStringLiteral("There is no image."));
    if (!fitsTexture(image.size()))
        return fail(why, tooLarge(image.size()));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return fail(why, QStringLiteral("The image could not be encoded as PNG."));
    QString reason;
    const std::optional<QByteArray> zip =
        zipSingleEntry(QStringLiteral("image.bmp"), png, QDateTime::currentDateTime(), &reason);
    if (!zip)
        return fail(why, reason);
    return toBase64Lines(*zip);
}

bool check(const QString& zipBmp, QString* why)
{
    return checkedImageFileOf(zipBmp, why).has_value();
}

std::optional<QImage> decode(const QString& zipBmp, QString* why)
{
    const std::optional<QByteArray> file = checkedImageFileOf(zipBmp, why);
    if (!file)
        return std::nullopt;
    std::optional<QImage> image = decodeUserImage(*file, why);
    // The pixels decoded are the ones the header declared; a reader that decodes more is not
    // trusted either.
    if (image && !fitsTexture(image->size()))
        return fail(why, tooLarge(image->size()));
    return image;
}

std::optional<QImage> decode(const QString& zipBmp, QSize size, Qt::AspectRatioMode mode,
                             QString* why)
{
    QSize declared;
    const std::optional<QByteArray> file = checkedImageFileOf(zipBmp, why, &declared);
    if (!file)
        return std::nullopt;
    // At least a pixel a side, however thin the texture or the size asked for.
    const QSize wanted = declared.scaled(size, mode).expandedTo(QSize(1, 1));
    const QSize decoded = wanted.boundedTo(declared);
    std::optional<QImage> image = decoded == declared ? decodeUserImage(*file, why)
                                                      : decodeUserImage(*file, decoded, why);
    if (!image)
        return std::nullopt;
    if (image->size() != wanted)
        *image = image->scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Painted as a brush at every repaint: in the form the painter draws fastest.
    if (image->hasAlphaChannel())
        *image = image->convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return image;
}

} // namespace catalogtexture
