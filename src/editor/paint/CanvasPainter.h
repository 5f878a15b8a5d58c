#pragma once

#include "editor/RankedList.h"
#include "editor/paint/MarkStamps.h"
#include "editor/paint/ShapePaintContext.h"
#include "editor/paint/TopmostMarks.h"
#include "platform/AlphaColor.h"
#include "platform/PointF.h"

#include <QRect>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>
#include <vector>

class QPointF;
class TCanvas;
class TKV_Path;
class TShapePainter;
struct TRectF;
class TEditor;
class TViewTransform;

// For whom a paint is done: the screen, the print preview or a printer page. Printing passes its
// own view instead of borrowing the screen's.
struct TPaintTarget {
    const TViewTransform* View = nullptr;
    bool IsPrinting = false;
    bool IsPrintPreviewing = false;
    // Thickness factor of shapes of an unknown type on paper.
    float PrintLineFactor = 1.0f;
    // The print preview's options, read while IsPrinting.
    bool PrintInColor = false;
    bool ShowNotForPrintLines = true;
    bool PrintSelectedShapesOnly = false;
    bool PrintStitchingHolesAsDots = false;
    // Zoomed out, shapes smaller than a pixel are painted as a dot and small hole outlines as
    // filled dots. Only the screen asks for it; paper and exported images get every outline.
    bool LevelOfDetail = false;
    // The part of the canvas to paint, in canvas pixels; empty paints all of it. The caller
    // clips the canvas to it: the background fills only this part, and steps may leave out what
    // lies wholly outside it.
    QRect Region;
};

// One step of the canvas painting; reads the editor's state and changes nothing.
using TPaintStep = std::function<void(TCanvas& canvas, const TPaintTarget& target)>;

// Ranks of the painting steps, in painting order. Steps ranked below Intersections make the
// static layers, which the canvas keeps as an image until the drawing, the view or a display
// setting changes (and moves with a pan); the others are the overlays, painted again at every
// mouse move. Without an underlay, the steps ranked below PrintAreas form the base, which the
// canvas keeps while the drawing changes: they may depend only on the view and on what
// TBaseKey holds. Subsystems add their steps between the editor's own.
namespace paintrank {
inline constexpr int Backdrops = 200;
inline constexpr int Grid = 300;
inline constexpr int PrintAreas = 400;
inline constexpr int Shapes = 500;
inline constexpr int GroupBoxes = 600;
inline constexpr int MandalaGuides = 700;
inline constexpr int Intersections = 800; // the first overlay
inline constexpr int MovingShapes = 850;  // shapes under a drag, with their group boxes
inline constexpr int SnapPoints = 900;
inline constexpr int StitchPreview = 1000;
inline constexpr int SnapMarker = 1100;
inline constexpr int ToolPreview = 1300;
inline constexpr int Gesture = 1600;
inline constexpr int Ruler = 1700;
inline constexpr int OffsetPreview = 1800;
inline constexpr int TextStart = 1900;
inline constexpr int SymmetryPrompt = 2000;
inline constexpr int StitchPattern = 2100;
inline constexpr int Banners = 2200;
inline constexpr int CursorMarker = 2300;
inline constexpr int ScaleBar = 2400;
} // namespace paintrank

// A banner over the top left corner of the canvas that says a mode is on.
struct TModeBanner {
    TAlphaColor Color = 0xFFFF0000;
    // Pixels between this banner and the next.
    int Gap = 6;
    // The banner's text while its mode is on; empty while it is off.
    std::function<QString()> Text;
};

// Ranks of the banners, stacked from the top in this order.
namespace bannerrank {
inline constexpr int NextStitchingHole = 100;
inline constexpr int HiddenPallet = 200;
inline constexpr int HiddenLayer = 300;
inline constexpr int LayerIgnored = 400;
inline constexpr int LayerMove = 500;
inline constexpr int IndependentLayer = 600;
} // namespace bannerrank

