#pragma once

// The choice of the "Leather Length Compensation" dialog, kept from one use to the next.
struct TLengthAdjustValues {
    enum class TMode { NoAdjustment, UseLength, UseRatio };
    TMode Mode = TMode::NoAdjustment;
    // "Specify the actual length:" in mm (1 to 10000).
    double nbLength = 100;
    // "Specify the strech ratio:" in percent (-10 to 10).
    double nbAdjustRate = -1.5;

    // The factor by which a line of `total` mm is stretched: the actual length over the total,
    // one plus the ratio, or 1 (also for a total that is not > 0).
    double stretchFactor(double total) const;
};

// The "Stretch Compensation" dialog: shows the values, lets the user change them, and writes
// them back on OK. False (values unchanged) when cancelled.
class ILengthAdjustDialog {
  public:
    virtual ~ILengthAdjustDialog() = default;
    virtual bool execute(TLengthAdjustValues& values) = 0;
};
