#pragma once

#include "generators/letterstamps/LetterStampPlanner.h"

class TEditor;

// "Letter Stamp Simulator": reads the sets from the data folder's file, shows the simulator
// (ILetterStampDialog in the editor's dialog ports) and, when the user asked for a frame of a
// size above zero, adds a rectangle of the stamped block's size as four grouped, selected lines
// at the mouse, which then follow the mouse until the next click places them. One undo step for
// the frame.
class TLetterStampCommand {
  public:
    void actLetterStampSimulatorExecute(TEditor& editor);
    TLetterStampPlanner& Planner() { return FPlanner; }

  private:
    TLetterStampPlanner FPlanner;
};
