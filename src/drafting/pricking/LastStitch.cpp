#include "drafting/pricking/LastStitch.h"

#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "model/Geometry.h"
#include "model/KV_Path.h"

namespace {

constexpr float kChainReachInPitches = 1.8f;

} // namespace

bool TLastStitch::append(TDocumentEdit& edit, TKV_Path& hole, float pitch)
{
    bool linked = false;
    const TKV_Path* last =
        FId >= 0 && FId != hole.ID() ? edit.document().findShapeByID(FId) : nullptr;
    // After an undo the id may name another shape, or none.
    if (last && last->Kind() == TShapeKind::Hole) {
        if (distanceOf(last->storedCenter(), hole.storedCenter()) < kChainReachInPitches * pitch) {
            // Only the links change: the last hole keeps its intersections.
            TKV_Path* lastInEdit = edit.restyle(FId);
            hole.setPrevStitchID(FId);
            lastInEdit->setNextStitchID(hole.ID());
            linked = true;
        }
    }
    FId = hole.ID();
    return linked;
}
