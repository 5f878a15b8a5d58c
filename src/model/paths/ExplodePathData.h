#pragma once

#include "model/shape/ArcBeziers.h"

#include <memory>
#include <vector>

class TPathData;
class TKV_Path;

struct TExplodeOptions {
    // The group id every new shape takes.
    int groupId = 0;
    // Every point of the path is multiplied by it.
    float scale = 1.0f;
    // A close command after a gap adds the closing side as a LINE, and the next piece starts at
    // the figure's start. Off, a close adds nothing and the current point stays.
    bool keepClosingSide = false;
};

// The lines and cubic curves of `data` as new LINE and BEZIER shapes made by `newShape` (which
// gives the pen and the id), in path order. A move only sets the current point; path data that
// does not begin with a move starts at (0, 0).
std::vector<std::unique_ptr<TKV_Path>> convertPathDataToShapes(const TPathData& data,
                                                               const TNewShape& newShape,
                                                               const TExplodeOptions& options = {});
