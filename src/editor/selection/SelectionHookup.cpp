/*
 * Registers the selection actions and menus first, then the mouse handling: range, click and chain
 * selection, in that order.
 */
#include "editor/selection/Selection.h"

#include "editor/selection/ChainSelection.h"
#include "editor/selection/ClickSelection.h"
#include "editor/selection/RangeSelection.h"
#include "editor/selection/SelectionActions.h"

void connectSelection(TEditor& editor)
{
    registerSelectionActions(editor);
    addRangeSelection(editor);
    addClickSelection(editor);
    addChainSelection(editor);
}
