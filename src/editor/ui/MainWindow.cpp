/*
 * Builds the editor's main window from plain widgets and from the editor's registries, and carries
 * out on the screen what the editor asks for. The constructor lays out the canvas and side panels.
 * start() then runs the editor's start-up and turns the registered actions, menus and tools into
 * Qt objects, kept by name. User events go to the editor inside a guard. Its answers come back
 * through the host methods, where refreshControls and updateActionStates copy its state onto the
 * widgets. FStarted and FLaidOut hold back calls that come before the editor or the canvas size is
 * ready.
 */
#include "editor/ui/MainWindow.h"

#include "editor/EditorControls.h"
#include "editor/OpenURL.h"
#include "editor/document/Document.h"
#include "editor/language/Language.h"
#include "editor/selection/Selection.h"
#include "editor/ui/ActionLinkLabel.h"
#include "editor/ui/CanvasWidget.h"
#include "editor/ui/Captions.h"
#include "editor/ui/DrawingToolPages.h"
#include "editor/ui/GuardedCall.h"
#include "editor/ui/KeyForwarding.h"
#include "editor/ui/LayerPanel.h"
#include "editor/ui/MandalaPanel.h"
#include "editor/ui/MarkingToolPages.h"
#include "editor/ui/NamedWidgets.h"
#include "editor/ui/PalletColumn.h"
#include "editor/ui/QtEventValues.h"
#include "editor/ui/QtTimerDriver.h"
#include "editor/ui/RightButtonBar.h"
#include "editor/ui/SidePanel.h"
#include "editor/ui/StatusLabelsBar.h"
#include "editor/ui/TabsToCurrentPage.h"
#include "editor/ui/TextPage.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileDialog>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPropertyAnimation>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

namespace {

QMessageBox::Icon iconOf(TMsgDlgType type)
{
    switch (type) {
    case TMsgDlgType::Warning:
        return QMessageBox::Warning;
    case TMsgDlgType::Error:
        return QMessageBox::Critical;
    case TMsgDlgType::Information:
        return QMessageBox::Information;
    case TMsgDlgType::Confirmation:
        return QMessageBox::Question;
    }
    // Reached by a value outside the four cases. With no default in the switch, a compiler can
    // warn when an enumerator is added and not handled.
    return QMessageBox::NoIcon;
}

// A small panel over the top right corner of the canvas with a close button "X", whose press
// runs `onClose` inside the host's guard.
QWidget* makeNoticePanel(QWidget* parent, IEditorHost& host, const QString& name, QWidget* content,
                         const QString& closeName, const std::function<void()>& onClose)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    panel->setAutoFillBackground(true);
    // The panel takes ownership of the effect, which lets the drawing show through at 70 %
    // opacity.
    auto* opacity = new QGraphicsOpacityEffect(panel);
    opacity->setOpacity(0.7);
    panel->setGraphicsEffect(opacity);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(8, 4, 4, 4);
    layout->addWidget(content);
    auto* close = new QToolButton(panel);
    close->setObjectName(closeName);
    close->setText(QStringLiteral("X"));
    connectGuarded(close, &QToolButton::clicked, panel, host, onClose);
    layout->addWidget(close);
    // An explicit hide keeps the panel from appearing along with its parent. refreshControls shows
    // it when the editor's controls say so.
    panel->hide();
    return panel;
}

// Runs `exposed` when the window is put on the screen, for the life of the object.
class TExposeWatcher : public QObject {
  public:
    TExposeWatcher(QWindow& window, std::function<void()> exposed)
        : FWindow(window), FExposed(std::move(exposed))
    {
        // The filter is taken off again in the destructor through the same reference, so the
        // window must outlive the watcher.
        FWindow.installEventFilter(this);
    }
    ~TExposeWatcher() override { FWindow.removeEventFilter(this); }

  protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Qt also sends an expose event when a window stops being exposed, so the event type alone
        // does not prove that it is on the screen.
        if (event->type() == QEvent::Expose && FWindow.isExposed())
            FExposed();
        // The event is watched, not consumed: the window still handles it.
        return false;
    }

  private:
    QWindow& FWindow;
    std::function<void()> FExposed;
};

// A strip that reports when the mouse enters it.
class TMouseEnterStrip : public QFrame {
  public:
    TMouseEnterStrip(QWidget* parent, std::function<void()> onEnter)
        : QFrame(parent), FOnEnter(std::move(onEnter))
    {
        setFrameShape(QFrame::StyledPanel);
    }

