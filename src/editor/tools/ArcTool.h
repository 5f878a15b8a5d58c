#pragma once

#include "editor/tools/ArcConstruction.h"
#include "editor/tools/DrawingTool.h"

// How the arc tool takes its clicks: start and end with the typed radius ("Arc Radius:") or the
// semicircle ratio ("Semicircle:"), then a third click for the side it bulges to; or three points
// on the arc ("3 Points").
enum class TArcMode { Radius, HalfMoonRatio, ThreePoints };

TArcMode arcModeOf(const TDrawingToolControls& panel);

// "Arc": an ARC from two or three clicks, by the mode of the panel. Alt + wheel changes the
// radius or the ratio.
class TArcTool : public TDrawingTool {
  public:
    explicit TArcTool(TEditor& editor) : TDrawingTool(editor) {}
    static QString toolName() { return QStringLiteral("sbArc"); }

    QString name() const override { return toolName(); }
    QString caption() const override { return QStringLiteral("Arc"); }
    QString hint() const override { return QStringLiteral("Hotkey: V"); }
    QChar hotkey() const override { return u'V'; }
    QString topTab() const override { return QStringLiteral("tabTop_Arc"); }
    bool wheel(int delta, TShiftState shift) override;
    void paintPreview(TCanvas& canvas) const override;

    // Appends the point to the clicked points; the third makes the arc in the current pen. A
    // second click that leaves no circle of the radius, or a third that leaves no arc (three
    // points on one line), is dropped again. With keep the arc is handed back, the drawing is
    // untouched and the clicked points are left to the caller (the mandala mode replicates the
    // arc); otherwise it joins the active layer in one undo step, selected when asked, and the
    // construction ends.
    TMadeShapes handleArcToolClick(const TPointF& point, TArcMode mode, bool selectNew = true,
                                   bool keep = false);

    // The chord of the first two points (the second may be the cursor) in the radius modes.
    TArcChord chordFor(const TPointF& start, const TPointF& end, TArcMode mode) const;

  protected:
    void clickAt(const TCanvasClick& click) override;

  private:
    void paintChordPreview(TCanvas& canvas, TArcMode mode, const TPointF& cursor) const;
    void paintThreePointPreview(TCanvas& canvas, const TPointF& cursor) const;
    void paintArcGeometry(TCanvas& canvas, const TArcGeometry& arc) const;
};
