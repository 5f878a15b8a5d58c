/*
 * Turns a route into stitching holes on the active layer. prickRoute has the pitch search produce
 * the best walk, reports an endless one, hands the kept positions to layHoles and then writes the
 * status texts. layHoles places the holes in walking order within one document edit, which is
 * committed after the last of them.
 */
#include "drafting/pricking/RoutePricking.h"

#include "drafting/pricking/RoutePitch.h"
#include "drafting/pricking/StitchControls.h"
#include "drafting/pricking/StitchDirection.h"
#include "drafting/pricking/StitchingHoleSearch.h"
#include "drafting/stitchchains/StitchChains.h"
#include "editor/Editor.h"
#include "editor/EditorControls.h"
#include "editor/WaitCursor.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/layers/LayerModes.h"
#include "editor/pallets/PalletList.h"
#include "editor/settings/KV_Options.h"
#include "editor/view/DisplayToggles.h"
#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"
#include "platform/NumberText.h"

namespace {

void layHoles(TEditor& editor, TPrickingIron& iron, const TStitchControls& controls,
              TStitchChains& chains, const TRoutePitch& found, const TPointF& end)
{
    TDocument& document = editor.Document();
    const int layer = editor.Layers().ActiveLayer();
    const TAlphaColor color = editor.Display().BackgroundColors().Color_StitchingHole;
    // This is the estimate drawn from the kept walk, not the pitch it was walked with; it sets the
    // distances used below.
    const float pitch = found.BestEstimate;
    const bool fitLast = editor.Controls().rbAutoPitchAdjust && editor.Options().FForceFitLastPrick;
    const std::vector<TPointF>& positions = found.Best.Positions;
    TDocumentEdit edit(document);
    for (size_t i = 0; i < positions.size(); ++i) {
        TPointF pos = positions[i];
        // With an estimate of 4, a last position 1.5 from the end moves onto it, while one 2 or
        // more away stays.
        if (i + 1 == positions.size() && fitLast && distanceOf(pos, end) < pitch / 2)
            pos = end;
        // Tested after the move to the end, so a hole already lying there also prevents a second
        // one.
        if (findStitchingHoleNear(document, layer, pos, pitch / 2))
            continue;
        TPointF unused;
        float angle = 0;
        // The walk keeps one direction per position, so the same index serves both lists; measured
        // from the origin, the direction vector gives the hole's angle.
        calcDirectionAndAngle(TPointF(0, 0), found.Best.Directions[i], unused, angle);
        auto hole = std::make_unique<TKV_Path>(TPalletList::kStitchingHolePallet, color, 1.0f,
                                               TStrokeDash::Dot, -1);
        hole->createStichPath(pos, controls.chkInverted, &iron, angle, 0);
        TKV_Path* added = edit.add(std::move(hole), layer);
        // Linking follows the order of the walk, because each new hole is chained after the one
        // before it. A null result from add leaves nothing to link.
        if (added)
            chains.linkNewHole(edit, *added, pitch);
    }
    edit.commit();
}

} // namespace

int prickRoute(TEditor& editor, TPrickingIron& iron, TStitchControls& controls,
               TStitchChains& chains, const std::vector<const TKV_Path*>& route,
               const TPointF& start, const TPointF& end)
{
    TWaitCursor wait(editor.Host());
    const TClosingPitchSearch search =
        pitchSearchOf(editor.Options(), editor.Controls().rbAutoPitchAdjust);
    const TRouteWalker walker(editor.Document(), editor.Layers().ActiveLayer(), route, start, end);
    const TRoutePitch found = findRoutePitch(walker, float(controls.nbFixedPitchLen), search);
    // Every try of the search may be stopped; the user hears of it once.
    if (found.HitWalkBound)
        editor.Host().messageDlg(
            editor.translate(QStringLiteral("endlessloop"), QStringLiteral("Endless loop error")),
            TMsgDlgType::Error, TMsgDlgBtn::OK);
    // Empty when no try was kept, as when the walk at the given pitch was endless: its estimate of
    // 0 also rules out a search.
    if (!found.Best.Positions.empty())
        layHoles(editor, iron, controls, chains, found, end);

    // Counts positions, not new holes: 20 positions with 2 already occupied still report 20.
    const int count = int(found.Best.Positions.size());
    controls.lblNumOfStitches =
        editor.translate(QStringLiteral("#ofAutoPricks"), QStringLiteral("# of Pricked Holes:")) +
        QString::number(count) + QStringLiteral("  ");
    // A fixed pitch is not searched, so the text offers the first walk's estimate as advice;
    // otherwise it shows the estimate of the walk that was kept.
    if (editor.Controls().rbFixedPitch)
        controls.lblLength = editor.translate(QStringLiteral("EstimatedBestPitch"),
                                              QStringLiteral("Estimated best pitch: ")) +
                             numbertext::fixed(found.FirstEstimate, 3) + QStringLiteral("mm  ");
    else
        controls.lblLength =
            editor.translate(QStringLiteral("AutoPitch"), QStringLiteral("Auto pitch: ")) +
            numbertext::fixed(found.BestEstimate, 3) + QStringLiteral("mm  ");
    return count;
}
