/*
 * Keeps the stitching tool's current group and blade count and tells one listener about each
 * choice. The group pointer is not owned; it stays valid because the library keeps retired groups
 * alive.
 */
#include "drafting/irons/PrickingIronChoice.h"

#include "drafting/irons/PrickingIronLibrary.h"

TPrickingIron* TPrickingIronChoice::iron() const
{
    return FGroup ? &FGroup->PrickingIron() : nullptr;
}

void TPrickingIronChoice::selectBlade(TPrickingIronGroup& group, int blades)
{
    FGroup = &group;
    FNumOfBlades = blades;
    // Both fields are set before the call, so the listener already reads the new choice.
    if (FListener)
        FListener();
}

bool TPrickingIronChoice::selectDefaultPrickingIron()
{
    if (TPrickingIronGroup* diamond4 =
            FLibrary.findPrickingIronGroup(bladetype::Diamond, false, 4.0f)) {
        selectBlade(*diamond4, 1);
        return true;
    }
    if (FLibrary.empty())
        return false;
    TPrickingIronGroup& first = *FLibrary.groups().front();
    const auto& blades = first.AvailableBlades();
    // A group without blade counts is still chosen, with one blade.
    selectBlade(first, blades.empty() ? 1 : blades.front());
    return true;
}
