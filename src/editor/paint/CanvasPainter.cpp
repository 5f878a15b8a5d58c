// The canvas painting: background, grid, shapes, intersections, marks, previews, banners and the
// scale bar, in the order of their ranks. Painting reads the editor's state and never changes it.
#include "editor/paint/CanvasPainter.h"

#include "editor/Editor.h"
#include "editor/EditorControls.h"
#include "editor/EditorHost.h"
#include "editor/document/Document.h"
#include "editor/layers/LayerModes.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/paint/ShapePainter.h"
#include "editor/pallets/Pallets.h"
#include "editor/selection/Selection.h"
#include "editor/settings/KV_Options.h"
#include "editor/snapping/SnapState.h"
#include "editor/view/DisplayToggles.h"
#include "editor/view/ViewBoundary.h"
#include "editor/view/ViewTransform.h"
#include "platform/Canvas.h"
#include "platform/NumberText.h"
#include "platform/PainterCanvas.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace {

constexpr TAlphaColor kRed = 0xFFFF0000;
constexpr TAlphaColor kBlue = 0xFF0000FF;
constexpr TAlphaColor kWhite = 0xFFFFFFFF;
constexpr TAlphaColor kBlack = 0xFF000000;

// Grid ticks in mm, finest first.
constexpr float kGridTicks[] = {0.1f, 0.5f, 1.0f, 5.0f, 10.0f};
// A grid line is drawn at least this many pixels from the next.
constexpr float kMinGridSpacing = 10.0f;
// Pixels after which the dashes of the finest grid lines repeat (a multiple of their pattern).
constexpr double kGridDashPeriod = 4.0;
// Lines of one direction from which the grid is stroked over a band and the band repeated.
constexpr int kDenseGridLines = 200;
// Length of that band along the lines: a multiple of the dash period.
constexpr int kGridBandLength = 32;
// Radius in pixels of the mark on an intersection.
constexpr float kIntersectionMarkRadius = 3.0f;

// The box of a shape grown by its pen width on the canvas (more than the half that sticks out),
// in mm. A shape is painted when this meets the visible part of the drawing, so that the middle
// of a long line or a large circle stays visible when zoomed into.
bool meetsVisibleRect(const TKV_Path& shape, const TRectF& visible, float scale)
{
    const float grow = scale > 0 ? shape.Thickness() / scale : 0.0f;
    return shape.boundary().inflated(grow, grow).touches(visible);
}

// Marks that shapes draw at a fixed size on the canvas (handles, dots, direction arrows) reach this
// many pixels beyond the shape's box.
constexpr int kMarkReachPixels = 16;

// The part of the drawing (mm) whose shapes the target paints on this canvas: the view's visible
// rectangle, or for a region the region grown by the reach of the marks, so that a shape just
// outside it still paints the pixels it has inside, as when the whole canvas is painted.
TRectF paintedRect(const TCanvas& canvas, const TPaintTarget& target)
{
    const TViewTransform& view = *target.View;
    if (target.Region.isEmpty())
        return view.getVisibleRect(float(canvas.width()), float(canvas.height()));
    const QRect r = target.Region.adjusted(-kMarkReachPixels, -kMarkReachPixels, kMarkReachPixels,
                                           kMarkReachPixels);
    const double sx = view.Scale().x;
    const double sy = view.Scale().y;
    const auto mm = [](double pixel, double offset, double scale) {
        return float((pixel - offset) / scale);
    };
    return TRectF(mm(r.left(), view.Offset().x, sx), mm(r.top(), view.Offset().y, sy),
                  mm(double(r.left()) + r.width(), view.Offset().x, sx),
                  mm(double(r.top()) + r.height(), view.Offset().y, sy))
        .normalized();
}

// `color` at `opacity` over an opaque `background`, as one opaque colour.
TAlphaColor blendOver(TAlphaColor color, TAlphaColor background, double opacity)
{
    const auto channel = [&](int shift) {
        const double fg = (color >> shift) & 0xFF;
        const double bg = (background >> shift) & 0xFF;
        return TAlphaColor(std::lround(bg + opacity * (fg - bg))) << shift;
    };
    return 0xFF000000u | channel(16) | channel(8) | channel(0);
}

