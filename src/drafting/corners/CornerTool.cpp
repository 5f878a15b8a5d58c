/*
 * Gathers lines by click or drag and rounds them when the mouse is released, using the radius the
 * tool holds. Activating it clears the selection, so lines chosen before are not rounded by the
 * first release.
 */
#include "drafting/corners/CornerTool.h"

#include "drafting/corners/CornerRounding.h"
#include "editor/Editor.h"
#include "editor/selection/ClickSelection.h"
#include "editor/selection/Selection.h"
#include "editor/settings/KV_Options.h"

#include <algorithm>
#include <cmath>

TToolTraits TCornerTool::traits() const
{
    TToolTraits traits;
    traits.RangeSelectsOnDrag = true;
    traits.KeepsSelectionOnClick = FEditor.Options().FMentoriWithoutCtrl;
    traits.EndsWhenShapesAreDragged = true;
    return traits;
}

void TCornerTool::activate()
{
    FEditor.Selection().deselectAll();
}

bool TCornerTool::click(const TCanvasClick& click)
{
    // A click on nothing starts over; a click on a line goes on to the click selection.
    if (findShapesUnderClick(FEditor, click).empty()) {
        FEditor.Selection().deselectAll();
        FEditor.repaintCanvas();
    }
    return false;
}

void TCornerTool::released()
{
    roundCornersOfSelectedLines(FEditor, FRadius);
}

void TCornerTool::setNbR(double radius)
{
    // NaN and infinity are ignored and the old radius stays; a finite value is clamped, so 0
    // becomes 0.2.
    if (std::isfinite(radius))
        FRadius = std::clamp(radius, kMinRadius, kMaxRadius);
}
