// The canvas painting: background, grid, shapes, intersections, marks, overlays and the scale
// bar, in this order. Painting reads the editor's state and never changes it.
#include "editor/Editor.h"

#include "editor/EditorHost.h"
#include "editor/paint/ShapePainter.h"
#include "platform/Canvas.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Alpha is in the top byte, followed by red, green and blue. blendOver depends on this layout for
// its shifts of 16, 8 and 0.
constexpr TAlphaColor kRed = 0xFFFF0000;
constexpr TAlphaColor kBlue = 0xFF0000FF;
constexpr TAlphaColor kYellow = 0xFFFFFF00;
constexpr TAlphaColor kOrange = 0xFFFFA500;
constexpr TAlphaColor kDarkGreen = 0xFF008000;
constexpr TAlphaColor kWhite = 0xFFFFFFFF;
constexpr TAlphaColor kBlack = 0xFF000000;

// Grid ticks in mm, finest first.
constexpr float kGridTicks[] = {0.1f, 0.5f, 1.0f, 5.0f, 10.0f};
// A grid line is drawn at least this many pixels from the next.
constexpr float kMinGridSpacing = 10.0f;

QPointF toQ(const TPointF& p)
{
    return p.toQPointF();
}

// The box of a shape grown by its pen width on the canvas (more than the half that sticks out),
// in mm. A shape is painted when this meets the visible part of the drawing, so that the middle
// of a long line or a large circle stays visible when zoomed into.
bool meetsVisibleRect(const TKV_Path& shape, const TRectF& visible, float scale)
{
    // The pen width is in pixels, so dividing by the scale gives mm: a width of 4 at 2 pixels per
    // mm grows the box by 2 mm on each side. A scale of zero or less adds nothing, which avoids
    // the division.
    const float grow = scale > 0 ? shape.Thickness() / scale : 0.0f;
    return shape.boundary().inflated(grow, grow).touches(visible);
}

// `color` at `opacity` over an opaque `background`, as one opaque colour.
TAlphaColor blendOver(TAlphaColor color, TAlphaColor background, double opacity)
{
    // Moves each channel from the background towards the colour by the opacity. White over black
    // at 0.4 gives 0 + 0.4 * 255 = 102, so the result is 0xFF666666. The opacity must stay within
    // 0 to 1, or a channel could spill into its neighbour.
    const auto channel = [&](int shift) {
        const double fg = (color >> shift) & 0xFF;
        const double bg = (background >> shift) & 0xFF;
        return TAlphaColor(std::lround(bg + opacity * (fg - bg))) << shift;
    };
    return 0xFF000000u | channel(16) | channel(8) | channel(0);
}

} // namespace

float TEditor::gridTickForScale(float scale)
{
    // The first tick that is wide enough wins, so the array must stay sorted from fine to coarse.
    // At 20 pixels per mm, 0.1 gives 2 pixels and is passed over, while 0.5 gives 10 and is taken.
    for (float tick : kGridTicks) {
        if (tick * scale >= kMinGridSpacing)
            return tick;
    }
    // Below 1 pixel per mm no tick reaches the minimum spacing, and the coarsest one is used
    // although its lines then lie closer together.
    return kGridTicks[std::size(kGridTicks) - 1];
}

void TEditor::repaintCanvas()
{
    // A new revision number marks a cached picture of the static layers as stale. Leaving this out
    // after a change to the drawing would let an old picture stay on the screen.
    ++FStaticRevision;
    // The tick is stored here because the paint methods are const, and drawScaleBar reads it
    // later. While the grid is hidden it keeps its last value; the bar stays true to scale, since
    // its width and its label both come from that same tick.
    if (FShowGrid && !FIsPrinting)
        FGridTick = gridTickForScale(FView.Scale().x);
    FHost.repaintCanvas();
}

void TEditor::repaintOverlays()
{
    // The revision stays as it is, so a cached picture of the static layers can be used again.
    FHost.repaintCanvas();
}

void TEditor::pboxPaint(TCanvas& canvas) const
{
    paintStaticLayers(canvas);
    paintOverlays(canvas);
}