// A circle of `radius` pixels about a drawing point, whatever the zoom.
void drawCanvasCircle(TCanvas& canvas, const TViewTransform& view, const TPointF& center,
                      float radius, bool filled, double opacity)
{
    const TPointF c = view.realToScreen(center);
    const QRectF r(c.x - radius, c.y - radius, 2 * radius, 2 * radius);
    if (filled)
        canvas.FillEllipse(r, opacity);
    else
        canvas.DrawEllipse(r, opacity);
}

} // namespace

TCanvasPainter::TCanvasPainter(TEditor& editor) : FEditor(editor)
{
    addEditorSteps();
}

void TCanvasPainter::addEditorSteps()
{
    const auto step = [this](void (TCanvasPainter::*draw)(TCanvas&, const TPaintTarget&) const) {
        return [this, draw](TCanvas& canvas, const TPaintTarget& target) {
            (this->*draw)(canvas, target);
        };
    };
    addStep(paintrank::Grid, step(&TCanvasPainter::drawGrid));
    addStep(paintrank::Shapes, step(&TCanvasPainter::drawShapes));
    addStep(paintrank::GroupBoxes, step(&TCanvasPainter::drawGroupBoxes));
    addStep(paintrank::Intersections, step(&TCanvasPainter::drawIntersections));
    addStep(paintrank::MovingShapes, step(&TCanvasPainter::drawMovingShapes));
    addStep(paintrank::SnapPoints, step(&TCanvasPainter::drawSnapPoints));
    addStep(paintrank::SnapMarker, step(&TCanvasPainter::drawSnapMarker));
    addStep(paintrank::ToolPreview, [this](TCanvas& canvas, const TPaintTarget& target) {
        if (!target.IsPrinting)
            FEditor.Tools().pressed().paintPreview(canvas);
    });
    addStep(paintrank::Gesture, [this](TCanvas& canvas, const TPaintTarget& target) {
        if (!target.IsPrinting)
            FEditor.Mouse().paintOverlay(canvas);
    });
    addStep(paintrank::Banners, [this](TCanvas& canvas, const TPaintTarget& target) {
        if (!target.IsPrinting)
            drawBanners(canvas);
    });
    addStep(paintrank::ScaleBar, step(&TCanvasPainter::drawScaleBar));
}

float TCanvasPainter::gridTickForScale(float scale)
{
    for (float tick : kGridTicks) {
        if (tick * scale >= kMinGridSpacing)
            return tick;
    }
    return kGridTicks[std::size(kGridTicks) - 1];
}

void TCanvasPainter::setMovingShapes(std::vector<int> shapeIds)
{
    FMovingShapes = std::move(shapeIds);
    FMovingSorted = FMovingShapes;
    std::sort(FMovingSorted.begin(), FMovingSorted.end());
    repaintCanvas();
}

void TCanvasPainter::clearMovingShapes()
{
    if (FMovingShapes.empty())
        return;
    FMovingShapes.clear();
    FMovingSorted.clear();
    repaintCanvas();
}

bool TCanvasPainter::isMoving(int shapeId) const
{
    return std::binary_search(FMovingSorted.begin(), FMovingSorted.end(), shapeId);
}

void TCanvasPainter::repaintCanvas()
{
    ++FStaticRevision;
    repaintView();
}

void TCanvasPainter::repaintView()
{
    if (FEditor.Display().ShowGrid())
        FGridTick = gridTickForScale(FEditor.View().Scale().x);
    FEditor.Host().repaintCanvas();
}

void TCanvasPainter::repaintOverlays()
{
    FEditor.Host().repaintCanvas();
}

TPaintTarget TCanvasPainter::screenTarget() const
{
    TPaintTarget target;
    target.View = &FEditor.View();
    target.LevelOfDetail = FLevelOfDetail;
    return target;
}

void TCanvasPainter::setLevelOfDetail(bool on)
{
    if (FLevelOfDetail == on)
        return;
    FLevelOfDetail = on;
    repaintCanvas();
}

void TCanvasPainter::setBatchedPainting(bool on)
{
    if (FBatchedPainting == on)
        return;
    FBatchedPainting = on;
    repaintCanvas();
}

