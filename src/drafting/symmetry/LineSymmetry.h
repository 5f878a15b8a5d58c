#pragma once

#include <vector>

class TCanvas;
class TDocumentEdit;
class TEditor;
class TKV_Path;
struct TCanvasClick;

// Line-symmetry mode: "Symmetry" marks the selected shapes as targets and waits for a click on a
// line of the drawing; each target then gets a mirrored copy across that line, the targets stay.
// Esc ends the mode without copies and selects the targets again.
class TLineSymmetry {
  public:
    explicit TLineSymmetry(TEditor& editor) : FEditor(editor) {}
    TLineSymmetry(const TLineSymmetry&) = delete;
    TLineSymmetry& operator=(const TLineSymmetry&) = delete;

    bool InLineSymmetryMode() const { return FInLineSymmetryMode; }

    // The selected shapes (one per mandala set) become targets and are deselected; the mode
    // starts.
    void actLineSymmetryExecute();
    // The targets are mirrored across the line `axis` in one undo step (none when no copy was
    // made); the mode ends.
    void applyLineSymmetry(const TKV_Path& axis);
    // A left click in the mode: the first line under it is the axis. True when the click was
    // used: a line was hit, or shapes that are no line were (they are not selected meanwhile).
    bool click(const TCanvasClick& click);
    // Esc: the targets lose their marks and are selected again, every other shape is deselected,
    // the mode ends. False when the mode was off.
    bool escape();
    // The prompt over the canvas while the mode is on.
    void paintPrompt(TCanvas& canvas) const;

    // Adds a mirrored copy of each shape of `shapes` but the axis, across `axis`, through the
    // edit: the copies are selected and join the active layer, the sources are deselected and
    // unmarked. Holes of the copies stay linked only to holes mirrored with them; a copy of a
    // mandala shape starts a set of its own. True when a copy was made.
    bool mirrorShapesAboutLine(TDocumentEdit& edit, const std::vector<const TKV_Path*>& shapes,
                               const TKV_Path& axis);

  private:
    TEditor& FEditor;
    bool FInLineSymmetryMode = false;
};
