/*
 * Adds the offset tool and the "Draw Boundary" command to the editor. The tool also feeds its
 * distance to the shape painters through a context function.
 */
#include "drafting/offsets/OffsetHookup.h"

#include "drafting/offsets/OffsetTool.h"
#include "drafting/offsets/OuterOffsetEdge.h"
#include "editor/Editor.h"
#include "editor/paint/CanvasPainter.h"
#include "editor/paint/ShapePaintContext.h"

void connectOffsets(TEditor& editor)
{
    auto tool = std::make_unique<TOffsetTool>(editor);
    // The offset ticks of Bezier curves reach as far as an offset would.
    editor.Painter().addShapeContext([offsets = tool.get()](TShapePaintContext& context) {
        // Read each time the function runs, so painting follows the tool's current distance. The
        // captured raw pointer relies on the tool set keeping the tool alive.
        context.nbOffsetDist = float(offsets->nbOffsetDist());
    });
    editor.Tools().add(std::move(tool));

    TEditorAction boundary;
    boundary.name = QStringLiteral("actDrawBoundary");
    boundary.caption = QStringLiteral("Draw Boundary");
    boundary.execute = [&editor] { btnDrawOuterOffsetEdgeClick(editor); };
    editor.Actions().add(std::move(boundary));
    // The row finds its action by name, so this text must match the name set above.
    editor.Menus().addRow(QStringLiteral("miTools"), QStringLiteral("actDrawBoundary"));
}
