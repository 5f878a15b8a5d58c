#pragma once

class TEditor;

// The offset tool and the "Draw Boundary" command.
void connectOffsets(TEditor& editor);