void TEditor::paintStaticLayers(TCanvas& canvas) const
{
    if (!FDocument)
        return;
    // The painting below works in canvas pixels and converts from mm through FView, so a transform
    // already on the canvas must not apply as well. The restore at the end gives the caller its
    // state back, and each return has to come before the save or after the restore.
    canvas.save();
    canvas.resetTransform();
    if (FIsPrinting)
        canvas.Clear(kWhite);
    else
        canvas.Clear(FIsBlackBackgroundMode ? kBlack : FOptions.FWhiteBGColor);

    if (FShowGrid && !FIsPrinting)
        drawGrid(canvas);

    // The visible part is in mm, like the shape boxes it is compared with.
    const TRectF visible = FView.getVisibleRect(float(canvas.width()), float(canvas.height()));
    const float scale = FView.Scale().x;
    const TShapePaintContext paintContext = shapePaintContext();
    TShapePainter painter(paintContext);
    painter.beginPaint();
    for (const auto& owned : FDocument->PathList().shapes()) {
        const TKV_Path& shape = *owned;
        // Printing paints every shape that its palette and layer allow, wherever it lies relative
        // to the visible part.
        if (!FIsPrinting && !meetsVisibleRect(shape, visible, scale))
            continue;
        // A shape whose stored index is not valid gets its palette by lookup. If that yields no
        // palette either, the shape is still painted: only a palette that exists and is switched
        // off hides it.
        int palletIndex = shape.PalletIndex();
        if (!FPalletList.isValidIndex(palletIndex))
            palletIndex = FPalletList.findPalletOfShape(shape);
        if (const TDrawPallet* pallet = FPalletList.at(palletIndex); pallet && !pallet->IsVisible())
            continue;
        if (!FDocument->PathList().layerVisible(shape.LayerID()))
            continue;
        // Each shape starts from a solid line, so the dash pattern of the one before does not
        // carry over.
        canvas.setStrokeDash(TStrokeDash::Solid);
        painter.drawShape(canvas, shape, false);
    }
    // This closes the pass opened by beginPaint and comes before the group boxes, which go on top
    // of the shapes.
    painter.finishPaint();
    drawGroupBoxes(canvas);
    canvas.restore();
}

void TEditor::paintOverlays(TCanvas& canvas) const
{
    if (!FDocument)
        return;
    canvas.save();
    canvas.resetTransform();
    if (FShow_intersections)
        drawIntersections(canvas);
    drawSnapMarks(canvas);
    for (const TPointF& p : Clicked_Points) {
        canvas.setStrokeColor(kYellow);
        canvas.setStrokeThickness(1);
        drawCanvasCircle(canvas, p, 1, false, 1.0);
    }
    if (FIsRangeSelecting) {
        canvas.setStrokeColor(FBackgroundColors.Color_Drawing);
        canvas.setStrokeDash(TStrokeDash::Dot);
        canvas.setStrokeThickness(1.5f);
        // Both corners are mouse positions in pixels and need no conversion. Normalizing gives a
        // proper rectangle when the drag runs up or to the left.
        canvas.DrawRect(QRectF(toQ(FFirstMousePos), toQ(FLastMousePos)).normalized(), 0.9);
        canvas.setStrokeDash(TStrokeDash::Solid);
    }
    canvas.setStrokeColor(FBackgroundColors.Color_Drawing);
    if (FInLineSymmetryMode && !FIsPrinting) {
        canvas.setStrokeColor(FBackgroundColors.Color_Centerline);
        canvas.setFillColor(FBackgroundColors.Color_Centerline);
        canvas.setStrokeThickness(1);
        const QString text = translate(
            QStringLiteral("symmetryMode"),
            QStringLiteral("Symmetry Mode: Please click the symmetry line (Press ESC key to "
                           "cancel)"));
        const QSizeF size = canvas.textSize(text, QString(), 16);
        canvas.FillText(QRectF(5, 5, canvas.width() - 5, size.height()), text, QString(), 16,
                        TTextAlign::Leading, TTextAlign::Leading);
    }
    drawModeOverlays(canvas);
    drawCursorMarker(canvas);
    if (!FIsPrinting)
        drawScaleBar(canvas);
    canvas.restore();
}

