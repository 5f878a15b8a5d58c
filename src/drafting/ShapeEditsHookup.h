#pragma once

class TEditor;

// The drafting commands that edit shapes: trimming, extending and splitting, corner rounding,
// offsets and the boundary.
void connectShapeEdits(TEditor& editor);
