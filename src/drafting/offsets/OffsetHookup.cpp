#include "drafting/offsets/OffsetHookup.h"

#include "drafting/offsets/OffsetTool.h"
#include "drafting/offsets/OuterOffsetEdge.h"
#include "editor/Editor.h"

void connectOffsets(TEditor& editor)
{
    editor.Tools().add(std::make_unique<TOffsetTool>(editor));

    TEditorAction boundary;
    boundary.name = QStringLiteral("actDrawBoundary");
    boundary.caption = QStringLiteral("Draw Boundary");
    boundary.execute = [&editor] { btnDrawOuterOffsetEdgeClick(editor); };
    editor.Actions().add(std::move(boundary));
    editor.Menus().addRow(QStringLiteral("miTools"), QStringLiteral("actDrawBoundary"));
}