void TEditor::drawGrid(TCanvas& canvas) const
{
    const int width = canvas.width();
    const int height = canvas.height();
    // The canvas corners in mm give the range of lines to draw; the last pixel is at width - 1 and
    // height - 1.
    const TPointF tl = FView.screenXYToReal(0, 0, false);
    const TPointF br = FView.screenXYToReal(float(width - 1), float(height - 1), false);
    canvas.setStrokeColor(FIsBlackBackgroundMode ? kWhite : kBlack);

    const float tick = gridTickForScale(FView.Scale().x);
    const float major = 10 * tick;
    // Every tenth line (on multiples of the major step) solid 1 pixel, the fifth solid 0.75,
    // the others dashed 0.5. The lines of one style and direction are stroked as one path: one
    // pass of the rasteriser instead of hundreds.
    enum { kMajor, kHalf, kMinor, kStyles };
    // The values returned here index both the path array and the styles table below, so the table
    // must keep the order major, half, minor.
    const auto styleOf = [](int i) { return i == 0 ? kMajor : i == 5 ? kHalf : kMinor; };
    using TStylePaths = std::array<QPainterPath, kStyles>;
    const auto strokeStyles = [&canvas](const TStylePaths& paths, double opacity) {
        const struct {
            TStrokeDash dash;
            float thickness;
        } styles[kStyles] = {
            {TStrokeDash::Solid, 1.0f}, {TStrokeDash::Solid, 0.75f}, {TStrokeDash::Dash, 0.5f}};
        for (int style = 0; style < kStyles; ++style) {
            canvas.setStrokeDash(styles[style].dash);
            canvas.setStrokeThickness(styles[style].thickness);
            canvas.DrawPath(paths[size_t(style)], opacity);
        }
    };
    // The lines of one direction from the major line before `from` up to `to` (mm), each added
    // to the path of its style. They are counted rather than summed from the tick, so that
    // rounding does not creep along a wide view.
    const auto gridLines = [&](float from, float to, const auto& addLine) {
        TStylePaths paths;
        // Starts on a multiple of the major step at or before the view's edge, so that index 0 of
        // each ten is a major line. With a step of 10, an edge at 12.3 rounds to 10 and starts at
        // 0, and an edge at 17 rounds to 20 and starts at 10. Rounding up is covered by the step
        // taken off.
        const double first = double(major) * std::nearbyint(double(from) / major) - major;
        for (int i = 0;; ++i) {
            const float at = float(first + double(i) * tick);
            // The loop ends only here, so the tick must be greater than zero; gridTickForScale
            // returns at least 0.1.
            if (at > to)
                break;
            addLine(paths[size_t(styleOf(i % 10))], at);
        }
        return paths;
    };
    const TStylePaths vertical = gridLines(tl.x, br.x, [&](QPainterPath& path, float x) {
        const float X = FView.realXYToScreen(x, 0).x;
        path.moveTo(X, 0);
        path.lineTo(X, height - 1);
    });
    const TStylePaths horizontal = gridLines(tl.y, br.y, [&](QPainterPath& path, float y) {
        const float Y = FView.realXYToScreen(0, y).y;
        path.moveTo(0, Y);
        path.lineTo(width - 1, Y);
    });
    // Translucent fills of tall thin spans are slow in the raster engine (hundreds of times
    // slower than opaque ones). The vertical lines lie on the plain background, so they are
    // drawn opaque in the colour that 40% of the line colour over the background gives: the
    // same pixels. The horizontal lines stay translucent, so their crossings blend as before.
    const TAlphaColor lineColor = canvas.strokeColor();
    // Black lines on a white background become 255 - 0.4 * 255 = 153 in each channel, which is
    // 0xFF999999. The line colour was read back before this call replaces it, because the
    // horizontal lines need it again.
    canvas.setStrokeColor(
        blendOver(lineColor, FIsBlackBackgroundMode ? kBlack : FOptions.FWhiteBGColor, 0.4));
    strokeStyles(vertical, 1.0);
    canvas.setStrokeColor(lineColor);
    strokeStyles(horizontal, 0.4);
    canvas.setStrokeDash(TStrokeDash::Solid);
    canvas.setStrokeThickness(1);
}

void TEditor::drawCanvasCircle(TCanvas& canvas, const TPointF& center, float radius, bool filled,
                               double opacity) const
{
    // The centre is in mm but the radius is in pixels, so a mark keeps its size on the screen at
    // any zoom. Colour and thickness are whatever the caller set last.
    const TPointF c = FView.realToScreen(center);
    const QRectF r(c.x - radius, c.y - radius, 2 * radius, 2 * radius);
    if (filled)
        canvas.FillEllipse(r, opacity);
    else
        canvas.DrawEllipse(r, opacity);
}

