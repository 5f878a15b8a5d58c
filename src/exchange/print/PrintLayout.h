#pragma once

#include "exchange/print/PrintOptions.h"
#include "platform/PointF.h"
#include "platform/RectF.h"

#include <QPointF>
#include <QRectF>

class TDocument;
class TShapeList;
struct TPrintPage;

// The page layout of the print preview, without widgets: the drawing region shown, the paper, the
// preview scale and the print pages of the drawing. A page is the printable area of one sheet;
// its offset (the drawing's page list) is in preview pixels from the top-left point of the
// region shown. Edits of the pages mark the drawing changed; they are no undo step.
class TPrintLayout {
  public:
    // ---- what the print job sets ----
    // The drawing whose page list is edited; not owned, null for none. A drawing of the caller's
    // is changed directly, the open document's through a TDocumentEdit.
    void setProject(TShapeList* drawing);
    void setProject(TDocument* document);
    const TShapeList* Project() const { return FProject; }
    // The drawing region shown, in mm.
    void setBoundary(const TRectF& boundary) { FBoundary = boundary; }
    const TRectF& Boundary() const { return FBoundary; }
    void setPaper(const TPaperSetup& paper) { FPaper = paper; }
    const TPaperSetup& Paper() const { return FPaper; }
    // The lengths in mm the user measured on a printed 100 mm check scale (the settings).
    void setPrintCalibration(const TPointF& measured) { FPrintCalibration = measured; }
    // The calibration factors (calX, calY) for the current paper's orientation.
    TPointF CalibrationRatio() const;
    TPrintPreviewOptions& Options() { return FOptions; }
    const TPrintPreviewOptions& Options() const { return FOptions; }

    // ---- layout ----
    // Fits the region shown (at least as large as the paper) into a surface of this many
    // pixels and sizes the printable area at that scale, then re-tiles. False, with nothing
    // changed, without a drawing or on a surface or region without area.
    bool layout(double surfaceWidth, double surfaceHeight);
    bool isLaidOut() const { return FPixelsPerMm > 0; }
    // Preview pixels per mm and per inch; 0 before the first layout.
    double PixelsPerMm() const { return FPixelsPerMm; }
    double DPI() const { return FPixelsPerMm * 25.4; }
    // One page's printable area in preview pixels, top left at (0, 0); calibrated, so it covers
    // the drawing region that the calibrated print covers.
    QRectF PrintAreaRect() const;

    // ---- the pages ----
    int pageCount() const;
    // The page's printable area on the preview.
    QRectF pageRectOnPreview(int page) const;
    // The highest page whose printable area holds the point (its right and bottom edges
    // excluded); -1 for none.
    int findPageAt(const QPointF& pos) const;
    void setPageOffset(int page, const QPointF& offset);
    QPointF pageOffset(int page) const;
    // Switches the page on or off for printing (not a change of the drawing).
    void flipTarget(int page);
    // The check scale's next corner: bottom right, bottom left, top left, top right, none; "none"
    // is skipped while no other page shows a scale.
    void cycleScalePos(int page);
    // A new printed page right beside the last one, with its scale at the bottom right.
    void addPage();
    // Removes the last page, unless it is the only one; one page always keeps a scale. False
    // when nothing was removed.
    bool removePage();
    // With tile printing on: every page after the first moves into a grid that starts at the
    // first page, neighbours overlapping by the overlap length.
    void resetTile();
    // The number of tiles across, within the box's range.
    int numTilesX() const;

    // ---- the pages in the drawing ----
    // The drawing point at the top-left corner of the page's printable area.
    TPointF getOffsetRealPt(int page) const;
    // The drawing region the page prints, in mm: the printable area divided by the
    // calibration factors.
    TRectF getPrintPageRect(int page) const;

  private:
    // Whether a page of the drawing other than `page` (none for null) shows a check scale.
    bool anyCheckScaleBesides(const TPrintPage* page) const;
    // The page at index for changing, or null outside the list or without a drawing.
    TPrintPage* pageForChange(int page);
    void appendPage(const TPrintPage& page);
    void deleteLastPage();
    void markChanged();

    const TShapeList* FProject = nullptr;
    TShapeList* FOwnedProject = nullptr;
    TDocument* FDocument = nullptr;
    TRectF FBoundary;
    TPaperSetup FPaper;
    TPointF FPrintCalibration{100.0f, 100.0f};
    TPrintPreviewOptions FOptions;
    double FPixelsPerMm = 0.0;
};
