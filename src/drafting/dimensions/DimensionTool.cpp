/*
 * Collects clicked points into a linear or radius dimension and previews it under the cursor. The
 * first click settles the kind: an arc hit away from its ends stores that arc's id, and the second
 * click then finishes a radius dimension; otherwise the third click finishes a linear one. Preview
 * and finished shapes both come from layoutAt() with the style read at that moment, so they follow
 * the same geometry. The clicked points and the arc id are the state of a construction and are
 * reset together.
 */
#include "drafting/dimensions/DimensionTool.h"

#include "editor/Editor.h"
#include "editor/EditorControls.h"
#include "editor/EditorHost.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/layers/LayerModes.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/pallets/Pallets.h"
#include "editor/selection/Selection.h"
#include "editor/snapping/SnapState.h"
#include "editor/snapping/Snapping.h"
#include "editor/view/DisplayToggles.h"
#include "editor/view/ViewTransform.h"
#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"
#include "platform/Canvas.h"

#include <QPainterPath>
#include <QTransform>

namespace {

// The preview's arrow heads: 30 degrees, 1 mm.
constexpr float kArrowAngle = 30;
// Arrow heads are measured in drawing units and grow with the zoom, while the dot radius is
// applied after the mapping to the screen and keeps its size.
constexpr float kArrowLength = 1;
constexpr double kEndDotRadius = 3;

// The comparison is exact: a click that carries Ctrl or another extra flag is refused.
bool isPlainLeftClick(const TCanvasClick& click)
{
    return click.Shift == TShiftState() || click.Shift == TShiftState(TShiftStateFlag::Left);
}

std::unique_ptr<TKV_Path> lineOf(const TDimensionPiece& piece, const TDimensionStyle& style,
                                 TStrokeDash dash, int group)
{
    auto line =
        std::make_unique<TKV_Path>(style.PalletIndex, style.Color, style.Thickness, dash, -1);
    line->drawLinePath(piece.Start, piece.End);
    line->setIsDimensionLine(true);
    line->setShowArrowSt(piece.ArrowAtStart);
    line->setShowArrowEd(piece.ArrowAtEnd);
    line->setGroupID(group);
    return line;
}

} // namespace

TToolTraits TDimensionTool::traits() const
{
    TToolTraits traits;
    traits.DrawsShapes = true;
    return traits;
}

void TDimensionTool::activate()
{
    if (!FEditor.Display().ShowDimensionShapes())
        FEditor.Display().actShowHideDimensionLinesExecute();
    FEditor.Selection().deselectAll();
}

TDimensionStyle TDimensionTool::style() const
{
    const TEditorControls& c = FEditor.Controls();
    TDimensionStyle style;
    style.Gap = c.nbDim_Gap;
    style.FontSize = c.nbDMS_FontSize;
    style.Precision = c.nbDMS_Precision;
    style.SingleLine = FControls.chkDms_SingleLine;
    style.TextInside = FControls.chkDms_TextInside;
    style.TextReverse = FControls.chkDms_TextReverse;
    style.ArrowOnly = FControls.chkDms_ArrowOnly;
    style.PalletIndex = c.cmbDim_Pallet;
    // When the palette has no entry at this index, the pen keeps the struct's defaults, black with
    // thickness 1.
    if (const TDrawPallet* entry = FEditor.PalletList().at(c.cmbDim_Pallet)) {
        style.Color = entry->Color();
        style.Thickness = entry->Thickness();
    }
    return style;
}

bool TDimensionTool::click(const TCanvasClick& click)
{
    if (!isPlainLeftClick(click))
        return false;
    handleDimensionToolClick(click.Point);
    FEditor.Host().updateActionStates();
    FEditor.repaintCanvas();
    return true;
}

void TDimensionTool::handleDimensionToolClick(const TPointF& point)
{
    FClickedPoints.push_back(point);
    FEditor.Controls().tabConTop = topTab();
    if (FClickedPoints.size() == 1) {
        FDimensionShape = -1;
        const std::vector<const TKV_Path*> hits =
            FEditor.Snapping().findShapesAt(FEditor.PathList(), false, point, false, false, false);
        // Only the front hit counts, and it must be an arc clicked away from both its end points.
        // A click on an end starts a linear dimension, so the ends of an arc can still be
        // measured.
        if (!hits.empty() && hits.front()->is(TShapeKind::Arc) &&
            !isSamePoint(point, hits.front()->StartPt(), kSameToHundredth) &&
            !isSamePoint(point, hits.front()->EndPt(), kSameToHundredth))
            FDimensionShape = hits.front()->ID();
        return;
    }
    // With an arc picked, the second click is the text position and completes the dimension.
    // Without one, the second point is just stored and the next click places the dimension line.
    if (FClickedPoints.size() == 2 && FDimensionShape >= 0) {
        makeDimension(point, false);
        endConstruction();
        return;
    }
    if (FClickedPoints.size() >= 3) {
        makeDimension(point, true);
        endConstruction();
    }
}