  protected:
    void enterEvent(QEnterEvent*) override { FOnEnter(); }

  private:
    std::function<void()> FOnEnter;
};

// Fades a panel in over 0.2 s as it appears.
void fadeIn(QWidget* panel)
{
    auto* effect = new QGraphicsOpacityEffect(panel);
    // Transparent before the animation starts, so that the panel does not flash at full strength
    // for a frame.
    effect->setOpacity(0);
    panel->setGraphicsEffect(effect);
    // The panel is the animation's parent, not the effect: the effect is deleted when the fade
    // ends, while the animation is still reporting that it finished.
    auto* animation = new QPropertyAnimation(effect, "opacity", panel);
    animation->setDuration(200);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    // Taking the effect off deletes it, and the panel is painted directly again instead of through
    // an off-screen image.
    QObject::connect(animation, &QPropertyAnimation::finished, panel,
                     [panel] { panel->setGraphicsEffect(nullptr); });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace

// The editor is made before any widget, because buildPanels hands it to the canvas, the side
// panels and the status bar.
TfrmTandrel::TfrmTandrel(TEditorEnvironment environment, QWidget* parent)
    : QMainWindow(parent), FEditor(std::make_unique<TEditor>(*this, std::move(environment)))
{
    setObjectName(QStringLiteral("frmTandrel"));
    setWindowTitle(TDocument::captionFor(QString()));
    buildPanels();
    // The registry's timers run on the window's event loop from now on.
    FEditor->Timers().setDriver(new TQtTimerDriver(FEditor->Timers(), *this, this));
    // The editor lives as long as the window, and so does this listener.
    FEditor->Language().addListener([this] { retranslate(); });
    // No size is kept between runs: the window takes the screen's room that is free for it.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the rectangle is empty, so it fails the 640 by 480 test below and the
    // window takes 1280 by 800.
    const QRect room = screen ? screen->availableGeometry() : QRect();
    if (room.width() >= 640 && room.height() >= 480)
        setGeometry(room);
    else
        resize(1280, 800);
}

TfrmTandrel::~TfrmTandrel()
{
    // Saving needs the window still whole (it may show a message). Hidden first, as when it is
    // closed: while a message waits, nothing paints what may have ended already.
    if (FStarted) {
        // closeEvent clears FStarted before it runs FormDestroy, so a window that was closed first
        // does not come here and end the editor twice.
        hide();
        FEditor->FormDestroy();
    }
}

void TfrmTandrel::start()
{
    {
        // While this is set, closeEvent refuses to close. The rollback resets it at the end of the
        // block, also if something throws.
        const QScopedValueRollback starting(FStarting, true);
        runGuarded([this] { FEditor->FormCreate(); });
    }
    // Set even when FormCreate failed, since the guard has already dealt with the error. From here
    // on keys, resizes and closing reach the editor, and pboxResize below can pass on the size.
    FStarted = true;
    bringControlsUpToDate();
    pboxResize();
    Q_EMIT started();
}

void TfrmTandrel::bringControlsUpToDate()
{
    // The commands come first: the steps below work on the actions and buttons it creates. On a
    // second run it returns at once and the rest only brings the state up to date.
    buildCommands();
    FButtonBar->applyLanguage(FEditor->LangID());
    updateActionStates();
    refreshControls();
}

void TfrmTandrel::startShown()
{
    // Must be set before start(), because the editor calls startupStateBuilt from within its
    // start-up. If that call never shows the window, the show() below does.
    FShowsBeforeDocument = true;
    start();
    show();
}

void TfrmTandrel::startupStateBuilt()
{
    // A plain start() leaves the flag unset, so the caller decides when the window appears.
    if (!FShowsBeforeDocument || isVisible())
        return;
    // Done before show(), so that the window appears with its menus, buttons and panel states
    // already in place.
    bringControlsUpToDate();
    show();
    waitUntilExposed();
    // The first document's View All fits the canvas the user sees: the editor is told its size
    // here, since the window's own resize handling waits for the end of the start.
    FEditor->pboxResize(pbox->width(), pbox->height());
    // This only moves the notice panels: FStarted is still false, so the size is not sent to the
    // editor a second time.
    pboxResize();
}

void TfrmTandrel::waitUntilExposed()
{
    // The upper limit of the wait. Some window systems may not expose a window at all, for example
    // when it starts minimized, and start-up must go on regardless.
    constexpr int kLongestWaitMs = 1000;
    QWindow* shown = windowHandle();
    if (!shown || shown->isExposed())
        return;
    // Declared before the watcher, whose callback refers to it, so the watcher is destroyed first.
    QEventLoop wait;
    TExposeWatcher watcher(*shown, [&wait] { wait.quit(); });
    // The loop is the timer's context object: if the window is exposed earlier, the loop is
    // destroyed on return and the timer no longer fires into it.
    QTimer::singleShot(kLongestWaitMs, &wait, &QEventLoop::quit);
    // Clicks and keys stay queued until a later event loop, so no command runs while the editor is
    // half started.
    wait.exec(QEventLoop::ExcludeUserInputEvents);
}

void TfrmTandrel::runGuarded(const std::function<void()>& handler)
{
    ::runGuarded(*this, handler);
}

// ---- building ----

void TfrmTandrel::buildCommands()
{
    // The tool bar doubles as the mark that everything here has been built. startShown reaches
    // this twice, from startupStateBuilt and from the end of start(), and a second pass would
    // double every menu and button.
    if (FToolBar)
        return;
    // buildMenus fills FQActions, which the button bar and the two links below look up by name.
    buildMenus();
    buildToolButtons();
    FButtonBar->bindActions([this](const QString& name) { return FQActions.value(name); });
    lblDonation->setAction(FQActions.value(QStringLiteral("actShowDonation")));
    lblYouTube->setAction(FQActions.value(QStringLiteral("actVisitYouTube")));
}

void TfrmTandrel::buildPanels()
{
    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    // The canvas is the one item of the row with a stretch factor, so it takes the width that the
    // side columns leave.
    pbox = new TCanvasWidget(central);
    pbox->setEditor(FEditor.get());
    connectGuarded(pbox, &TCanvasWidget::resized, this, *this, [this] { pboxResize(); });
    row->addWidget(pbox, 1);

    pnlRight2 = new QWidget(central);
    pnlRight2->setObjectName(QStringLiteral("pnlRight2"));
    auto* paletteColumn = new QVBoxLayout(pnlRight2);
    chkPinSideBar =
        newNamed<QCheckBox>(QStringLiteral("chkPinSideBar"), QStringLiteral("Pin"), pnlRight2);
    chkPinSideBar->setToolTip(chkPinSideBar->text());
    connectGuarded(chkPinSideBar, &QCheckBox::toggled, this, *this,
                   [this](bool on) { FEditor->Controls().chkPinSideBar = on; });
    paletteColumn->addWidget(chkPinSideBar);
    // This stretch must stay the last item of the column: addSidePanel inserts each palette panel
    // just before it.
    paletteColumn->addStretch(1);
    row->addWidget(pnlRight2);

    pnlRight = new QWidget(central);
    pnlRight->setObjectName(QStringLiteral("pnlRight"));
    auto* rightColumn = new QVBoxLayout(pnlRight);
    pnlRightButtons = new QWidget(pnlRight);
    pnlRightButtons->setObjectName(QStringLiteral("pnlRightButtons"));
    auto* buttonRows = new QVBoxLayout(pnlRightButtons);
    buttonRows->setContentsMargins(0, 0, 0, 0);
    FButtonBar = new TRightButtonBar(pnlRightButtons);
    buttonRows->addWidget(FButtonBar);
    pnlRightBase = new QWidget(pnlRight);
    pnlRightBase->setObjectName(QStringLiteral("pnlRightBase"));
    auto* baseColumn = new QVBoxLayout(pnlRightBase);
    // The pages of the subsystems' panels; each tab control shows only once it has one.
    tabConTop = new QTabWidget(pnlRightBase);
    tabConTop->setObjectName(QStringLiteral("tabConTop"));
    tabConTop->hide();
    baseColumn->addWidget(tabConTop);
    tabRight = new QTabWidget(pnlRightBase);
    tabRight->setObjectName(QStringLiteral("tabRight"));
    // The side bar is as wide as the pages in front need; the canvas takes the rest.
    sizeTabsToCurrentPage(tabConTop);
    sizeTabsToCurrentPage(tabRight);
    tabRight->hide();
    baseColumn->addWidget(tabRight, 1);
    rightColumn->addWidget(pnlRightButtons);
    rightColumn->addWidget(pnlRightBase, 1);
    row->addWidget(pnlRight);

    // A thin strip at the right edge that brings a hidden side bar back when the mouse enters it.
    CalloutPanel1 = new TMouseEnterStrip(
        central, [this] { runGuarded([this] { FEditor->CalloutPanel1MouseEnter(); }); });
    CalloutPanel1->setObjectName(QStringLiteral("CalloutPanel1"));
    CalloutPanel1->setFixedWidth(12);
    CalloutPanel1->setToolTip(QStringLiteral("Side bar"));
    // Hidden until refreshControls finds CalloutPanel1Visible set in the editor's controls.
    CalloutPanel1->hide();
    row->addWidget(CalloutPanel1);
    setCentralWidget(central);

    // The two links run their Help commands once the actions exist (start).
    auto* links = new QWidget(pbox);
    auto* linkRow = new QHBoxLayout(links);
    linkRow->setContentsMargins(0, 0, 0, 0);
    linkRow->setSpacing(16);
    lblDonation = new TActionLinkLabel(QStringLiteral("lblDonation"), links);
    lblYouTube = new TActionLinkLabel(QStringLiteral("lblYouTube"), links);
    linkRow->addWidget(lblDonation);
    linkRow->addWidget(lblYouTube);
    // The panel's layout takes the links over from the canvas, so they move and hide together with
    // it.
    pnlTutorial = makeNoticePanel(pbox, *this, QStringLiteral("pnlTutorial"), links,
                                  QStringLiteral("sbCloseTutorialPanel"),
                                  [this] { FEditor->sbCloseTutorialPanelClick(); });
    chkOpenDemoAtStartup =
        newNamed<QCheckBox>(QStringLiteral("chkOpenDemoAtStartup"),
                            QStringLiteral("Open this demo project at startup"), pbox);
    connectGuarded(chkOpenDemoAtStartup, &QCheckBox::toggled, this, *this,
                   [this](bool on) { FEditor->Controls().chkOpenDemoAtStartup = on; });
    pnlOpenDemoAtStartup = makeNoticePanel(pbox, *this, QStringLiteral("pnlOpenDemoAtStartup"),
                                           chkOpenDemoAtStartup, QStringLiteral("sbCloseDemoPanel"),
                                           [this] { FEditor->sbCloseDemoPanelClick(); });

    // The editor's own panel.
    addSidePanel(new TPalletColumn(this));
    // Panels of the same place appear in the order they are added, so the layer list comes below
    // the palette column.
    addSidePanel(new TLayerPanel(this));
    statusBar()->addWidget(new TStatusLabelsBar(*FEditor, this), 1);
    addDrawingToolPages(*this);
    // Kept in a member besides the panel list, because focusTextBox and keyPressEvent need its
    // text box.
    FTextPage = new TTextPage;
    addSidePanel(FTextPage);
    addMarkingToolPages(*this);
    addSidePanel(new TMandalaPanel);
}

void TfrmTandrel::addSidePanel(TSidePanel* panel)
{
    switch (panel->place()) {
    case TSidePanelPlace::PaletteColumn: {
        auto* column = static_cast<QVBoxLayout*>(pnlRight2->layout());
        // Above the stretch that closes the column.
        column->insertWidget(column->count() - 1, panel);
        break;
    }
    case TSidePanelPlace::TopTabs:
        tabConTop->addTab(panel, panel->windowTitle());
        fitTabsToCurrentPage(tabConTop);
        tabConTop->show();
        break;
    case TSidePanelPlace::RightTabs:
        tabRight->addTab(panel, panel->windowTitle());
        fitTabsToCurrentPage(tabRight);
        // Unlike the top tabs, adding a page does not show this control by itself: the editor's
        // flag decides.
        tabRight->setVisible(FEditor->Controls().tabRightVisible);
        break;
    }
    // The panel is bound before it joins the list, so that refreshControls and retranslate never
    // meet one without an editor.
    panel->bind(*FEditor);
    FSidePanels.push_back(panel);
    // A panel added before the start gets its first refresh from bringControlsUpToDate.
    if (FStarted) {
        panel->refresh();
        // The language was chosen at the start; a panel added since follows it now.
        panel->retranslate(editorTranslate(*FEditor));
        showTabTitles();
    }
}

QString TfrmTandrel::caption(const QString& key, const QString& english) const
{
    return mnemonicCaption(FEditor->translate(key, english));
}

void TfrmTandrel::showTabTitles()
{
    for (QTabWidget* tabs : {tabConTop, tabRight}) {
        for (int i = 0; i < tabs->count(); ++i)
            tabs->setTabText(i, mnemonicCaption(tabs->widget(i)->windowTitle()));
    }
}

QAction* TfrmTandrel::bindAction(const TEditorAction& entry)
{
    auto* qaction = new QAction(caption(entry.name, entry.caption), this);
    qaction->setObjectName(entry.name);
    if (!entry.shortcut.isEmpty())
        qaction->setShortcut(QKeySequence(entry.shortcut, QKeySequence::PortableText));
    qaction->setCheckable(entry.isCheckable());
    // A copy for the handler below, which outlives this call and should not depend on the registry
    // entry staying where it is.
    const QString name = entry.name;
    // The action states follow also when the command failed part of the way.
    connectGuarded(qaction, &QAction::triggered, this, *this, [this, name] {
        runGuarded([this, name] { FEditor->Actions().execute(name); });
        updateActionStates();
    });
    // Shortcuts work whether or not the action sits in a menu.
    addAction(qaction);
    // The name is the key by which menu rows, the button bar, updateActionStates and retranslate
    // find the action.
    FQActions.insert(name, qaction);
    return qaction;
}

void TfrmTandrel::buildMenus()
{
    QHash<QString, QActionGroup*> groups;
    for (const TEditorAction& entry : FEditor->Actions().actions()) {
        QAction* a = bindAction(entry);
        if (!entry.group.isEmpty()) {
            // A reference into the hash: the first action of a group finds a null pointer here,
            // and the group made for it is stored for the ones that follow. A QActionGroup is
            // exclusive by default, so checking one action unchecks the others.
            QActionGroup*& group = groups[entry.group];
            if (!group)
                group = new QActionGroup(this);
            group->addAction(a);
        }
    }
    // Submenus and popups first, so that rows can name them.
    const TMenuRegistry& menus = FEditor->Menus();
    for (const TMenu& entry : menus.menus()) {
        const QString title = caption(entry.name, entry.caption);
        // Only bar menus are placed here. The others belong to the window and appear as a submenu
        // of another menu or through popupMenu.
        QMenu* menu =
            entry.kind == TMenuKind::Bar ? menuBar()->addMenu(title) : new QMenu(title, this);
        menu->setObjectName(entry.name);
        FQMenus.insert(entry.name, menu);
    }
    for (const TMenu& entry : menus.menus()) {
        QMenu* menu = FQMenus.value(entry.name);
        for (const QString& row : entry.rows) {
            // An empty row is a separator. A name is looked up among the menus first, so a menu
            // wins over an action of the same name, and a name found in neither adds nothing.
            if (row.isEmpty())
                menu->addSeparator();
            else if (QMenu* submenu = FQMenus.value(row))
                menu->addMenu(submenu);
            else if (QAction* a = FQActions.value(row))
                menu->addAction(a);
        }
    }
}

void TfrmTandrel::buildToolButtons()
{
    FToolBar = new QToolBar(QStringLiteral("Tools"), this);
    FToolBar->setObjectName(QStringLiteral("tbTools"));
    FToolBar->setMovable(false);
    addToolBar(Qt::LeftToolBarArea, FToolBar);
    FToolButtons = new QButtonGroup(this);
    FToolButtons->setExclusive(true);
    for (const auto& tool : FEditor->Tools().tools()) {
        auto* button = new QToolButton(FToolBar);
        // The tool's name is the way back from button to tool: refreshControls and retranslate
        // read it from here.
        button->setObjectName(tool->name());
        button->setText(caption(tool->name(), tool->caption()));
        button->setToolTip(tool->hint());
        button->setCheckable(true);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        FToolButtons->addButton(button);
        FToolBar->addWidget(button);
        const QString name = tool->name();
        // clicked comes from the user, not from setChecked, so refreshControls can press a button
        // without choosing the tool again.
        connectGuarded(button, &QToolButton::clicked, this, *this,
                       [this, name] { FEditor->sbToolsClick(name); });
    }
}

// ---- layout ----

void TfrmTandrel::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // The new height decides whether the palette has a column of its own.
    placeRightPanels();
}

