#pragma once

#include "editor/ui/SidePanel.h"

class TCornerTool;
class TExpressionNumberBox;

// The corner tool's page of the side panel's top tabs ("tabTop_Mentori"): the radius of the
// rounding arcs ("Bevel Radius:").
class TCornerPage : public TSidePanel {
    Q_OBJECT
  public:
    explicit TCornerPage(QWidget* parent = nullptr);

    TSidePanelPlace place() const override { return TSidePanelPlace::TopTabs; }
    void bind(TEditor& editor) override;
    void refresh() override;

  private:
    TCornerTool* FTool = nullptr;
    TExpressionNumberBox* nbR = nullptr;
    bool FRefreshing = false;
};
