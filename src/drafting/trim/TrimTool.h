#pragma once

#include "editor/tools/Tool.h"

class TEditor;

// "Trimming" (sbTrimming): a click cuts the clicked piece of a line, arc, circle or Bezier curve
// out between its neighbouring intersections. A click that trims nothing selects as usual.
class TTrimTool : public ITool {
  public:
    explicit TTrimTool(TEditor& editor) : FEditor(editor) {}
    static QString toolName() { return QStringLiteral("sbTrimming"); }

    QString name() const override { return toolName(); }
    QString caption() const override { return QStringLiteral("Trimming"); }
    QString hint() const override { return QStringLiteral("Hotkey: !"); }
    QChar hotkey() const override { return u'!'; }

    void activate() override;
    bool click(const TCanvasClick& click) override;

  private:
    TEditor& FEditor;
};
