#pragma once

#include "editor/ui/SidePanel.h"

class QCheckBox;
class QDoubleSpinBox;
class TDrafting;

// The stitching tool's page of the side panel's top tabs ("tabTop_Pricking"): the pitch of the
// current iron and the "Reduce 1 Blade" and "Reverse" check boxes.
class TPrickingPage : public TSidePanel {
    Q_OBJECT
  public:
    explicit TPrickingPage(TDrafting& drafting, QWidget* parent = nullptr);

    TSidePanelPlace place() const override { return TSidePanelPlace::TopTabs; }
    void bind(TEditor& editor) override;
    void refresh() override;

  private:
    TDrafting& FDrafting;
    QDoubleSpinBox* nbFixedPitchLen = nullptr;
    QCheckBox* chkReduceOneBlade = nullptr;
    QCheckBox* chkInverted = nullptr;
    bool FRefreshing = false;
};
