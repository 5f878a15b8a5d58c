#pragma once

#include "editor/ui/SidePanel.h"

#include <QListWidget>

class QCheckBox;
class QPushButton;

// The layer list: a row per layer with its visibility check box. A click on a check box changes
// only that check; the row selection (the active layer) stays where it was.
class TLayerListBox : public QListWidget {
    Q_OBJECT
  public:
    using QListWidget::QListWidget;

    // The check box of the row at a point of the viewport; null when the point is on none.
    QListWidgetItem* checkBoxItemAt(const QPoint& pos);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    // A left click on a check box toggles it; any click there is taken from the view. False when
    // the event is not on a check box.
    bool toggleCheckBoxAt(QMouseEvent* event);
};

// The layer panel of the side bar over the editor's layers: "+" and "-" above the list
// (lbLayers), "No layer highlight" below it, the layer popup menu on a right click. The list is
// rebuilt from the drawing whenever the editor's layer list changes.
class TLayerPanel : public TSidePanel {
    Q_OBJECT
  public:
    using TSidePanel::TSidePanel;
    // The list's signals stop first: the editor is gone by then.
    ~TLayerPanel() override;

    TSidePanelPlace place() const override { return TSidePanelPlace::PaletteColumn; }
    void bind(TEditor& editor) override;
    void refresh() override;

    TLayerListBox* list() const { return lbLayers; }

  private:
    // Shows the editor's layers, updating the rows in place.
    void showLayers();
    void runAction(const QString& name);
    void showPopupMenu(const QPoint& pos);

    TEditor* FEditor = nullptr;
    TLayerListBox* lbLayers = nullptr;
    QCheckBox* chkHighlightActiveLayer = nullptr;
    bool FShowing = false;
};
