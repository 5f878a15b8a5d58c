/*
 * Runs the box-joint dialog and puts the resulting sheet into the drawing. The position is
 * measured before anything is added, the paths are turned into shapes one palette entry at a time,
 * and all shapes go in through a single document edit before the view is reset.
 */
#include "generators/boxjoint/BoxJointCommand.h"

#include "editor/Editor.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/layers/LayerModes.h"
#include "editor/pallets/Pallets.h"
#include "editor/selection/SelectCommands.h"
#include "editor/view/ViewBoundary.h"
#include "generators/GeneratedShape.h"
#include "model/paths/ExplodePathData.h"
#include "model/shape/KV_Path.h"

void TBoxJointCommand::actBoxJointExecute(TEditor& editor)
{
    // Runs before the dialog, so the old selection is dropped even when the dialog is cancelled.
    actDeselectAllExecute(editor);
    const TRectF box = getBoundaryOfShapes(editor.PathList());
    const TPointF at{box.Right + 5, box.Top};
    auto* dialog = editor.Dialogs().find<IBoxJointDialog>();
    const QString caption =
        editor.translate(QStringLiteral("actBoxJoint"), QStringLiteral("Box Joint Maker"));
    if (!dialog || !dialog->execute(caption, FValues))
        return;
    const TBoxJointPaths paths = makeBoxJointPaths(FValues);

    // Each path goes in as lines and curves of its own palette entry, placed and selected.
    std::vector<std::unique_ptr<TKV_Path>> parts;
    const TPathData* layers[] = {&paths.CutPath, &paths.ScorePath, &paths.EngravePath};
    for (int entry = 0; entry < 3; ++entry) {
        const TPathData& path = *layers[entry];
        if (path.IsEmpty())
            continue;
        // Must come before currentPenShapes below, so that the new shapes get this entry's pen.
        // Empty paths are skipped first and leave the pen as it was.
        editor.Pallets().selectPallet(entry);
        TPathData placed = path;
        placed.Translate(at.x, at.y);
        for (auto& part : convertPathDataToShapes(placed, currentPenShapes(editor))) {
            part->SetSelected(true);
            parts.push_back(std::move(part));
        }
    }
    {
        // One commit for all parts gives one undo step.
        TDocumentEdit edit(editor.Document());
        edit.addInOrder(std::move(parts), editor.Layers().ActiveLayer());
        edit.commit();
    }
    editor.actResetViewExecute();
}
