/*
 * Takes one showing of the simulator from the sets file to the drawing: load the sets, tell of
 * damage, run the dialog, then turn the calculated size into four lines. The planner lives as long
 * as the command and carries data both ways: the dialog works on it by reference, and the frame
 * size and the request are read back from it afterwards. The frame request is cleared before the
 * dialog runs, so one left from an earlier showing adds nothing.
 */
#include "generators/letterstamps/LetterStampCommand.h"

#include "editor/Editor.h"
#include "editor/EditorHost.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/dragging/Dragging.h"
#include "editor/layers/LayerModes.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/selection/Selection.h"
#include "editor/settings/AppDataFolders.h"
#include "editor/view/DisplayToggles.h"
#include "editor/view/ViewTransform.h"
#include "generators/GeneratedShape.h"
#include "model/shape/KV_Path.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

void TLetterStampCommand::tellDamagedFile(TEditor& editor,
                                          const TLetterStampPlanner::TDamagedFile& damaged)
{
    // Both texts go through one arg() call, which replaces in a single pass, so a "%2" inside the
    // file name stays as it is.
    QString text =
        (damaged.partlyRead
             ? editor.translate(QStringLiteral("LS_FileValuesUnread"),
                                QStringLiteral("Some values of the letter stamp sets in \"%1\" "
                                               "could not be read:\n%2"))
             : editor.translate(QStringLiteral("LS_FileDamaged"),
                                QStringLiteral("The letter stamp sets could not be read from "
                                               "\"%1\".\n%2")))
            .arg(QDir::toNativeSeparators(FPlanner.filename()), damaged.reason);
    text += QStringLiteral("\n\n");
    if (!damaged.copy.isEmpty())
        text += editor
                    .translate(QStringLiteral("LS_FileDamagedCopy"),
                               QStringLiteral("A copy of the file was kept as \"%1\"."))
                    .arg(QDir::toNativeSeparators(damaged.copy));
    else
        text += editor
                    .translate(QStringLiteral("LS_FileDamagedKept"),
                               QStringLiteral("No copy of it could be made (%1), so the file "
                                              "will not be written over."))
                    .arg(damaged.copyError);
    editor.Host().messageDlg(text, TMsgDlgType::Warning, TMsgDlgBtn::OK);
}

void TLetterStampCommand::actLetterStampSimulatorExecute(TEditor& editor)
{
    auto* dialog = editor.Dialogs().find<ILetterStampDialog>();
    if (!dialog)
        return;
    // Loading only adds sets whose names are new, so sets left from the last showing would hide
    // those of the file. The two heights are not reset: without a file they stay as last used.
    FPlanner.clearFontSets();
    FPlanner.setAppDataPath(editor.Folders().FAppDataPath);
    const std::optional<TLetterStampPlanner::TDamagedFile> damaged = FPlanner.loadStandardFile();
    QString damage;
    if (damaged) {
        const QFileInfo file(FPlanner.filename());
        damage = QStringLiteral("%1 %2 %3")
                     .arg(file.size())
                     .arg(file.lastModified().toMSecsSinceEpoch())
                     .arg(damaged->reason);
        if (damage != FToldDamage)
            tellDamagedFile(editor, *damaged);
    }
    // Also stored when all is well, as an empty text, so damage that goes and comes back is told
    // again.
    FToldDamage = damage;
    FPlanner.setFrameCreate(false);
    dialog->execute(FPlanner);
    const float w = FPlanner.FrameWidth();
    const float h = FPlanner.FrameHeight();
    // Written as !(w > 0) because that also turns away a NaN, which w <= 0 would let through.
    if (!FPlanner.FrameCreate() || !(w > 0) || !(h > 0))
        return;

    editor.Selection().deselectAll();
    const int group = editor.getNewID();
    const TPointF m = editor.View().screenToReal(editor.Mouse().LastMousePos(), false);
    // With w = 30 and h = 7 the sides run (0,0)-(30,0), (30,0)-(30,7), (30,7)-(0,7) and
    // (0,7)-(0,0); the modulo below closes the last one.
    const TPointF corners[] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    std::vector<std::unique_ptr<TKV_Path>> sides;
    for (size_t i = 0; i < 4; ++i) {
        std::unique_ptr<TKV_Path> side = newGeneratedShape(editor);
        side->drawLinePath(m + corners[i], m + corners[(i + 1) % 4]);
        side->SetSelected(true);
        side->setGroupID(group);
        sides.push_back(std::move(side));
    }
    {
        TDocumentEdit edit(editor.Document());
        edit.addInOrder(std::move(sides), editor.Layers().ActiveLayer());
        edit.commit();
    }
    editor.Display().setShow_intersections(true);
    beginPasteDrag(editor);
}
