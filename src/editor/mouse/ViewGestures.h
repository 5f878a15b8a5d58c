#pragma once

class TEditor;

// The editor's own gestures and wheel steps on the view and the pen: a drag with the right or
// middle button pans; the wheel zooms about the mouse, pans with Shift (vertically with Shift and
// Alt), and with Alt goes to the pressed tool or else changes the thickness of the selection.
void addViewGestures(TEditor& editor);
