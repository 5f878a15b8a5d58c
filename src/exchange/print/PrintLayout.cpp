/*
 * Holds the geometry that links paper, drawing region and preview. layout() fixes FPixelsPerMm,
 * and page offsets are kept in those pixels, so getOffsetRealPt divides by it to get back to
 * drawing mm. Reads go through FProject, while edits go through helpers that choose between the
 * open document and the caller's own drawing. While tiling, page 0 is the anchor and resetTile
 * rewrites the offsets of the others after a layout, a page move or an added page.
 */
#include "exchange/print/PrintLayout.h"

#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "exchange/print/PrintCalibration.h"
#include "model/drawing/ShapeList.h"

#include <algorithm>
#include <cmath>

void TPrintLayout::setProject(TShapeList* drawing)
{
    FProject = drawing;
    FOwnedProject = drawing;
    // The edit helpers test FDocument first, so a document left over from an earlier call would
    // receive the edits meant for this drawing.
    FDocument = nullptr;
}

void TPrintLayout::setProject(TDocument* document)
{
    FProject = document ? &document->PathList() : nullptr;
    FOwnedProject = nullptr;
    FDocument = document;
}

TPrintPage* TPrintLayout::pageForChange(int page)
{
    if (FDocument)
        return TDocumentEdit(*FDocument).printPage(page);
    return FOwnedProject ? FOwnedProject->printPage(page) : nullptr;
}

void TPrintLayout::appendPage(const TPrintPage& page)
{
    if (FDocument)
        TDocumentEdit(*FDocument).addPrintPage(page);
    else if (FOwnedProject)
        FOwnedProject->addPrintPage(page);
}

void TPrintLayout::deleteLastPage()
{
    if (FDocument)
        TDocumentEdit(*FDocument).deletePrintPage(pageCount() - 1);
    else if (FOwnedProject)
        FOwnedProject->deletePrintPage(pageCount() - 1);
}

TPointF TPrintLayout::CalibrationRatio() const
{
    return calibrationFactors(FPrintCalibration, FPaper);
}

bool TPrintLayout::layout(double surfaceWidth, double surfaceHeight)
{
    // Written as !(x > 0) so that a NaN size is rejected along with zero and negative ones.
    if (!FProject || !(surfaceWidth > 0) || !(surfaceHeight > 0))
        return false;
    const double w = std::max(double(FBoundary.width()), double(FPaper.PageWidth));
    const double h = std::max(double(FBoundary.height()), double(FPaper.PageHeight));
    if (!(w > 0) || !(h > 0))
        return false;
    // The smaller ratio makes both directions fit: a 297 x 210 mm region on a 594 x 630 surface
    // gives min(2, 3) = 2 pixels per mm.
    FPixelsPerMm = std::min(surfaceWidth / w, surfaceHeight / h);
    resetTile();
    return true;
}

QRectF TPrintLayout::PrintAreaRect() const
{
    const TPointF cal = CalibrationRatio();
    // A factor above 1 enlarges the print, so the sheet covers less of the drawing: 267 mm at 2
    // pixels per mm is 534 pixels at factor 1 but 427.2 at 1.25.
    const double width = double(FPaper.printableWidth()) * FPixelsPerMm / cal.x;
    const double height = double(FPaper.printableHeight()) * FPixelsPerMm / cal.y;
    // Margins wider than the paper give an empty area, which findPageAt can never hit, instead of
    // a negative size.
    return QRectF(0, 0, std::max(0.0, width), std::max(0.0, height));
}

int TPrintLayout::pageCount() const
{
    return FProject ? int(FProject->PrintPages().size()) : 0;
}

QPointF TPrintLayout::pageOffset(int page) const
{
    const TPrintPage* p = FProject ? FProject->printPage(page) : nullptr;
    return p ? p->Offset.toQPointF() : QPointF();
}

QRectF TPrintLayout::pageRectOnPreview(int page) const
{
    return PrintAreaRect().translated(pageOffset(page));
}

int TPrintLayout::findPageAt(const QPointF& pos) const
{
    const QRectF area = PrintAreaRect();
    // Searched from the last page down, because the last one is painted on top.
    for (int i = pageCount() - 1; i >= 0; --i) {
        const QPointF d = pos - pageOffset(i);
        if (d.x() >= 0 && d.x() < area.width() && d.y() >= 0 && d.y() < area.height())
            return i;
    }
    return -1;
}

