#pragma once

#include "model/irons/PrickingIron.h"

#include <QString>
#include <memory>
#include <vector>

// The user's pricking irons: the groups in display order, and the groups taken out of the list
// during the run. Stitching holes point at the irons of these groups, so the library keeps every
// group it ever held until it is destroyed at the end of the run; a retired group is only no
// longer listed, looked up or saved.
class TPrickingIronLibrary {
  public:
    using TGroups = std::vector<std::unique_ptr<TPrickingIronGroup>>;

    TPrickingIronLibrary() = default;
    TPrickingIronLibrary(const TPrickingIronLibrary&) = delete;
    TPrickingIronLibrary& operator=(const TPrickingIronLibrary&) = delete;

    const TGroups& groups() const { return FGroups; }
    bool empty() const { return FGroups.empty(); }
    // Appends the group at the end of the list; returns it.
    TPrickingIronGroup& append(std::unique_ptr<TPrickingIronGroup> group);
    // Takes the group out of the list and keeps it alive; false when it is not listed.
    bool retire(const TPrickingIronGroup& group);

    // Moves the group at `from` to `to` in the list; false when either index is outside it.
    bool move(int from, int to);
    // A listed group's iron or blade counts were edited: views rebuild.
    void noteEdited() { ++FRevision; }

    // The first listed group whose iron has exactly this blade letter and, unless anyPitch, exactly
    // this pitch (float comparison, no tolerance); null when none.
    TPrickingIronGroup* findPrickingIronGroup(const QString& bladeType, bool anyPitch,
                                              float pitch) const;

    // The iron of an unlisted group for a file's iron that the library does not have: blade
    // letter and pitch as given, named "Unknown <pitch>mm". One group per distinct iron, made on
    // the first request and kept, unlisted, for the whole run.
    TPrickingIron& unknownIron(const QString& bladeType, float pitch);

    // Counts changes of the list, so that views know when to rebuild.
    quint64 revision() const { return FRevision; }

  private:
    TGroups FGroups;
    TGroups FRetired;
    TGroups FUnknown;
    quint64 FRevision = 0;
};
