/*
 * Checks the panel of palette swatches and a single swatch without showing either on screen. Mouse
 * events are sent directly to a swatch, and the panel's signals, collected in lists, tell which
 * index and modifiers were passed on. Painting is checked by grabbing a swatch into an image and
 * reading single pixels after the palette list has changed.
 */
#include "editor/ui/PalletPanel.h"

#include "editor/pallets/PalletList.h"
#include "editor/ui/PalletSwatch.h"

#include "common/TestSupport.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

// Delivers one event at (5, 5) inside the target, bypassing focus and visibility. Nothing is added
// around it: a double click comes without the press that Qt would send first.
void sendMouse(QWidget* target, QEvent::Type type, Qt::MouseButton button,
               Qt::KeyboardModifiers modifiers)
{
    const QPointF pos(5, 5);
    QMouseEvent event(type, pos, target->mapToGlobal(pos), button, button, modifiers);
    QApplication::sendEvent(target, &event);
}

} // namespace

TEST(PalletPanel, HoldsFortySwatchesWithTheirHints)
{
    TPalletList pallets;
    pallets.setDefaultPallets(true);
    const TPalletPanel panel(pallets);
    // The panel hands out its swatches by the index of their palette entry, counted from 0.
    for (int i = 0; i < TPalletList::kPalletCount; ++i) {
        ASSERT_NE(panel.swatch(i), nullptr);
        EXPECT_EQ(panel.swatch(i)->palletIndex(), i);
    }
    // One past the last index gives null, so callers can test the result instead of the range.
    EXPECT_EQ(panel.swatch(40), nullptr);
    // Hints count from 1 while indexes and object names count from 0: index 9 is named pbPallet09
    // but belongs to entry #10. The last four entries also carry a caption.
    EXPECT_EQ(panel.swatch(0)->toolTip(), QStringLiteral("#01"));
    EXPECT_EQ(panel.swatch(35)->toolTip(), QStringLiteral("#36"));
    EXPECT_EQ(panel.swatch(36)->toolTip(), QStringLiteral("#37 Stitching Hole"));
    EXPECT_EQ(panel.swatch(37)->toolTip(), QStringLiteral("#38 Boundary"));
    EXPECT_EQ(panel.swatch(38)->toolTip(), QStringLiteral("#39 Scale"));
    EXPECT_EQ(panel.swatch(39)->toolTip(), QStringLiteral("#40 Offset Preview"));
    EXPECT_EQ(panel.swatch(9)->objectName(), QStringLiteral("pbPallet09"));
}

TEST(PalletPanel, ForwardsPressesWithModifiersAndDoubleClicks)
{
    TPalletList pallets;
    pallets.setDefaultPallets(true);
    TPalletPanel panel(pallets);
    // Both lists keep the order of arrival, so the checks below cover the sequence as well as the
    // content.
    std::vector<std::pair<int, Qt::KeyboardModifiers>> pressed;
    std::vector<int> doubleClicked;
    QObject::connect(&panel, &TPalletPanel::swatchPressed,
                     [&](int index, Qt::KeyboardModifiers m) { pressed.emplace_back(index, m); });
    QObject::connect(&panel, &TPalletPanel::swatchDoubleClicked,
                     [&](int index) { doubleClicked.push_back(index); });

    sendMouse(panel.swatch(12), QEvent::MouseButtonPress, Qt::LeftButton, Qt::ControlModifier);
    sendMouse(panel.swatch(3), QEvent::MouseButtonPress, Qt::LeftButton, Qt::NoModifier);
    sendMouse(panel.swatch(3), QEvent::MouseButtonPress, Qt::RightButton, Qt::NoModifier);
    sendMouse(panel.swatch(3), QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::NoModifier);

    // Four events give two presses: the right press is not forwarded, and the double click is
    // reported by its own signal without counting as another press.
    ASSERT_EQ(pressed.size(), 2u);
    EXPECT_EQ(pressed[0].first, 12);
    EXPECT_EQ(pressed[0].second, Qt::ControlModifier);
    EXPECT_EQ(pressed[1].first, 3);
    EXPECT_EQ(pressed[1].second, Qt::NoModifier);
    EXPECT_EQ(doubleClicked, std::vector<int>{3});
}

TEST(PalletSwatch, PaintsTheEntrysLineOnItsBackground)
{
    TPalletList pallets;
    pallets.setDefaultPallets(true);
    // Thick enough for the pixel at mid-height, y 10 of 20, to have the pure line colour, as the
    // comparison is exact.
    pallets.at(1)->setThickness(4.0f);
    TPalletSwatch swatch(pallets, 1);
    swatch.resize(60, 20);
    QImage image = swatch.grab().toImage();
    EXPECT_EQ(image.pixel(30, 10), 0xFF00FF00u) << "the line of #2";
    EXPECT_EQ(image.pixel(30, 3), 0xFF000000u) << "the dark background";

    // The list is changed after the swatch was made, and the next grab must show it: a swatch
    // reads the list when it paints. The same entry has another line colour on each background,
    // bright green on dark and a darker green on light.
    pallets.selectPallet(1);
    pallets.setBackgroundMode(false);
    image = swatch.grab().toImage();
    EXPECT_EQ(image.pixel(30, 10), 0xFF006400u);
    EXPECT_EQ(image.pixel(30, 3), 0xFFFFFFFFu) << "the light background";
    // The frame lies near the edge, at y 1, while y 3 is already inside it and shows the
    // background.
    EXPECT_EQ(image.pixel(30, 1), 0xFFFF0000u) << "the frame of the selected entry";
}
