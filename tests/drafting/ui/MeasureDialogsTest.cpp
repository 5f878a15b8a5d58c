/*
 * Operates the size dialog and the move-or-copy dialog as a user would, with key events sent to
 * their number boxes. A dialog blocks its caller while it is open, so the typing is queued on a
 * zero timer first and runs inside the dialog's own event loop. Values go in through a struct and
 * come back changed when the dialog is accepted. The last test takes the same route through the
 * main window, where an action opens the dialog and the result is read from the drawing.
 */
#include "drafting/Drafting.h"
#include "drafting/ui/ChangeShapeSizeDialog.h"
#include "drafting/ui/DraftingWindow.h"
#include "drafting/ui/MoveOrCopyDialog.h"
#include "drafting/ui/PlainNumberBox.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/ui/ExpressionNumberBox.h"
#include "editor/ui/MainWindow.h"
#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Selects the old text first, so the first character typed replaces it. Each character travels as
// the text of a key press with key code 0, and goes to the box rather than its line edit so that
// the box's own key handling runs.
void typeInto(QDoubleSpinBox* box, const QString& text)
{
    QLineEdit* edit = box->findChild<QLineEdit*>();
    edit->selectAll();
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }
}

// For keys that act by their code, such as Return or Backspace; the event carries no text.
void pressKey(QWidget* target, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

// Runs `user` once the dialog shows; a dialog still open afterwards is cancelled.
template <class TDialog, class TValues>
bool runDialog(TDialog& dialog, TValues& values, const std::function<void()>& user)
{
    // Must be queued before execute(), which returns once the dialog has closed. For the same
    // reason the references captured here are still valid when the timer fires. Without the
    // reject() a dialog left open by `user` would block the test for good.
    QTimer::singleShot(0, &dialog, [&] {
        user();
        if (dialog.isVisible())
            dialog.reject();
    });
    return dialog.execute(values);
}

TEST(ChangeShapeSizeDialog, EnterInTheBoxPressesOkWithTheTypedValueAndEscCancels)
{
    // The translator gets a key and the English text. It changes one label and returns the others
    // as they are, so the label checked at the end shows that the dialog uses it.
    TfrmChangeShapeSize dialog([](const QString&, const QString& english) {
        return english == QStringLiteral("Length:") ? QStringLiteral("Laenge:") : english;
    });
    const struct {
        int key;
        bool ok;
    } cases[] = {{Qt::Key_Return, true}, {Qt::Key_Enter, true}, {Qt::Key_Escape, false}};
    // One dialog serves the three rounds, and fresh values of 12.5 go in each time. The typed
    // 33.25 comes back after Return and after Enter on the keypad; Escape leaves 12.5 in place.
    for (const auto& c : cases) {
        TShapeSizeValues values;
        values.page = TShapeSizePage::LineLength;
        values.nbLineLength = 12.5;
        const bool ok = runDialog(dialog, values, [&] {
            TPlainNumberBox* box = dialog.box(TShapeSizePage::LineLength);
            EXPECT_EQ(box->text(), QStringLiteral("12.50"));
            typeInto(box, QStringLiteral("33.25"));
            pressKey(box, c.key);
        });
        EXPECT_EQ(ok, c.ok) << c.key;
        EXPECT_DOUBLE_EQ(values.nbLineLength, c.ok ? 33.25 : 12.5) << c.key;
    }
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("chkLineLength"))->text(),
              QStringLiteral("Laenge:"));
}

