#pragma once

class TfrmTandrel;

// Puts the pattern generators and design aids into the main window before its start: their
// actions and menu rows, and their dialogs connected to the editor's dialog ports. Lives as long
// as the window.
void connectGeneratorsToWindow(TfrmTandrel& window);