void TCanvasPainter::pboxPaint(TCanvas& canvas) const
{
    const TPaintTarget target = screenTarget();
    paintStaticLayers(canvas, target);
    paintOverlays(canvas, target);
}

void TCanvasPainter::paintStaticLayers(TCanvas& canvas, const TPaintTarget& target) const
{
    paintSteps(canvas, target, INT_MIN, paintrank::Intersections, true);
}

void TCanvasPainter::paintOverlays(TCanvas& canvas, const TPaintTarget& target) const
{
    paintSteps(canvas, target, paintrank::Intersections, INT_MAX, false);
}

void TCanvasPainter::setLiveUnderlay(bool live)
{
    if (FLiveUnderlay == live)
        return;
    FLiveUnderlay = live;
    repaintCanvas();
}

void TCanvasPainter::paintUnderlay(TCanvas& canvas) const
{
    paintSteps(canvas, screenTarget(), INT_MIN, paintrank::Grid, true);
}

void TCanvasPainter::paintAboveUnderlay(TCanvas& canvas, const TPaintTarget& target) const
{
    paintSteps(canvas, target, paintrank::Grid, paintrank::Intersections, false);
}

std::optional<TCanvasPainter::TBaseKey> TCanvasPainter::baseKey() const
{
    if (isUnderlayShown())
        return std::nullopt;
    TBaseKey key;
    key.ShowGrid = FEditor.Display().ShowGrid();
    key.Dark = FEditor.Display().IsBlackBackgroundMode();
    key.Background = FEditor.Options().FWhiteBGColor;
    key.Scale = FEditor.View().Scale();
    key.Offset = FEditor.View().Offset();
    return key;
}

void TCanvasPainter::paintBase(TCanvas& canvas, const TPaintTarget& target) const
{
    paintSteps(canvas, target, INT_MIN, paintrank::PrintAreas, true);
}

void TCanvasPainter::paintAboveBase(TCanvas& canvas, const TPaintTarget& target) const
{
    paintSteps(canvas, target, paintrank::PrintAreas, paintrank::Intersections, false);
}

void TCanvasPainter::paintSteps(TCanvas& canvas, const TPaintTarget& target, int fromRank,
                                int toRank, bool background) const
{
    if (!FEditor.IsCreated())
        return;
    canvas.save();
    canvas.resetTransform();
    if (background)
        drawBackground(canvas, target);
    FSteps.forEachRanked([&](int rank, const TPaintStep& step) {
        if (rank >= fromRank && rank < toRank)
            step(canvas, target);
    });
    canvas.restore();
}

void TCanvasPainter::drawBackground(TCanvas& canvas, const TPaintTarget& target) const
{
    const TAlphaColor color = target.IsPrinting                             ? kWhite
                              : FEditor.Display().IsBlackBackgroundMode() ? kBlack
                                                                          : FEditor.Options().FWhiteBGColor;
    if (target.Region.isEmpty()) {
        canvas.Clear(color);
        return;
    }
    // The caller has emptied the region; a fill over nothing gives what a clear gives.
    canvas.setFillColor(color);
    canvas.FillRect(QRectF(target.Region), 1.0);
}

