#pragma once

#include "generators/boxjoint/BoxJointCommand.h"
#include "generators/jigsaw/JigsawCommand.h"
#include "generators/letterstamps/LetterStampCommand.h"
#include "generators/watchband/WatchBandCommand.h"

class TEditor;

// The pattern generators and design aids of the main window: their commands, the values their
// dialogs keep for the whole run, and their actions and menu rows. The dialogs come through the
// editor's dialog ports.
class TGenerators {
  public:
    TGenerators() = default;
    TGenerators(const TGenerators&) = delete;
    TGenerators& operator=(const TGenerators&) = delete;

    // Registers the actions with their menu rows: the two ratio guides in the Tools menu, the
    // golden spiral in the context menu of selected shapes, the generators in the "Pattern
    // Generators" submenu of the Tools menu. The editor must outlive this object's use.
    void connect(TEditor& editor);

    TBoxJointCommand& BoxJoint() { return FBoxJoint; }
    TWatchBandCommand& WatchBand() { return FWatchBand; }
    TJigsawCommand& Jigsaw() { return FJigsaw; }
    TLetterStampCommand& LetterStamps() { return FLetterStamps; }

  private:
    TEditor* FEditor = nullptr;
    TBoxJointCommand FBoxJoint;
    TWatchBandCommand FWatchBand;
    TJigsawCommand FJigsaw;
    TLetterStampCommand FLetterStamps;
};
