/*
 * Turns one run of the wizard into one edit of an empty drawing. FValues goes into the dialog and
 * comes back changed, then goes to makeWatchBandShapes with two pens read from the editor; the
 * view is reset after the commit.
 */
#include "generators/watchband/WatchBandCommand.h"

#include "editor/Editor.h"
#include "editor/EditorHost.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/layers/LayerModes.h"
#include "editor/pallets/Pallets.h"
#include "generators/GeneratedShape.h"
#include "model/drawing/ShapeList.h"
#include "model/shape/KV_Path.h"

namespace {

// Palette entry #5 draws the fold, spring-bar and centre lines.
constexpr int kFoldPallet = 4;

} // namespace

void TWatchBandCommand::btnWatchBandClick(TEditor& editor)
{
    if (editor.PathList().Count() > 0) {
        editor.Host().messageDlg(
            editor.translate(QStringLiteral("RequireNewProject"),
                             QStringLiteral("To use this feature, please perform \"New "
                                            "Project\" first.")),
            TMsgDlgType::Error, TMsgDlgBtn::OK);
        return;
    }
    auto* dialog = editor.Dialogs().find<IWatchWizardDialog>();
    // FValues outlives the dialog, so a true flag left from an earlier run would let Create
    // through without a new Calculate.
    FValues.IsCalculated = false;
    if (!dialog || !dialog->execute(FValues) || !FValues.IsCalculated)
        return;
    // The outline pen is read before the palette switch below, or both pens would be the fold pen.
    const TNewShape outline = currentPenShapes(editor);
    editor.Pallets().selectPallet(kFoldPallet);
    const TNewShape fold = currentPenShapes(editor);
    editor.Pallets().selectPallet(0);
    {
        TDocumentEdit edit(editor.Document());
        edit.addInOrder(makeWatchBandShapes(FValues, outline, fold), editor.Layers().ActiveLayer());
        edit.commit();
    }
    editor.actResetViewExecute();
}