void TEditor::drawIntersections(TCanvas& canvas) const
{
    const TShapeList& drawing = FDocument->PathList();
    // An ID that no longer finds a shape does not count as hidden, and neither does a shape
    // without a palette. Only an invisible layer or an invisible palette hides an intersection.
    const auto hidden = [&](int shapeId) {
        const TKV_Path* shape = drawing.findShapeByID(shapeId);
        if (!shape)
            return false;
        if (!drawing.layerVisible(shape->LayerID()))
            return true;
        const TDrawPallet* pallet = FPalletList.at(shape->PalletIndex());
        return pallet && !pallet->IsVisible();
    };
    for (const TIntersection& ict : FDocument->Intersections()) {
        // One hidden shape is enough to drop the point, since a mark would otherwise sit on a line
        // that is not shown.
        if (hidden(ict.PathID1) || hidden(ict.PathID2))
            continue;
        const TAlphaColor color = ict.IsCrossing ? kRed : kBlue;
        canvas.setStrokeColor(color);
        canvas.setFillColor(color);
        drawCanvasCircle(canvas, ict.Point, 3, true, 1.0);
    }
}

void TEditor::drawSnapMarks(TCanvas& canvas) const
{
    canvas.setStrokeDash(TStrokeDash::Solid);
    // Each point gets a blue disc of radius 3 with a red ring of radius 4 around it. The colours
    // are set again for each point because the ring changes the stroke.
    for (const TPointF& p : FSnapPoints) {
        canvas.setFillColor(kBlue);
        canvas.setStrokeColor(kBlue);
        drawCanvasCircle(canvas, p, 3, true, 1.0);
        canvas.setStrokeColor(kRed);
        canvas.setStrokeThickness(2);
        drawCanvasCircle(canvas, p, 4, false, 1.0);
    }
    // The snap point the cursor would take; Ctrl turns snapping off.
    if (FStickyExists && !FLastShiftState.testFlag(TShiftStateFlag::Ctrl)) {
        canvas.setStrokeColor(FBackgroundColors.HandleColor);
        canvas.setFillColor(FBackgroundColors.HandleColor);
        drawCanvasCircle(canvas, FStickyPoint, 4, true, 0.8);
    }
}

void TEditor::drawLabel(TCanvas& canvas, const QPointF& p, const QString& text, bool centred,
                        int fontSize, double opacity) const
{
    // The given point is the top left corner of the text or, when centred, the middle of its top
    // edge: a text 40 pixels wide then moves 20 to the left.
    const QSizeF size = canvas.textSize(text, QString(), fontSize);
    QRectF rect(p, size);
    if (centred)
        rect.translate(-size.width() / 2, 0);
    canvas.FillText(rect, text, QString(), fontSize, TTextAlign::Center, TTextAlign::Center, false,
                    opacity);
}

