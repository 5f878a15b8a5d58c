#pragma once

#include "editor/tools/LineOrRectTool.h"

// "Rect": two opposite corners make the four LINE sides of a rectangle. Shift makes it a square;
// the panel's width and height, when checked, take the place of the second corner's.
class TRectTool : public TLineOrRectTool {
  public:
    explicit TRectTool(TEditor& editor) : TLineOrRectTool(editor) {}
    static QString toolName() { return QStringLiteral("sbRect"); }

    QString name() const override { return toolName(); }
    QString caption() const override { return QStringLiteral("Rect"); }
    QString hint() const override { return QStringLiteral("Hotkey: R"); }
    QChar hotkey() const override { return u'R'; }
    QString topTab() const override { return QStringLiteral("tabTop_Rect"); }
    void paintPreview(TCanvas& canvas) const override;

    // The corner opposite p0 as a second click at p1 with this shift state makes it.
    TPointF secondCorner(const TPointF& p0, const TPointF& p1, TShiftState shift,
                         bool skipConstraints) const;

  protected:
    std::vector<std::pair<TPointF, TPointF>> linesFor(const TPointF& p0, const TPointF& p1,
                                                      TShiftState shift,
                                                      bool skipConstraints) const override;
};
