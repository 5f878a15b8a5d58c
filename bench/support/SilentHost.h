#pragma once

#include "editor/EditorHost.h"

// An editor host for benchmarks: every effect on the screen does nothing, every question is
// answered with OK.
class TSilentHost : public IEditorHost {
  public:
    void repaintCanvas() override {}
    void setCaption(const QString&) override {}
    void setWaitCursor(bool) override {}
    TMsgDlgBtn messageDlg(const QString&, TMsgDlgType, TMsgDlgButtons) override
    {
        return TMsgDlgBtn::OK;
    }
    void updateActionStates() override {}
    void repaintPalletPanels() override {}
    void refreshControls() override {}
    void closeMainWindow() override {}
    void popupMenu(const QString&, const TPointF&) override {}
    bool inputQuery(const QString&, const QString&, QString&) override { return false; }
};