void TCanvasPainter::drawGrid(TCanvas& canvas, const TPaintTarget& target) const
{
    if (!FEditor.Display().ShowGrid() || target.IsPrinting)
        return;
    const TViewTransform& view = *target.View;
    const bool dark = FEditor.Display().IsBlackBackgroundMode();
    const int width = canvas.width();
    const int height = canvas.height();
    // The lines that reach the part painted: a line up to a pixel past its edges still
    // antialiases into its last pixels.
    const QRect area = target.Region.isEmpty() ? QRect(0, 0, width, height) : target.Region;
    const TPointF tl = view.screenXYToReal(float(area.left() - 2), float(area.top() - 2), false);
    const TPointF br = view.screenXYToReal(float(area.left() + area.width() + 1),
                                           float(area.top() + area.height() + 1), false);
    // Where the lines start and end: at the canvas's edge or a little before the part painted,
    // and past its far edge.
    const int top = std::max(0, area.top() - 2);
    const int left = std::max(0, area.left() - 2);
    const double bottom = area.top() + area.height() + kGridDashPeriod;
    const double right = area.left() + area.width() + kGridDashPeriod;
    canvas.setStrokeColor(dark ? kWhite : kBlack);

    const float tick = gridTickForScale(view.Scale().x);
    const float major = 10 * tick;
    // Every tenth line (on multiples of the major step) solid 1 pixel, the fifth solid 0.75,
    // the others dashed 0.5. The lines of one style and direction are stroked as one path: one
    // pass of the rasteriser instead of hundreds.
    enum { kMajor, kHalf, kMinor, kStyles };
    const auto styleOf = [](int i) { return i == 0 ? kMajor : i == 5 ? kHalf : kMinor; };
    using TStylePaths = std::array<QPainterPath, kStyles>;
    const auto strokeStyles = [](TCanvas& on, const TStylePaths& paths, double opacity) {
        const struct {
            TStrokeDash dash;
            float thickness;
        } styles[kStyles] = {
            {TStrokeDash::Solid, 1.0f}, {TStrokeDash::Solid, 0.75f}, {TStrokeDash::Dash, 0.5f}};
        for (int style = 0; style < kStyles; ++style) {
            on.setStrokeDash(styles[style].dash);
            on.setStrokeThickness(styles[style].thickness);
            on.DrawPath(paths[size_t(style)], opacity);
        }
    };
    // The lines of one direction from the major line before `from` up to `to` (mm), each added
    // to the path of its style. They are counted rather than summed from the tick, so that
    // rounding does not creep along a wide view.
    const auto gridLines = [&](float from, float to, const auto& addLine) {
        TStylePaths paths;
        const double first = double(major) * std::nearbyint(double(from) / major) - major;
        for (int i = 0;; ++i) {
            const float at = float(first + double(i) * tick);
            if (at > to)
                break;
            addLine(paths[size_t(styleOf(i % 10))], at);
        }
        return paths;
    };
    // The dashes keep their place on the drawing, and the lines run past the canvas's far
    // edges, so that a picture moved by whole pixels with the view matches one painted anew.
    const auto dashPhase = [](float offset) {
        const double phase = std::fmod(-double(offset), kGridDashPeriod);
        return float(phase < 0 ? phase + kGridDashPeriod : phase);
    };
    // The lines of one direction in the canvas's stroke colour and dash offset. Dense lines (a
    // line every pixel or so when a large drawing is in view) are stroked over a band a few dash
    // periods long, which is then repeated along them: the lines and their dashes repeat every
    // period, so the pixels are those of the long lines, and the dashing and stroking work
    // shrinks to one band.
    const auto strokeDirection = [&](bool verticalLines, double opacity) {
        const float from = verticalLines ? tl.x : tl.y;
        const float to = verticalLines ? br.x : br.y;
        const int start = verticalLines ? top : left;
        const double stop = verticalLines ? bottom : right;
        const int end = std::min(verticalLines ? height : width, int(std::ceil(stop)));
        const auto lines = [&](double a, double b) {
            return gridLines(from, to, [&](QPainterPath& path, float mm) {
                if (verticalLines) {
                    const float X = view.realXYToScreen(mm, 0).x;
                    path.moveTo(X, a);
                    path.lineTo(X, b);
                } else {
                    const float Y = view.realXYToScreen(0, mm).y;
                    path.moveTo(a, Y);
                    path.lineTo(b, Y);
                }
            });
        };
        const double count = (double(to) - double(from)) / double(tick);
        if (!FBatchedPainting || !(count >= kDenseGridLines) || end - start < 3 * kGridBandLength) {
            strokeStyles(canvas, lines(start, stop), opacity);
            return;
        }
        // The band has the canvas's pixel density, so that it is copied pixel for pixel.
        const double ratio = canvas.pixelRatio();
        const QSize bandSize = verticalLines ? QSize(width, kGridBandLength)
                                             : QSize(kGridBandLength, height);
        QImage band(bandSize * ratio, QImage::Format_ARGB32_Premultiplied);
        band.setDevicePixelRatio(ratio);
        band.fill(Qt::transparent);
        {
            QPainter painter(&band);
            TPainterCanvas bandCanvas(painter);
            bandCanvas.setStrokeColor(canvas.strokeColor());
            bandCanvas.setStrokeDashOffset(canvas.strokeDashOffset());
            strokeStyles(bandCanvas, lines(0, kGridBandLength + kGridDashPeriod), opacity);
        }
        for (int at = start; at < end; at += kGridBandLength) {
            const int n = std::min(kGridBandLength, end - at);
            // The source is in the band's own pixels.
            if (verticalLines)
                canvas.DrawImage(band, QRectF(0, 0, width * ratio, n * ratio),
                                 QRectF(0, at, width, n));
            else
                canvas.DrawImage(band, QRectF(0, 0, n * ratio, height * ratio),
                                 QRectF(at, 0, n, height));
        }
    };
    // Translucent fills of tall thin spans are slow in the raster engine (hundreds of times
    // slower than opaque ones). Over the plain background the vertical lines are drawn opaque
    // in the colour that 40% of the line colour over the background gives: the same pixels.
    // Over tracing images that colour would hide them, so there they are blended too. The
    // horizontal lines stay translucent, so their crossings blend as before.
    const TAlphaColor lineColor = canvas.strokeColor();
    canvas.setStrokeDashOffset(dashPhase(view.Offset().y - float(top)));
    if (isUnderlayShown()) {
        strokeDirection(true, 0.4);
    } else {
        canvas.setStrokeColor(
            blendOver(lineColor, dark ? kBlack : FEditor.Options().FWhiteBGColor, 0.4));
        strokeDirection(true, 1.0);
        canvas.setStrokeColor(lineColor);
    }
    canvas.setStrokeDashOffset(dashPhase(view.Offset().x - float(left)));
    strokeDirection(false, 0.4);
    canvas.setStrokeDashOffset(0);
    canvas.setStrokeDash(TStrokeDash::Solid);
    canvas.setStrokeThickness(1);
}

