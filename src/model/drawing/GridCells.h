#pragma once

#include <algorithm>
#include <cmath>

// How many square cells of side `cell` a grid needs along `extent`, from 1 to `maxCells`. Clamped
// before the conversion: far-flung points can make the ratio exceed any int.
inline int gridCellsAlong(double extent, double cell, int maxCells)
{
    return int(std::clamp(std::floor(extent / cell) + 1, 1.0, double(maxCells)));
}
