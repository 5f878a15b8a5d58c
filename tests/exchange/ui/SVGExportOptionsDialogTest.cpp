/*
 * Checks the export options dialog in two ways: as a holder of TExportChoices, where choices must
 * return what setChoices put in, and as a question asked through execute. There Button1 accepts
 * and Button2 cancels, and only accepting may change the caller's choices.
 */
#include "exchange/ui/SVGExportOptionsDialog.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A field added to TExportChoices must be added here too, or no test notices that the dialog loses
// it.
bool sameChoices(const TExportChoices& a, const TExportChoices& b)
{
    return a.holesAsDots == b.holesAsDots && a.dotDiameter == b.dotDiameter &&
           a.withTextShapes == b.withTextShapes && a.withTemplates == b.withTemplates &&
           a.onlySelected == b.onlySelected && a.skipHiddenLineTypes == b.skipHiddenLineTypes &&
           a.dxfInvertY == b.dxfInvertY && a.noStrokeDash == b.noStrokeDash;
}

TEST(SVGExportOptionsDialogTest, ShowsAndReturnsEveryChoice)
{
    TfrmSVGExportOptions dialog;
    EXPECT_TRUE(sameChoices(dialog.choices(), TExportChoices()));
    TExportChoices flipped;
    flipped.holesAsDots = false;
    // 2.5 has an exact binary form, so the comparison with == holds after the round trip.
    flipped.dotDiameter = 2.5f;
    flipped.withTextShapes = true;
    flipped.withTemplates = false;
    flipped.onlySelected = true;
    flipped.skipHiddenLineTypes = false;
    flipped.dxfInvertY = false;
    flipped.noStrokeDash = false;
    dialog.setChoices(flipped);
    EXPECT_TRUE(sameChoices(dialog.choices(), flipped));
}

TEST(SVGExportOptionsDialogTest, ExportHandsBackTheChoicesAndCancelKeepsThem)
{
    TfrmSVGExportOptions dialog;
    for (const char* button : {"Button1", "Button2"}) {
        SCOPED_TRACE(button);
        // Fresh choices in each round: after a cancel onlySelected must still be false, its
        // default.
        TExportChoices choices;
        QTimer::singleShot(0, &dialog, [&dialog, button] {
            dialog.findChild<QCheckBox*>(QStringLiteral("chkSVGOPT_ExportOnlySelected"))
                ->setChecked(true);
            dialog.findChild<QPushButton*>(QString::fromLatin1(button))->click();
        });
        const bool exported = dialog.execute(QStringLiteral("DXF Export Options"), choices);
        EXPECT_EQ(dialog.windowTitle(), "DXF Export Options");
        // The std::string makes this a comparison of text; two char pointers would be compared by
        // address.
        EXPECT_EQ(exported, button == std::string("Button1"));
        EXPECT_EQ(choices.onlySelected, exported);
    }
}

} // namespace
