/*
 * Runs a click mode that links stitching holes one after another into a sewing order. connect()
 * hooks the mode into the mouse, the Esc key, the banner and the shape painting; after that FOn
 * decides whether these hooks have an effect. The chains' last stitch is the moving end: the start
 * command sets it from the selection and each accepted click advances it.
 */
#include "drafting/holes/NextHoleMode.h"

#include "drafting/holes/StitchOrder.h"
#include "drafting/stitchchains/StitchChains.h"
#include "editor/Editor.h"
#include "editor/EditorControls.h"
#include "editor/EditorHost.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/keys/KeyRules.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/paint/CanvasPainter.h"
#include "editor/paint/ShapePaintContext.h"
#include "editor/selection/ClickSelection.h"
#include "editor/settings/KV_Options.h"
#include "model/holes/HolesOnPaths.h"
#include "model/shape/KV_Path.h"

namespace {

// Before the deselection of a plain click: in the mode a click picks a hole and nothing else.
constexpr int kNextHoleClickRank = clickrank::Deselect - 10;

} // namespace

void TNextHoleMode::actSelectNextStitchingHoleExecute()
{
    FOn = true;
    FEditor.Options().FShowStitchPattern = true;
    FEditor.Controls().chkShowStitchPattern = true;
    const std::vector<const TKV_Path*> selected = getSelectedStitchingHoles(FEditor.PathList());
    // With several holes selected the first in the list becomes the starting point; with none the
    // last stitch stays what it was.
    if (!selected.empty()) {
        FChains.setLastStitch(selected.front());
        // The hole's stitch points are found again for the pattern shown: no undo step.
        TDocumentEdit(FEditor.Document()).amend(selected.front()->ID())->calcStitchInOutPos();
    }
    FEditor.Host().refreshControls();
    FEditor.repaintCanvas();
}

bool TNextHoleMode::holeClicked(const TKV_Path& hole)
{
    // Without a last stitch there is nothing to link from, and a hole cannot follow itself.
    const TKV_Path* last = FChains.lastStitch();
    if (!last || last == &hole)
        return false;
    TDocumentEdit edit(FEditor.Document());
    linkNextStitchingHole(edit, *last, hole);
    // The clicked hole becomes the new end, so clicking B and then C after A links A to B and B to
    // C.
    FChains.setLastStitch(&hole);
    TKV_Path* next = edit.restyle(hole.ID());
    next->SetSelected(true);
    next->calcStitchInOutPos();
    edit.commit();
    return true;
}

bool TNextHoleMode::escape()
{
    // While the mode is off Esc is reported as not handled, which leaves it to other handlers.
    if (!FOn)
        return false;
    FOn = false;
    FEditor.repaintCanvas();
    return true;
}

void TNextHoleMode::connect()
{
    FEditor.Mouse().addClickHandler(kNextHoleClickRank, [this](const TCanvasClick& click) {
        if (!FOn || click.Button != TMouseButton::Left)
            return false;
        // The shapes under the cursor are tried in turn until a hole is accepted, so the last
        // stitch being among them does not block another hole at the same place.
        for (const TKV_Path* shape : findShapesUnderClick(FEditor, click)) {
            if (shape->is(TShapeKind::Hole) && holeClicked(*shape))
                break;
        }
        // Other shapes are not selected while the mode is on.
        return true;
    });
    TModeBanner banner;
    banner.Gap = 5;
    banner.Text = [this] {
        return FOn ? FEditor.translate(
                         QStringLiteral("selectNextStitchingHoleMode"),
                         QStringLiteral(
                             "Please click the next stitching hole. (Press ESC key to exit)"))
                   : QString();
    };
    FEditor.Painter().addBanner(bannerrank::NextStitchingHole, std::move(banner));
    FEditor.Keys().addEscapeHandler(escaperank::NextHoleMode, [this] { return escape(); });
    FEditor.Painter().addShapeContext([this](TShapePaintContext& context) {
        context.SelectNextStitchingHoleMode = FOn;
    });
}
