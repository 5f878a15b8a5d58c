#pragma once

#include <QString>
#include <functional>

class TPrickingIron;
class TPrickingIronGroup;
class TPrickingIronLibrary;

// The iron of the stitching tool and its blade count N: a group of the library and one of its
// blade counts. The listener runs after every choice, so that the tool's pitch box, reach circle
// and canvas follow.
class TPrickingIronChoice {
  public:
    using TListener = std::function<void()>;

    explicit TPrickingIronChoice(const TPrickingIronLibrary& library) : FLibrary(library) {}

    // Null while no iron is chosen.
    TPrickingIron* iron() const;
    TPrickingIronGroup* group() const { return FGroup; }
    int numOfBlades() const { return FNumOfBlades; }

    // Chooses the group's iron with `blades` blades (the blade item of a tree click).
    void selectBlade(TPrickingIronGroup& group, int blades);
    // The start-up choice: the diamond iron of pitch 4 mm with one blade; when the library has
    // none, the first group's iron with its first blade count, so the tool always has an iron
    // while the library is not empty. False when nothing could be chosen.
    bool selectDefaultPrickingIron();

    void setListener(TListener listener) { FListener = std::move(listener); }

  private:
    const TPrickingIronLibrary& FLibrary;
    TPrickingIronGroup* FGroup = nullptr;
    int FNumOfBlades = 1;
    TListener FListener;
};
