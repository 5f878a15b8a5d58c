/*
 * Builds a rectangle from the bounding box of the chosen shapes, grown by the margin, and adds it
 * as separate lines. The checks and the margin prompt come before the document edit is opened, so
 * leaving early changes nothing.
 */
#include "drafting/offsets/OuterOffsetEdge.h"

#include "editor/Editor.h"
#include "editor/EditorHost.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/layers/LayerModes.h"
#include "editor/pallets/Pallets.h"
#include "editor/view/ViewBoundary.h"
#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"
#include "platform/NumberText.h"

namespace {

// Palette entry 38, the boundary line type.
constexpr int kBoundaryPalletIndex = 37;

std::vector<const TKV_Path*> allSelected(const TShapeList& drawing)
{
    std::vector<const TKV_Path*> selected;
    for (const TKV_Path* shape : drawing.shapes()) {
        if (shape->Selected())
            selected.push_back(shape);
    }
    return selected;
}

} // namespace

void btnDrawOuterOffsetEdgeClick(TEditor& editor)
{
    const TShapeList& drawing = editor.PathList();
    const std::vector<const TKV_Path*> selected = allSelected(drawing);
    // An empty selection alone is no error, as the box then falls back to the whole drawing.
    if (selected.empty() && drawing.Count() == 0) {
        editor.Host().messageDlg(
            editor.translate(QStringLiteral("Require1Shape"),
                             QStringLiteral("At least one shape is required to draw boundary.")),
            TMsgDlgType::Error, TMsgDlgBtn::OK);
        return;
    }
    const TRectF box =
        selected.empty() ? getBoundaryOfShapes(drawing) : getBoundaryOfShapes(selected);
    QString text = QStringLiteral("5");
    if (!editor.Host().inputQuery(QStringLiteral("Mergin"),
                                  QStringLiteral("Please specify the margin length in mm:"), text))
        return;
    // Text that cannot be parsed counts as 0 and puts the lines on the box itself. Negative
    // margins are accepted and shrink the box.
    const float margin = float(numbertext::parse(text).value_or(0));
    // A box from (10, 20) to (50, 40) with margin 5 gives S = (5, 15) and E = (55, 45). With
    // margin -10 both corners have y = 30, so the two vertical sides have no length and are
    // skipped below.
    const TPointF S(box.Left - margin, box.Top - margin);
    const TPointF E(box.Right + margin, box.Bottom + margin);
    // S is repeated at the end so that side i can run from corner i to corner i + 1, the fourth
    // one closing the rectangle.
    const TPointF corners[] = {S, TPointF(E.x, S.y), E, TPointF(S.x, E.y), S};

    // If the palette lacks this entry, the look comes from the current pen, but the lines still
    // carry the boundary index.
    const TDrawPallet* pallet = editor.PalletList().at(kBoundaryPalletIndex);
    const TDrawPen pen = pallet ? penOf(*pallet) : editor.Pallets().pen();
    TDocumentEdit edit(editor.Document());
    for (int i = 0; i < 4; ++i) {
        const TPointF& from = corners[i];
        const TPointF& to = corners[i + 1];
        // A margin that closes the box leaves sides without length.
        if (isSamePoint(from, to, kSameToHundredth))
            continue;
        auto side = std::make_unique<TKV_Path>(kBoundaryPalletIndex, pen.Color, pen.Thickness,
                                               pen.Dash, -1);
        side->drawLinePath(from, to);
        edit.add(std::move(side), editor.Layers().ActiveLayer());
    }
    edit.commit();
    editor.repaintCanvas();
}
