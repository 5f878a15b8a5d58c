/*
 * Drives a real main window through Qt and checks both directions: what input reaches the editor
 * behind it, and what the editor's state does to the widgets. A window test constructs the window,
 * registers extra panels, actions or tools if it has them, then calls start(), and shows the
 * window where it must be on screen. Input is sent as Qt events straight to the canvas or as
 * clicks on buttons found by object name; results are read from the editor, its view or the
 * widgets. The window is a local of the test body, so it is destroyed before the fixture removes
 * the folder the settings are written to.
 */
#include "editor/ui/MainWindow.h"
#include "editor/EditorControls.h"
#include "editor/document/Document.h"
#include "editor/language/Language.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/ui/CanvasWidget.h"
#include "editor/ui/SidePanel.h"
#include "editor/view/ViewTransform.h"

#include "editor/StartedEditor.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QImage>
#include <QMenuBar>
#include <QMessageBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Supplies what a window test shares: a private data folder, a fixed environment, and a way to
// answer modal questions without a user.
class MainWindowTest : public ::testing::Test {
  protected:
    // Builds the same surroundings on every machine: the settings go below m_dir instead of a
    // user's folder, the texts are English whatever the system language, and one font name stands
    // in for the installed list. Tests that compare captions or question texts depend on this.
    TEditorEnvironment environment() const
    {
        TEditorEnvironment env;
        env.dataLocation = m_dir.path();
        env.systemLangID = QStringLiteral("en");
        env.installedFonts = [] { return QStringList{QStringLiteral("DejaVu Sans")}; };
        return env;
    }
    // Presses `button` in the next message box that opens; records its text.
    void answerNextMessage(QMessageBox::StandardButton button)
    {
        // The zero timer fires once an event loop runs, which is the loop of the modal box itself.
        // This call must therefore come before the one that opens the box, since that one does not
        // return until the box is answered.
        QTimer::singleShot(0, [this, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // An ASSERT leaves just this lambda, not the test; it keeps the lines below from using
            // a null box.
            ASSERT_NE(box, nullptr);
            m_questions << box->text();
            box->button(button)->click();
        });
    }

    QTemporaryDir m_dir;
    // Texts of the answered boxes in the order they opened; its size tells how many questions were
    // asked.
    QStringList m_questions;
};

TEST_F(MainWindowTest, OpensWithCaptionMenusAndBlackCanvas)
{
    TfrmTandrel window(environment());
    window.start();
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Tandrel ver2.4.2"));
    EXPECT_FALSE(window.menuBar()->actions().isEmpty());
    ASSERT_NE(window.canvas(), nullptr);
    // The canvas is rendered into an image, so the check sees what is painted and not a colour
    // setting. For a width of 805, the helper below gives 805 / 2 = 402, cut down to the grid line
    // at 400, plus 5: pixel 405, halfway between two lines.
    const QImage shot = window.canvas()->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // Near the middle, between the grid lines (10 pixels apart in the first view).
    const auto betweenGridLines = [](int length) { return length / 2 / 10 * 10 + 5; };
    EXPECT_EQ(shot.pixelColor(betweenGridLines(shot.width()), betweenGridLines(shot.height())),
              QColor(Qt::black));
    // Nothing was recorded, so this close has no changes to ask about. A question here would wait
    // for an answer that no timer has been queued to give.
    window.close();
}

TEST_F(MainWindowTest, ActionsCarryTheirShortcutsAndStates)
{
    TfrmTandrel window(environment());
    window.start();
    // Object names of actions with the key sequence each must carry; the name is added to a
    // failing check, as the loop would otherwise not tell which row failed.
    const struct {
        const char* name;
        const char* keys;
    } shortcuts[] = {{"actUndo", "Ctrl+Z"},        {"actRedo", "Ctrl+Shift+Z"},
                     {"actSaveProject", "Ctrl+S"}, {"actResetView", "Ctrl+R"},
                     {"actClose", "Alt+F4"},       {"actShowHidePrintAreas", "F7"}};
    for (const auto& s : shortcuts) {
        QAction* a = window.action(QString::fromLatin1(s.name));
        ASSERT_NE(a, nullptr) << s.name;
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(s.keys))) << s.name;
    }
    EXPECT_FALSE(window.action(QStringLiteral("actUndo"))->isEnabled());
    EXPECT_TRUE(window.action(QStringLiteral("actResetView"))->isEnabled());
    // Not part of this build yet: shown, but disabled.
    EXPECT_FALSE(window.action(QStringLiteral("actSaveProject"))->isEnabled());

    // One recorded step is enough to turn undo on, which was checked as disabled above while the
    // history was empty.
    recordStep(window.editor());
    EXPECT_TRUE(window.action(QStringLiteral("actUndo"))->isEnabled());
}

