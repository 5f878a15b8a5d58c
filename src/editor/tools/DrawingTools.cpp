/*
 * Builds the tools on one shared editor reference and hands them over to its registry, then
 * installs the click deselection.
 */
#include "editor/tools/DrawingTools.h"

#include "editor/Editor.h"
#include "editor/selection/ClickDeselect.h"
#include "editor/tools/ArcTool.h"
#include "editor/tools/BezierTool.h"
#include "editor/tools/CenterLineTool.h"
#include "editor/tools/CircleTool.h"
#include "editor/tools/DistMarkLineTool.h"
#include "editor/tools/DotTool.h"
#include "editor/tools/LineTool.h"
#include "editor/tools/RectTool.h"

void addDrawingTools(TEditor& editor)
{
    TToolRegistry& tools = editor.Tools();
    tools.add(std::make_unique<TDotTool>(editor));
    tools.add(std::make_unique<TLineTool>(editor));
    tools.add(std::make_unique<TBezierTool>(editor));
    tools.add(std::make_unique<TCircleTool>(editor));
    tools.add(std::make_unique<TRectTool>(editor));
    tools.add(std::make_unique<TArcTool>(editor));
    tools.add(std::make_unique<TCenterLineTool>(editor));
    auto marking = std::make_unique<TDistMarkLineTool>(editor);
    // Connected while the local pointer still holds the tool: the move in the next statement
    // leaves `marking` null, so this call cannot come after it.
    marking->connectRelease();
    tools.add(std::move(marking));
    addClickDeselect(editor);
}
