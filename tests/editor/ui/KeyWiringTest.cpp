/*
 * Sends key and mouse events to the widgets of a shown window and checks where they take effect:
 * on the canvas they choose tools, in an input box they edit its contents and leave tools and
 * shapes alone. Several tests also fix the moment at which a typed value reaches the editor, be it
 * Enter or a mouse move over the canvas. The last test stands apart and runs the font list dialog
 * modally.
 */
#include "editor/EditorControls.h"
#include "editor/StartedEditor.h"
#include "editor/text/TextEditing.h"
#include "editor/ui/CanvasWidget.h"
#include "editor/ui/FontListDialog.h"
#include "editor/ui/MainWindow.h"
#include "editor/ui/MainWindowFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class KeyWiringTest : public MainWindowFixture {
  protected:
    KeyWiringTest()
    {
        // Keyboard focus is only given to a widget in an active window, so the window is shown and
        // activated, and the pending events are handled, before a test asks for focus.
        m_window->show();
        m_window->activateWindow();
        QApplication::processEvents();
    }
    ~KeyWiringTest() override
    {
        // Closing a changed drawing would ask whether to save it.
        editor().setChanged(false);
        m_window->close();
    }

    template <class T> T* child(const char* name)
    {
        return m_window->findChild<T*>(QString::fromLatin1(name));
    }
    // A key press and release delivered to the widget, as Qt delivers them to the focused one.
    static void typeInto(QWidget* widget, int key, const QString& text = QString(),
                         Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(widget, &release);
    }
    void focus(QWidget* widget)
    {
        widget->setFocus(Qt::OtherFocusReason);
        // Lets events posted by the change of focus arrive before the test goes on.
        QApplication::processEvents();
    }
    QString pressedTool() { return editor().Tools().pressed().name(); }
};

TEST_F(KeyWiringTest, KeysOnTheCanvasRunTheKeyRules)
{
    focus(m_window->canvas());
    typeInto(m_window->canvas(), Qt::Key_L, QStringLiteral("l"));
    EXPECT_EQ(pressedTool(), QStringLiteral("sbLine"));
    typeInto(m_window->canvas(), Qt::Key_Escape);
    EXPECT_EQ(pressedTool(), QStringLiteral("sbSelect"));
}

TEST_F(KeyWiringTest, TextTypedIntoTheTextBoxStaysThereAndEnterCommitsIt)
{
    editor().sbToolsClick(QStringLiteral("sbText"));
    // The click with the text tool starts a text at this point, and the text box is enabled for
    // it.
    editor().Text().handleTextToolClick({10, 20});
    auto* edText = child<QLineEdit>("edText");
    ASSERT_NE(edText, nullptr);
    EXPECT_TRUE(edText->isEnabled());
    focus(edText);
    ASSERT_TRUE(editor().Text().TextBoxFocused());
    typeInto(edText, Qt::Key_L, QStringLiteral("l"));
    typeInto(edText, Qt::Key_A, QStringLiteral("a"));
    // The cursor stands at the end, so Delete finds nothing to remove and the box keeps "la".
    typeInto(edText, Qt::Key_Delete);
    EXPECT_EQ(edText->text(), QStringLiteral("la"));
    EXPECT_EQ(pressedTool(), QStringLiteral("sbText"));

    typeInto(edText, Qt::Key_Return);
    ASSERT_EQ(editor().PathList().Count(), 1);
    EXPECT_EQ(editor().PathList().at(0)->Text(), QStringLiteral("la"));

    // Esc in the box puts the stored text back and leaves the tool as it is.
    focus(edText);
    typeInto(edText, Qt::Key_X, QStringLiteral("x"));
    // The typed x is dropped, and unlike Escape on the canvas this one does not return to the
    // select tool.
    typeInto(edText, Qt::Key_Escape);
    EXPECT_EQ(edText->text(), QStringLiteral("la"));
    EXPECT_EQ(pressedTool(), QStringLiteral("sbText"));
    EXPECT_EQ(editor().PathList().at(0)->Text(), QStringLiteral("la"));
}

