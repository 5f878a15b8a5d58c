#pragma once

#include "editor/ui/SidePanel.h"

class QTreeWidget;
class QTreeWidgetItem;
class TEditor;
class TPrickingIronGroup;
class TPrickingIrons;

// The "Pricking Irons" page of the right-hand tabs: the tree tvPrickingIrons with one item per
// iron group and under it one item per blade count ("Diamond 4mm(1)"). Clicking a blade item
// makes that iron and blade count the stitching tool's; clicking a closed group item closes the
// others, opens it and chooses its first blade count.
class TPrickingIronTree : public TSidePanel {
    Q_OBJECT
  public:
    explicit TPrickingIronTree(TPrickingIrons& irons, QWidget* parent = nullptr);

    TSidePanelPlace place() const override { return TSidePanelPlace::RightTabs; }
    void bind(TEditor& editor) override;
    // Rebuilds the tree when the library changed, and shows the current choice. Comes to the
    // front of the right-hand tabs when the stitching tool has just been pressed.
    void refresh() override;

    QTreeWidget* tree() const { return tvPrickingIrons; }

    // The click handler of every item.
    void ClickedPrickingIron(QTreeWidgetItem* item);

  private:
    void fillPrickingIronTree();
    void comeToFrontWithTheStitchingTool();
    void showChoice();
    static TPrickingIronGroup* groupOf(const QTreeWidgetItem* item);
    static int tagOf(const QTreeWidgetItem* item);

    TPrickingIrons& FIrons;
    TEditor* FEditor = nullptr;
    bool FStitchToolWasPressed = false;
    QTreeWidget* tvPrickingIrons = nullptr;
    quint64 FFilledRevision = 0;
    bool FFilled = false;
};
