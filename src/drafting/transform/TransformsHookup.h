#pragma once

class TEditor;

// Puts rotating, scaling, flipping, reversing and line symmetry into the editor: their actions
// with the rotation submenu of the canvas's popup menu, the scale and rotate keys, the wheel
// steps and the line-symmetry mode.
void connectTransforms(TEditor& editor);
