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
    // Pricking a closed outline all round: "Fixed Pitch:" walks at nbFixedPitchLen, "Auto Pitch"
    // searches the pitch that closes the ring best. The pitch box is enabled only with the first.
    bool rbFixedPitch = false;
    bool rbAutoPitchAdjust = true;
    bool nbFixedPitchLenEnabled() const { return rbFixedPitch; }
    void rbFixedPitchChange(bool fixedPitch)
    {
        rbFixedPitch = fixedPitch;
        rbAutoPitchAdjust = !fixedPitch;
    }
    // The status texts of the last pricking all round: the number of holes and the pitch used.
    QString lblNumOfStitches;
    QString lblLength;
};
