/*
 * Takes a click through to the concrete tool's clickAt, holds the clicked points between clicks
 * and puts finished shapes into the document. A subclass builds shapes with newShape, hands them
 * to addShapes and calls endConstruction, which cancel and Esc reach as well. The paint helpers
 * read the same clicked points and turn drawing coordinates into pixels through the editor's view.
 */
#include "editor/tools/DrawingTool.h"

#include "editor/Editor.h"
#include "editor/EditorControls.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/layers/LayerModes.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/paint/CanvasPainter.h"
#include "editor/pallets/Pallets.h"
#include "editor/snapping/SnapState.h"
#include "editor/view/DisplayToggles.h"
#include "editor/view/ViewTransform.h"
#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"
#include "platform/Canvas.h"
#include "platform/NumberText.h"

#include <QPainterPath>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

constexpr TAlphaColor kClickedPointColor = 0xFFFFFF00;
constexpr int kLabelFontSize = 20;
// Where a segment's length is written: this far right of its newer end, in pixels.
constexpr double kLengthLabelOffset = 20;

} // namespace

TToolTraits TDrawingTool::traits() const
{
    TToolTraits traits;
    traits.DrawsShapes = true;
    return traits;
}

bool TDrawingTool::click(const TCanvasClick& click)
{
    // Only the last point counts: after clicks at A and B, another at B is refused but one at A is
    // taken. Returning before clickAt leaves the construction as it was.
    if (!FClickedPoints.empty() && FClickedPoints.back() == click.Point)
        return false;
    clickAt(click);
    return true;
}

void TDrawingTool::cancel()
{
    endConstruction();
}

bool TDrawingTool::key(int key, QChar, TShiftState)
{
    // With nothing clicked, Esc is reported as not used, and the snap points are left alone.
    if (key != Qt::Key_Escape || FClickedPoints.empty())
        return false;
    endConstruction();
    return true;
}

void TDrawingTool::endConstruction()
{
    FClickedPoints.clear();
    FEditor.Snap().clearSnapPoints();
}

const TDrawingToolControls& TDrawingTool::panel() const
{
    return FEditor.Controls();
}

std::unique_ptr<TKV_Path> TDrawingTool::newShape() const
{
    const TDrawPen& pen = FEditor.Pallets().pen();
    return std::make_unique<TKV_Path>(FEditor.PalletList().getSelectedPalletIndex(), pen.Color,
                                      pen.Thickness, pen.Dash, -1);
}

std::vector<TKV_Path*> TDrawingTool::addShapes(std::vector<std::unique_ptr<TKV_Path>> shapes,
                                               bool selectNew, TDocumentEdit* edit)
{
    // Declared outside the branch because `edit` may point into it for the whole loop. It stays
    // empty when the caller brought an edit, and that edit is not committed here, so the caller
    // decides when its undo step ends.
    std::optional<TDocumentEdit> own;
    if (!edit)
        edit = &own.emplace(FEditor.Document());
    std::vector<TKV_Path*> added;
    const int layer = FEditor.Layers().ActiveLayer();
    for (auto& shape : shapes) {
        // Selection is set before the move below, after which `shape` is empty and the drawing's
        // copy is reached only through the returned pointer. A null return is skipped, so the
        // result can be shorter than the input.
        shape->SetSelected(selectNew);
        if (TKV_Path* shapeInDrawing = edit->add(std::move(shape), layer))
            added.push_back(shapeInDrawing);
    }
    if (own)
        own->commit();
    return added;
}

TPointF TDrawingTool::cursorPoint() const
{
    const TSnapState& snap = FEditor.Snap();
    if (snap.StickyExists() && !FEditor.Mouse().LastShiftState().testFlag(TShiftStateFlag::Ctrl))
        return snap.StickyPoint();
    return FEditor.View().screenToReal(FEditor.Mouse().LastMousePos(), false);
}

QPointF TDrawingTool::toScreen(const TPointF& p) const
{
    return FEditor.View().realToScreen(p).toQPointF();
}

void TDrawingTool::paintClickedPoints(TCanvas& canvas) const
{
    canvas.setStrokeColor(kClickedPointColor);
    canvas.setStrokeDash(TStrokeDash::Solid);
    canvas.setStrokeThickness(1);
    for (const TPointF& p : FClickedPoints) {
        const QPointF c = toScreen(p);
        // One pixel to each side of the centre at any zoom: a point at (100, 50) gets the box from
        // (99, 49) to (101, 51).
        canvas.DrawEllipse(QRectF(c.x() - 1, c.y() - 1, 2, 2));
    }
}

void TDrawingTool::setPreviewStroke(TCanvas& canvas, TAlphaColor color) const
{
    canvas.setStrokeColor(color);
    canvas.setStrokeDash(TStrokeDash::Dot);
    canvas.setStrokeThickness(1.5f * FEditor.Pallets().pen().Thickness);
}

TAlphaColor TDrawingTool::drawingColor() const
{
    return FEditor.Display().BackgroundColors().Color_Drawing;
}

void TDrawingTool::paintMeasure(TCanvas& canvas, const QPointF& at, const QString& prefix,
                                double mm, bool centred, double opacity) const
{
    canvas.setFillColor(FEditor.Display().BackgroundColors().StrokeDefs.RulerTextColor);
    TCanvasPainter::drawLabel(canvas, at, prefix + numbertext::fixed(mm, 2) + QStringLiteral("mm"),
                              centred, kLabelFontSize, opacity);
}

void TDrawingTool::paintArc(TCanvas& canvas, const TPointF& centre, double radius,
                            const TPointF& start, double sweep) const
{
    const QPointF c = toScreen(centre);
    // The radius goes to pixels through the horizontal scale: 3 mm at a scale of 10 gives 30.
    const double r = radius * double(FEditor.View().Scale().x);
    const double startAngle =
        std::atan2(double(start.y) - centre.y, double(start.x) - centre.x) * 180 / std::numbers::pi;
    // Qt counts angles anticlockwise on screen; ours turn clockwise.
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    QPainterPath path;
    // Moving to the arc's start first keeps arcTo from joining it to the path's initial position
    // with a straight line. A start directly below the centre has an angle of 90 and is passed as
    // -90; a sweep of 30 is passed as -30, which Qt turns clockwise.
    path.arcMoveTo(box, -startAngle);
    path.arcTo(box, -startAngle, -sweep);
    canvas.DrawPath(path);
}

void TDrawingTool::paintPolylineBack(TCanvas& canvas, const TPointF& cursor) const
{
    TPointF newer = cursor;
    bool first = true;
    // With A and B clicked and the cursor at C, this draws C to B, then B to A. The first segment
    // uses the stroke the caller has set, so that must be done beforehand; later ones change only
    // its colour. Without clicked points nothing is drawn.
    for (auto older = FClickedPoints.rbegin(); older != FClickedPoints.rend(); ++older) {
        if (!first) {
            canvas.setStrokeColor(FEditor.Display().BackgroundColors().StrokeDefs.RulerTextColor);
        }
        const QPointF a = toScreen(newer);
        canvas.DrawLine(a, toScreen(*older));
        paintMeasure(canvas, a + QPointF(kLengthLabelOffset, 0), QString(),
                     double(distanceOf(newer, *older)), false);
        newer = *older;
        first = false;
    }
}
