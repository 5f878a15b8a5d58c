#pragma once

#include <QString>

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
    // Pricking a closed outline all round walks at nbFixedPitchLen with "Fixed Pitch:", or
    // searches the pitch that closes the ring best with "Auto Pitch": the editor's controls
    // rbFixedPitch and rbAutoPitchAdjust, which the settings start.
    // The status texts of the last pricking all round or along a route: the number of holes and
    // the pitch used (or, along a route with a fixed pitch, the pitch that would fit better).
    QString lblNumOfStitches;
    QString lblLength;
};