TEST_F(MainWindowTest, TheSideBarButtonsRunTheirActionsAtTheWidthsOfTheLanguage)
{
    TfrmTandrel window(environment());
    window.start();
    const struct {
        const char* button;
        const char* action;
        int width;   // English and the other languages
        int widthJa; // Japanese: undo and redo keep theirs
    } cases[] = {{"btnUndo", "actUndo", 65, 65},
                 {"BtnRedo", "actRedo", 65, 65},
                 {"btnLineSymmetry", "actLineSymmetry", 57, 80},
                 {"btnDelete", "actDeleteSelectedShapes", 50, 65},
                 {"btnResetView", "actResetView", 91, 105}};
    for (const auto& c : cases) {
        auto* button = window.findChild<QToolButton*>(QString::fromLatin1(c.button));
        ASSERT_NE(button, nullptr) << c.button;
        // Comparing pointers shows that the button shares the window's one action object, so its
        // trigger and enabled state come from the same place as the menu's.
        EXPECT_EQ(button->defaultAction(), window.action(QString::fromLatin1(c.action)))
            << c.button;
        // The set width, or the caption's where the font needs more.
        EXPECT_EQ(button->width(), std::max(c.width, button->sizeHint().width())) << c.button;
    }
    EXPECT_FALSE(window.findChild<QToolButton*>(QStringLiteral("btnUndo"))->isEnabled());
    recordStep(window.editor());
    // The button follows the enabled state of its default action, so the action states are brought
    // up to date before the button is looked at. A click on a disabled button would do nothing.
    window.updateActionStates();
    auto* undo = window.findChild<QToolButton*>(QStringLiteral("btnUndo"));
    ASSERT_TRUE(undo->isEnabled());
    undo->click();
    // The single recorded step has been taken back, which shows that the click ran the undo and
    // did not just press the button.
    EXPECT_FALSE(window.editor().Document().canUndo());

    // Changing the language of a running window must lay the side bar out again. btnDelete, for
    // example, goes from 50 to 65 pixels, while btnUndo stays at 65, unless the caption needs
    // more.
    window.editor().Language().setLangID(QStringLiteral("ja"));
    for (const auto& c : cases) {
        auto* button = window.findChild<QToolButton*>(QString::fromLatin1(c.button));
        EXPECT_EQ(button->width(), std::max(c.widthJa, button->sizeHint().width())) << c.button;
    }
}

TEST_F(MainWindowTest, ClosingAChangedDrawingAsksFirst)
{
    TfrmTandrel window(environment());
    window.start();
    window.show();
    recordStep(window.editor());

    answerNextMessage(QMessageBox::Cancel);
    // Cancel makes close() return false and leaves the window and its changes as they were, so the
    // second close below has to be answered as well.
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    // Exactly one question was asked; the ASSERT also protects front() from an empty list.
    ASSERT_EQ(m_questions.size(), 1);
    EXPECT_EQ(m_questions.front(),
              QStringLiteral("Do you want to save the changes to the current project?"));

    answerNextMessage(QMessageBox::No);
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
    // Closing wrote the settings.
    EXPECT_TRUE(QFile::exists(m_dir.filePath(QStringLiteral("tandrel_app/kv_options.ini"))));
}

// A panel added from outside the window, as a subsystem adds its page of the top tabs.
class TFakePanel : public TSidePanel {
  public:
    explicit TFakePanel(QString pageName)
    {
        setObjectName(pageName);
        setWindowTitle(QStringLiteral("Fake"));
    }
    TSidePanelPlace place() const override { return TSidePanelPlace::TopTabs; }
    // Keeps the editor for later refreshes and counts the calls, so that a test can see a panel
    // being bound twice.
    void bind(TEditor& editor) override
    {
        ++binds;
        FEditor = &editor;
    }
    // Needs an earlier bind(), as FEditor is null until then. It copies the name of the front tab
    // as the editor's controls hold it at this moment, which reveals whether the controls were
    // updated before the panels were refreshed.
    void refresh() override { shownTab = FEditor->Controls().tabConTop; }
    int binds = 0;
    QString shownTab;

  private:
    TEditor* FEditor = nullptr;
};