void TfrmTandrel::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Before the window is shown the canvas has no size of its own, and showing it posts the
    // layout's last changes: the editor learns the size once those have been handled.
    if (!FLaidOut) {
        // With a delay of zero the handler runs on a later turn of the event loop, behind the
        // posted layout events.
        QTimer::singleShot(0, this, [this] {
            FLaidOut = true;
            pboxResize();
        });
    }
}

void TfrmTandrel::pboxResize()
{
    if (FStarted && FLaidOut)
        FEditor->pboxResize(pbox->width(), pbox->height());
    // The notice panels keep to the canvas's top right corner, below the scale bar.
    int top = 40;
    // Starting at 40, a first panel 30 high puts the second at 40 + 30 + 5 = 75. Hidden panels
    // count too, so the second keeps its place when the first is closed.
    for (QWidget* panel : {pnlTutorial, pnlOpenDemoAtStartup}) {
        panel->adjustSize();
        panel->move(pbox->width() - panel->width() - 5, top);
        top += panel->height() + 5;
    }
}

void TfrmTandrel::placeRightPanels()
{
    auto* row = static_cast<QHBoxLayout*>(centralWidget()->layout());
    auto* rightColumn = static_cast<QVBoxLayout*>(pnlRight->layout());
    // A window 1080 high gets the separate column, one 1081 high the single column.
    const bool separate = usesSeparatePaletteColumn(height());
    // The button rows change ends: above the pages with a separate column, below everything
    // without one. They are taken out first so that they can go in again at either end.
    rightColumn->removeWidget(pnlRightButtons);
    if (separate) {
        // Removing a widget that the layout does not hold does nothing, so this can run on every
        // resize, whichever arrangement is in force.
        pnlRightBase->layout()->removeWidget(pnlRight2);
        // Index 1 lies between the canvas and the side bar.
        row->insertWidget(1, pnlRight2);
        rightColumn->insertWidget(0, pnlRightButtons);
    } else {
        row->removeWidget(pnlRight2);
        pnlRightBase->layout()->addWidget(pnlRight2);
        rightColumn->addWidget(pnlRightButtons);
    }
}