void TEditor::drawModeOverlays(TCanvas& canvas) const
{
    struct TBanner {
        QString text;
        TAlphaColor color;
        int gap;
    };
    // Banners are collected first and painted in one loop below, so the order of the blocks here
    // is their order from top to bottom, and one that does not apply leaves no hole.
    std::vector<TBanner> banners;
    if (FSelectNextStitchingHoleMode) {
        banners.push_back({translate(QStringLiteral("selectNextStitchingHoleMode"),
                                     QStringLiteral("Please click the next stitching hole. (Press "
                                                    "ESC key to exit)")),
                           kRed, 5});
    }
    // The warning is left out with the select tool, which draws nothing with the palette.
    const TDrawPallet* selected = FPalletList.getSelectedPallet();
    if (selected && !selected->IsVisible() && FControls.pressedTool != QLatin1String("sbSelect")) {
        banners.push_back(
            {translate(QStringLiteral("palletIsNotVisible"),
                       QStringLiteral("Warning: The selected line palette is set as invisible.")),
             kRed, 6});
    }
    const TShapeList& drawing = FDocument->PathList();
    // The layer must be in the list before its visibility counts, so an active layer that is not
    // found there gives no warning.
    if (drawing.indexOfLayer(FActiveLayer) >= 0 && !drawing.layerVisible(FActiveLayer)) {
        banners.push_back({translate(QStringLiteral("LayerIsNotVisible"),
                                     QStringLiteral("Warning: The selected layer is set as "
                                                    "invisible. Nothing will be shown even if you "
                                                    "draw something.")),
                           kRed, 6});
    }
    if (FIgnoreLayer) {
        banners.push_back({translate(QStringLiteral("LayerIgnored"),
                                     QStringLiteral("Warning: Layer ignore mode")) +
                               QStringLiteral("(") +
                               translate(QStringLiteral("Cancel_LayerIgnored_win"),
                                         QStringLiteral("Press Ctrl + Alt + L to cancel")) +
                               QStringLiteral(")"),
                           kRed, 6});
    }
    if (FIsLayerMoveMode) {
        banners.push_back({translate(QStringLiteral("LayerMoveModeOn"),
                                     QStringLiteral("Select the shapes you want to move to other "
                                                    "layer, then click the destination layer in "
                                                    "the layer list (Press ESC to cancel)")),
                           kOrange, 6});
    }
    if (drawing.IsIndependentLayer(FActiveLayer)) {
        banners.push_back({QStringLiteral("** ") +
                               translate(QStringLiteral("IndependentLayer"),
                                         QStringLiteral("Independent Layer")) +
                               QStringLiteral(" **"),
                           kDarkGreen, 0});
    }
    // Each banner is 4 pixels taller than its text, while the next one starts at text height plus
    // gap. A text 20 high with a gap of 6 fills 24 pixels and leaves 2 free. The independent-layer
    // banner can have a gap of 0 because it comes last; one added after it would overlap.
    double y = 0;
    constexpr int kBannerFontSize = 15;
    for (const TBanner& banner : banners) {
        const QSizeF size = canvas.textSize(banner.text, QString(), kBannerFontSize);
        canvas.setFillColor(banner.color);
        canvas.FillRect(QRectF(0, y, size.width() + 4, size.height() + 4), 1.0);
        canvas.setFillColor(kWhite);
        canvas.FillText(QRectF(2, y + 2, size.width(), size.height()), banner.text, QString(),
                        kBannerFontSize, TTextAlign::Center, TTextAlign::Center, false, 1.0);
        y += size.height() + banner.gap;
    }
}

bool TEditor::isDrawingToolPressed() const
{
    // The list is built on the first call and kept, since this is asked during painting. A tool
    // missing from it does not count as a drawing tool.
    static const QString tools[] = {
        QStringLiteral("sbLine"),          QStringLiteral("sbDot"),
        QStringLiteral("sbBezier"),        QStringLiteral("sbCircle"),
        QStringLiteral("sbRect"),          QStringLiteral("sbArc"),
        QStringLiteral("sbDimensionLine"), QStringLiteral("sbCenterLine")};
    for (const QString& tool : tools) {
        if (FControls.pressedTool == tool)
            return true;
    }
    return false;
}

void TEditor::drawCursorMarker(TCanvas& canvas) const
{
    const bool drawTool = !FIsShapeDragging && isDrawingToolPressed();
    if (!FIsRotationCenterSpecified && !FIsEdgeDragging && Clicked_Points.empty() && !FShowRuler &&
        !drawTool)
        return;
    // Only a shape drag marks the grabbed point; the snap targets near the cursor are marked
    // with the snapping of the mouse handlers.
    if (!FIsShapeDragging)
        return;
    // While an edge is dragged the marker prefers the snap point to the raw cursor position. With
    // clicked points or the ruler it follows the cursor, and otherwise it sits on the rotation
    // centre.
    TPointF p;
    if (FIsEdgeDragging)
        p = FStickyExists ? FStickyPoint : FView.screenToReal(FLastMousePos, true);
    else if (!Clicked_Points.empty() || FShowRuler || drawTool)
        p = FView.screenToReal(FLastMousePos, true);
    else
        p = FRotationCenter;
    canvas.setStrokeColor(kBlue);
    canvas.setFillColor(kBlue);
    canvas.setStrokeThickness(3);
    canvas.setStrokeDash(TStrokeDash::Solid);
    drawCanvasCircle(canvas, p, 10, false, 1.0);
}