std::optional<TDimensionLayout> TDimensionTool::layoutAt(const TPointF& cursor) const
{
    if (FClickedPoints.empty())
        return std::nullopt;
    if (FDimensionShape >= 0) {
        // The arc is looked up by id on each call instead of being held by pointer, so one that
        // has gone from the document between clicks gives no layout.
        const TKV_Path* arc = FEditor.Document().findShapeByID(FDimensionShape);
        if (!arc)
            return std::nullopt;
        const TPointF textAt = FClickedPoints.size() >= 2 ? FClickedPoints[1] : cursor;
        return layoutRadiusDimension(FClickedPoints[0], textAt, arc->Width(), style());
    }
    return layoutLinearDimension(FClickedPoints, cursor, style());
}

void TDimensionTool::makeDimension(const TPointF& cursor, bool grouped)
{
    // Without a layout, as when both measured points coincide, no edit is opened and the drawing
    // stays as it was; the caller still ends the construction.
    std::optional<TDimensionLayout> layout = layoutAt(cursor);
    if (!layout)
        return;
    const TDimensionStyle s = style();
    const TDrawPallet* entry = FEditor.PalletList().at(s.PalletIndex);
    const TStrokeDash dash = entry ? entry->Dash() : TStrokeDash::Solid;
    TDocumentEdit edit(FEditor.Document());
    const int layer = FEditor.Layers().ActiveLayer();
    // Ids in the order a stored drawing shows them: the text, then the group, then each line.
    edit.add(std::move(layout->Text), layer);
    // A radius dimension takes no new id here, and its lines get group 0 and a solid dash. A
    // linear one uses the palette entry's dash and one id shared by its lines.
    const int group = grouped ? FEditor.getNewID() : 0;
    for (const TDimensionPiece& piece : layout->Pieces)
        edit.add(lineOf(piece, s, grouped ? dash : TStrokeDash::Solid, group), layer);
    edit.commit();
}

void TDimensionTool::endConstruction()
{
    FClickedPoints.clear();
    FDimensionShape = -1;
}

void TDimensionTool::cancel()
{
    endConstruction();
}

bool TDimensionTool::key(int key, QChar ch, TShiftState)
{
    // With no points clicked, Esc is reported as not handled, so it remains free for other uses.
    if (key == Qt::Key_Escape) {
        if (FClickedPoints.empty())
            return false;
        endConstruction();
        FEditor.repaintCanvas();
        return true;
    }
    // A flip also works between clicks, because style() reads the boxes anew for each preview and
    // for the finished shapes.
    bool* box = nullptr;
    switch (ch.toUpper().unicode()) {
    case u'R':
        box = &FControls.chkDms_TextReverse;
        break;
    case u'W':
        box = &FControls.chkDms_ArrowOnly;
        break;
    case u'I':
        box = &FControls.chkDms_TextInside;
        break;
    case u'S':
        box = &FControls.chkDms_SingleLine;
        break;
    default:
        return false;
    }
    *box = !*box;
    FEditor.Host().refreshControls();
    FEditor.repaintCanvas();
    return true;
}

void TDimensionTool::paintPreview(TCanvas& canvas) const
{
    if (FClickedPoints.empty())
        return;
    const TSnapState& snap = FEditor.Snap();
    const TViewTransform& view = FEditor.View();
    const TPointF cursor =
        snap.StickyExists() && !FEditor.Mouse().LastShiftState().testFlag(TShiftStateFlag::Ctrl)
            ? snap.StickyPoint()
            : view.screenToReal(FEditor.Mouse().LastMousePos(), false);
    const std::optional<TDimensionLayout> layout = layoutAt(cursor);
    if (!layout)
        return;
    const TDimensionStyle s = style();
    const TDrawPallet* entry = FEditor.PalletList().at(s.PalletIndex);
    canvas.setStrokeColor(s.Color);
    canvas.setStrokeThickness(s.Thickness);
    canvas.setStrokeDash(entry ? entry->Dash() : TStrokeDash::Solid);
    const auto screen = [&](const TPointF& p) { return view.realToScreen(p).toQPointF(); };
    // Two strokes run from the tip, 30 degrees to either side of the direction. With a length of 1
    // their ends lie about 0.87 along the line and 0.5 beside it.
    const auto arrow = [&](const TPointF& tip, const TPointF& direction) {
        for (const float a : {kArrowAngle, -kArrowAngle})
            canvas.DrawLine(screen(tip),
                            screen(tip + rotateUnitVector(direction, a) * kArrowLength));
    };
    for (const TDimensionPiece& piece : layout->Pieces) {
        canvas.DrawLine(screen(piece.Start), screen(piece.End));
        if (piece.ArrowAtStart)
            arrow(piece.Start, calcUnitVector(piece.Start, piece.End));
        if (piece.ArrowAtEnd)
            arrow(piece.End, calcUnitVector(piece.End, piece.Start));
    }
    for (const TPointF& dot : layout->EndDots) {
        const QPointF c = screen(dot);
        canvas.DrawEllipse(QRectF(c.x() - kEndDotRadius, c.y() - kEndDotRadius, 2 * kEndDotRadius,
                                  2 * kEndDotRadius));
    }
    canvas.setStrokeDash(TStrokeDash::Solid);
    canvas.setFillColor(s.Color);
    // Maps the text outline as x * scale + offset: at scale 4 and offset 10, a point at x = 5
    // lands at 30.
    const QTransform toScreen(view.Scale().x, 0, 0, view.Scale().y, view.Offset().x,
                              view.Offset().y);
    canvas.FillPath(toScreen.map(layout->Text->Data().toPainterPath()));
}
