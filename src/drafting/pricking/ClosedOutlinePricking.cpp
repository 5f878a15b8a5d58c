#include "drafting/pricking/ClosedOutlinePricking.h"

#include "drafting/pricking/ClosingPitch.h"
#include "drafting/pricking/StitchControls.h"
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

// Lays a hole at every position of the walk that has none within half a pitch, linked into one
// ring.
void layHoles(TEditor& editor, TPrickingIron& iron, const TStitchControls& controls,
              TStitchChains& chains, const TClosingPitch& closing)
{
    TDocument& document = editor.Document();
    const int layer = editor.Layers().ActiveLayer();
    const TAlphaColor color = editor.Display().BackgroundColors().Color_StitchingHole;
    const float pitch = closing.Pitch;
    TDocumentEdit edit(document);
    int firstId = -1;
    TKV_Path* last = nullptr;
    for (size_t i = 0; i < closing.Walk.Positions.size(); ++i) {
        const TPointF& pos = closing.Walk.Positions[i];
        // Holes laid earlier in this walk count too: the last position, back on the start,
        // gets none.
        if (findStitchingHoleNear(document, layer, pos, pitch / 2))
            continue;
        auto hole = std::make_unique<TKV_Path>(TPalletList::kStitchingHolePallet, color, 1.0f,
                                               TStrokeDash::Dot, -1);
        hole->createStichPath(pos, controls.chkInverted, &iron, closing.Walk.Angles[i], 0);
        TKV_Path* added = edit.add(std::move(hole), layer);
        if (!added)
            continue;
        chains.linkNewHole(edit, *added, pitch);
        if (firstId < 0)
            firstId = added->ID();
        last = added;
    }
    // The ring closes: the last hole leads on to the first. A lone hole is not linked to itself.
    if (last && last->ID() != firstId)
        last->setNextStitchID(firstId);
    edit.commit();
}

// The holes of the ring: every position of the walk, except a last one that came back onto the
// first (within half a pitch), which is the first hole again.
int ringSize(const TClosingPitch& closing)
{
    const std::vector<TPointF>& positions = closing.Walk.Positions;
    int count = int(positions.size());
    if (count > 1 && distanceOf(positions.back(), positions.front()) < closing.Pitch / 2)
        --count;
    return count;
}

} // namespace

std::optional<TClosedOutlinePricked>
autoPrickClosedOutline(TEditor& editor, TPrickingIron& iron, TStitchControls& controls,
                       TStitchChains& chains, const std::vector<const TKV_Path*>& shapes,
                       const TPointF& start)
{
    TWaitCursor wait(editor.Host());
    const TClosingPitchSearch search =
        pitchSearchOf(editor.Options(), editor.Controls().rbAutoPitchAdjust);
    const TClosedOutlineWalker walker(editor.Document().PathList(), shapes,
                                      editor.Layers().ActiveLayer());
    const TClosingPitch closing =
        findClosingPitch(walker, start, float(controls.nbFixedPitchLen), search);
    if (closing.HitWalkBound)
        editor.Host().messageDlg(editor.translate(QStringLiteral("endlessloop"),
                                                  QStringLiteral("Endless loop error")),
                                 TMsgDlgType::Error, TMsgDlgBtn::OK);
    if (closing.Walk.Endless)
        return std::nullopt;

    layHoles(editor, iron, controls, chains, closing);
    const TClosedOutlinePricked pricked{closing.Pitch, ringSize(closing)};
    controls.lblNumOfStitches =
        editor.translate(QStringLiteral("#ofAutoPricks"), QStringLiteral("# of Pricked Holes:")) +
        QString::number(pricked.Count) + QStringLiteral("  ");
    controls.lblLength =
        editor.translate(QStringLiteral("AutoPitch"), QStringLiteral("Auto pitch: ")) +
        numbertext::fixed(pricked.Pitch, 3) + QStringLiteral("mm  ");
    return pricked;
}
