#pragma once

#include "editor/tools/DrawingTool.h"

// "Dot": each click places a DOT in the current pen. Dots meet no other shape.
class TDotTool : public TDrawingTool {
  public:
    explicit TDotTool(TEditor& editor) : TDrawingTool(editor) {}
    static QString toolName() { return QStringLiteral("sbDot"); }

    QString name() const override { return toolName(); }
    QString caption() const override { return QStringLiteral("Dot"); }
    QString hint() const override { return QStringLiteral("Hotkey: D"); }
    QChar hotkey() const override { return u'D'; }

    // Places a dot of the background's dot radius at the point, on the active layer, selected
    // when asked, in one undo step. Returns it.
    TKV_Path* handleDotToolClick(const TPointF& point, bool selectNew = true);

  protected:
    void clickAt(const TCanvasClick& click) override;
};
