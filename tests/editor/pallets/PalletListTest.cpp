/*
 * Covers the list of forty drawing entries: its default table, selection, visibility, lookup by
 * stroke, print exclusion and digit keys. Most tests start from a freshly filled list, change a
 * few entries through at(), then check what the list answers. Background mode is shared state that
 * decides which of an entry's two colours goes into pens and is compared in lookups, so tests set
 * it before asking. Entry numbers in comments and table rows count from 1, while indexes count
 * from 0.
 */
#include "editor/pallets/PalletList.h"

#include "model/shape/KV_Path.h"

#include "common/TestSupport.h"

#include <gtest/gtest.h>

namespace {

TPalletList defaultPallets()
{
    // Passing true gives the full reset, dashes included; false is the partial restore tested
    // further down.
    TPalletList pallets;
    pallets.setDefaultPallets(true);
    return pallets;
}

TKV_Path strokeShape(TAlphaColor color, float thickness, TStrokeDash dash)
{
    // Index -1 points to no entry, so a match can only come from the colour, thickness and dash
    // given here.
    return TKV_Path(-1, color, thickness, dash, 1);
}

struct TTableRow {
    // One higher than the index passed to at().
    int number; // #1 .. #40
    TAlphaColor dark;
    TAlphaColor light;
    float thickness;
    TStrokeDash dash;
};

} // namespace

TEST(PalletList, DefaultTableFillsFortyEntriesWithTheFirstSelected)
{
    const TPalletList pallets = defaultPallets();
    ASSERT_EQ(pallets.count(), 40);
    EXPECT_EQ(pallets.getSelectedPalletIndex(), 0);

    // A sample from both ends of the table; the other entries are covered only by the count above.
    // #36 and #38 have the same colour in both modes.
    const TTableRow rows[] = {
        {1, 0xFF00FFFF, 0xFF00008B, 1.5f, TStrokeDash::Solid},
        {3, 0xFFFFFFFF, 0xFF000000, 1.2f, TStrokeDash::Solid},
        {4, 0xFFFFFF00, 0xFFBDB76B, 1.1f, TStrokeDash::Dash},
        {7, 0xFF808080, 0xFFA9A9A9, 1.8f, TStrokeDash::DashDotDot},
        {10, 0xFFFFC0CB, 0xFF8B008B, 1.5f, TStrokeDash::Dash},
        {36, 0xFFBBBBBB, 0xFFBBBBBB, 1.5f, TStrokeDash::Solid},
        {37, 0xFFFFFFFF, 0xFFD2691E, 1.0f, TStrokeDash::Dot},
        {38, 0xFFEE82EE, 0xFFEE82EE, 1.5f, TStrokeDash::Dash},
        {39, 0xFFFFFFFF, 0xFF000000, 2.0f, TStrokeDash::Solid},
        {40, 0xFFFF00FF, 0xFFFF40FF, 1.5f, TStrokeDash::Solid},
    };
    for (const TTableRow& row : rows) {
        SCOPED_TRACE(row.number);
        const TDrawPallet& p = *pallets.at(row.number - 1);
        EXPECT_EQ(p.Color_BlackMode(), row.dark);
        EXPECT_EQ(p.Color_WhiteMode(), row.light);
        EXPECT_EQ(p.Thickness(), row.thickness);
        EXPECT_EQ(p.Dash(), row.dash);
        EXPECT_TRUE(p.IsVisible());
        EXPECT_FALSE(p.IgnoreInPrinting());
        EXPECT_TRUE(p.IsBlackBackgroundMode());
    }
}

// The "Default" button: colours and thicknesses of all entries come back, dashes only where the
// table names one; flags, selection and background mode stay.
TEST(PalletList, RestoringDefaultsKeepsUnlistedDashesAndFlags)
{
    TPalletList pallets = defaultPallets();
    // This reference is read again after the restore, so the restore has to update entries in
    // place; rebuilding the list would leave it dangling.
    TDrawPallet& first = *pallets.at(0);
    // The table names no dash for #1, so Dot must survive while colour and thickness return to
    // their defaults.
    first.setDash(TStrokeDash::Dot);
    first.setColor_BlackMode(0xFF123456);
    first.setThickness(4.0f);
    pallets.at(3)->setDash(TStrokeDash::Solid); // #4, listed as Dash
    pallets.at(35)->setDash(TStrokeDash::Dash); // #36, not listed
    pallets.at(4)->setIsVisible(false);
    pallets.at(2)->setIgnoreInPrinting(true);
    // Neither the selection nor the background mode is at its initial value, so a restore that
    // reset them would be noticed.
    pallets.selectPallet(6);
    pallets.setBackgroundMode(false);

    pallets.setDefaultPallets(false);

    ASSERT_EQ(pallets.count(), 40);
    EXPECT_EQ(first.Color_BlackMode(), 0xFF00FFFFu);
    EXPECT_EQ(first.Thickness(), 1.5f);
    EXPECT_EQ(first.Dash(), TStrokeDash::Dot);
    EXPECT_EQ(pallets.at(3)->Dash(), TStrokeDash::Dash);
    EXPECT_EQ(pallets.at(35)->Dash(), TStrokeDash::Dash);
    EXPECT_FALSE(pallets.at(4)->IsVisible());
    EXPECT_TRUE(pallets.at(2)->IgnoreInPrinting());
    EXPECT_EQ(pallets.getSelectedPalletIndex(), 6);
    EXPECT_FALSE(pallets.at(0)->IsBlackBackgroundMode());
}