// ---- IEditorHost ----

void TfrmTandrel::repaintCanvas()
{
    pbox->update();
}

void TfrmTandrel::setCaption(const QString& caption)
{
    setWindowTitle(caption);
}

void TfrmTandrel::setWaitCursor(bool wait)
{
    // Qt keeps override cursors on a stack, so each call with true needs one with false. A cursor
    // left on it also keeps isBusy true.
    if (wait)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

TMsgDlgBtn TfrmTandrel::messageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons)
{
    QMessageBox box(iconOf(type), windowTitle(), text, QMessageBox::NoButton, this);
    // One table serves both ways: to add the buttons asked for and to translate the pressed one
    // back.
    const std::pair<TMsgDlgBtn, QMessageBox::StandardButton> mapping[] = {
        {TMsgDlgBtn::Yes, QMessageBox::Yes},
        {TMsgDlgBtn::No, QMessageBox::No},
        {TMsgDlgBtn::OK, QMessageBox::Ok},
        {TMsgDlgBtn::Cancel, QMessageBox::Cancel}};
    for (const auto& [ours, theirs] : mapping) {
        if (buttons.testFlag(ours))
            box.addButton(theirs);
    }
    const auto pressed = QMessageBox::StandardButton(box.exec());
    for (const auto& [ours, theirs] : mapping) {
        if (pressed == theirs)
            return ours;
    }
    // Closed without a button: the answer that changes nothing.
    if (buttons.testFlag(TMsgDlgBtn::Cancel))
        return TMsgDlgBtn::Cancel;
    // Without Cancel, a question with Yes and No answers No, and a plain message answers OK.
    return buttons.testFlag(TMsgDlgBtn::No) ? TMsgDlgBtn::No : TMsgDlgBtn::OK;
}

