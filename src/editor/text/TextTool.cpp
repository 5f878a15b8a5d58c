#include "editor/text/TextTool.h"

#include "editor/Editor.h"
#include "editor/selection/ClickSelection.h"
#include "editor/selection/Selection.h"
#include "editor/text/TextEditing.h"

TToolTraits TTextTool::traits() const
{
    TToolTraits traits;
    traits.ShowsIntersections = false;
    return traits;
}

void TTextTool::activate()
{
    FEditor.Selection().deselectAll();
}

bool TTextTool::click(const TCanvasClick& click)
{
    // A click on a shape selects it; only a click on nothing starts a text.
    if (!findShapesUnderClick(FEditor, click).empty())
        return false;
    FEditor.Text().handleTextToolClick(click.Point);
    return true;
}
