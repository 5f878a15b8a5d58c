#pragma once

#include "editor/tools/PanelRanges.h"

// The ranges of the Text tab's number boxes. The editor clamps what it reads to them, so a value
// set past the widgets never reaches a text.
namespace textrange {
inline constexpr TNumberRange FontSize{1, 10000, 1};
inline constexpr TNumberRange Rotation{-180, 180, 1};
inline constexpr TNumberRange Tracking{0.8, 100, 0.1};
inline constexpr TNumberRange Radius{0, 10000, 1};
} // namespace textrange
