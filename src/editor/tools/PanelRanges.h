#pragma once

// The ranges and steps of the drawing tools' number boxes, shared by the side panel and the
// commands that change the values.
struct TNumberRange {
    double Min;
    double Max;
    double Step;

    double clamp(double value) const { return value < Min ? Min : value > Max ? Max : value; }
};

namespace panelrange {
inline constexpr TNumberRange LineAngle{-360, 360, 1};
inline constexpr TNumberRange LineLength{0.01, 100000, 1};
inline constexpr TNumberRange RectSide{0.1, 1000, 1};
inline constexpr TNumberRange EllipseSize{0.1, 1000, 1};
inline constexpr TNumberRange RforArc{0.1, 10000, 0.5};
inline constexpr TNumberRange ArcHalfMoonRatio{0.1, 100, 0.5};
inline constexpr TNumberRange CenterLineLength{1, 1000, 1};
inline constexpr TNumberRange NumDividingCenter{1, 1000, 1};
inline constexpr TNumberRange MarkingDistance{0.01, 1000, 0.5};
inline constexpr TNumberRange MarkLen{0.1, 100000, 0.5};
} // namespace panelrange