TEST_F(MainWindowTest, SubsystemsAddPanelsMenuRowsAndToolButtons)
{
    // Everything below is registered between construction and start(), and start() has to pick it
    // up when it builds the menus, buttons and pages.
    TfrmTandrel window(environment());
    TEditor& editor = window.editor();
    TEditorAction fakeAction;
    fakeAction.name = QStringLiteral("actFake");
    fakeAction.execute = [] {};
    editor.Actions().add(fakeAction);
    // The third argument names the row that the new one is placed in front of; the order of
    // rows[1] and rows[2] is checked below.
    editor.Menus().addRow(QStringLiteral("miView"), QStringLiteral("actFake"),
                          QStringLiteral("actShowHideGrid"));
    // The name becomes the object name of the tool's button, and topTab() names the page to bring
    // to the front when the tool is pressed. It has to equal the object name of the fake panel.
    class TFakeTool : public ITool {
        QString name() const override { return QStringLiteral("sbFake"); }
        QString caption() const override { return QStringLiteral("Fake"); }
        QString topTab() const override { return QStringLiteral("tabTop_Fake"); }
    };
    editor.Tools().add(std::make_unique<TFakeTool>());
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("tabConTop"));
    ASSERT_NE(tabs, nullptr);
    // Counted before the panel is added, so the later check needs no fixed number of built-in
    // pages.
    const int pages = tabs->count();
    // Not deleted here: it becomes a page of the tab widget, and Qt deletes a page together with
    // its parent.
    auto* fake = new TFakePanel(QStringLiteral("tabTop_Fake"));
    window.addSidePanel(fake);
    window.start();

    auto* miView = window.menuBar()->findChild<QMenu*>(QStringLiteral("miView"));
    ASSERT_NE(miView, nullptr);
    const QList<QAction*> rows = miView->actions();
    ASSERT_GE(rows.size(), 3);
    EXPECT_EQ(rows[1]->objectName(), QStringLiteral("actFake"));
    EXPECT_EQ(rows[2]->objectName(), QStringLiteral("actShowHideGrid"));

    EXPECT_EQ(tabs->count(), pages + 1);
    EXPECT_EQ(fake->binds, 1);
    // An added page must not take the front place at start; the home page keeps it until a tool
    // asks for another.
    EXPECT_EQ(tabs->currentWidget()->objectName(), QStringLiteral("tabTop_Home"));

    auto* button = window.findChild<QToolButton*>(QStringLiteral("sbFake"));
    ASSERT_NE(button, nullptr);
    // One click has to travel the whole way: the tool becomes the pressed one, its button stays
    // checked, its page comes to the front, and the panel is refreshed with the new tab name
    // already in the controls.
    button->click();
    EXPECT_EQ(editor.Tools().pressed().name(), QStringLiteral("sbFake"));
    EXPECT_TRUE(button->isChecked());
    EXPECT_EQ(tabs->currentWidget(), fake);
    EXPECT_EQ(fake->shownTab, QStringLiteral("tabTop_Fake"));
}

TEST_F(MainWindowTest, TheTopTabsAreAsWideAsThePageInFrontNeeds)
{
    TfrmTandrel window(environment());
    auto* wide = new TFakePanel(QStringLiteral("tabTop_Wide"));
    auto* row = new QHBoxLayout(wide);
    auto* content = new QWidget(wide);
    // The fixed width, passed on by the layout, forces the page's own size hint to at least 900
    // pixels.
    content->setFixedWidth(900);
    row->addWidget(content);
    window.addSidePanel(wide);
    window.start();
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("tabConTop"));
    ASSERT_NE(tabs, nullptr);
    // The test means something only while the wide page is behind another, so that is made sure of
    // first.
    ASSERT_NE(tabs->currentWidget(), wide);
    // What the side bar asks of the window's row, beside the canvas.
    QWidget* column = tabs->parentWidget();
    EXPECT_LT(column->sizeHint().width(), 900) << "a wide page behind others takes no room";
    tabs->setCurrentWidget(wide);
    EXPECT_GE(column->sizeHint().width(), 900);
}

