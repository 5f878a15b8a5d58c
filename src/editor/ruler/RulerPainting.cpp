/*
 * Paints the ruler for the current mouse position. drawRuler finds the point the ruler aims at,
 * lets layoutRuler turn it into origin, angle and length, adds the measures and the route when the
 * start is fixed, and draws the scale last, on top of them. Positions are in drawing millimetres
 * until the view maps them to the canvas, whereas the labels are placed in pixels beside the
 * mouse.
 */
#include "editor/ruler/RulerPainting.h"

#include "editor/Editor.h"
#include "editor/document/Document.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/paint/CanvasPainter.h"
#include "editor/pallets/Pallets.h"
#include "editor/ruler/RouteDrawing.h"
#include "editor/ruler/RulerGeometry.h"
#include "editor/ruler/RulerRoute.h"
#include "editor/snapping/SnapState.h"
#include "editor/view/DisplayToggles.h"
#include "editor/view/ViewTransform.h"
#include "model/network/VertexNetwork.h"
#include "platform/Canvas.h"
#include "platform/NumberText.h"

#include <QTransform>

namespace {

constexpr int kLengthFontSize = 30;
constexpr int kTotalFontSize = 25;

// Where the ruler points: with Shift along the axis through the start nearer the mouse, else the
// snap point, else the snapped drawing point under the mouse.
TPointF rulerCursor(const TEditor& editor)
{
    const TPointF mouse = editor.View().screenToReal(editor.Mouse().LastMousePos(), true);
    // Shift is tested before the snap point, so holding it keeps the ruler on the axis even when a
    // snap point exists.
    if (editor.Mouse().LastShiftState().testFlag(TShiftStateFlag::Shift))
        return constrainToAxis(editor.Display().RulerRealSt(), mouse);
    return editor.Snap().StickyExists() ? editor.Snap().StickyPoint() : mouse;
}

// Used only for a fixed ruler, since both the straight length and the route need its start.
void drawMeasures(const TEditor& editor, TCanvas& canvas, TRulerRoute& route,
                  const TRulerLayout& layout, const TPointF& cursor, TAlphaColor textColor)
{
    const QPointF mouse = editor.Mouse().LastMousePos().toQPointF();
    canvas.setStrokeColor(textColor);
    canvas.setFillColor(textColor);
    TCanvasPainter::drawLabel(canvas, mouse + QPointF(20, 0),
                              numbertext::fixed(layout.Length, 2) + QStringLiteral("mm"), false,
                              kLengthFontSize, 1.0);
    const TDocument& document = editor.Document();
    const TRouteVertex* end = route.vertexAt(document, editor.Painter().StaticRevision(),
                                             editor.Display().RulerRealSt(), cursor);
    // Without an end vertex there is no route to show, and the straight length drawn above stands
    // alone.
    if (!end)
        return;
    const QString total =
        QStringLiteral("(") +
        editor.translate(QStringLiteral("TotalLen"), QStringLiteral("Total Len=")) +
        numbertext::fixed(end->MinDist(), 2) + QStringLiteral("mm)");
    // Placed 40 pixels lower than the first label, so that the two texts form separate lines.
    TCanvasPainter::drawLabel(canvas, mouse + QPointF(20, 40), total, false, kTotalFontSize, 1.0);
    const TStrokeDefs& defs = editor.Display().BackgroundColors().StrokeDefs;
    // The network is dereferenced only after vertexAt has returned a vertex, and it is asked of
    // the same route object because drawRoute needs the network the vertex belongs to.
    drawRoute(canvas, *route.network(), end, document.PathList(), editor.View(),
              defs.RulerPathColor, defs.SelectionThickness);
}

} // namespace

void drawRuler(const TEditor& editor, TCanvas& canvas, TRulerRoute& route)
{
    // The entry is looked up first because its colour is needed for the labels; a list too short
    // to hold it means that no ruler is drawn at all.
    const TDrawPallet* scalePallet = editor.PalletList().at(TPalletList::kScalePallet);
    if (!scalePallet || !editor.IsCreated())
        return;
    const TDisplayToggles& display = editor.Display();
    const TPointF cursor = rulerCursor(editor);
    const TRulerLayout layout = layoutRuler(display.RulerFixed(), display.RulerRealSt(), cursor);
    if (display.RulerFixed())
        drawMeasures(editor, canvas, route, layout, cursor, penOf(*scalePallet).Color);

    const TViewTransform& view = editor.View();
    const TPointF origin = view.realToScreen(layout.Origin);
    // The calls apply to a point in reverse order: rotate, scale, then move. With an angle of 90
    // and scale 2, the tick at 10 mm turns to (0, 10), grows to (0, 20) and lands 20 pixels below
    // the origin.
    QTransform toCanvas = QTransform::fromTranslate(origin.x, origin.y);
    toCanvas.scale(view.Scale().x, view.Scale().y);
    toCanvas.rotate(layout.Angle);
    const TStrokeDefs& defs = display.BackgroundColors().StrokeDefs;
    canvas.setStrokeColor(defs.RulerColor);
    canvas.setStrokeThickness(defs.RulerThickness);
    canvas.setStrokeDash(TStrokeDash::Solid);
    // The ticks are mapped before drawing, so their lengths follow the zoom while RulerThickness
    // does not.
    canvas.DrawPath(toCanvas.map(rulerTicks(layout.ScaleLength)), 1.0);
}