void TCanvasPainter::drawShapes(TCanvas& canvas, const TPaintTarget& target) const
{
    const TRectF visible = paintedRect(canvas, target);
    const TShapePaintContext paintContext = shapePaintContext(target);
    TShapePainter painter(paintContext);
    painter.beginPaint();
    const bool leaveOutMoving = !FMovingShapes.empty() && !target.IsPrinting;
    for (const auto& owned : FEditor.Document().PathList().shapes()) {
        if (leaveOutMoving && isMoving(owned->ID()))
            continue;
        drawShapeIfShown(painter, canvas, *owned, visible, target);
    }
    painter.finishPaint();
}

void TCanvasPainter::drawMovingShapes(TCanvas& canvas, const TPaintTarget& target) const
{
    if (FMovingShapes.empty() || target.IsPrinting)
        return;
    const TShapeList& drawing = FEditor.Document().PathList();
    const TRectF visible =
        target.View->getVisibleRect(float(canvas.width()), float(canvas.height()));
    const TShapePaintContext paintContext = shapePaintContext(target);
    TShapePainter painter(paintContext);
    painter.beginPaint();
    // The moving members of each selected group, for its box.
    std::vector<std::pair<int, std::vector<const TKV_Path*>>> groups;
    for (const int id : FMovingShapes) {
        const TKV_Path* shape = drawing.findShapeByID(id);
        if (!shape)
            continue;
        drawShapeIfShown(painter, canvas, *shape, visible, target);
        if (!shape->Selected() || shape->GroupID() <= 0)
            continue;
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [shape](const auto& g) { return g.first == shape->GroupID(); });
        if (group == groups.end())
            group = groups.insert(groups.end(), {shape->GroupID(), {}});
        group->second.push_back(shape);
    }
    painter.finishPaint();
    // The boxes follow the moving members; the cached ones are found again when the drag ends.
    for (const auto& group : groups)
        drawGroupBox(canvas, target, getBoundaryOfShapes(group.second));
    canvas.setStrokeDash(TStrokeDash::Solid);
}

