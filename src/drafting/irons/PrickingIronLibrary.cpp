/*
 * Owns the iron groups in three lists: listed, retired and unknown. Groups move between owners as
 * pointers and are not copied, so an iron keeps its address for as long as the library lives.
 * Changes to the listed groups raise the revision, which views compare to know when to rebuild.
 */
#include "drafting/irons/PrickingIronLibrary.h"

#include "platform/NumberText.h"

#include <algorithm>

TPrickingIronGroup& TPrickingIronLibrary::append(std::unique_ptr<TPrickingIronGroup> group)
{
    FGroups.push_back(std::move(group));
    ++FRevision;
    // The reference survives later appends, since growing the vector moves the pointers and not
    // the groups.
    return *FGroups.back();
}

bool TPrickingIronLibrary::retire(const TPrickingIronGroup& group)
{
    const auto it = std::find_if(FGroups.begin(), FGroups.end(),
                                 [&group](const auto& listed) { return listed.get() == &group; });
    if (it == FGroups.end())
        return false;
    // Ownership has to pass to the retired list before the erase, which would otherwise destroy
    // the group while holes still point at its iron.
    FRetired.push_back(std::move(*it));
    FGroups.erase(it);
    ++FRevision;
    return true;
}

bool TPrickingIronLibrary::move(int from, int to)
{
    const int count = int(FGroups.size());
    if (from < 0 || from >= count || to < 0 || to >= count)
        return false;
    // Nothing changes, so the revision stays and views do not rebuild.
    if (from == to)
        return true;
    auto moved = std::move(FGroups[size_t(from)]);
    FGroups.erase(FGroups.begin() + from);
    // `to` is the position in the finished list: moving 0 to 2 in A B C D gives B C A D.
    FGroups.insert(FGroups.begin() + to, std::move(moved));
    ++FRevision;
    return true;
}

TPrickingIronGroup* TPrickingIronLibrary::findPrickingIronGroup(const QString& bladeType,
                                                                bool anyPitch, float pitch) const
{
    for (const auto& group : FGroups) {
        const TPrickingIron& iron = group->PrickingIron();
        if (iron.BladeType() == bladeType && (anyPitch || iron.Pitch() == pitch))
            return group.get();
    }
    return nullptr;
}

TPrickingIron& TPrickingIronLibrary::unknownIron(const QString& bladeType, float pitch)
{
    for (const auto& group : FUnknown) {
        TPrickingIron& iron = group->PrickingIron();
        if (iron.BladeType() == bladeType && iron.Pitch() == pitch)
            return iron;
    }
    // The listed groups are not searched here, so the caller looks there first. The revision is
    // left alone because the new group is not listed.
    auto group = std::make_unique<TPrickingIronGroup>(false);
    TPrickingIron& iron = group->PrickingIron();
    iron.setBladeType(bladeType);
    iron.setPitch(pitch);
    iron.setName(QStringLiteral("Unknown ") + numbertext::general15(double(pitch)) +
                 QStringLiteral("mm"));
    FUnknown.push_back(std::move(group));
    return iron;
}
