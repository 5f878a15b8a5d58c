#pragma once

// The stitching tool's controls of the side panel, named after them. The panel writes into them
// and is refreshed from them.
struct TStitchControls {
    // The pitch in mm of the current iron ("nbFixedPitchLen"); also the reach of the search for
    // holes already there (half of it).
    double nbFixedPitchLen = 4.0;
    // "Reduce 1 Blade": later presses lay N - 1 new holes.
    bool chkReduceOneBlade = false;
    // "Reverse": new holes are made with the blade slant mirrored.
    bool chkInverted = false;
};
