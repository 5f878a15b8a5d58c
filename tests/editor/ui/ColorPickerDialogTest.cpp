/*
 * Drives the colour chooser and the modal dialog around it with synthetic mouse presses and button
 * clicks, and checks the colour that comes out. Presses go straight to the chooser's child
 * widgets, found by object name, at positions whose colour is known exactly. The dialog test
 * schedules its edits before opening the dialog, because the call that opens it returns only once
 * a button has ended it.
 */
#include "editor/ui/ColorPickerDialog.h"

#include "editor/ui/ColorChooser.h"

#include "common/TestSupport.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A left press at `pos` in the chooser's child `name` (the square or the hue strip).
void pressAt(const TColorChooser& chooser, const char* name, QPointF pos)
{
    QWidget* target = chooser.findChild<QWidget*>(QString::fromLatin1(name));
    // A fatal assertion leaves only this helper; the calling test goes on after it.
    ASSERT_NE(target, nullptr) << name;
    QMouseEvent press(QEvent::MouseButtonPress, pos, target->mapToGlobal(pos), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

// The zero timer is queued first and fires once pickColor runs its event loop, so the edit meets
// an open dialog. Capturing by reference works because the click that ends the dialog happens
// inside the callback, before this function returns.
std::optional<TAlphaColor> runPicker(TfrmColorPicker& dialog, TAlphaColor start,
                                     const std::function<void()>& edit,
                                     QDialogButtonBox::StandardButton button)
{
    QTimer::singleShot(0, &dialog, [&] {
        edit();
        dialog.findChild<QDialogButtonBox*>()->button(button)->click();
    });
    return dialog.pickColor(start);
}

} // namespace

// The square picks saturation (right) and value (up), the strip the hue (red at the top); the
// alpha of the colour set stays.
TEST(ColorChooser, SquareAndStripPickTheColour)
{
    TColorChooser chooser;
    std::vector<TAlphaColor> changed;
    QObject::connect(&chooser, &TColorChooser::colorChanged,
                     [&](TAlphaColor c) { changed.push_back(c); });
    chooser.setColor(0x800000FF);
    EXPECT_EQ(changed.size(), 0u) << "setting the colour is not a change by the user";

    pressAt(chooser, "ColorQuad1", QPointF(149, 0)); // full saturation and value: still blue
    EXPECT_EQ(chooser.color(), 0x800000FFu);
    EXPECT_EQ(changed.size(), 0u);

    pressAt(chooser, "ColorPicker1", QPointF(10, 0));
    EXPECT_EQ(chooser.color(), 0x80FF0000u);
    pressAt(chooser, "ColorQuad1", QPointF(0, 0));
    EXPECT_EQ(chooser.color(), 0x80FFFFFFu);
    pressAt(chooser, "ColorQuad1", QPointF(0, 149));
    EXPECT_EQ(chooser.color(), 0x80000000u);
    // Three entries for four presses: the blue press left the colour as it was and so sent no
    // signal.
    EXPECT_EQ(changed, (std::vector<TAlphaColor>{0x80FF0000u, 0x80FFFFFFu, 0x80000000u}));

    // A grey keeps the hue: full saturation again gives red, not the hue of grey.
    chooser.setColor(0xFF808080);
    pressAt(chooser, "ColorQuad1", QPointF(149, 0));
    EXPECT_EQ(chooser.color(), 0xFFFF0000u);
}

TEST(ColorPickerDialog, OkReturnsThePickedColourAndCancelNothing)
{
    TfrmColorPicker dialog;
    QString startHex;
    QString pickedHex;
    const std::optional<TAlphaColor> picked = runPicker(
        dialog, 0xFF1A2B3C,
        [&] {
            startHex = dialog.findChild<QLineEdit*>("edColor")->text();
            pressAt(*dialog.findChild<TColorChooser*>(), "ColorQuad1", QPointF(0, 0));
            pickedHex = dialog.findChild<QLineEdit*>("edColor")->text();
        },
        QDialogButtonBox::Ok);
    EXPECT_EQ(startHex, QStringLiteral("#1A2B3C"));
    EXPECT_EQ(pickedHex, QStringLiteral("#FFFFFF"));
    EXPECT_EQ(picked, 0xFFFFFFFFu);
    EXPECT_TRUE(dialog.findChild<QLineEdit*>("edColor")->isReadOnly());

    // The same dialog is used again. The press at the bottom left picks black, yet Cancel must
    // give an empty optional and not that colour.
    const std::optional<TAlphaColor> cancelled = runPicker(
        dialog, 0xFF1A2B3C,
        [&] { pressAt(*dialog.findChild<TColorChooser*>(), "ColorQuad1", QPointF(0, 149)); },
        QDialogButtonBox::Cancel);
    EXPECT_FALSE(cancelled);
}
