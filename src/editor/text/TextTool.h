#pragma once

#include "editor/tools/Tool.h"

class TEditor;

// "Text" (sbText): a click on empty canvas starts a new text there, typed into the Text tab's
// box; a click on a shape selects it as usual (a text is then loaded for editing).
class TTextTool : public ITool {
  public:
    explicit TTextTool(TEditor& editor) : FEditor(editor) {}
    static QString toolName() { return QStringLiteral("sbText"); }

    QString name() const override { return toolName(); }
    QString caption() const override { return QStringLiteral("Text"); }
    QString hint() const override { return QStringLiteral("Hotkey: T"); }
    QChar hotkey() const override { return u'T'; }
    TToolTraits traits() const override;
    QString topTab() const override { return QStringLiteral("tabTop_Text"); }

    void activate() override;
    bool click(const TCanvasClick& click) override;

  private:
    TEditor& FEditor;
};
