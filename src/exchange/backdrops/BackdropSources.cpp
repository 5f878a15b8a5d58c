/*
 * Loads the pictures for tracing: one image file decoded from its bytes, or the pages of a PDF
 * rendered one after another. Both routes first turn away paths that are not files, and report
 * failure as text for the user. For a PDF, each page's resolution comes from pdfPageDpi, sets its
 * pixel size and is kept with the image, so that the caller can restore the page's true size.
 */
#include "exchange/backdrops/BackdropSources.h"

#include "model/backdrop/ImageDecode.h"
#include "platform/FileNames.h"
#include "platform/NumberText.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfDocument>
#include <algorithm>
#include <cmath>

namespace {

constexpr double kPointsPerInch = 72.0;
// No picture a user traces over comes near this; a larger file is refused before it is read.
constexpr qint64 kMaxImageFileBytes = qint64(1) << 30;

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// Refuses (true) what is not a file at `path`: a pipe or a device would keep the reader waiting,
// or reading, for ever, so it is not opened. What does not exist is left to the reader.
bool refuseIfNotAFile(const QString& path, QString* error)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isFile())
        return false;
    setError(error,
             QStringLiteral("%1 cannot be read: it is not a file but a folder, a pipe or a device.")
                 .arg(path));
    return true;
}

QString pdfErrorText(QPdfDocument::Error error)
{
    switch (error) {
    case QPdfDocument::Error::FileNotFound:
        return QStringLiteral("The file was not found.");
    case QPdfDocument::Error::InvalidFileFormat:
        return QStringLiteral("The file is not a PDF document or it is damaged.");
    case QPdfDocument::Error::IncorrectPassword:
        return QStringLiteral("The password is not correct.");
    case QPdfDocument::Error::UnsupportedSecurityScheme:
        return QStringLiteral("The document's protection is not supported.");
    default:
        return QStringLiteral("The document cannot be read.");
    }
}

// A page renders transparent where it has no ink; a tracing image shows it on paper white.
QImage onWhite(const QImage& rendered)
{
    // A failed render stays null, which is how renderPdfPages notices it.
    if (rendered.isNull())
        return rendered;
    QImage page(rendered.size(), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.drawImage(0, 0, rendered);
    return page;
}

} // namespace

std::optional<QImage> readUserImage(const QString& path, QString* error)
{
    if (refuseIfNotAFile(path, error))
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, QStringLiteral("%1 cannot be read: %2.").arg(path, file.errorString()));
        return std::nullopt;
    }
    if (file.size() > kMaxImageFileBytes) {
        setError(error,
                 QStringLiteral("%1 cannot be read: the file is larger than 1 GiB.").arg(path));
        return std::nullopt;
    }
    QString why;
    std::optional<QImage> image = decodeUserImage(file.readAll(), &why);
    if (!image)
        setError(error, QStringLiteral("%1 cannot be read: %2").arg(path, why));
    return image;
}

// Starts at 300 dpi and lowers it until both the longest side and the pixel count fit. A page of
// 3600 by 3600 points is 50 by 50 inches: the side cap gives 12000 / 50 = 240 dpi, the pixel cap
// sqrt(48000000 / 2500), about 138.6, which wins. Sides under one point count as one, so nothing
// is divided by zero.
float pdfPageDpi(double widthPt, double heightPt)
{
    const double w = std::max(widthPt, 1.0) / kPointsPerInch;
    const double h = std::max(heightPt, 1.0) / kPointsPerInch;
    double dpi = kPdfRenderDpi;
    dpi = std::min(dpi, kMaxPageSide / std::max(w, h));
    dpi = std::min(dpi, std::sqrt(double(kMaxPagePixels) / (w * h)));
    return float(dpi);
}

TPdfPages renderPdfPages(const QString& path, const TPasswordAsker& askPassword)
{
    TPdfPages result;
    if (refuseIfNotAFile(path, &result.Error))
        return result;
    QPdfDocument document;
    QPdfDocument::Error status = document.load(path);
    bool again = false;
    // Asks until the document opens, fails for another reason or the user gives up; without an
    // asker a protected file counts as cancelled, with no error text.
    while (status == QPdfDocument::Error::IncorrectPassword) {
        const std::optional<QString> password = askPassword ? askPassword(again) : std::nullopt;
        if (!password) {
            result.Cancelled = true;
            return result;
        }
        document.setPassword(*password);
        status = document.load(path);
        again = true;
    }
    if (status != QPdfDocument::Error::None) {
        result.Error = QStringLiteral("%1 cannot be read: %2").arg(path, pdfErrorText(status));
        return result;
    }
    result.PageCount = document.pageCount();
    qint64 bytes = 0;
    for (int page = 0; page < result.PageCount; ++page) {
        const QSizeF points = document.pagePointSize(page);
        const float dpi = pdfPageDpi(points.width(), points.height());
        const double factor = double(dpi) / kPointsPerInch;
        // A very thin page still gets one pixel each way.
        const QSize pixels(std::max(1, int(std::lround(points.width() * factor))),
                           std::max(1, int(std::lround(points.height() * factor))));
        const qint64 pageBytes = qint64(pixels.width()) * pixels.height() * 4;
        // Checked before the page is rendered. An A4 page of 595 by 842 points takes 2479 * 3508 *
        // 4 = 34785328 bytes, so 30 of them fit. The first page over the budget ends the loop even
        // if a later one is smaller: the pages kept are the first ones, without gaps.
        if (bytes + pageBytes > kMaxPdfImageBytes)
            break;
        QImage image = onWhite(document.render(page, pixels));
        if (image.isNull()) {
            // Pages rendered before the failure stay in the result beside the error.
            result.Error = QStringLiteral("Page %1 of %2 cannot be rendered.")
                               .arg(numbertext::general15(page + 1), path);
            break;
        }
        bytes += image.sizeInBytes();
        result.Pages.push_back({std::move(image), dpi});
    }
    return result;
}

// Pages count from 1 here. A name without a suffix gains the point as well: "plan" gives "plan.",
// and its page 2 of 3 gives "plan.2".
QString pdfPageText(const QString& pdfPath, int page, int pageCount)
{
    QString name = fileNameOfPath(pdfPath);
    const qsizetype point = name.lastIndexOf(QLatin1Char('.'));
    name = point >= 0 ? name.left(point + 1) : name + QLatin1Char('.');
    return pageCount == 1 ? name : name + numbertext::general15(page);
}
