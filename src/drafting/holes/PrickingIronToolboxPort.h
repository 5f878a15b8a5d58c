#pragma once

class TPrickingIronGroup;
class TPrickingIronLibrary;

// How the pricking-iron toolbox was closed and what it left.
struct TPrickingIronToolboxResult {
    // Closed with OK.
    bool Accepted = false;
    // "Reverse Blade" was checked.
    bool Inverted = false;
    // The group selected in the list when it closed; null for none.
    TPrickingIronGroup* SelectedGroup = nullptr;
    // The library was changed (a group made, deleted, moved or edited), whether or not the
    // dialog was accepted.
    bool IsUpdated = false;
};

// The pricking-iron toolbox ("Change Stitching Hole Type"): edits the library in place, so
// Cancel does not take back what was already changed. A group taken out of the list is retired,
// never freed: holes still point at its iron.
class IPrickingIronToolbox {
  public:
    virtual ~IPrickingIronToolbox() = default;
    virtual TPrickingIronToolboxResult execute(TPrickingIronLibrary& library) = 0;
};
