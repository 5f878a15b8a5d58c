#pragma once

class TEditor;

// The wheel turns and scales the selection: Ctrl + Shift scales by 1.01 per notch forward and
// 0.99 back, Ctrl turns by -1 degree per notch forward and +1 back. The steps take no undo
// snapshot; the document counts them, and releasing the key records them as one step.
void addWheelTransforms(TEditor& editor);
