#pragma once

#include "editor/ui/SidePanel.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class QDoubleSpinBox;
class TDrafting;

// The stitching tool's page of the side panel's top tabs ("tabTop_Pricking"): fixed or automatic
// pitch for pricking all round, the pitch of the current iron (editable with a fixed pitch), the
// "Reduce 1 Blade" and "Reverse" check boxes, the boxes that show the stitch pattern ("Show
// Stitches", "Even", "Odd"), and what the last pricking all round laid.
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
    QRadioButton* rbFixedPitch = nullptr;
    QRadioButton* rbAutoPitchAdjust = nullptr;
    QDoubleSpinBox* nbFixedPitchLen = nullptr;
    QLabel* lblNumOfStitches = nullptr;
    QLabel* lblLength = nullptr;
    QCheckBox* chkReduceOneBlade = nullptr;
    QCheckBox* chkInverted = nullptr;
    QCheckBox* chkShowStitchPattern = nullptr;
    QCheckBox* chkShowEvenStitches = nullptr;
    QCheckBox* chkShowOddStitches = nullptr;
    TEditor* FEditor = nullptr;
    bool FRefreshing = false;
};
