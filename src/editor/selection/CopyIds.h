#pragma once

#include <unordered_map>
#include <vector>

class TEditor;
class TKV_Path;

// The ids that copies of shapes take when they join the drawing together (paste, duplicating to
// a layer, mirroring): each group and mandala set of the sources becomes one new group or set,
// and the copied stitching holes link among themselves only.
class TCopyIds {
  public:
    explicit TCopyIds(TEditor& editor) : FEditor(editor) {}

    // The new id of a source group or mandala set, taken from the shape-id counter on first sight.
    int newGroupId(int sourceGroup) { return newIdOf(FGroups, sourceGroup); }
    int newMandalaId(int sourceSet) { return newIdOf(FMandalaSets, sourceSet); }
    bool hasNewMandalaId(int sourceSet) const { return FMandalaSets.count(sourceSet) > 0; }

    // A copied hole joined the drawing as `copy`; `sourceId` < 0 (a copy never in the drawing)
    // cannot be linked to.
    void addHole(int sourceId, TKV_Path& copy);
    // Points every copied hole's links at the copies of its partners; a partner that was not
    // copied is no link. The holes' stitch ends follow.
    void relinkHoles();

  private:
    int newIdOf(std::unordered_map<int, int>& ids, int sourceId);

    TEditor& FEditor;
    std::unordered_map<int, int> FGroups;
    std::unordered_map<int, int> FMandalaSets;
    std::unordered_map<int, int> FHoleIds;
    std::vector<TKV_Path*> FHoles;
};
