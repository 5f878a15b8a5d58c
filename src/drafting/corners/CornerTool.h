#pragma once

#include "editor/tools/Tool.h"

class TEditor;

// "Beveling" (sbMentori): corner-rounding mode. Clicks and rubber bands select lines (without
// Ctrl when the settings allow it) and remember where each line was clicked; after every mouse
// release and double click the selected lines are rounded with the radius nbR.
class TCornerTool : public ITool {
  public:
    explicit TCornerTool(TEditor& editor) : FEditor(editor) {}
    static QString toolName() { return QStringLiteral("sbMentori"); }
    // The range of the radius box, in millimetres.
    static constexpr double kMinRadius = 0.2;
    static constexpr double kMaxRadius = 1000;

    QString name() const override { return toolName(); }
    QString caption() const override { return QStringLiteral("Beveling"); }
    QString hint() const override { return QStringLiteral("Hotkey: X"); }
    QChar hotkey() const override { return u'X'; }
    TToolTraits traits() const override;
    QString topTab() const override { return QStringLiteral("tabTop_Mentori"); }

    void activate() override;
    bool click(const TCanvasClick& click) override;
    void released() override;

    // "Bevel Radius:" in millimetres, kept within its range.
    double nbR() const { return FRadius; }
    void setNbR(double radius);

  private:
    TEditor& FEditor;
    double FRadius = 5;
};
