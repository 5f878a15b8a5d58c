#pragma once

#include "drafting/irons/PrickingIrons.h"
#include "drafting/pricking/StitchControls.h"

class TEditor;
class TStitchChains;
class TStitchTool;
class TDimensionTool;

// The stitching and drafting area of the program: the pricking-iron library with the current
// iron, and the stitching tool's controls. The program makes one before the main window and keeps
// it until the window is gone, since the holes of the drawing point at its irons.
class TDrafting {
  public:
    TDrafting() = default;
    TDrafting(const TDrafting&) = delete;
    TDrafting& operator=(const TDrafting&) = delete;

    TPrickingIrons& PrickingIrons() { return FPrickingIrons; }
    const TPrickingIrons& PrickingIrons() const { return FPrickingIrons; }
    TStitchControls& Controls() { return FControls; }
    const TStitchControls& Controls() const { return FControls; }

    // The stitching tool and the stitch chains once connected; null before.
    TStitchTool* StitchTool() const { return FStitchTool; }
    TStitchChains* StitchChains() const { return FStitchChains; }
    // The dimension tool once connected; null before.
    TDimensionTool* DimensionTool() const { return FDimensionTool; }

    // Registers the drafting tools and the stitch pattern with the editor and makes the choice of
    // an iron reach the stitching tool (pitch box, reach circle, repaint).
    void connect(TEditor& editor);

    // "Reverse": new holes mirror the blade slant; the preview shows it.
    void chkInvertedChange(bool checked);
    // "Reduce 1 Blade": the reach circle of the run shrinks or grows by one pitch.
    void chkReduceOneBladeChange(bool checked);

  private:
    TEditor* FEditor = nullptr;
    TPrickingIrons FPrickingIrons;
    TStitchControls FControls;
    TStitchTool* FStitchTool = nullptr;
    TStitchChains* FStitchChains = nullptr;
    TDimensionTool* FDimensionTool = nullptr;
};
