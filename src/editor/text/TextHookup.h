#pragma once

class TEditor;

// Connects text editing to the editor at its construction: the text tool, the loading of a
// clicked text, the end of editing with the selection, the font-list command with its menu row,
// and the clipboard commands that give way to the text box while it has the focus.
void connectText(TEditor& editor);
