/*
 * Checks the editor colours that change between dark and light backgrounds. Most are fixed values
 * for each background, written as alpha, red, green, blue, but the stitching hole colour is copied
 * from a pallet entry during the switch.
 */
#include "editor/paint/BackgroundColors.h"

#include "editor/pallets/PalletList.h"

#include "common/TestSupport.h"

#include <gtest/gtest.h>

TEST(BackgroundColors, LightSetAndBackGivesTheStartColoursAgain)
{
    TPalletList pallets;
    pallets.setDefaultPallets(true);
    TBackgroundColors colors;
    colors.setBackgroundColors(true, pallets);
    const TBackgroundColors start = colors;
    EXPECT_EQ(start, TBackgroundColors()) << "the default is the dark set";

    colors.setBackgroundColors(false, pallets);
    EXPECT_EQ(colors.MandalaSectionColor, 0xFFA9A9A9u);
    EXPECT_EQ(colors.MandalaSectionColor2, 0xFFFF0000u);
    EXPECT_EQ(colors.HandleColor, 0xFF666666u);
    EXPECT_EQ(colors.Color_Drawing, 0xFF00BBBBu);
    EXPECT_EQ(colors.Color_Centerline, 0xFFFF4500u);
    EXPECT_EQ(colors.Color_StitchingHole, 0xFFD2691Eu);
    EXPECT_EQ(colors.StrokeDefs, strokeDefsFor(false));
    EXPECT_EQ(colors.StrokeDefs.RulerColor, 0xFFFF8C00u);
    EXPECT_EQ(colors.StrokeDefs.RulerTextColor, 0xFF333333u);
    EXPECT_EQ(colors.StrokeDefs.OffsetTempColor, 0xFFBB00BBu);
    EXPECT_EQ(colors.StrokeDefs.SelectionColor, 0xFFFF5500u);

    colors.setBackgroundColors(true, pallets);
    // Comparing whole objects also catches a colour that the light switch sets and the dark one
    // forgets to set back.
    EXPECT_EQ(colors, start);
}

TEST(BackgroundColors, StitchingHoleColourFollowsAnEditedEntry37AtTheNextSwitch)
{
    TPalletList pallets;
    pallets.setDefaultPallets(true);
    TBackgroundColors colors;
    colors.setBackgroundColors(true, pallets);

    // The two modes get different colours, so the result shows which one a switch has read. Until
    // then the old white stays, because the colour is a copy.
    pallets.at(TPalletList::kStitchingHolePallet)->setColor_BlackMode(0xFF00FF00);
    pallets.at(TPalletList::kStitchingHolePallet)->setColor_WhiteMode(0xFF0000FF);
    EXPECT_EQ(colors.Color_StitchingHole, 0xFFFFFFFFu);
    colors.setBackgroundColors(false, pallets);
    EXPECT_EQ(colors.Color_StitchingHole, 0xFF0000FFu);
    colors.setBackgroundColors(true, pallets);
    EXPECT_EQ(colors.Color_StitchingHole, 0xFF00FF00u);

    // Without an entry #37 the colour stays.
    colors.setBackgroundColors(false, TPalletList());
    // The green left by the last dark switch is kept, while the handle colour, which needs no
    // pallet, does turn to its light value.
    EXPECT_EQ(colors.Color_StitchingHole, 0xFF00FF00u);
    EXPECT_EQ(colors.HandleColor, 0xFF666666u);
}
