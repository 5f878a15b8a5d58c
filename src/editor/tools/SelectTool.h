#pragma once

#include "editor/tools/Tool.h"

// "SELECT": clicks select shapes, a drag from empty canvas selects with a rubber band. The tool
// itself makes nothing; the mouse dispatcher's click selection does the work.
class TSelectTool : public ITool {
  public:
    static QString toolName() { return QStringLiteral("sbSelect"); }

    QString name() const override { return toolName(); }
    QString caption() const override { return QStringLiteral("SELECT"); }
    QString hint() const override { return QStringLiteral("Hotkey: A"); }
    QChar hotkey() const override { return u'A'; }
    TToolTraits traits() const override
    {
        TToolTraits traits;
        traits.RangeSelectsOnDrag = true;
        traits.ShowsIntersections = false;
        traits.WarnsOfHiddenPallet = false;
        return traits;
    }
};