TEST(ChangeShapeSizeDialog, ShowsThePageOfTheCommandWithItsBoxFocused)
{
    TfrmChangeShapeSize dialog({});
    TShapeSizeValues values;
    values.page = TShapeSizePage::Arc;
    values.nbArcAngle = -45;
    values.nbArcRadius = 7;
    runDialog(dialog, values, [&] {
        EXPECT_TRUE(dialog.box(TShapeSizePage::Arc)->isVisible());
        EXPECT_FALSE(dialog.box(TShapeSizePage::LineLength)->isVisible());
        // The angle is shown with three decimals, the length in the test above with two. Pressing
        // OK without typing must hand the same numbers back.
        EXPECT_EQ(dialog.box(TShapeSizePage::Arc)->text(), QStringLiteral("-45.000"));
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    EXPECT_DOUBLE_EQ(values.nbArcAngle, -45);
    EXPECT_DOUBLE_EQ(values.nbArcRadius, 7);
}

TEST(MoveOrCopyDialog, BoxesEvaluateOnEnterShowZeroWhenEmptiedAndKeepTheirValues)
{
    TfrmMoveOrCopy dialog({});
    TMoveCopyValues values;
    bool ok = runDialog(dialog, values, [&] {
        // Return works out the expression, 10*2.5 = 25, and does not press OK as it does in the
        // size dialog, so OK has to be clicked further down.
        typeInto(dialog.distanceX(), QStringLiteral("10*2.5"));
        pressKey(dialog.distanceX(), Qt::Key_Return);
        // Enter evaluated the box; the dialog stays open.
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_DOUBLE_EQ(dialog.distanceX()->value(), 25);
        QLineEdit* y = dialog.distanceY()->findChild<QLineEdit*>();
        y->selectAll();
        pressKey(dialog.distanceY(), Qt::Key_Backspace);
        EXPECT_EQ(y->text(), QStringLiteral("0"));
        dialog.copyBox()->setChecked(true);
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    ASSERT_TRUE(ok);
    EXPECT_DOUBLE_EQ(values.nbDistanceX, 25);
    EXPECT_DOUBLE_EQ(values.nbDistanceY, 0);
    EXPECT_TRUE(values.chkCopyInsteadOfMove);

    ok = runDialog(dialog, values, [&] {
        EXPECT_DOUBLE_EQ(dialog.distanceX()->value(), 25);
        // The second run starts from the values of the first. Reset clears the distances but
        // leaves the copy box checked.
        dialog.resetButton()->click();
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    ASSERT_TRUE(ok);
    EXPECT_DOUBLE_EQ(values.nbDistanceX, 0);
    EXPECT_TRUE(values.chkCopyInsteadOfMove);
}

TEST(MeasureDialogs, TheWindowsSizeDialogSetsALinesLengthOnEnter)
{
    QTemporaryDir dir;
    TDrafting drafting;
    TEditorEnvironment env;
    env.dataLocation = dir.path();
    env.systemLangID = QStringLiteral("en");
    env.installedFonts = [] { return QStringList{QStringLiteral("DejaVu Sans")}; };
    TfrmTandrel window(env);
    connectDraftingToWindow(window, drafting);
    window.start();
    TEditor& editor = window.editor();
    auto line = std::make_unique<TKV_Path>(0, 0xFF000000u, 1.0f, TStrokeDash::Solid, -1);
    line->drawLinePath({0, 0}, {10, 0});
    line->SetSelected(true);
    TDocumentEdit edit(editor.Document());
    // The id is kept instead of the pointer, and the shape is looked up again after the action has
    // run.
    const int id = edit.add(std::move(line), 0)->ID();
    edit.commit();

    auto* dialog = window.findChild<TfrmChangeShapeSize*>();
    ASSERT_NE(dialog, nullptr);
    // Queued before the action, because execute() does not come back until the dialog is closed.
    QTimer::singleShot(0, dialog, [dialog] {
        TPlainNumberBox* box = dialog->box(TShapeSizePage::LineLength);
        EXPECT_EQ(box->text(), QStringLiteral("10.00"));
        typeInto(box, QStringLiteral("25"));
        pressKey(box, Qt::Key_Return);
        if (dialog->isVisible())
            dialog->reject();
    });
    ASSERT_TRUE(editor.Actions().execute(QStringLiteral("actEditShapeSize")));
    const TKV_Path* sized = editor.PathList().findShapeByID(id);
    // The end points are floats, so the length is compared with a tolerance.
    EXPECT_NEAR(distanceOf(sized->StartPt(), sized->EndPt()), 25, 1e-4);
    EXPECT_NE(window.findChild<TfrmMoveOrCopy*>(), nullptr);
}

} // namespace
