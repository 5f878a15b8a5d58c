#pragma once

class TEditor;

// Gives the editor's measure commands their handlers: the line made horizontal or vertical, the
// angle of two lines, the size of shapes, and the move or copy by a set distance. They show
// their dialogs through the editor's dialog ports (IShapeSizeDialog, IMoveCopyDialog).
void connectMeasureCommands(TEditor& editor);
