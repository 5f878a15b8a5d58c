#pragma once

#include "editor/mandala/MandalaCreators.h"

class TKV_Path;

// Mirrors a line, Bezier curve, ellipse or arc of a mandala set across the middle line of its own
// section and makes the mirror image a new set (selected in that section) in the shape's pen and
// grid. Returns the new set id; 0 for other types and for a shape of no valid set.
int mirrorMandalaItem(const TMandalaTarget& target, const TKV_Path& shape);
