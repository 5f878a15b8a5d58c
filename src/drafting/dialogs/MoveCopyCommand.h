#pragma once

#include "drafting/dialogs/MoveCopyDialog.h"

class TEditor;

// "Move or copy to a set distance...": asks for the distance and whether to copy, then moves the
// selection (or a copy of it) by exactly that many millimetres as one undo step. The dialog's
// values stay in `values` for the next use.
void actMoveOrCopyWithSetDistanceExecute(TEditor& editor, TMoveCopyValues& values);