TEST_F(MainWindowTest, TheCanvasHandsMouseAndWheelToTheEditor)
{
    TfrmTandrel window(environment());
    window.start();
    window.show();
    TCanvasWidget* canvas = window.canvas();
    // The view is held by reference and shows each later change, while the offset is copied as the
    // starting value to compare with.
    const TViewTransform& view = window.editor().View();
    const TPointF offset = view.Offset();
    const auto send = [&](QEvent::Type type, QPointF pos, Qt::MouseButton button,
                          Qt::MouseButtons buttons) {
        QMouseEvent event(type, pos, canvas->mapToGlobal(pos), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(canvas, &event);
    };
    send(QEvent::MouseButtonPress, {100, 100}, Qt::RightButton, Qt::RightButton);
    // Qt reports no causing button for a move, just the held ones. The move from (100, 100) to
    // (140, 120) has to shift the offset by (40, 20).
    send(QEvent::MouseMove, {140, 120}, Qt::NoButton, Qt::RightButton);
    send(QEvent::MouseButtonRelease, {140, 120}, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(view.Offset(), (offset + TPointF{40, 20}));

    // Alt + wheel arrives as a horizontal wheel on X11; the editor still gets the step.
    const float scale = view.Scale().x;
    // The angle of 500 lies in x with y at 0. A zoom step is 2 to the power delta / 500, so this
    // one doubles the scale.
    QWheelEvent wheel({140, 120}, canvas->mapToGlobal(QPointF(140, 120)), {}, {500, 0},
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas, &wheel);
    EXPECT_FLOAT_EQ(view.Scale().x, 2 * scale);
    window.close();
}

TEST_F(MainWindowTest, DoubleClicksAndModifiersReachTheEditorAsNeutralValues)
{
    TfrmTandrel window(environment());
    window.start();
    window.show();
    TEditor& editor = window.editor();
    TCanvasWidget* canvas = window.canvas();
    int doubleClicks = 0;
    std::vector<TCanvasClick> clicks;
    // The handler returns the new count, which is never zero here and so converts to true.
    editor.Mouse().addDoubleClickHandler(0, [&](const TMouseEvent&) { return ++doubleClicks; });
    editor.Mouse().addClickHandler(clickrank::Selection - 1, [&](const TCanvasClick& click) {
        clicks.push_back(click);
        return true;
    });
    const auto send = [&](QEvent::Type type, Qt::MouseButton button, Qt::KeyboardModifiers keys) {
        const QPointF pos(200, 150);
        // Qt leaves the released button out of the held ones, so a release carries none while a
        // press or double click carries its own.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
        QMouseEvent event(type, pos, canvas->mapToGlobal(pos), button, held, keys);
        QApplication::sendEvent(canvas, &event);
    };
    // The order in which Qt delivers a double click: the second press is replaced by the
    // double-click event, but its release still arrives.
    const auto doubleClick = [&](Qt::MouseButton button) {
        send(QEvent::MouseButtonPress, button, Qt::NoModifier);
        send(QEvent::MouseButtonRelease, button, Qt::NoModifier);
        send(QEvent::MouseButtonDblClick, button, Qt::NoModifier);
        send(QEvent::MouseButtonRelease, button, Qt::NoModifier);
    };

    doubleClick(Qt::LeftButton);
    EXPECT_EQ(doubleClicks, 1);
    EXPECT_EQ(clicks.size(), 1u) << "the release closing a double click does nothing";

    // A right double click is two right clicks; the view does not keep panning.
    const TPointF offset = editor.View().Offset();
    doubleClick(Qt::RightButton);
    EXPECT_EQ(doubleClicks, 1);
    // The double-click event has to begin a pan just as a press would, and its release has to end
    // it. With no movement between them the offset stays equal.
    EXPECT_FALSE(editor.View().IsScreenDragging());
    EXPECT_EQ(editor.View().Offset(), offset);

    // The earlier click was recorded without modifiers, so finding Ctrl and Shift on the last
    // entry proves that this click arrived as a new one.
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier);
    send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_FALSE(clicks.empty());
    EXPECT_TRUE(clicks.back().Shift.testFlag(TShiftStateFlag::Ctrl));
    EXPECT_TRUE(clicks.back().Shift.testFlag(TShiftStateFlag::Shift));
    EXPECT_FALSE(clicks.back().Shift.testFlag(TShiftStateFlag::Alt));

    // Shift + wheel pans sideways; a wheel step of nothing changes nothing.
    const auto wheel = [&](QPoint angle, Qt::KeyboardModifiers keys) {
        QWheelEvent event({200, 150}, canvas->mapToGlobal(QPointF(200, 150)), {}, angle,
                          Qt::NoButton, keys, Qt::NoScrollPhase, false);
        QApplication::sendEvent(canvas, &event);
    };
    const TPointF before = editor.View().Offset();
    wheel({0, 120}, Qt::ShiftModifier);
    // Panning takes half the wheel delta: 120 / 2 = 60 pixels in x, nothing in y.
    EXPECT_EQ(editor.View().Offset(), (before + TPointF{60, 0}));
    const TPointF scale = editor.View().Scale();
    wheel({0, 0}, Qt::NoModifier);
    EXPECT_EQ(editor.View().Scale(), scale);
    window.close();
}

TEST(MainWindowLayout, PaletteColumnStandsApartUpTo1080Pixels)
{
    // The limit itself still belongs to the separate column: 1080 gives true and 1081 false.
    EXPECT_TRUE(TfrmTandrel::usesSeparatePaletteColumn(1080));
    EXPECT_FALSE(TfrmTandrel::usesSeparatePaletteColumn(1081));
}

} // namespace
