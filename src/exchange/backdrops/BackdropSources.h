#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

// Reading the pictures that become tracing images: an image file the user chose, or the pages of
// a PDF file rendered in memory.

// Reads a PNG, JPEG, BMP or GIF file; other formats, however the file is named, are refused
// before their decoder runs. Nothing with a reason in plain words when the file cannot be read.
std::optional<QImage> readUserImage(const QString& path, QString* error);

// One rendered page and the resolution it was rendered at.
struct TRenderedPage {
    QImage Image;
    float Dpi = 0;
};

// The pages are rendered at this resolution unless a page would exceed the caps below.
inline constexpr float kPdfRenderDpi = 300.0f;
// Caps of one page's image; a larger page is rendered at a lower resolution, so that it keeps
// its true size on the drawing.
inline constexpr int kMaxPageSide = 12000;
inline constexpr qint64 kMaxPagePixels = qint64(48) * 1000 * 1000;
// The pages of one file together stop at this many bytes of image; the rest are not rendered.
inline constexpr qint64 kMaxPdfImageBytes = qint64(1) << 30;

// What rendering a PDF gave: its pages in page order, how many it has, and the reason when it
// could not be read at all.
struct TPdfPages {
    std::vector<TRenderedPage> Pages;
    int PageCount = 0;
    bool Cancelled = false;
    QString Error;
};

// Asks for the PDF's password; `again` is true after a wrong one. Nothing cancels.
using TPasswordAsker = std::function<std::optional<QString>(bool again)>;

// Renders every page of the PDF file into memory (no temporary files), asking for the password
// when the file is protected. Pages past the memory budget are left out (Pages is then shorter
// than PageCount).
TPdfPages renderPdfPages(const QString& path, const TPasswordAsker& askPassword);

// The resolution at which a page of that size in points (1/72 inch) fits the caps.
float pdfPageDpi(double widthPt, double heightPt);

// The entry text of the pages of a PDF: the file name without folder and suffix, with its point
// ("plan.pdf" gives "plan."), followed by the page number when there are several pages.
QString pdfPageText(const QString& pdfPath, int page, int pageCount);
