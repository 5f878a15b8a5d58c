/*
 * Registers the trimming tool, the Bezier split click and the extend-or-trim action with its menu
 * row. The closures hold the editor by reference, so it must outlive them.
 */
#include "drafting/trim/TrimHookup.h"

#include "drafting/trim/BezierSplitClick.h"
#include "drafting/trim/LineExtension.h"
#include "drafting/trim/TrimTool.h"
#include "editor/Editor.h"
#include "editor/selection/Selection.h"
#include "model/shape/KV_Path.h"

void connectTrimming(TEditor& editor)
{
    editor.Tools().add(std::make_unique<TTrimTool>(editor));
    addBezierSplitClick(editor);

    TEditorAction extend;
    extend.name = QStringLiteral("actExtendOrTrimLines");
    extend.caption = QStringLiteral("Extend or Trim Lines");
    extend.execute = [&editor] { actExtendOrTrimLinesExecute(editor); };
    // Repeats the selection test that actExtendOrTrimLinesExecute makes before it acts; change
    // both together, or an enabled row may do nothing.
    extend.enabled = [&editor] {
        const std::vector<const TKV_Path*> selected =
            editor.Selection().getSelectedShapes(true, true);
        return selected.size() == 2 && selected[0]->is(TShapeKind::Line) &&
               selected[1]->is(TShapeKind::Line);
    };
    editor.Actions().add(std::move(extend));
    // The row refers to the action by name, so this text must match extend.name.
    editor.Menus().addRow(QStringLiteral("miTools"), QStringLiteral("actExtendOrTrimLines"));
}