void TfrmTandrel::updateActionStates()
{
    const TSelection::TReadScope reading(FEditor->Selection());
    // The editor works out its own states first. The loop then copies them to the Qt actions.
    FEditor->updateActionStates();
    for (const TEditorAction& entry : FEditor->Actions().actions()) {
        QAction* qaction = FQActions.value(entry.name);
        // Before buildCommands has run there is no Qt action for any entry, and the loop changes
        // nothing.
        if (!qaction)
            continue;
        qaction->setEnabled(entry.isEnabled());
        // setChecked does not emit triggered, so copying the state does not run the command.
        if (entry.isCheckable())
            qaction->setChecked(entry.isChecked());
    }
}

void TfrmTandrel::repaintPalletPanels()
{
    for (TSidePanel* panel : FSidePanels)
        panel->palletsChanged();
}

void TfrmTandrel::refreshControls()
{
    const TEditorControls& controls = FEditor->Controls();
    pnlTutorial->setVisible(controls.pnlTutorialVisible);
    pnlOpenDemoAtStartup->setVisible(controls.pnlOpenDemoAtStartupVisible);
    // A change here emits toggled, whose handler writes the same value back to the controls.
    chkOpenDemoAtStartup->setChecked(controls.chkOpenDemoAtStartup);
    chkPinSideBar->setChecked(controls.chkPinSideBar);
    for (TSidePanel* panel : FSidePanels)
        panel->refresh();
    // Even when the editor wants the tabs shown, an empty tab control stays hidden.
    tabRight->setVisible(controls.tabRightVisible && tabRight->count() > 0);
    for (int i = 0; i < tabConTop->count(); ++i) {
        // Pages are matched by object name. If none matches, the page in front stays.
        if (tabConTop->widget(i)->objectName() == controls.tabConTop)
            tabConTop->setCurrentIndex(i);
    }
    if (FToolButtons) {
        const QString pressed = FEditor->Tools().pressed().name();
        for (QAbstractButton* button : FToolButtons->buttons()) {
            // In an exclusive group the checked button ignores setChecked(false). It comes up when
            // the pressed tool's button is checked, so the order of the loop does not matter.
            button->setChecked(button->objectName() == pressed);
            button->setEnabled(FEditor->Tools().isEnabled(button->objectName()));
        }
    }
    // Read before setVisible changes it. isHidden tells whether the side bar itself was hidden, so
    // a window not yet shown does not count as one.
    const bool sideBarAppears = controls.pnlRightVisible && pnlRight->isHidden();
    pnlRight->setVisible(controls.pnlRightVisible);
    pnlRight2->setVisible(controls.pnlRightVisible);
    CalloutPanel1->setVisible(controls.CalloutPanel1Visible);
    // During start-up the side bar is shown without the fade.
    if (sideBarAppears && FStarted) {
        fadeIn(pnlRight);
        fadeIn(pnlRight2);
    }
}

