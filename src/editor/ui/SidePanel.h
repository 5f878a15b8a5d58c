#pragma once

#include "editor/ui/Captions.h"

#include <QWidget>

class TEditor;

// Where the main window shows a side panel.
enum class TSidePanelPlace {
    PaletteColumn, // the column of the palette and the layers
    TopTabs,       // a page of the top tabs (tabConTop), named by its object name ("tabTop_Line")
    RightTabs      // a page of the right-hand tabs (tabRight)
};

// A panel that a subsystem adds to the main window's side bar. It binds its controls to the
// editor's control values once and shows them again whenever they change; the window lays it out
// by its place. A page's caption is its window title, translated by the page's object name.
class TSidePanel : public QWidget {
    Q_OBJECT
  public:
    using QWidget::QWidget;

    virtual TSidePanelPlace place() const = 0;
    // The window took the panel: connect the controls to the editor.
    virtual void bind(TEditor& editor) = 0;
    // The control values changed (IEditorHost::refreshControls): show them again.
    virtual void refresh() = 0;
    // A palette entry, the selected one or the background changed.
    virtual void palletsChanged() {}
    // The language changed: the page's title and its marked captions (markCaption) show the
    // phrases of their keys. A panel with other texts to translate adds them here.
    virtual void retranslate(const TTranslate& translate);

  private:
    QString FEnglishTitle;
    bool FTitleKept = false;
};
