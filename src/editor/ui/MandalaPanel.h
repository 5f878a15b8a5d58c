#pragma once

#include "editor/ui/SidePanel.h"

class QCheckBox;
class QLineEdit;
class TExpressionNumberBox;

// The "Mandala" page of the right-hand tabs: the mode switch, the section count and angle, the
// circle guides, the centre and the intersection buttons. Its controls stand for the mandala's
// control values; it comes to the front while mandala mode is on or its tool is pressed.
class TMandalaPanel : public TSidePanel {
    Q_OBJECT
  public:
    explicit TMandalaPanel(QWidget* parent = nullptr);

    TSidePanelPlace place() const override { return TSidePanelPlace::RightTabs; }
    void bind(TEditor& editor) override;
    void refresh() override;

  private:
    void build();

    TEditor* FEditor = nullptr;
    bool FRefreshing = false;
    QCheckBox* swMandalaMode = nullptr;
    TExpressionNumberBox* nbMandala_NumSections = nullptr;
    TExpressionNumberBox* nbMandala_Rotation = nullptr;
    QLineEdit* edMandala_circle_template = nullptr;
    QCheckBox* chkMandala_RelativeDiameter = nullptr;
    TExpressionNumberBox* nbMandala_circle_factor = nullptr;
    QCheckBox* chkMandala_NoIntersectionCalc = nullptr;
};
