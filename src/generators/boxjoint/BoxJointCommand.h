#pragma once

#include "generators/boxjoint/BoxJoint.h"

class TEditor;

// The box-joint maker: shows the values with a live preview, true with the changed values on
// "Make Pattern".
class IBoxJointDialog {
  public:
    virtual ~IBoxJointDialog() = default;
    virtual bool execute(const QString& caption, TBoxJointValues& values) = 0;
};

// "Box Joint Maker": shows the dialog (IBoxJointDialog in the editor's dialog ports) and on
// "Make Pattern" adds the box's paths as line shapes to the right of everything drawn (5 mm
// beyond the drawing's box, at its top): the cut path in palette entry #1, the score path in #2
// and the engrave path in #3 (each only when not empty), which leaves the last of them as the
// pen. The new lines are selected and the view is fitted to the drawing. One undo step.
class TBoxJointCommand {
  public:
    void actBoxJointExecute(TEditor& editor);
    TBoxJointValues& Values() { return FValues; }

  private:
    // The dialog's values for the whole run.
    TBoxJointValues FValues;
};