void TPrintLayout::setPageOffset(int page, const QPointF& offset)
{
    TPrintPage* p = pageForChange(page);
    if (!p)
        return;
    p->Offset = {float(offset.x()), float(offset.y())};
    markChanged();
    // While tiling, moving page 0 takes the whole grid along, and any other page snaps back to its
    // place in the grid.
    resetTile();
}

void TPrintLayout::flipTarget(int page)
{
    if (TPrintPage* p = pageForChange(page))
        p->Target = !p->Target;
}

void TPrintLayout::cycleScalePos(int page)
{
    TPrintPage* p = pageForChange(page);
    if (!p)
        return;
    ++p->ScalePos;
    markChanged();
    // From 3 the step reaches 4, "none", which stays only if another page shows a scale; otherwise
    // it wraps to 0. From 4 it reaches 5 and wraps to 0.
    if (p->ScalePos == kNoCheckScale) {
        if (!anyCheckScaleBesides(p))
            p->ScalePos = 0;
    } else if (p->ScalePos > kNoCheckScale) {
        p->ScalePos = 0;
    }
}

void TPrintLayout::addPage()
{
    if (!FProject)
        return;
    TPrintPage page;
    if (!FProject->PrintPages().empty()) {
        const QPointF last = pageOffset(pageCount() - 1);
        // One printable width to the right of the last page at the same height; while tiling,
        // resetTile below replaces this with the grid position.
        page.Offset = {float(last.x() + PrintAreaRect().width()), float(last.y())};
    }
    appendPage(page);
    markChanged();
    resetTile();
}

bool TPrintLayout::removePage()
{
    if (pageCount() < 2)
        return false;
    deleteLastPage();
    markChanged();
    // If the removed page had the only scale, the new last page gets one. At least two pages
    // existed before, so there is one left to take it.
    if (!anyCheckScaleBesides(nullptr))
        pageForChange(pageCount() - 1)->ScalePos = 0;
    return true;
}

int TPrintLayout::numTilesX() const
{
    return std::clamp(FOptions.nbPreview_TileX, TPrintPreviewOptions::kMinTilesX,
                      TPrintPreviewOptions::kMaxTilesX);
}

void TPrintLayout::resetTile()
{
    if (!FProject || !FOptions.chkTilePrint || pageCount() == 0)
        return;
    const int n = numTilesX();
    const double overlap = std::clamp(FOptions.nbTileOverlapLen, TPrintPreviewOptions::kMinOverlap,
                                      TPrintPreviewOptions::kMaxOverlap) *
                           FPixelsPerMm;
    const QRectF area = PrintAreaRect();
    const QPointF origin = pageOffset(0);
    for (int k = 1; k < pageCount(); ++k) {
        const int column = k % n;
        const int row = k / n;
        // With two tiles across, page 3 is in column 1, row 1. For a 534 x 360 area and a 20 pixel
        // overlap it lies (514, 340) from the first page.
        const QPointF at =
            origin + QPointF((area.width() - overlap) * column, (area.height() - overlap) * row);
        pageForChange(k)->Offset = {float(at.x()), float(at.y())};
    }
    markChanged();
}

TPointF TPrintLayout::getOffsetRealPt(int page) const
{
    // Before the first layout the scale is 0, so the region's corner is returned instead of
    // dividing by it.
    if (!(FPixelsPerMm > 0))
        return FBoundary.topLeft();
    const QPointF offset = pageOffset(page);
    return {float(double(FBoundary.Left) + offset.x() / FPixelsPerMm),
            float(double(FBoundary.Top) + offset.y() / FPixelsPerMm)};
}

TRectF TPrintLayout::getPrintPageRect(int page) const
{
    const TPointF origin = getOffsetRealPt(page);
    const TPointF cal = CalibrationRatio();
    const double width = std::max(0.0, double(FPaper.printableWidth()) / cal.x);
    const double height = std::max(0.0, double(FPaper.printableHeight()) / cal.y);
    return {origin.x, origin.y, float(origin.x + width), float(origin.y + height)};
}

bool TPrintLayout::anyCheckScaleBesides(const TPrintPage* page) const
{
    const auto& pages = FProject->PrintPages();
    return std::any_of(pages.begin(), pages.end(), [page](const TPrintPage& q) {
        // Pages are compared by address, so `page` must point into the drawing's own list, not at
        // a copy.
        return &q != page && q.ScalePos < kNoCheckScale;
    });
}

void TPrintLayout::markChanged()
{
    if (FDocument)
        TDocumentEdit(*FDocument).flagChanged();
    else if (FOwnedProject)
        FOwnedProject->setIsChanged(true);
}
