#pragma once

class TDrafting;
class TfrmTandrel;

// Puts the drafting area into the main window before its start: the stitching tool, the
// "Pricking" page of the top tabs and the "Pricking Irons" tree of the right-hand tabs, and the
// pages of the corner and offset tools.
void connectDraftingToWindow(TfrmTandrel& window, TDrafting& drafting);