void TCanvasPainter::drawShapeIfShown(TShapePainter& painter, TCanvas& canvas,
                                      const TKV_Path& shape, const TRectF& visible,
                                      const TPaintTarget& target) const
{
    const TShapeList& drawing = FEditor.Document().PathList();
    const TPalletList& pallets = FEditor.PalletList();
    if (!target.IsPrinting && !meetsVisibleRect(shape, visible, target.View->Scale().x))
        return;
    if (target.IsPrinting && target.PrintSelectedShapesOnly && !shape.Selected())
        return;
    int palletIndex = shape.PalletIndex();
    if (!pallets.isValidIndex(palletIndex))
        palletIndex = pallets.findPalletOfShape(shape);
    if (const TDrawPallet* pallet = pallets.at(palletIndex); pallet && !pallet->IsVisible())
        return;
    if (!drawing.layerVisible(shape.LayerID()))
        return;
    canvas.setStrokeDash(TStrokeDash::Solid);
    painter.drawShape(canvas, shape, false);
}

void TCanvasPainter::drawGroupBoxes(TCanvas& canvas, const TPaintTarget& target) const
{
    // While a drag runs the boxes of the selected groups move with it, in the overlay pass.
    if (!FMovingShapes.empty() && !target.IsPrinting)
        return;
    const TShapeList& drawing = FEditor.Document().PathList();
    std::vector<int> groups;
    for (const auto& shape : drawing.shapes()) {
        if (shape->Selected() && shape->GroupID() > 0 &&
            std::find(groups.begin(), groups.end(), shape->GroupID()) == groups.end())
            groups.push_back(shape->GroupID());
    }
    for (int group : groups)
        drawGroupBox(canvas, target, FEditor.Selection().groupBoundary(drawing, group));
    canvas.setStrokeDash(TStrokeDash::Solid);
}

void TCanvasPainter::drawGroupBox(TCanvas& canvas, const TPaintTarget& target,
                                  const TRectF& box) const
{
    canvas.setStrokeColor(kWhite);
    canvas.setStrokeDash(TStrokeDash::Dot);
    canvas.setStrokeThickness(1);
    const TRectF onScreen = target.View->realRectToScreen(box);
    canvas.DrawRect(onScreen.toQRectF().normalized().adjusted(-2, -2, 2, 2));
}

void TCanvasPainter::drawIntersections(TCanvas& canvas, const TPaintTarget& target) const
{
    if (!FEditor.Display().Show_intersections() || target.IsPrinting)
        return;
    const TShapeList& drawing = FEditor.Document().PathList();
    const TPalletList& pallets = FEditor.PalletList();
    // The shapes are looked up only when a layer or a line type is hidden.
    const bool anyHidden =
        std::any_of(drawing.Layers().begin(), drawing.Layers().end(),
                    [](const TLayer& layer) { return !layer.Visible; }) ||
        std::any_of(pallets.entries().begin(), pallets.entries().end(),
                    [](const TDrawPallet& pallet) { return !pallet.IsVisible(); });
    const auto hidden = [&](int shapeId) {
        const TKV_Path* shape = drawing.findShapeByID(shapeId);
        if (!shape)
            return false;
        if (!drawing.layerVisible(shape->LayerID()))
            return true;
        const TDrawPallet* pallet = pallets.at(shape->PalletIndex());
        return pallet && !pallet->IsVisible();
    };
    // Marks off the canvas are skipped before the shapes are looked up.
    const float scale = target.View->Scale().x;
    const bool cull = scale > 0;
    const float reach = cull ? kIntersectionMarkRadius / scale : 0.0f;
    const TRectF reachable =
        target.View->getVisibleRect(float(canvas.width()), float(canvas.height()))
            .normalized()
            .inflated(reach, reach);
    const TIntersections& intersections = FEditor.Document().Intersections();
    const double ratio = canvas.pixelRatio();
    FMarks.clear();
    for (int k = 0; k < intersections.Count(); ++k) {
        const TIntersection& ict = intersections.at(k);
        if (cull && !reachable.contains(ict.Point))
            continue;
        if (anyHidden && (hidden(ict.PathID1) || hidden(ict.PathID2)))
            continue;
        const TPointF at = target.View->realToScreen(ict.Point);
        FMarks.push_back({QPointF(at.x * ratio, at.y * ratio), k});
    }
    // A drawing seen whole puts many marks on one pixel; only the last of them shows.
    FTopmostMarks.keepTopmost(FMarks, int(std::ceil(canvas.width() * ratio)),
                              int(std::ceil(canvas.height() * ratio)));
    // Many marks are stamped from one painted mark of each colour.
    const bool stamped = FBatchedPainting && FMarks.size() >= TTopmostMarks::kFewMarks;
    if (stamped) {
        if (!FMarkStamps || FMarkStamps->pixelRatio() != ratio)
            FMarkStamps.emplace(kIntersectionMarkRadius, ratio);
        FPlacedMarks.clear();
        for (const TTopmostMarks::TMark& mark : FMarks) {
            const bool crossing = intersections.at(mark.index).IsCrossing;
            FPlacedMarks.push_back({mark.centre / ratio, crossing ? kRed : kBlue});
        }
        FMarkStamps->paint(canvas, FPlacedMarks, QSize(canvas.width(), canvas.height()));
        return;
    }
    for (const TTopmostMarks::TMark& mark : FMarks) {
        const TIntersection& ict = intersections.at(mark.index);
        const TAlphaColor color = ict.IsCrossing ? kRed : kBlue;
        canvas.setStrokeColor(color);
        canvas.setFillColor(color);
        drawCanvasCircle(canvas, *target.View, ict.Point, kIntersectionMarkRadius, true, 1.0);
    }
}

