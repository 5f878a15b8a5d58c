#pragma once

#include "editor/ui/SidePanel.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QSlider;
class TExpressionNumberBox;
class TTracingBackdrops;

// The "Tracing" tab of the side panel (tabTop_Backdrop): "Add a trace", the backdrops in a combo
// box with "Delete", the chosen one's position, rotation and resolution, and the opacity of all
// of them with its switch.
class TBackdropPage : public TSidePanel {
    Q_OBJECT
  public:
    explicit TBackdropPage(TTracingBackdrops& backdrops, QWidget* parent = nullptr);

    TSidePanelPlace place() const override { return TSidePanelPlace::TopTabs; }
    void bind(TEditor& editor) override;
    void refresh() override;

  private:
    void boxChanged();

    TTracingBackdrops& FBackdrops;
    TEditor* FEditor = nullptr;
    bool FRefreshing = false;
    QPushButton* btnAddBackdrop = nullptr;
    QComboBox* cmbBackdrop = nullptr;
    QPushButton* btnDeleteBackdrop = nullptr;
    TExpressionNumberBox* nbBackdropX = nullptr;
    TExpressionNumberBox* nbBackdropY = nullptr;
    TExpressionNumberBox* nbBackdropAngle = nullptr;
    TExpressionNumberBox* nbBackdropDpi = nullptr;
    QCheckBox* chkOpacity = nullptr;
    QSlider* tbOpacity = nullptr;
};
