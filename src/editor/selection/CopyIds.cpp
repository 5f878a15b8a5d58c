/*
 * Maps source ids to new ones and relinks copied holes in two phases: addHole records every copy
 * first, then relinkHoles translates their links through the finished map.
 */
#include "editor/selection/CopyIds.h"

#include "editor/Editor.h"
#include "model/shape/KV_Path.h"

int TCopyIds::newIdOf(std::unordered_map<int, int>& ids, int sourceId)
{
    const auto [entry, isNew] = ids.try_emplace(sourceId, 0);
    if (isNew)
        entry->second = FEditor.getNewID();
    return entry->second;
}

void TCopyIds::addHole(int sourceId, TKV_Path& copy)
{
    if (sourceId >= 0)
        FHoleIds.emplace(sourceId, copy.ID());
    FHoles.push_back(&copy);
}

void TCopyIds::relinkHoles()
{
    const auto mapped = [this](int sourceId) {
        // Negative ids are never stored, so a link of -1 finds nothing and stays -1.
        const auto found = FHoleIds.find(sourceId);
        return found == FHoleIds.end() ? -1 : found->second;
    };
    for (TKV_Path* hole : FHoles) {
        hole->setPrevStitchID(mapped(hole->PrevStitchID()));
        hole->setNextStitchID(mapped(hole->NextStitchID()));
        hole->calcStitchInOutPos();
    }
}