void TCanvasPainter::drawSnapPoints(TCanvas& canvas, const TPaintTarget& target) const
{
    if (target.IsPrinting)
        return;
    canvas.setStrokeDash(TStrokeDash::Solid);
    for (const TPointF& p : FEditor.Snap().snapPoints()) {
        canvas.setFillColor(kBlue);
        canvas.setStrokeColor(kBlue);
        drawCanvasCircle(canvas, *target.View, p, 3, true, 1.0);
        canvas.setStrokeColor(kRed);
        canvas.setStrokeThickness(2);
        drawCanvasCircle(canvas, *target.View, p, 4, false, 1.0);
    }
}

void TCanvasPainter::drawSnapMarker(TCanvas& canvas, const TPaintTarget& target) const
{
    // The snap point the cursor would take; Ctrl turns snapping off.
    const TSnapState& snap = FEditor.Snap();
    if (!snap.StickyExists() || FEditor.Mouse().LastShiftState().testFlag(TShiftStateFlag::Ctrl) ||
        target.IsPrinting)
        return;
    const TAlphaColor handle = FEditor.Display().BackgroundColors().HandleColor;
    canvas.setStrokeColor(handle);
    canvas.setFillColor(handle);
    drawCanvasCircle(canvas, *target.View, snap.StickyPoint(), 4, true, 0.8);
}

void TCanvasPainter::drawLabel(TCanvas& canvas, const QPointF& p, const QString& text, bool centred,
                               int fontSize, double opacity)
{
    const QSizeF size = canvas.textSize(text, QString(), fontSize);
    QRectF rect(p, size);
    if (centred)
        rect.translate(-size.width() / 2, 0);
    canvas.FillText(rect, text, QString(), fontSize, TTextAlign::Center, TTextAlign::Center, false,
                    opacity);
}

void TCanvasPainter::drawBanners(TCanvas& canvas) const
{
    constexpr int kBannerFontSize = 15;
    double y = 0;
    FBanners.forEach([&](const TModeBanner& banner) {
        const QString text = banner.Text ? banner.Text() : QString();
        if (text.isEmpty())
            return;
        const QSizeF size = canvas.textSize(text, QString(), kBannerFontSize);
        canvas.setFillColor(banner.Color);
        canvas.FillRect(QRectF(0, y, size.width() + 4, size.height() + 4), 1.0);
        canvas.setFillColor(kWhite);
        canvas.FillText(QRectF(2, y + 2, size.width(), size.height()), text, QString(),
                        kBannerFontSize, TTextAlign::Center, TTextAlign::Center, false, 1.0);
        y += size.height() + banner.Gap;
    });
}

