#pragma once

#include "editor/tools/DrawingTool.h"

// "Bezier Curve": four clicks, in the order start, first control point, end, second control
// point, make a cubic BEZIER; the next click starts a new curve.
class TBezierTool : public TDrawingTool {
  public:
    explicit TBezierTool(TEditor& editor) : TDrawingTool(editor) {}
    static QString toolName() { return QStringLiteral("sbBezier"); }

    QString name() const override { return toolName(); }
    QString caption() const override { return QStringLiteral("Bezier Curve"); }
    QString hint() const override { return QStringLiteral("Hotkey: B"); }
    QChar hotkey() const override { return u'B'; }
    void paintPreview(TCanvas& canvas) const override;

    // Appends the point to the clicked points; the fourth makes the curve in the current pen on
    // the active layer, selected when asked: into the caller's edit, or with none in one undo
    // step. Returns the new curve, null before the fourth click.
    TKV_Path* handleBezierToolClick(const TPointF& point, TDocumentEdit* edit = nullptr,
                                    bool selectNew = true);

  protected:
    void clickAt(const TCanvasClick& click) override;
};
