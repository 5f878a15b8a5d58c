#pragma once

#include "editor/ShiftState.h"
#include "editor/tools/DrawingTool.h"

// "Ellipse": the first click is the centre, the second a corner of the bounding box. Equal radii
// (within 0.01 mm) make a circle (one ELLIPSE); others an ellipse of four BEZIER pieces. Shift
// makes both radii the larger; the panel's diameter and height, when checked, replace the corner.
class TCircleTool : public TDrawingTool {
  public:
    explicit TCircleTool(TEditor& editor) : TDrawingTool(editor) {}
    static QString toolName() { return QStringLiteral("sbCircle"); }

    QString name() const override { return toolName(); }
    QString caption() const override { return QStringLiteral("Ellipse"); }
    QString hint() const override { return QStringLiteral("Hotkey: E"); }
    QChar hotkey() const override { return u'E'; }
    QString topTab() const override { return QStringLiteral("tabTop_Ellipse"); }
    void paintPreview(TCanvas& canvas) const override;

    // Appends the point to the clicked points; the second makes the circle or ellipse in the
    // current pen. With keep the shapes are handed back and the drawing is untouched (the mandala
    // mode replicates them); otherwise they join the active layer in one undo step, selected
    // when asked. A box without width or height makes nothing. The construction ends either way.
    TMadeShapes handleCircleToolClick(const TPointF& point, TShiftState shift,
                                      bool selectNew = true, bool keep = false);
    // The two radii for centre o and a second click at `corner` with this shift state.
    TPointF radiiFor(const TPointF& o, const TPointF& corner, TShiftState shift) const;

  protected:
    void clickAt(const TCanvasClick& click) override;
};
