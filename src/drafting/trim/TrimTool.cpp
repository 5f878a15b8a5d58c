/*
 * Connects the trimming tool to the trim command: choosing the tool clears the selection, and each
 * click is passed on with its result returned.
 */
#include "drafting/trim/TrimTool.h"

#include "drafting/trim/TrimCommand.h"
#include "editor/Editor.h"
#include "editor/WaitCursor.h"
#include "editor/selection/Selection.h"

void TTrimTool::activate()
{
    FEditor.Selection().deselectAll();
}

bool TTrimTool::click(const TCanvasClick& click)
{
    bool trimmed = false;
    {
        // The inner block ends the wait cursor before the repaint, which follows whether or not
        // anything was trimmed.
        TWaitCursor wait(FEditor.Host());
        trimmed = handleTrimToolClick(FEditor, click.Point);
    }
    FEditor.repaintCanvas();
    return trimmed;
}
