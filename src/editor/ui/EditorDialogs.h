#pragma once

class TfrmTandrel;

// Makes the editor's own dialogs (options, palette editor) as children of the window and
// connects them to the editor's dialog ports.
void connectEditorDialogs(TfrmTandrel& window);
