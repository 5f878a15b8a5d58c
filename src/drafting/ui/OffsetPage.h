#pragma once

#include "editor/ui/SidePanel.h"

class QPushButton;
class TExpressionNumberBox;
class TOffsetTool;

// The offset tool's page of the side panel's top tabs ("tabTop_Offset"): the offset distance
// ("Offset Width:") and the button that draws the boundary round the drawing.
class TOffsetPage : public TSidePanel {
    Q_OBJECT
  public:
    explicit TOffsetPage(QWidget* parent = nullptr);

    TSidePanelPlace place() const override { return TSidePanelPlace::TopTabs; }
    void bind(TEditor& editor) override;
    void refresh() override;

  private:
    TOffsetTool* FTool = nullptr;
    TExpressionNumberBox* nbOffsetDist = nullptr;
    QPushButton* btnDrawOuterOffsetEdge = nullptr;
    bool FRefreshing = false;
};
