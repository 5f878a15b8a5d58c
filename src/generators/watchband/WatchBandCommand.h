#pragma once

#include "generators/watchband/WatchBand.h"

class TEditor;

// "Watch Band": on an empty drawing, shows the wizard (IWatchWizardDialog in the editor's dialog
// ports) and on Create draws the holed strap at the origin; the fold, spring-bar and centre
// lines take palette entry #5, and the pen returns to entry #1 afterwards. The view is fitted
// to the drawing. One undo step. A drawing with shapes is refused with a message.
class TWatchBandCommand {
  public:
    void btnWatchBandClick(TEditor& editor);
    TWatchWizardValues& Values() { return FValues; }

  private:
    // The wizard's values for the whole run.
    TWatchWizardValues FValues;
};