// The canvas painting (the paint handler pboxPaint and its steps) and the repaint requests.
// Background, grid and shapes form the static layers; the overlays (intersections, snap marks,
// the pressed tool's preview, the gesture under way, banners, scale bar) are painted over them.
// Subsystems add steps, banners and what the shape painters read.
class TCanvasPainter {
  public:
    explicit TCanvasPainter(TEditor& editor);
    TCanvasPainter(const TCanvasPainter&) = delete;
    TCanvasPainter& operator=(const TCanvasPainter&) = delete;

    // ---- what subsystems add ----
    void addStep(int rank, TPaintStep step) { FSteps.add(rank, std::move(step)); }
    void addBanner(int rank, TModeBanner banner) { FBanners.add(rank, std::move(banner)); }
    // Fills in what the shape painters read of a subsystem's state (modes, hooks).
    void addShapeContext(std::function<void(TShapePaintContext&)> contribute)
    {
        FShapeContexts.push_back(std::move(contribute));
    }

    // ---- painting ----
    void pboxPaint(TCanvas& canvas) const;
    void paintStaticLayers(TCanvas& canvas) const { paintStaticLayers(canvas, screenTarget()); }
    void paintOverlays(TCanvas& canvas) const { paintOverlays(canvas, screenTarget()); }
    void paintStaticLayers(TCanvas& canvas, const TPaintTarget& target) const;
    void paintOverlays(TCanvas& canvas, const TPaintTarget& target) const;
    // The screen with the editor's view.
    TPaintTarget screenTarget() const;
    // Whether the screen paints with the level of detail (on by default); off paints every
    // outline in full, as paper does.
    void setLevelOfDetail(bool on);
    bool LevelOfDetail() const { return FLevelOfDetail; }
    // Whether a dense grid is stroked over a band that is then repeated along its lines, and
    // thousands of intersection marks stamped from one painted mark (on by default); off strokes
    // every grid line and paints every mark in full, for the same picture.
    void setBatchedPainting(bool on);
    bool BatchedPainting() const { return FBatchedPainting; }
    TShapePaintContext shapePaintContext(const TPaintTarget& target) const;
    TShapeStrokeContext shapeStrokeContext(const TPaintTarget& target) const;

    // ---- shapes under a drag ----
    // These shapes (ids in drawing order) move with the mouse: they are left out of the static
    // layers and painted in the overlay pass (with the boxes of their groups), so that a move
    // paints only them over the cached image. Setting and clearing them repaint everything once.
    void setMovingShapes(std::vector<int> shapeIds);
    void clearMovingShapes();
    bool isMoving(int shapeId) const;

    // ---- the underlay (tracing images) ----
    // Tells whether something lies under the grid besides the plain background; the grid's
    // vertical lines are then blended like the horizontal ones.
    void setUnderlayShown(std::function<bool()> shown) { FUnderlayShown = std::move(shown); }
    // While live, the underlay (the steps ranked below the grid) changes at every mouse move:
    // the canvas keeps the layers above it (grid, print areas, shapes) as an image of their own
    // and paints the underlay under it at each paint. Switching repaints everything once.
    void setLiveUnderlay(bool live);
    bool LiveUnderlay() const { return FLiveUnderlay; }
    // The background and the steps below the grid.
    void paintUnderlay(TCanvas& canvas) const;

    // ---- the base of the static layers ----
    // Without an underlay, the background and the grid depend on the view and a few display
    // settings only, not on the drawing: the canvas may keep a picture of them while the drawing
    // changes and paint the rest of the static layers over a copy of it.
    struct TBaseKey {
        bool ShowGrid = false;
        bool Dark = false;
        TAlphaColor Background = 0;
        TPointF Scale;
        TPointF Offset;
        bool operator==(const TBaseKey&) const = default;
    };
    // What the base shows now; nothing while an underlay is shown, which lies between them.
    std::optional<TBaseKey> baseKey() const;
    // The background and the static steps below the print areas.
    void paintBase(TCanvas& canvas, const TPaintTarget& target) const;
    // The static steps from the print areas on, over the base.
    void paintAboveBase(TCanvas& canvas, const TPaintTarget& target) const;
    // The static steps from the grid on, over a transparent canvas.
    void paintAboveUnderlay(TCanvas& canvas) const { paintAboveUnderlay(canvas, screenTarget()); }
    void paintAboveUnderlay(TCanvas& canvas, const TPaintTarget& target) const;

