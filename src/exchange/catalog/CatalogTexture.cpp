#include "exchange/catalog/CatalogTexture.h"

#include "model/backdrop/ImageDecode.h"
#include "platform/Base64Lines.h"
#include "platform/NumberText.h"
#include "platform/ZipArchive.h"

#include <QBuffer>
#include <QDateTime>

namespace catalogtexture {

QString encode(const QImage& image)
{
    if (image.isNull())
        return QString();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return QString();
    const std::optional<QByteArray> zip = zipSingleEntry(
        QStringLiteral("image.bmp"), png, QDateTime::currentDateTime(), nullptr);
    return zip ? toBase64Lines(*zip) : QString();
}

std::optional<QImage> decode(const QString& zipBmp, QString* why)
{
    QString reason;
    const auto fail = [&](const QString& text) -> std::optional<QImage> {
        if (why)
            *why = text;
        return std::nullopt;
    };
    const std::optional<QByteArray> zip = fromBase64Lines(zipBmp, &reason);
    if (!zip)
        return fail(reason);
    const std::optional<std::vector<TZipEntry>> entries =
        readZipEntries(*zip, kMaxInflatedBytes, &reason);
    if (!entries)
        return fail(reason);
    if (entries->size() != 1)
        return fail(QStringLiteral("The texture archive holds %1 files instead of one.")
                        .arg(numbertext::general15(double(entries->size()))));
    // Texture images are written as PNG; images of other catalogs may be any common format.
    std::optional<QImage> image = decodeUserImage(entries->front().bytes, &reason);
    if (!image)
        return fail(reason);
    return image;
}

} // namespace catalogtexture