void TfrmTandrel::retranslate()
{
    for (const TEditorAction& entry : FEditor->Actions().actions()) {
        if (QAction* qaction = FQActions.value(entry.name))
            qaction->setText(caption(entry.name, entry.caption));
    }
    // After the actions: the bar's buttons fit the captions they now show.
    FButtonBar->applyLanguage(FEditor->LangID());
    for (const TMenu& entry : FEditor->Menus().menus()) {
        if (QMenu* menu = FQMenus.value(entry.name))
            menu->setTitle(caption(entry.name, entry.caption));
    }
    // The language can change before the tool buttons exist. They are then created with captions
    // already in that language.
    if (FToolButtons) {
        for (QAbstractButton* button : FToolButtons->buttons()) {
            if (const ITool* tool = FEditor->Tools().find(button->objectName()))
                button->setText(caption(tool->name(), tool->caption()));
        }
    }
    const TTranslate translate = editorTranslate(*FEditor);
    for (TSidePanel* panel : FSidePanels)
        panel->retranslate(translate);
    showTabTitles();
    for (QWidget* own :
         std::initializer_list<QWidget*>{pnlTutorial, pnlOpenDemoAtStartup, chkPinSideBar})
        retranslateCaptions(*own, translate);
    // The tool tip is a copy of the caption, so it has to be taken again after the translation.
    chkPinSideBar->setToolTip(chkPinSideBar->text());
    // The notice panels fit their new texts and keep to the canvas's corner.
    pboxResize();
}

