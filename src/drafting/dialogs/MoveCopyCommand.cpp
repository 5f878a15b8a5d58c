/*
 * Asks for a distance and passes it to the selection's clipboard, which does the move or copy; a
 * cancelled or absent dialog changes nothing.
 */
#include "drafting/dialogs/MoveCopyCommand.h"

#include "editor/Editor.h"
#include "editor/selection/Selection.h"

#include <cmath>

void actMoveOrCopyWithSetDistanceExecute(TEditor& editor, TMoveCopyValues& values)
{
    auto* dialog = editor.Dialogs().find<IMoveCopyDialog>();
    if (!dialog || !dialog->execute(values))
        return;
    // NaN or infinity would spoil the coordinates of the shapes.
    if (!std::isfinite(values.nbDistanceX) || !std::isfinite(values.nbDistanceY))
        return;
    editor.Selection().Clipboard().moveOrCopyWithSetDistance(
        TPointF(float(values.nbDistanceX), float(values.nbDistanceY)), values.chkCopyInsteadOfMove);
}
