#pragma once

#include "editor/status/StatusLabels.h"
#include "platform/PointF.h"

#include <QString>
#include <functional>

class TEditor;
class TKV_Path;

// The status line and the information labels of the selection. The editor keeps their texts
// here; the window's labels show them whenever they change.
class TStatusInfo {
  public:
    explicit TStatusInfo(TEditor& editor) : FEditor(editor) {}
    TStatusInfo(const TStatusInfo&) = delete;
    TStatusInfo& operator=(const TStatusInfo&) = delete;

    const TStatusLabels& labels() const { return FLabels; }
    // The window's labels; runs after every change of a text. One listener; empty for none.
    void setChangedListener(std::function<void()> listener) { FChanged = std::move(listener); }

    // The scale, the drawing point under the canvas point (x, y) or the snap point, and the
    // wheel steps not yet recorded.
    void updateStatusLine(float x, float y);
    // A message in the status line ("Saved ..."), until the next position replaces it.
    void setStatusText(const QString& text);
    // A measure a tool shows while the mouse moves, in the length label.
    void setLengthText(const QString& text);
    // A note in the range label, until the next selection replaces it.
    void setRangeText(const QString& text);
    // The labels of a shape that becomes selected while `selectedBefore` others already are.
    void showShapeInfo(const TKV_Path& shape, int selectedBefore);
    // With exactly two lines selected, the angle at each point where they meet goes in front of
    // the id label.
    void showAngleOfSelectedLines();
    // The labels after a change of the selection or the drawing: the info of the last selected
    // shape, the angle of two selected lines, the total length of several outlines.
    void updateSelectionLabels();
    // The centre of the arc through p, q and r (mm), found as the crossing of two chord
    // bisectors; the status line tells which way the arc turns. False, and the status line
    // unchanged, when the bisectors do not cross.
    bool arcCenterStatus(TPointF p, TPointF q, TPointF r, TPointF& centre);

  private:
    void setLabels(const TStatusLabels& labels);

    TEditor& FEditor;
    TStatusLabels FLabels;
    std::function<void()> FChanged;
};

// Connects the status area to the editor at its construction: an ellipse being resized shows
// its size as it is painted.
void connectStatus(TEditor& editor);