void TEditor::drawScaleBar(TCanvas& canvas) const
{
    const TDrawPallet* scalePallet = FPalletList.at(TPalletList::kScalePallet);
    if (!scalePallet)
        return;
    // Goes from pixel 10 to mm, moves ten ticks along x and returns to pixels; taking off the
    // starting 10 leaves the bar's width. With a tick of 0.5 at 20 pixels per mm, 5 mm become 100
    // pixels.
    const TPointF origin = FView.screenXYToReal(10, 10, false);
    const float w = FView.realXYToScreen(origin.x + 10 * FGridTick, origin.y).x - 10.0f;
    // Placed from the right edge with a margin of 10: on a canvas 800 wide, a bar of 100 runs from
    // 690 to 790.
    const QPointF a(canvas.width() - w - 10, 10);
    const QPointF b = a + QPointF(w, 0);

    const TDrawPen pen = penOf(*scalePallet);
    canvas.setStrokeDash(pen.Dash);
    canvas.setStrokeColor(pen.Color);
    canvas.setStrokeThickness(pen.Thickness);
    canvas.setFillColor(FIsBlackBackgroundMode ? kBlack : kWhite);
    // A half-transparent plate in the background's tone keeps the bar and its label readable over
    // the drawing. It must be filled before them.
    canvas.FillRect(QRectF(a - QPointF(3, 7), b + QPointF(3, 17)), 0.5);

    canvas.setFillColor(pen.Color);
    canvas.DrawLine(a + QPointF(0, 5), a - QPointF(0, 5));
    canvas.DrawLine(b + QPointF(0, 5), b - QPointF(0, 5));
    canvas.DrawLine(a, b);

    // A whole length is printed without decimals, so a tick of 0.5 reads "5mm". The float 0.1 is
    // slightly above one tenth, so its length is not exactly 1 and gets one decimal: "1.0mm".
    const double length = 10.0 * double(FGridTick);
    const QString text =
        numbertext::fixed(length, length == std::floor(length) ? 0 : 1) + QStringLiteral("mm");
    canvas.FillText(QRectF(a, b + QPointF(0, 15)), text, QString(), 15, TTextAlign::Center,
                    TTextAlign::Center);
    canvas.setStrokeDash(TStrokeDash::Solid);
}

void TEditor::drawGroupBoxes(TCanvas& canvas) const
{
    // Collects each group once, however many of its shapes are selected, so that its box is not
    // stroked repeatedly. A group ID of zero or below means no box.
    std::vector<int> groups;
    for (const auto& shape : FDocument->PathList().shapes()) {
        if (shape->Selected() && shape->GroupID() > 0 &&
            std::find(groups.begin(), groups.end(), shape->GroupID()) == groups.end())
            groups.push_back(shape->GroupID());
    }
    canvas.setStrokeColor(kWhite);
    canvas.setStrokeDash(TStrokeDash::Dot);
    canvas.setStrokeThickness(1);
    for (int group : groups) {
        const TRectF box =
            FView.realRectToScreen(FGroupBoundary.getGroupBoundary(FDocument->PathList(), group));
        // The box is widened by 2 pixels on each side after the conversion to the screen, so the
        // gap to the shapes is the same at every zoom.
        canvas.DrawRect(box.toQRectF().normalized().adjusted(-2, -2, 2, 2));
    }
    canvas.setStrokeDash(TStrokeDash::Solid);
}

TShapePaintContext TEditor::shapePaintContext() const
{
    // Copies the editor's state for one paint pass, so the shape painter needs no access to the
    // editor. A new display setting that affects shapes has to be passed on here too.
    TShapePaintContext context;
    context.Scale = FView.Scale();
    context.Offset = FView.Offset();
    context.Colors = FBackgroundColors;
    context.IsBlackBackgroundMode = FIsBlackBackgroundMode;
    context.IsPrinting = FIsPrinting;
    context.IsPrintPreviewing = FIsPrintPreviewing;
    context.PrintLineFactor = FPrintLineFactor;
    context.ShowPathDirec = FShowPathDirec;
    context.ShowDimensionShapes = FShowDimensionShapes;
    context.ShowStitchPattern = FOptions.FShowStitchPattern;
    context.SelectNextStitchingHoleMode = FSelectNextStitchingHoleMode;
    context.ActiveLayer = FActiveLayer;
    context.IgnoreLayer = FIgnoreLayer;
    context.chkHighlightActiveLayer = FControls.chkHighlightActiveLayer;
    context.LastMousePos = FLastMousePos;
    context.ShiftHeld = FLastShiftState.testFlag(TShiftStateFlag::Shift);
    context.CtrlHeld = FLastShiftState.testFlag(TShiftStateFlag::Ctrl);
    context.IsShapeDragging = FIsShapeDragging;
    // The palettes are passed by pointer, not copied, so the context must not outlive the editor.
    context.Pallets = &FPalletList;
    context.Stroke = shapeStrokeContext();
    return context;
}