TEST_F(KeyWiringTest, KeysTypedIntoANumberBoxRunNoCanvasRule)
{
    auto line = newTestShape();
    line->drawLinePath({0, 0}, {10, 0});
    // The shape is selected so that a Delete or Backspace leaking through to the canvas would have
    // something to remove; the count at the end would show it.
    addThroughEdit(editor(), std::move(line)).SetSelected(true);
    editor().sbToolsClick(QStringLiteral("sbLine"));
    editor().sbToolsClick(QStringLiteral("sbSelect"));
    auto* size = child<QDoubleSpinBox>("nbFontSize");
    ASSERT_NE(size, nullptr);
    focus(size);
    for (const int key : {int(Qt::Key_Escape), int(Qt::Key_Delete), int(Qt::Key_Backspace)})
        typeInto(size, key);
    // A leaked L would press the line tool, as it does on the canvas, so the select tool still
    // being pressed shows that it stayed in the box.
    typeInto(size, Qt::Key_L, QStringLiteral("l"));
    EXPECT_EQ(pressedTool(), QStringLiteral("sbSelect"));
    EXPECT_EQ(editor().PathList().Count(), 1);
}

TEST_F(KeyWiringTest, AMouseMoveOverTheCanvasCommitsTheNumberBeingTyped)
{
    editor().sbToolsClick(QStringLiteral("sbLine"));
    auto* length = child<QDoubleSpinBox>("nbLineLength");
    ASSERT_NE(length, nullptr);
    focus(length);
    ASSERT_TRUE(length->hasFocus());
    // With the old number selected, the first digit replaces it and the result is 25 instead of
    // digits added to the old value.
    length->selectAll();
    typeInto(length, Qt::Key_2, QStringLiteral("2"));
    typeInto(length, Qt::Key_5, QStringLiteral("5"));

    // No button is held and Enter was never sent: moving over the canvas is enough to take the
    // focus from the box and commit its number.
    QMouseEvent move(QEvent::MouseMove, QPointF(50, 50), QPointF(50, 50), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(m_window->canvas(), &move);
    QApplication::processEvents();
    EXPECT_FALSE(length->hasFocus());
    EXPECT_EQ(editor().Controls().nbLineLength, 25) << "the typed value is taken before a click";
}

TEST_F(KeyWiringTest, ANewFontSizeLaysTheEditedTextOutAgainOnEnter)
{
    editor().sbToolsClick(QStringLiteral("sbText"));
    editor().Text().handleTextToolClick({10, 20});
    // Puts the text in through the editor's values and its change handler instead of typing; the
    // refresh then brings the widgets up to date before the size box is used.
    editor().Controls().edText = QStringLiteral("Tab");
    editor().Text().edTextChange();
    m_window->refreshControls();
    auto* size = child<QDoubleSpinBox>("nbFontSize");
    focus(size);
    size->selectAll();
    typeInto(size, Qt::Key_2, QStringLiteral("2"));
    // Not at every keystroke: the value is taken on Enter.
    EXPECT_FLOAT_EQ(editor().PathList().at(0)->FontSize(), 10);
    typeInto(size, Qt::Key_0, QStringLiteral("0"));
    typeInto(size, Qt::Key_Return);
    EXPECT_FLOAT_EQ(editor().PathList().at(0)->FontSize(), 20);
}

TEST(FontListDialog, TheChoiceFollowsTheLinesAndResetBringsTheInstalledFamilies)
{
    TfrmFontList dialog;
    TFontListValues values;
    values.fontList = {QStringLiteral("Serif")};
    values.previewLines = {QStringLiteral("ABC")};
    values.systemFonts = {QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif")};
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_EQ(dialog.previewBox()->toPlainText(), QStringLiteral("ABC"));
        // Three entries come from four lines: the empty line is skipped, and the spaces around B
        // are cut off.
        dialog.fontListBox()->setPlainText(QStringLiteral("A\n\n  B \nC"));
        EXPECT_EQ(dialog.fontChoice()->count(), 3);
        EXPECT_EQ(dialog.fontChoice()->itemText(1), QStringLiteral("B"));
        EXPECT_EQ(dialog.fontChoice()->currentIndex(), 0);
        dialog.fontListBox()->setPlainText(QStringLiteral("D"));
        EXPECT_EQ(dialog.fontChoice()->count(), 1);
        // Reset replaces the single line D with the system fonts, and accept() then lets execute
        // return true with that list in the values.
        dialog.findChild<QPushButton*>(QStringLiteral("btnReset"))->click();
        dialog.accept();
    });
    ASSERT_TRUE(dialog.execute(values));
    EXPECT_EQ(values.fontList, values.systemFonts);
}

} // namespace