void TCanvasPainter::drawScaleBar(TCanvas& canvas, const TPaintTarget& target) const
{
    const TDrawPallet* scalePallet = FEditor.PalletList().at(TPalletList::kScalePallet);
    if (target.IsPrinting || !scalePallet)
        return;
    const TViewTransform& view = *target.View;
    const TPointF origin = view.screenXYToReal(10, 10, false);
    const float w = view.realXYToScreen(origin.x + 10 * FGridTick, origin.y).x - 10.0f;
    const QPointF a(canvas.width() - w - 10, 10);
    const QPointF b = a + QPointF(w, 0);

    const TDrawPen pen = penOf(*scalePallet);
    canvas.setStrokeDash(pen.Dash);
    canvas.setStrokeColor(pen.Color);
    canvas.setStrokeThickness(pen.Thickness);
    canvas.setFillColor(FEditor.Display().IsBlackBackgroundMode() ? kBlack : kWhite);
    canvas.FillRect(QRectF(a - QPointF(3, 7), b + QPointF(3, 17)), 0.5);

    canvas.setFillColor(pen.Color);
    canvas.DrawLine(a + QPointF(0, 5), a - QPointF(0, 5));
    canvas.DrawLine(b + QPointF(0, 5), b - QPointF(0, 5));
    canvas.DrawLine(a, b);

    const double length = 10.0 * double(FGridTick);
    const QString text =
        numbertext::fixed(length, length == std::floor(length) ? 0 : 1) + QStringLiteral("mm");
    canvas.FillText(QRectF(a, b + QPointF(0, 15)), text, QString(), 15, TTextAlign::Center,
                    TTextAlign::Center);
    canvas.setStrokeDash(TStrokeDash::Solid);
}

TShapeStrokeContext TCanvasPainter::shapeStrokeContext(const TPaintTarget& target) const
{
    TShapeStrokeContext context;
    context.IsPrinting = target.IsPrinting;
    context.IsPrintPreviewing = target.IsPrintPreviewing;
    context.PrintInColor =
        target.IsPrinting ? target.PrintInColor : FEditor.Options().FPrintInColor;
    context.PrintThicknessFactor = target.PrintLineFactor;
    context.ShowNotForPrintLines = target.ShowNotForPrintLines;
    const TBackgroundColors& colors = FEditor.Display().BackgroundColors();
    context.Color_Centerline = colors.Color_Centerline;
    context.SelectionColor = colors.StrokeDefs.SelectionColor;
    return context;
}

TShapePaintContext TCanvasPainter::shapePaintContext(const TPaintTarget& target) const
{
    const TDisplayToggles& display = FEditor.Display();
    const TShiftState shift = FEditor.Mouse().LastShiftState();
    TShapePaintContext context;
    context.Scale = target.View->Scale();
    context.Offset = target.View->Offset();
    context.Colors = display.BackgroundColors();
    context.IsBlackBackgroundMode = display.IsBlackBackgroundMode();
    context.IsPrinting = target.IsPrinting;
    context.IsPrintPreviewing = target.IsPrintPreviewing;
    context.PrintLineFactor = target.PrintLineFactor;
    context.chkPrintStitchingHoleAsDot = target.PrintStitchingHolesAsDots;
    context.LevelOfDetail = target.LevelOfDetail && !target.IsPrinting;
    context.ShowPathDirec = display.ShowPathDirec();
    context.ShowDimensionShapes = display.ShowDimensionShapes();
    context.ShowStitchPattern = FEditor.Options().FShowStitchPattern;
    context.ActiveLayer = FEditor.Layers().ActiveLayer();
    context.IgnoreLayer = FEditor.Layers().IgnoreLayer();
    context.chkHighlightActiveLayer = FEditor.Controls().chkHighlightActiveLayer;
    context.LastMousePos = FEditor.Mouse().LastMousePos();
    context.ShiftHeld = shift.testFlag(TShiftStateFlag::Shift);
    context.CtrlHeld = shift.testFlag(TShiftStateFlag::Ctrl);
    context.Pallets = &FEditor.PalletList();
    context.Stroke = shapeStrokeContext(target);
    for (const auto& contribute : FShapeContexts)
        contribute(context);
    return context;
}