void TfrmTandrel::popupMenu(const QString& menuName, const TPointF& canvasPos)
{
    if (QMenu* menu = FQMenus.value(menuName)) {
        // The rows show the enabled and checked states of the actions, which must be current
        // before the menu opens. popup() returns at once, and the chosen row runs its command
        // later through its action.
        updateActionStates();
        menu->popup(pbox->mapToGlobal(canvasPos.toQPointF().toPoint()));
    }
}

bool TfrmTandrel::inputQuery(const QString& caption, const QString& prompt, QString& value)
{
    bool confirmed = false;
    // The box opens with the current value. On Cancel the caller's value stays as it was, while an
    // empty text that is confirmed counts as an answer.
    const QString text =
        QInputDialog::getText(this, caption, prompt, QLineEdit::Normal, value, &confirmed);
    if (confirmed)
        value = text;
    return confirmed;
}

bool TfrmTandrel::passwordQuery(const QString& caption, const QString& prompt, QString& value)
{
    bool confirmed = false;
    // The field starts empty instead of with the caller's value, and what is typed is masked.
    const QString text =
        QInputDialog::getText(this, caption, prompt, QLineEdit::Password, QString(), &confirmed);
    if (confirmed)
        value = text;
    return confirmed;
}

void TfrmTandrel::openURL(const QString& url)
{
    // An address that the check turns down is dropped without a message. StrictMode makes a
    // malformed address an invalid URL instead of having Qt correct it.
    if (isOpenableAddress(url))
        QDesktopServices::openUrl(QUrl(url, QUrl::StrictMode));
}

