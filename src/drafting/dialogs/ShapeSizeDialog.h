#pragma once

// The "Edit shape size" dialog: one page per command, a number box per measure. OK takes the
// boxes' values; Enter presses OK and Esc Cancel.
enum class TShapeSizePage { LineLength, LineAngle, Ellipse, Arc };

// The range and the decimals a box shows.
struct TNumberBoxFormat {
    double min;
    double max;
    int decimals;
};

namespace shapesize {
inline constexpr TNumberBoxFormat kLineLength{0.01, 100000, 2};
inline constexpr TNumberBoxFormat kLineAngle{-360, 360, 3};
inline constexpr TNumberBoxFormat kEllipseXlen{0.1, 1000, 2};
inline constexpr TNumberBoxFormat kArcAngle{-360, 360, 3};
inline constexpr TNumberBoxFormat kArcRadius{0.01, 100000, 2};
} // namespace shapesize

// The boxes of the dialog, named after them; they keep their values between uses.
struct TShapeSizeValues {
    TShapeSizePage page = TShapeSizePage::LineLength;
    double nbLineLength = 10;  // mm
    double nbLineAngle = 45;   // degrees
    double nbEllipseXlen = 10; // mm
    double nbArcAngle = 45;    // degrees
    double nbArcRadius = 10;   // mm
};

class IShapeSizeDialog {
  public:
    virtual ~IShapeSizeDialog() = default;
    // Shows the page of `values`, its box focused with the text selected; true on OK, with the
    // boxes' values written back.
    virtual bool execute(TShapeSizeValues& values) = 0;
};
