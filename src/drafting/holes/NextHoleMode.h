#pragma once

class TEditor;
class TKV_Path;
class TStitchChains;

// "Specify the next stitching hole": a mode in which each clicked hole is linked to the last
// stitch and becomes the last stitch, so that a seam is built hole by hole. The stitch pattern
// is shown meanwhile and a banner says how to leave; Esc ends the mode.
class TNextHoleMode {
  public:
    TNextHoleMode(TEditor& editor, TStitchChains& chains) : FEditor(editor), FChains(chains) {}
    TNextHoleMode(const TNextHoleMode&) = delete;
    TNextHoleMode& operator=(const TNextHoleMode&) = delete;

    bool isOn() const { return FOn; }
    // Turns the mode on, shows the stitch pattern, and starts at the first selected hole.
    void actSelectNextStitchingHoleExecute();
    // Links `hole` to the last stitch (when that is still in the drawing and is another hole),
    // selects it and makes it the last stitch, in one undo step. False when nothing was linked.
    bool holeClicked(const TKV_Path& hole);
    // Esc: the mode ends. False when it was off.
    bool escape();

    // Adds the mode to the editor: its click on the canvas, its banner, its Esc, and its flag
    // for the shape painters.
    void connect();

  private:
    TEditor& FEditor;
    TStitchChains& FChains;
    bool FOn = false;
};
