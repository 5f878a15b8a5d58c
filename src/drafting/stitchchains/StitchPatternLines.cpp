#include "drafting/stitchchains/StitchPatternLines.h"

#include "drafting/stitchchains/StitchLinks.h"
#include "model/drawing/ShapeList.h"
#include "model/geometry/Geometry.h"

#include <unordered_map>

namespace {

// The linked holes of a drawing whose stitches are not listed yet, in drawing order. Holes are
// found by id through the drawing's id lookup; this only keeps which of them are still pending.
class TPendingHoles {
  public:
    explicit TPendingHoles(const TShapeList& drawing) : FDrawing(drawing)
    {
        for (const TKV_Path* shape : drawing.shapes()) {
            if (shape->is(TShapeKind::Hole) &&
                (shape->PrevStitchID() >= 0 || shape->NextStitchID() >= 0)) {
                FIndex.emplace(shape, FEntries.size());
                FEntries.push_back({shape});
            }
        }
    }

    // The first pending hole in drawing order; null when none is left.
    const TKV_Path* first()
    {
        while (FFirst < FEntries.size() && FEntries[FFirst].Done)
            ++FFirst;
        return FFirst < FEntries.size() ? FEntries[FFirst].Hole : nullptr;
    }

    bool contains(const TKV_Path* hole) { return entryOf(hole) != nullptr; }

    void remove(const TKV_Path* hole)
    {
        if (TEntry* entry = entryOf(hole))
            entry->Done = true;
    }

    // Goes back from `item` along the previous links through pending holes. The walk ends where
    // a link leaves them, and at the first hole it reaches again: back at `item` for a ring, or
    // anywhere in a cycle of a damaged chain, which would otherwise be walked for ever.
    const TKV_Path* findChainHead(const TKV_Path* item)
    {
        ++FWalk;
        entryOf(item)->Walk = FWalk;
        const TKV_Path* head = item;
        for (TEntry* p = entryOf(findStitchingHole(FDrawing, item->PrevStitchID())); p;
             p = entryOf(findStitchingHole(FDrawing, p->Hole->PrevStitchID()))) {
            if (p->Walk == FWalk)
                break;
            p->Walk = FWalk;
            head = p->Hole;
        }
        return head;
    }

  private:
    struct TEntry {
        const TKV_Path* Hole = nullptr;
        bool Done = false;
        // The head search that last passed this hole.
        unsigned Walk = 0;
    };

    // The entry of a pending hole; null for any other shape and for null.
    TEntry* entryOf(const TKV_Path* hole)
    {
        const auto it = FIndex.find(hole);
        if (it == FIndex.end())
            return nullptr;
        TEntry& entry = FEntries[it->second];
        return entry.Done ? nullptr : &entry;
    }

    const TShapeList& FDrawing;
    std::vector<TEntry> FEntries;
    std::unordered_map<const TKV_Path*, size_t> FIndex;
    size_t FFirst = 0;
    unsigned FWalk = 0;
};

// Lists the stitches of the chain from `head`, and takes its holes out of `pending`. The walk
// goes on only to a hole still pending, so it ends on every chain, rings and cycles included.
void addStitchChain(const TShapeList& drawing, const TKV_Path* head, TPendingHoles& pending,
                    TStitchSides sides, std::vector<TThreadLine>& lines)
{
    const bool forward = head->NextStitchID() >= 0;
    int count = 0;
    const TKV_Path* p = head;
    while (p) {
        const TKV_Path* q =
            findStitchingHole(drawing, forward ? p->NextStitchID() : p->PrevStitchID());
        ++count;
        const bool sideShown = count % 2 == 0 ? sides.Even : sides.Odd;
        if (q && sideShown && drawing.layerVisible(p->LayerID()))
            lines.push_back(threadLineBetween(*p, *q));
        pending.remove(p);
        p = pending.contains(q) ? q : nullptr;
    }
}

} // namespace

TThreadLine threadLineBetween(const TKV_Path& from, const TKV_Path& to)
{
    const struct {
        TPointF a, b;
    } pairs[] = {{from.StitchOut(), to.StitchIn()},
                 {from.StitchIn(), to.StitchOut()},
                 {from.StitchIn(), to.StitchIn()},
                 {from.StitchOut(), to.StitchOut()}};
    size_t nearest = 0;
    float nearestDistance = distanceOf(pairs[0].a, pairs[0].b);
    for (size_t i = 1; i < std::size(pairs); ++i) {
        const float d = distanceOf(pairs[i].a, pairs[i].b);
        if (d < nearestDistance) {
            nearest = i;
            nearestDistance = d;
        }
    }
    return {pairs[nearest].a, pairs[nearest].b, from.ThreadColor()};
}

std::vector<TThreadLine> stitchPatternLines(const TShapeList& drawing, TStitchSides sides)
{
    std::vector<TThreadLine> lines;
    TPendingHoles pending(drawing);
    while (const TKV_Path* item = pending.first())
        addStitchChain(drawing, pending.findChainHead(item), pending, sides, lines);
    return lines;
}
