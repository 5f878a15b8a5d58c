/*
 * Checks a pen entry's defaults, its two stored colours and its copying. The background mode
 * decides which of the two colours the plain getter and setter reach, so the tests switch modes
 * between calls and check that the other colour stays as it was.
 */
#include "model/shape/DrawPallet.h"

#include <gtest/gtest.h>

namespace {

TEST(DrawPallet, NewEntryHasTheDefaultPen)
{
    const TDrawPallet pallet;
    EXPECT_EQ(pallet.Thickness(), 2.0f);
    EXPECT_EQ(pallet.Dash(), TStrokeDash::Solid);
    EXPECT_FALSE(pallet.IsSelected());
    EXPECT_FALSE(pallet.IgnoreInPrinting());
    EXPECT_TRUE(pallet.IsVisible());
    EXPECT_TRUE(pallet.IsBlackBackgroundMode());
    EXPECT_EQ(pallet.Color_BlackMode(), 0xFFFFFFFFu);
    EXPECT_EQ(pallet.Color_WhiteMode(), 0xFF000000u);
}

TEST(DrawPallet, ColorFollowsTheBackgroundMode)
{
    TDrawPallet pallet;
    EXPECT_EQ(pallet.Color(), 0xFFFFFFFFu);
    // Set in black mode, so after the switch the white-mode colour still has its default.
    pallet.setColor(0xFFFF0000u);
    pallet.setIsBlackBackgroundMode(false);
    EXPECT_EQ(pallet.Color(), 0xFF000000u);
    pallet.setColor(0x800000FFu);
    EXPECT_EQ(pallet.Color_WhiteMode(), 0x800000FFu);
    EXPECT_EQ(pallet.Color_BlackMode(), 0xFFFF0000u);
    pallet.setIsBlackBackgroundMode(true);
    EXPECT_EQ(pallet.Color(), 0xFFFF0000u);
}

TEST(DrawPallet, CopyFromTakesEveryFieldIncludingTheBackgroundMode)
{
    TDrawPallet source;
    // Each value set here differs from the default of a new entry, so a field left out of the copy
    // would show up as its default.
    source.setThickness(0.5f);
    source.setDash(TStrokeDash::DashDot);
    source.setIsSelected(true);
    source.setIgnoreInPrinting(true);
    source.setIsVisible(false);
    source.setColor_BlackMode(0xFF00FF00u);
    source.setColor_WhiteMode(0xFF112233u);
    source.setIsBlackBackgroundMode(false);

    TDrawPallet copy;
    copy.copyFrom(source);
    EXPECT_EQ(copy.Color(), 0xFF112233u);
    EXPECT_EQ(copy.Color_BlackMode(), 0xFF00FF00u);
    EXPECT_EQ(copy.Thickness(), 0.5f);
    EXPECT_EQ(copy.Dash(), TStrokeDash::DashDot);
    EXPECT_TRUE(copy.IsSelected());
    EXPECT_TRUE(copy.IgnoreInPrinting());
    EXPECT_FALSE(copy.IsVisible());
    EXPECT_FALSE(copy.IsBlackBackgroundMode());
}

} // namespace
