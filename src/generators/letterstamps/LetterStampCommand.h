#pragma once

#include "generators/letterstamps/LetterStampPlanner.h"

class TEditor;

// "Letter Stamp Simulator": reads the sets from the data folder's file, shows the simulator
// (ILetterStampDialog in the editor's dialog ports) and, when the user asked for a frame of a
// size above zero, adds a rectangle of the stamped block's size as four grouped, selected lines
// at the mouse, which then follow the mouse until the next click places them. One undo step for
// the frame. A damaged sets file is told once (it is kept as a copy before anything writes over
// it, or else not written at all).
class TLetterStampCommand {
  public:
    void actLetterStampSimulatorExecute(TEditor& editor);
    TLetterStampPlanner& Planner() { return FPlanner; }

  private:
    void tellDamagedFile(TEditor& editor, const TLetterStampPlanner::TDamagedFile& damaged);

    TLetterStampPlanner FPlanner;
    // The damaged file last told about (its size, time and what was wrong): a showing that finds
    // it so again says nothing.
    QString FToldDamage;
};
