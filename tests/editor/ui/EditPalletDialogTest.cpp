/*
 * Runs the pallet dialog modally against a list of pallets and checks what each way of closing it
 * leaves in that list. A test prepares the list, queues its edits to run once the dialog is open,
 * and compares the entries after the call returns. The edits go through the dialog's own widgets
 * as key events, setter calls or text, so the links between the hex box, the chooser and the spin
 * boxes are exercised too.
 */
#include "editor/ui/EditPalletDialog.h"

#include "editor/paint/ColorHex.h"
#include "editor/pallets/PalletList.h"
#include "editor/ui/ColorChooser.h"

#include "common/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Expects instead of asserting, because a fatal assertion cannot be used in a function that
// returns a value. A wrong name is reported with the name, and null is returned.
template <typename T> T* child(const TfrmEditPallet& dialog, const char* name)
{
    T* widget = dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// Types `text` key by key at the end of the line edit, as a user would.
void typeText(QLineEdit* edit, const QString& text)
{
    // Moves the cursor to the end without selecting, so the keys append to the text and replace
    // nothing.
    edit->end(false);
    for (const QChar c : text) {
        // The key code is 0 because a line edit inserts the event's text; only the character
        // matters here.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
    }
}

// Empties the box with a real Backspace on the whole selection, so the edit signals of typing are
// sent, which setText would not do.
void replaceText(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(edit, &erase);
    typeText(edit, text);
}

// Reads the chooser and not the hex box, so it tells which colour the dialog has accepted while
// the text may still be incomplete.
QString colorToHexOf(const TfrmEditPallet& dialog)
{
    return colorToHex(dialog.findChild<TColorChooser*>()->color());
}

void enterThickness(const TfrmEditPallet& dialog, const QString& text)
{
    auto* box = child<QDoubleSpinBox>(dialog, "nbThickness");
    // Sets the text of the spin box's inner line edit in one go; the Return sent to the box
    // afterwards is what commits it.
    box->findChild<QLineEdit*>()->setText(text);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box, &press);
}

// Runs `edit` once the dialog is shown modally, then presses `button`.
TEditPalletResult runDialog(TfrmEditPallet& dialog, TPalletList& pallets,
                            const std::function<void()>& edit,
                            QDialogButtonBox::StandardButton button)
{
    // Queued before editPallets is called and run by the dialog's event loop. The captured
    // references stay valid because the call cannot return before the button is pressed.
    QTimer::singleShot(0, &dialog, [&] {
        edit();
        dialog.findChild<QDialogButtonBox*>()->button(button)->click();
    });
    return dialog.editPallets(pallets);
}

void expectSameEntries(const TPalletList& a, const TPalletList& b)
{
    // Equal counts are required first, since the loop uses the index of one list to read the
    // other.
    ASSERT_EQ(a.count(), b.count());
    for (int i = 0; i < a.count(); ++i) {
        SCOPED_TRACE(i);
        const TDrawPallet& x = *a.at(i);
        const TDrawPallet& y = *b.at(i);
        EXPECT_EQ(x.Color_BlackMode(), y.Color_BlackMode());
        EXPECT_EQ(x.Color_WhiteMode(), y.Color_WhiteMode());
        EXPECT_EQ(x.Thickness(), y.Thickness());
        EXPECT_EQ(x.Dash(), y.Dash());
        EXPECT_EQ(x.IsSelected(), y.IsSelected());
        EXPECT_EQ(x.IsVisible(), y.IsVisible());
        EXPECT_EQ(x.IgnoreInPrinting(), y.IgnoreInPrinting());
        EXPECT_EQ(x.IsBlackBackgroundMode(), y.IsBlackBackgroundMode());
    }
}

// The edits the OK, Cancel and Default tests make: entry #4 gets a typed colour, a thickness
// from arithmetic, dots and the not-for-print flag; entry #5 a thickness.
void editFour(const TfrmEditPallet& dialog)
{
    replaceText(child<QLineEdit>(dialog, "edColor"), QStringLiteral("#1a2B3c"));
    enterThickness(dialog, QStringLiteral("1+1.5"));
    child<QRadioButton>(dialog, "rbDot")->setChecked(true);
    child<QCheckBox>(dialog, "chkIgnoreInPrinting")->setChecked(true);
}

// Index 4 is entry #5, as the list counts from 0. Choosing it while entry #4 has unsaved edits
// also tests that the dialog keeps those edits when it moves to another entry.
void editFive(const TfrmEditPallet& dialog)
{
    child<QComboBox>(dialog, "cmbLineTypeNum")->setCurrentIndex(4);
    enterThickness(dialog, QStringLiteral("4"));
}

void editFourAndFive(const TfrmEditPallet& dialog)
{
    editFour(dialog);
    editFive(dialog);
}

// Each test starts from the default pallets with index 3 selected, which is the entry the dialog
// opens on and editFour changes.
class EditPalletDialogTest : public ::testing::Test {
  protected:
    EditPalletDialogTest()
    {
        pallets.setDefaultPallets(true);
        pallets.selectPallet(3);
    }

    TfrmEditPallet dialog;
    TPalletList pallets;
};

} // namespace

