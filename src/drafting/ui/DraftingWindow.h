#pragma once

class TDrafting;
class TfrmTandrel;

// Puts the drafting area into the main window before its start: the stitching tool, the
// "Pricking" page of the top tabs, the "Pricking Irons" tree of the right-hand tabs, the pages of
// the dimension, corner and offset tools, and the dialogs of the measuring commands and of the
// hole commands (the pricking-iron toolbox, the thread colour, the stretch compensation).
void connectDraftingToWindow(TfrmTandrel& window, TDrafting& drafting);