void TfrmTandrel::focusTextBox(bool focus)
{
    // Giving the focus back moves it to the canvas only if it is inside the text page, so another
    // control in use keeps it.
    if (focus)
        FTextPage->focusTextBox();
    else if (FTextPage->isAncestorOf(focusWidget()))
        pbox->setFocus(Qt::OtherFocusReason);
}

void TfrmTandrel::closeMainWindow()
{
    // Goes through closeEvent, so the editor is asked here just as when the user closes the
    // window.
    close();
}

void TfrmTandrel::closeEvent(QCloseEvent* event)
{
    // Start-up runs on: the window shown early closes once it has started.
    if (FStarting) {
        event->ignore();
        return;
    }
    bool mayClose = true;
    // A window that never started closes without a question. If FormCloseQuery throws, the error
    // is shown and mayClose stays true, so a failing query cannot keep the window open.
    runGuarded([&] { mayClose = !FStarted || FEditor->FormCloseQuery(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    event->accept();
    hide();
    if (FStarted) {
        // Cleared before FormDestroy, so that keys and resizes arriving while it shows a message
        // no longer reach the editor, and the destructor does not run it again.
        FStarted = false;
        runGuarded([this] { FEditor->FormDestroy(); });
    }
}

namespace {

// A modal file dialog with the options given.
QString runFileDialog(QWidget* parent, const TFileDialogOptions& options,
                      QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, options.Title, options.InitialPath, options.Filter);
    dialog.setAcceptMode(mode);
    // Opening requires a file that exists, while saving accepts a new name.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    // Added to a typed name that has no suffix of its own.
    dialog.setDefaultSuffix(options.DefaultSuffix);
    // An empty result means that the user cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString TfrmTandrel::openFileName(const TFileDialogOptions& options)
{
    return runFileDialog(this, options, QFileDialog::AcceptOpen);
}

QString TfrmTandrel::saveFileName(const TFileDialogOptions& options)
{
    return runFileDialog(this, options, QFileDialog::AcceptSave);
}

void TfrmTandrel::paintWindowNow()
{
    // repaint() paints before it returns, where update() would wait for the event loop, which does
    // not turn during long work.
    if (isVisible())
        repaint();
}

void TfrmTandrel::paintStatusLineNow()
{
    if (isVisible())
        statusBar()->repaint();
}

bool TfrmTandrel::isBusy() const
{
    // Busy means that a modal dialog is open or an override cursor is set, as setWaitCursor does.
    return QApplication::activeModalWidget() != nullptr ||
           QApplication::overrideCursor() != nullptr;
}

// ---- keys ----

void TfrmTandrel::keyPressEvent(QKeyEvent* event)
{
    QWidget* focused = focusWidget();
    const bool escapeInTextBox = event->key() == Qt::Key_Escape && focused == FTextPage->textBox();
    // The editor is asked last, and a key it does not take goes on to Qt. A digit typed into a
    // number box skips the editor, while Esc in the text box is offered to it.
    if (!FStarted || (takesTypedText(focused) && !escapeInTextBox) ||
        !sendKeyToEditor(*FEditor, *event))
        QMainWindow::keyPressEvent(event);
}

void TfrmTandrel::keyReleaseEvent(QKeyEvent* event)
{
    // A key held down sends repeated releases, which are left out: the editor hears of the one
    // when the key really goes up.
    if (FStarted && !event->isAutoRepeat() && !takesTypedText(focusWidget()))
        sendKeyUpToEditor(*FEditor, *event);
    // Unlike a press, a release goes on to Qt even when the editor has been given it.
    QMainWindow::keyReleaseEvent(event);
}
