#pragma once

#include "editor/tools/DrawingTool.h"

// "Center Line": two clicks on existing geometry (a shape end, an intersection or a grip point)
// draw evenly spaced lines across the segment between them, such as the centre line and fold
// lines of a panel; "Divisions:" parts, each line "Line Length：" long, with "Draw lines to edges
// too" also at both clicked points. Each line is an undo step of its own.
class TCenterLineTool : public TDrawingTool {
  public:
    explicit TCenterLineTool(TEditor& editor) : TDrawingTool(editor) {}
    static QString toolName() { return QStringLiteral("sbCenterLine"); }

    QString name() const override { return toolName(); }
    QString caption() const override { return QStringLiteral("Center Line"); }
    QString hint() const override { return QStringLiteral("Hotkey: C"); }
    QChar hotkey() const override { return u'C'; }
    QString topTab() const override { return QStringLiteral("tabTop_CenterLine"); }

    // The selection is dropped and the construction starts afresh.
    void activate() override;
    bool click(const TCanvasClick& click) override;
    void paintPreview(TCanvas& canvas) const override;

    // Takes the point when it lies on existing geometry; the second point draws the lines.
    // False (nothing changed) for a point elsewhere.
    bool handleCenterLineToolClick(const TPointF& point);

  protected:
    void clickAt(const TCanvasClick&) override {}

  private:
    bool liesOnGeometry(const TPointF& point) const;
};