    // ---- repaint requests ----
    // Everything: the static layers are painted again.
    void repaintCanvas();
    // The view moved or zoomed and nothing else changed: the canvas may move its picture of the
    // static layers and paint only what came into view.
    void repaintView();
    // The overlays only (the mouse moved).
    void repaintOverlays();
    // Grows with every change that the static layers show; the canvas keeps its image of them
    // while this stays the same.
    quint64 StaticRevision() const { return FStaticRevision; }
    // The grid tick in mm: the first of 0.1, 0.5, 1, 5 and 10 that is at least 10 pixels long
    // on the canvas, 10 when none is. Kept from the last view the grid was shown in.
    float GridTick() const { return FGridTick; }
    static float gridTickForScale(float scale);

    // A label at a canvas point, in the canvas's fill colour: its top left corner there, or its
    // top edge centred on it.
    static void drawLabel(TCanvas& canvas, const QPointF& p, const QString& text, bool centred,
                          int fontSize, double opacity);

  private:
    // The steps ranked from `fromRank` up to below `toRank`, after the background when asked.
    void paintSteps(TCanvas& canvas, const TPaintTarget& target, int fromRank, int toRank,
                    bool background) const;
    bool isUnderlayShown() const { return FUnderlayShown && FUnderlayShown(); }
    void addEditorSteps();
    void drawBackground(TCanvas& canvas, const TPaintTarget& target) const;
    void drawGrid(TCanvas& canvas, const TPaintTarget& target) const;
    void drawShapes(TCanvas& canvas, const TPaintTarget& target) const;
    void drawMovingShapes(TCanvas& canvas, const TPaintTarget& target) const;
    // Paints the shape unless it lies outside the view or its line type or layer is hidden.
    void drawShapeIfShown(TShapePainter& painter, TCanvas& canvas, const TKV_Path& shape,
                          const TRectF& visible, const TPaintTarget& target) const;
    void drawGroupBoxes(TCanvas& canvas, const TPaintTarget& target) const;
    void drawGroupBox(TCanvas& canvas, const TPaintTarget& target, const TRectF& box) const;
    void drawIntersections(TCanvas& canvas, const TPaintTarget& target) const;
    void drawSnapPoints(TCanvas& canvas, const TPaintTarget& target) const;
    void drawSnapMarker(TCanvas& canvas, const TPaintTarget& target) const;
    void drawBanners(TCanvas& canvas) const;
    void drawScaleBar(TCanvas& canvas, const TPaintTarget& target) const;

    TEditor& FEditor;
    TRankedList<TPaintStep> FSteps;
    TRankedList<TModeBanner> FBanners;
    std::vector<std::function<void(TShapePaintContext&)>> FShapeContexts;
    // Ids of the shapes under a drag, in drawing order and ascending.
    std::vector<int> FMovingShapes;
    std::vector<int> FMovingSorted;
    float FGridTick = 1.0f;
    quint64 FStaticRevision = 0;
    std::function<bool()> FUnderlayShown;
    bool FLiveUnderlay = false;
    bool FLevelOfDetail = true;
    bool FBatchedPainting = true;
    // The intersection marks of one paint, kept so that painting allocates them once.
    mutable std::vector<TTopmostMarks::TMark> FMarks;
    mutable TTopmostMarks FTopmostMarks;
    mutable std::optional<TMarkStamps> FMarkStamps;
    mutable std::vector<TMarkStamps::TPlacedMark> FPlacedMarks;
};
