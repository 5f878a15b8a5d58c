/*
 * Keeps a tracing image together with its stored text and converts between the two. Encoding runs
 * from image to PNG to a zip with one entry to Base64 lines, and decoding runs the same chain
 * backwards. The text serves as a cache: replacing the image clears it, and conversion returns at
 * once while it is filled. Each result is assigned after the last step that can fail, so a failure
 * leaves the previous state.
 */
#include "model/backdrop/Backdrop.h"

#include "model/backdrop/ImageDecode.h"

#include "platform/Base64Lines.h"
#include "platform/Clock.h"
#include "platform/NumberText.h"
#include "platform/ZipArchive.h"

#include <QBuffer>
#include <QImageWriter>
#include <cmath>

namespace {

constexpr double kMmPerInch = 25.4;

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

QString unreadable(const QString& why)
{
    return QStringLiteral("The embedded tracing image cannot be read. %1").arg(why);
}

std::optional<QByteArray> encodePng(const QImage& image, QString* error)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) {
        setError(error, QStringLiteral("The tracing image cannot be stored as PNG: %1.")
                            .arg(writer.errorString()));
        return std::nullopt;
    }
    return png;
}

} // namespace

void TBackdrop::setBitmap(const QImage& image)
{
    FBitmap = image;
    FBase64ZippedBitmap.clear();
}

// At 300 dpi, 3000 pixels are 10 inches, or 254 mm. Both sizes are checked before any field
// changes; a null image passes with size 0.
bool TBackdrop::setDPI(float dpi)
{
    if (!std::isfinite(dpi) || dpi <= 0.0f)
        return false;
    const float width = float(double(FBitmap.width()) / double(dpi) * kMmPerInch);
    const float height = float(double(FBitmap.height()) / double(dpi) * kMmPerInch);
    if (!std::isfinite(width) || !std::isfinite(height))
        return false;
    FDpi = dpi;
    FWidth = width;
    FHeight = height;
    return true;
}

bool TBackdrop::convertBitmapToBase64Zip(QString* error)
{
    // Tested here as well as in the overload, so that the clock is not read when there is nothing
    // to build.
    if (!FBase64ZippedBitmap.isEmpty() || FBitmap.isNull())
        return true;
    return convertBitmapToBase64Zip(TClock::now(), error);
}

bool TBackdrop::convertBitmapToBase64Zip(const QDateTime& stamp, QString* error)
{
    if (!FBase64ZippedBitmap.isEmpty() || FBitmap.isNull())
        return true;
    const std::optional<QByteArray> png = encodePng(FBitmap, error);
    if (!png)
        return false;
    const std::optional<QByteArray> zip = zipSingleEntry(ImageEntryName, *png, stamp, error);
    if (!zip)
        return false;
    FBase64ZippedBitmap = toBase64Lines(*zip);
    return true;
}

void TBackdrop::takeStoredFormOf(const TBackdrop& copy)
{
    // QImage copies share a cache key until one is modified. If the image was replaced while the
    // copy was being encoded, the keys differ and the copy's text is not taken.
    if (FBase64ZippedBitmap.isEmpty() && !FBitmap.isNull() &&
        FBitmap.cacheKey() == copy.FBitmap.cacheKey())
        FBase64ZippedBitmap = copy.FBase64ZippedBitmap;
}

bool TBackdrop::decodeZippedBitmap(QString* error, qint64 maxInflatedBytes)
{
    // Having no stored text counts as success and keeps the current image.
    if (FBase64ZippedBitmap.isEmpty())
        return true;
    QString why;
    const std::optional<QByteArray> zip = fromBase64Lines(FBase64ZippedBitmap, &why);
    if (!zip) {
        setError(error, unreadable(why));
        return false;
    }
    const std::optional<std::vector<TZipEntry>> entries =
        readZipEntries(*zip, maxInflatedBytes, &why);
    if (!entries) {
        setError(error, unreadable(why));
        return false;
    }
    if (entries->size() != 1) {
        setError(error, unreadable(QStringLiteral("The archive holds %1 files instead of one.")
                                       .arg(numbertext::general15(double(entries->size())))));
        return false;
    }
    std::optional<QImage> image = decodeStoredImage(entries->front().bytes, &why);
    if (!image) {
        setError(error, unreadable(why));
        return false;
    }
    // Resolution and size in millimetres stay as they are, and so does the stored text, which the
    // next save can reuse.
    FBitmap = std::move(*image);
    return true;
}
