#include "drafting/stitchchains/StitchChains.h"

#include "drafting/stitchchains/StitchLinks.h"
#include "editor/Editor.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "model/geometry/Geometry.h"

namespace {

// A hole this many pitches or more from the last stitch starts a new chain.
constexpr double kChainReachInPitches = 1.8;

bool isWithinChainReach(const TKV_Path& hole, const TKV_Path& last, float pitch)
{
    return double(distanceOf(hole.storedCenter(), last.storedCenter())) <
           kChainReachInPitches * double(pitch);
}

} // namespace

void TStitchChains::setLastStitch(const TKV_Path* hole)
{
    FLastStitchID = hole ? hole->ID() : -1;
    FLastStitchGUID = hole ? hole->GUID() : QUuid();
}

const TKV_Path* TStitchChains::lastStitch() const
{
    const TKV_Path* hole = findStitchingHole(FEditor.Document().PathList(), FLastStitchID);
    return hole && hole->GUID() == FLastStitchGUID ? hole : nullptr;
}

bool TStitchChains::isChainedToLastStitch(const TKV_Path& hole, float pitch) const
{
    const TKV_Path* last = lastStitch();
    return last && isWithinChainReach(hole, *last, pitch);
}

void TStitchChains::linkNewHole(TDocumentEdit& edit, TKV_Path& hole, float pitch)
{
    const TKV_Path* last = lastStitch();
    if (last && last != &hole && isWithinChainReach(hole, *last, pitch)) {
        // Links are not outline: the last stitch keeps its intersections (holes have none).
        hole.setPrevStitchID(last->ID());
        edit.restyle(last->ID())->setNextStitchID(hole.ID());
    }
    setLastStitch(&hole);
}
