#pragma once

#include "editor/tools/Tool.h"

// "Leather Simulator" (sbLeatherSimulator): shows the leather panel in the right-hand tabs;
// on the canvas it selects shapes as the selection tool does, so that a leather can be given to
// the selected templates. The catalog export is available while it is pressed.
class TLeatherTool : public ITool {
  public:
    static QString toolName() { return QStringLiteral("sbLeatherSimulator"); }

    QString name() const override { return toolName(); }
    QString caption() const override { return QStringLiteral("Leather Simulator"); }
    QString hint() const override { return QStringLiteral("Hotkey: U"); }
    QChar hotkey() const override { return u'U'; }
    TToolTraits traits() const override
    {
        TToolTraits traits;
        traits.RangeSelectsOnDrag = true;
        traits.ShowsIntersections = false;
        traits.WarnsOfHiddenPallet = false;
        traits.ShowsRightTabs = true;
        return traits;
    }
};
