#pragma once

#include "editor/ui/SidePanel.h"

class QCheckBox;
class QDoubleSpinBox;
class TDrafting;

// The stitching tool's page of the side panel's top tabs ("tabTop_Pricking"): the pitch of the
// current iron, the "Reduce 1 Blade" and "Reverse" check boxes, and the boxes that show the
// stitch pattern ("Show Stitches", "Even", "Odd").
class TPrickingPage : public TSidePanel {
    Q_OBJECT
  public:
    explicit TPrickingPage(TDrafting& drafting, QWidget* parent = nullptr);

    TSidePanelPlace place() const override { return TSidePanelPlace::TopTabs; }
    void bind(TEditor& editor) override;
    // Shows the control values again (F6 also turns the stitch pattern on and off).
    void refresh() override;

  private:
    // The three pattern boxes write the editor's controls, then the pattern follows them.
    void stitchPatternBoxChanged();

    TDrafting& FDrafting;
    QDoubleSpinBox* nbFixedPitchLen = nullptr;
    QCheckBox* chkReduceOneBlade = nullptr;
    QCheckBox* chkInverted = nullptr;
    QCheckBox* chkShowStitchPattern = nullptr;
    QCheckBox* chkShowEvenStitches = nullptr;
    QCheckBox* chkShowOddStitches = nullptr;
    TEditor* FEditor = nullptr;
    bool FRefreshing = false;
};
