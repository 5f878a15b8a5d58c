#pragma once

#include "editor/ui/SidePanel.h"

class QCheckBox;
class QComboBox;
class TDimensionTool;
class TExpressionNumberBox;

// The dimension tool's page of the top tabs ("tabTop_Dimension"): the line type, the gap, the
// text size and digits, and the tool's four check boxes ("Text Inside" only with a single line).
class TDimensionPage : public TSidePanel {
    Q_OBJECT
  public:
    explicit TDimensionPage(TDimensionTool& tool, QWidget* parent = nullptr);

    TSidePanelPlace place() const override { return TSidePanelPlace::TopTabs; }
    void bind(TEditor& editor) override;
    void refresh() override;

  private:
    void changed();

    TDimensionTool& FTool;
    TEditor* FEditor = nullptr;
    bool FRefreshing = false;
    QComboBox* cmbDim_Pallet = nullptr;
    TExpressionNumberBox* nbDim_Gap = nullptr;
    TExpressionNumberBox* nbDMS_FontSize = nullptr;
    TExpressionNumberBox* nbDMS_Precision = nullptr;
    QCheckBox* chkDms_SingleLine = nullptr;
    QCheckBox* chkDms_TextInside = nullptr;
    QCheckBox* chkDms_TextReverse = nullptr;
    QCheckBox* chkDms_ArrowOnly = nullptr;
};
