/*
 * Adds a corner tool to the editor's tools, which own it.
 */
#include "drafting/corners/CornerHookup.h"

#include "drafting/corners/CornerTool.h"
#include "editor/Editor.h"

void connectCorners(TEditor& editor)
{
    editor.Tools().add(std::make_unique<TCornerTool>(editor));
}
