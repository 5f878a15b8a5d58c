#pragma once

#include "editor/ShiftState.h"
#include "editor/tools/DrawingTool.h"

#include <utility>

// The line and the rectangle tools: two clicks make one line, or the rectangle's four sides.
class TLineOrRectTool : public TDrawingTool {
  public:
    using TDrawingTool::TDrawingTool;

    // Appends the point to the clicked points. The second makes the line from the first to it
    // (Shift or the panel's constraints applied unless skipped), or the four sides of the
    // rectangle they span, in the current pen on the active layer, selected when asked: into the
    // caller's edit, or with none in one undo step. Sides of no length are left out. Returns the
    // last line made, null when none was.
    TKV_Path* handleLineOrRectToolClick(const TPointF& point, TShiftState shift,
                                        bool skipConstraints = false, TDocumentEdit* edit = nullptr,
                                        bool selectNew = true);

  protected:
    void clickAt(const TCanvasClick& click) override;
    // The lines from the first point p0 to the second p1 as a click with this shift state makes
    // them, each from its start to its end.
    virtual std::vector<std::pair<TPointF, TPointF>> linesFor(const TPointF& p0, const TPointF& p1,
                                                              TShiftState shift,
                                                              bool skipConstraints) const = 0;
    // The first point was clicked.
    virtual void firstPointClicked(const TPointF&) {}
};
