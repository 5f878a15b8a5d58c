#pragma once

class TEditor;

// The panels around the canvas that the editor shows and hides: the side bar, the thin callout
// at the canvas's right edge that stands for it while it is hidden, and the two notice panels
// over the canvas. Their visibility is kept in the control values.
class TPanelVisibility {
  public:
    explicit TPanelVisibility(TEditor& editor) : FEditor(editor) {}

    void sbCloseTutorialPanelClick();
    void sbCloseDemoPanelClick();
    // The mouse entered the callout of the hidden side bar: the side bar comes back.
    void CalloutPanel1MouseEnter();
    // The mouse moved over the canvas: an unpinned side bar gives way to its callout, a pinned
    // one comes back.
    void updateSideBarOnCanvasMouseMove();

  private:
    TEditor& FEditor;
};