TEST_F(EditPalletDialogTest, OkWritesTheEditedCopiesBack)
{
    // What the dialog shows is stored in these variables while it is open and checked after it has
    // closed.
    QString loadedHex;
    double loadedThickness = 0;
    bool loadedDash = false;
    int red = -1;
    bool openAfterEnter = false;
    const TEditPalletResult result = runDialog(
        dialog, pallets,
        [&] {
            EXPECT_EQ(child<QComboBox>(dialog, "cmbLineTypeNum")->currentIndex(), 3);
            EXPECT_EQ(child<QComboBox>(dialog, "cmbLineTypeNum")->count(), 40);
            loadedHex = child<QLineEdit>(dialog, "edColor")->text();
            loadedThickness = child<QDoubleSpinBox>(dialog, "nbThickness")->value();
            loadedDash = child<QRadioButton>(dialog, "rbDash")->isChecked();
            editFour(dialog);
            openAfterEnter = dialog.isVisible();
            // Read before editFive moves to another entry, while the box still shows the typed
            // colour #1a2B3c, whose red part is 0x1A.
            red = child<QSpinBox>(dialog, "nbPaletteR")->value();
            editFive(dialog);
            // The entries themselves change only on OK.
            EXPECT_EQ(pallets.at(3)->Color_BlackMode(), 0xFFFFFF00u);
        },
        QDialogButtonBox::Ok);

    EXPECT_EQ(result, TEditPalletResult::Ok);
    EXPECT_EQ(loadedHex, QStringLiteral("#FFFF00"));
    EXPECT_DOUBLE_EQ(loadedThickness, 1.1);
    EXPECT_TRUE(loadedDash);
    EXPECT_TRUE(openAfterEnter) << "Enter in the thickness box must not close the dialog";
    EXPECT_EQ(red, 0x1A);

    const TDrawPallet& four = *pallets.at(3);
    EXPECT_EQ(four.Color_BlackMode(), 0xFF1A2B3Cu);
    // Only the colour for the dark background was edited, so the one for the light background
    // keeps its default.
    EXPECT_EQ(four.Color_WhiteMode(), 0xFFBDB76Bu);
    // 1+1.5 gives 2.5, which a float holds exactly, so a plain comparison will do.
    EXPECT_EQ(four.Thickness(), 2.5f);
    EXPECT_EQ(four.Dash(), TStrokeDash::Dot);
    EXPECT_TRUE(four.IgnoreInPrinting());
    EXPECT_TRUE(four.IsSelected());
    EXPECT_EQ(pallets.at(4)->Thickness(), 4.0f);
    EXPECT_EQ(pallets.at(4)->Dash(), TStrokeDash::Dot);
}

TEST_F(EditPalletDialogTest, CancelChangesNothing)
{
    TPalletList before = pallets;
    const TEditPalletResult result = runDialog(
        dialog, pallets, [&] { editFourAndFive(dialog); }, QDialogButtonBox::Cancel);
    EXPECT_EQ(result, TEditPalletResult::Cancel);
    expectSameEntries(pallets, before);
}

// Default drops the dialog's edits and restores the table; dashes the table does not list
// and the flags stay.
TEST_F(EditPalletDialogTest, DefaultRestoresTheTableAndKeepsFlags)
{
    // One change of each kind is made before the dialog opens: a colour the table restores, a dash
    // it does not list, and two flags.
    pallets.at(0)->setColor_BlackMode(0xFF010203);
    pallets.at(1)->setDash(TStrokeDash::DashDot);
    pallets.at(4)->setIsVisible(false);
    pallets.at(5)->setIgnoreInPrinting(true);
    const TEditPalletResult result = runDialog(
        dialog, pallets, [&] { editFourAndFive(dialog); }, QDialogButtonBox::RestoreDefaults);

    EXPECT_EQ(result, TEditPalletResult::Default);
    // Built from fresh defaults plus the changes that must survive. The colour set on entry 0 is
    // left out on purpose, and so are all edits made in the dialog, since both have to be gone.
    TPalletList expected;
    expected.setDefaultPallets(true);
    expected.selectPallet(3);
    expected.at(1)->setDash(TStrokeDash::DashDot);
    expected.at(4)->setIsVisible(false);
    expected.at(5)->setIgnoreInPrinting(true);
    expectSameEntries(pallets, expected);
}

// On the light background the light colour is edited, and the sample shows it on white.
TEST_F(EditPalletDialogTest, EditsTheColourOfTheCurrentBackground)
{
    pallets.setBackgroundMode(false);
    pallets.selectPallet(0);
    QImage sample;
    QString afterFiveDigits;
    runDialog(
        dialog, pallets,
        [&] {
            QLineEdit* hex = child<QLineEdit>(dialog, "edColor");
            EXPECT_EQ(hex->text(), QStringLiteral("#00008B"));
            replaceText(hex, QStringLiteral("#1a2B3"));
            // With five digits the chooser must still hold the colour loaded at the start; the
            // sixth digit, typed next, completes #1a2B3c and is taken over.
            afterFiveDigits = colorToHexOf(dialog);
            typeText(hex, QStringLiteral("c"));
            EXPECT_EQ(hex->text(), QStringLiteral("#1a2B3c")) << "typed text is not rewritten";
            enterThickness(dialog, QStringLiteral("3"));
            // Grabbed while the dialog is still open and after both edits, so the image shows the
            // new colour and thickness.
            sample = child<QWidget>(dialog, "pbExample")->grab().toImage();
        },
        QDialogButtonBox::Ok);

    EXPECT_EQ(afterFiveDigits, QStringLiteral("#00008B")) << "five digits are not a colour";
    EXPECT_EQ(pallets.at(0)->Color_WhiteMode(), 0xFF1A2B3Cu);
    // The colour for the dark background must not follow the edit.
    EXPECT_EQ(pallets.at(0)->Color_BlackMode(), 0xFF00FFFFu);
    ASSERT_FALSE(sample.isNull());
    EXPECT_EQ(sample.pixel(150, 5), 0xFF1A2B3Cu) << "the top line of the sample";
    EXPECT_EQ(sample.pixel(295, 100), 0xFFFFFFFFu) << "the light background";
}
