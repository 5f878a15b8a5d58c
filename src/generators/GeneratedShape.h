#pragma once

#include "model/shape/ArcBeziers.h"

#include <memory>

class TEditor;
class TKV_Path;

// A new empty shape for a generator: the selected palette entry's index, the current pen
// (colour, thickness, dash) and no id yet; the drawing numbers it when it is added.
std::unique_ptr<TKV_Path> newGeneratedShape(const TEditor& editor);

// A maker of such shapes with the pen as it is now, kept when the pen changes later.
TNewShape currentPenShapes(const TEditor& editor);
