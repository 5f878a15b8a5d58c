/*
 * Supplies the box-stitch commands with the current iron and with new holes made from it.
 */
#include "drafting/boxstitch/NewHole.h"

#include "drafting/irons/PrickingIrons.h"
#include "editor/Editor.h"
#include "editor/EditorHost.h"
#include "editor/pallets/Pallets.h"
#include "editor/view/DisplayToggles.h"
#include "model/shape/KV_Path.h"

TPrickingIron* currentIronOrSay(TEditor& editor, const TPrickingIrons& irons)
{
    TPrickingIron* iron = irons.choice().iron();
    // The message is shown here, so a caller that gets null just has to stop without reporting
    // again.
    if (!iron)
        editor.Host().messageDlg(editor.translate(QStringLiteral("NoPrickingIronSelected"),
                                                  QStringLiteral("No pricking iron is selected.")),
                                 TMsgDlgType::Information, TMsgDlgBtn::OK);
    return iron;
}

std::unique_ptr<TKV_Path> newStitchingHole(TEditor& editor, const TPointF& center,
                                           TPrickingIron& iron, bool inverted, float rotation)
{
    const TDrawPen& pen = editor.Pallets().pen();
    // Thickness and dash follow the current pen, but the colour and pallet are those of stitching
    // holes. The hole is given the iron's address, so the iron must outlive it.
    auto hole = std::make_unique<TKV_Path>(TPalletList::kStitchingHolePallet,
                                           editor.Display().BackgroundColors().Color_StitchingHole,
                                           pen.Thickness, pen.Dash, -1);
    hole->createStichPath(center, inverted, &iron, rotation, 0);
    return hole;
}
