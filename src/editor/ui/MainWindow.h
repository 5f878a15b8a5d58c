#pragma once

#include "editor/Editor.h"
#include "editor/EditorHost.h"

#include <QHash>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QButtonGroup;
class QCheckBox;
class QTabWidget;
class QToolBar;
class TActionLinkLabel;
class TCanvasWidget;
class TRightButtonBar;
class TSidePanel;
class TTextPage;

// The program's main window: the canvas, the menus and tool buttons built from the editor's
// registries, the side panels that the subsystems add, and the timers of the editor's registry. It
// owns the editor, carries out the editor's effects on the screen (IEditorHost) and forwards every
// event to it in a line or two.
class TfrmTandrel : public QMainWindow, public IEditorHost {
    Q_OBJECT
  public:
    explicit TfrmTandrel(TEditorEnvironment environment = {}, QWidget* parent = nullptr);
    ~TfrmTandrel() override;

    // Runs the editor's start-up and builds the menus and tool buttons from what is registered
    // by then. Other subsystems register their actions, menu rows, tools, panels, dialogs and
    // services between construction and start.
    void start();
    // Runs start() with the window shown as soon as start-up has built the working state, before
    // the first document is opened, so that a long load shows its progress in the window.
    void startShown();

    TEditor& editor() { return *FEditor; }
    TCanvasWidget* canvas() const { return pbox; }
    QAction* action(const QString& name) const { return FQActions.value(name); }
    // The menu of that name (TMenuRegistry), once start() has built the menus; null before.
    QMenu* menu(const QString& name) const { return FQMenus.value(name); }
    // Takes the panel (the window becomes its parent), binds it and shows it at its place.
    void addSidePanel(TSidePanel* panel);

    // Runs a handler so that no exception reaches the event loop: an error is shown instead.
    void runGuarded(const std::function<void()>& handler);

    // The right-hand columns: palette and layers beside the side bar on screens up to 1080
    // pixels high, both in one column above that.
    static bool usesSeparatePaletteColumn(int windowHeight) { return windowHeight <= 1080; }

    // IEditorHost
    void repaintCanvas() override;
    void setCaption(const QString& caption) override;
    void setWaitCursor(bool wait) override;
    TMsgDlgBtn messageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons) override;
    void updateActionStates() override;
    void repaintPalletPanels() override;
    void refreshControls() override;
    void closeMainWindow() override;
    void popupMenu(const QString& menuName, const TPointF& canvasPos) override;
    QString openFileName(const TFileDialogOptions& options) override;
    QString saveFileName(const TFileDialogOptions& options) override;
    bool isBusy() const override;
    void startupStateBuilt() override;
    void paintWindowNow() override;
    void paintStatusLineNow() override;
    bool inputQuery(const QString& caption, const QString& prompt, QString& value) override;
    void focusTextBox(bool focus) override;
    bool passwordQuery(const QString& caption, const QString& prompt, QString& value) override;
    void openURL(const QString& url) override;

  Q_SIGNALS:
    // start() has built the menus and tool buttons: subsystems fill what they build at run time.
    void started();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Keys that Qt's shortcuts and the focused control left: the editor's key rules. Keys typed
    // into a text or number box stay there; only Esc in the text box goes on, to put its text
    // back.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

  private:
    void buildPanels();
    // The menus, the tool buttons and the right button bar from the registries, once.
    void buildCommands();
    // The menus, buttons, action states and panels as the editor has them now.
    void bringControlsUpToDate();
    void buildMenus();
    void buildToolButtons();
    // Lets the window system put the window just shown on the screen (user input waits), for a
    // moment at most.
    void waitUntilExposed();
    // The language changed: actions, menus, tool buttons, side panels and the window's own
    // captions show the phrases of their keys.
    void retranslate();
    // The phrase of the key (`english` without one) as the text of a menu, menu row or button.
    QString caption(const QString& key, const QString& english) const;
    // The pages' titles (their window titles) on their tabs.
    void showTabTitles();
    QAction* bindAction(const TEditorAction& action);
    void placeRightPanels();
    void pboxResize();

    std::unique_ptr<TEditor> FEditor;
    TCanvasWidget* pbox = nullptr;
    QWidget* pnlRight = nullptr;
    QWidget* pnlRightBase = nullptr;
    QWidget* pnlRight2 = nullptr;
    QWidget* pnlRightButtons = nullptr;
    TRightButtonBar* FButtonBar = nullptr;
    QTabWidget* tabConTop = nullptr;
    QTabWidget* tabRight = nullptr;
    QWidget* pnlTutorial = nullptr;
    TActionLinkLabel* lblDonation = nullptr;
    TActionLinkLabel* lblYouTube = nullptr;
    QWidget* pnlOpenDemoAtStartup = nullptr;
    QCheckBox* chkOpenDemoAtStartup = nullptr;
    QWidget* CalloutPanel1 = nullptr;
    QCheckBox* chkPinSideBar = nullptr;
    QToolBar* FToolBar = nullptr;
    QButtonGroup* FToolButtons = nullptr;
    QHash<QString, QAction*> FQActions;
    QHash<QString, QMenu*> FQMenus;
    std::vector<TSidePanel*> FSidePanels;
    TTextPage* FTextPage = nullptr;
    bool FStarted = false;
    // The window has been shown and laid out: the canvas's size is real from now on.
    bool FLaidOut = false;
    // start() runs; the window is closed only once it has started.
    bool FStarting = false;
    // The window shows before start-up opens the first document (startShown).
    bool FShowsBeforeDocument = false;
};
