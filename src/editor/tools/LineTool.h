#pragma once

#include "editor/tools/LineOrRectTool.h"
#include "editor/tools/LinePanel.h"

// "Line": two clicks make a LINE. Shift or "Horizontal or Vertical" keeps it on the horizontal or
// vertical through the first point; otherwise the panel's relative angle and length apply.
// After the first click the tangent points from it to the circles are offered as snap targets.
class TLineTool : public TLineOrRectTool {
  public:
    explicit TLineTool(TEditor& editor) : TLineOrRectTool(editor) {}
    static QString toolName() { return QStringLiteral("sbLine"); }

    QString name() const override { return toolName(); }
    QString caption() const override { return QStringLiteral("Line"); }
    QString hint() const override { return QStringLiteral("Hotkey: L"); }
    QChar hotkey() const override { return u'L'; }
    QString topTab() const override { return QStringLiteral("tabTop_Line"); }
    void paintPreview(TCanvas& canvas) const override;

    // The end of a line from p0 as a second click at p1 with this shift state makes it.
    TLinePanelEnd lineEnd(const TPointF& p0, const TPointF& p1, TShiftState shift,
                          bool skipConstraints) const;

  protected:
    std::vector<std::pair<TPointF, TPointF>> linesFor(const TPointF& p0, const TPointF& p1,
                                                      TShiftState shift,
                                                      bool skipConstraints) const override;
    void firstPointClicked(const TPointF& point) override;
};