TEST(PalletList, SelectingGivesThePenOfTheCurrentBackground)
{
    TPalletList pallets = defaultPallets();
    pallets.setBackgroundMode(false);
    // The mode picks only the colour, here the light one of #4; thickness and dash are the same in
    // both modes.
    const TDrawPen pen = pallets.selectPallet(3);
    EXPECT_EQ(pen, (TDrawPen{0xFFBDB76B, 1.1f, TStrokeDash::Dash}));
    EXPECT_EQ(pallets.getSelectedPalletIndex(), 3);
    EXPECT_FALSE(pallets.at(0)->IsSelected());

    // An index outside the list keeps the selection and answers its pen.
    EXPECT_EQ(pallets.selectPallet(40), pen);
    // 40 and -1 are the nearest invalid indexes on each side.
    EXPECT_EQ(pallets.selectPallet(-1), pen);
    EXPECT_EQ(pallets.getSelectedPalletIndex(), 3);

    // Several marked entries: the last one counts.
    pallets.at(20)->setIsSelected(true);
    // Setting the flag directly does not clear the mark on 3, as selectPallet would, so two
    // entries are marked and 20 wins by position.
    EXPECT_EQ(pallets.getSelectedPalletIndex(), 20);
    EXPECT_EQ(pallets.getSelectedPallet(), pallets.at(20));

    // A list never filled has no entry to fall back on: callers get null, -1 or a default pen, and
    // must check the pointer before using it.
    TPalletList empty;
    EXPECT_EQ(empty.getSelectedPallet(), nullptr);
    EXPECT_EQ(empty.getSelectedPalletIndex(), -1);
    EXPECT_EQ(empty.selectPallet(0), TDrawPen());
}

TEST(PalletList, VisibilityTogglesPerEntryAndResetsAllTogether)
{
    TPalletList pallets = defaultPallets();
    // Moves the selection off the first entry, so that the return to 0 after the common reset can
    // be seen.
    pallets.selectPallet(12);
    // The result tells whether the index exists, not the new visibility: it is true both when
    // hiding and when showing, and false for 40.
    EXPECT_TRUE(pallets.togglePalletVisible(12));
    EXPECT_FALSE(pallets.at(12)->IsVisible());
    EXPECT_TRUE(pallets.togglePalletVisible(12));
    EXPECT_TRUE(pallets.at(12)->IsVisible());
    EXPECT_FALSE(pallets.togglePalletVisible(40));

    // Hiding all entries also selects the first one and returns its pen, so the selection can rest
    // on a hidden entry.
    const TDrawPen pen = pallets.setAllPalletsVisible(false);
    for (const TDrawPallet& p : pallets.entries())
        EXPECT_FALSE(p.IsVisible());
    EXPECT_EQ(pallets.getSelectedPalletIndex(), 0);
    EXPECT_EQ(pen, penOf(*pallets.at(0)));
}

// Entries #6 and #7 share their colour and differ in dash.
TEST(PalletList, FindsTheEntryOfAShapeByColourAndDashThenByColour)
{
    TPalletList pallets = defaultPallets();
    // Thickness plays no part in this lookup: 9.0 still finds #7, whose own is 1.8.
    EXPECT_EQ(pallets.findPalletOfShape(strokeShape(0xFF808080, 9.0f, TStrokeDash::DashDotDot)), 6);
    EXPECT_EQ(pallets.findPalletOfShape(strokeShape(0xFF808080, 1.8f, TStrokeDash::Solid)), 5);
    EXPECT_EQ(pallets.findPalletOfShape(strokeShape(0xFF123456, 1.5f, TStrokeDash::Solid)), -1);

    // Colours are compared in the current background mode.
    const TKV_Path lightGrey = strokeShape(0xFFA9A9A9, 1.8f, TStrokeDash::DashDot);
    // This grey is the light colour of #7, so dark mode, which compares 0xFF808080, finds nothing.
    EXPECT_EQ(pallets.findPalletOfShape(lightGrey), -1);
    pallets.setBackgroundMode(false);
    // Index 5 also answered for Solid above. One entry cannot have both dashes, so at least one of
    // these matches is by colour alone, which takes the first entry of that colour.
    EXPECT_EQ(pallets.findPalletOfShape(lightGrey), 5);
}

TEST(PalletList, NotForPrintStrokeNeedsColourThicknessAndDashOfAMarkedEntry)
{
    TPalletList pallets = defaultPallets();
    // #37 and #39 are white in dark mode too, so colour alone could not tell which entry is
    // excluded from printing.
    pallets.at(2)->setIgnoreInPrinting(true); // #3: white, 1.2, solid
    EXPECT_TRUE(pallets.isNotForPrintStroke(strokeShape(0xFFFFFFFF, 1.2f, TStrokeDash::Solid)));
    EXPECT_FALSE(pallets.isNotForPrintStroke(strokeShape(0xFFFFFFFF, 1.7f, TStrokeDash::Solid)));
    EXPECT_FALSE(pallets.isNotForPrintStroke(strokeShape(0xFFFFFFFF, 1.2f, TStrokeDash::Dash)));
    // #39 has the same stroke but is printed.
    EXPECT_FALSE(pallets.isNotForPrintStroke(strokeShape(0xFFFFFFFF, 2.0f, TStrokeDash::Solid)));
}

TEST(PalletList, DigitKeysPressTheFirstTenEntries)
{
    // Keys follow the keyboard row, so '0' comes last and gives index 9. '/' and ':' are the
    // characters just before '0' and just after '9', which catches a range check that is off by
    // one.
    const std::pair<QChar, int> cases[] = {{u'1', 0},  {u'5', 4},  {u'9', 8}, {u'0', 9},
                                           {u'a', -1}, {u'/', -1}, {u':', -1}};
    // The mapping is static and knows no list, so an index it returns may lie beyond the end of a
    // shorter one.
    for (const auto& [key, index] : cases)
        EXPECT_EQ(TPalletList::palletIndexOfDigitKey(key), index) << QString(key).toStdString();
}
