/*
 * Runs the jigsaw dialog and adds the puzzle's lines to the active layer. The lines are made in
 * full first, then each goes into one document edit as a group or as a single path, and one commit
 * ends the edit.
 */
#include "generators/jigsaw/JigsawCommand.h"

#include "editor/Editor.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/layers/LayerModes.h"
#include "editor/selection/Selection.h"
#include "generators/GeneratedShape.h"
#include "model/shape/KV_Path.h"
#include "platform/Random.h"

void TJigsawCommand::btnJigSawClick(TEditor& editor)
{
    auto* dialog = editor.Dialogs().find<IJigsawDialog>();
    if (!dialog || !dialog->execute(FValues))
        return;
    const TNewShape newShape = currentPenShapes(editor);
    // This reseeds the program's shared generator, so later draws elsewhere continue from the
    // puzzle's sequence.
    std::vector<TJigsawLine> lines = makeJigsawLines(TRandom::instance(), FValues, newShape);
    // Vertical edges are turned about the origin, which stays the rotation centre.
    TRotationCentre& centre = editor.Selection().RotationCentre();
    centre.Point = {0, 0};
    centre.Specified = true;

    const int layer = editor.Layers().ActiveLayer();
    TDocumentEdit edit(editor.Document());
    for (TJigsawLine& line : lines) {
        // The merged path is a new shape; the separate ones are dropped with the list.
        if (FValues.chkJIGSAW_FlattenPath) {
            edit.add(flattenJigsawLine(line, newShape), layer, TMeet::Skip);
            continue;
        }
        // One new ID for each row or column keeps its shapes together.
        const int group = editor.getNewID();
        for (auto& shape : line) {
            shape->setGroupID(group);
            edit.add(std::move(shape), layer, TMeet::Skip);
        }
    }
    edit.commit();
}
