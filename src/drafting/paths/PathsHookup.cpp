/*
 * Connects action names to the path commands and supplies the tests that decide when each is
 * enabled. Three actions only receive handlers here, while the arc conversion is also created and
 * given a menu row. The lambdas hold the editor by reference, so it must outlive its registered
 * actions.
 */
#include "drafting/paths/PathsHookup.h"

#include "drafting/dialogs/MeasureHookup.h"
#include "drafting/paths/PathCommands.h"
#include "editor/Editor.h"
#include "model/drawing/ShapeList.h"
#include "model/shape/KV_Path.h"

#include <algorithm>

namespace {

const QString kArcToBezier = QStringLiteral("actConvertArcToBezier");

// Whether a selected shape of the drawing passes the test.
template <class TTest> bool anySelected(TEditor& editor, TTest test)
{
    // The test may be asked for before the editor is created; the drawing is not touched until
    // then.
    if (!editor.IsCreated())
        return false;
    const auto& shapes = editor.PathList().shapes();
    return std::any_of(shapes.begin(), shapes.end(),
                       [&](const auto& shape) { return shape->Selected() && test(*shape); });
}

} // namespace

void connectPaths(TEditor& editor)
{
    TActionRegistry& actions = editor.Actions();
    actions.setHandler(
        QStringLiteral("actConvertToPath"), [&editor] { actConvertToPathExecute(editor); },
        [&editor] { return anySelected(editor, [](const TKV_Path&) { return true; }); });
    actions.setHandler(
        QStringLiteral("actConvertACopyToPath"),
        [&editor] { actConvertACopyToPathExecute(editor); },
        [&editor] { return anySelected(editor, [](const TKV_Path&) { return true; }); });
    actions.setHandler(
        QStringLiteral("actSeparateTemplateIntoShapes"),
        [&editor] { actSeparateTemplateIntoShapesExecute(editor); },
        [&editor] {
            // The same kind that the command filters for, so a selection without templates leaves
            // it disabled.
            return anySelected(editor, [](const TKV_Path& s) { return s.is(TShapeKind::Other); });
        });

    TEditorAction arcs;
    arcs.name = kArcToBezier;
    arcs.caption = QStringLiteral("Convert arc(s) into Bezier curves");
    arcs.execute = [&editor] { actConvertArcToBezierExecute(editor); };
    arcs.enabled = [&editor] {
        return anySelected(editor, [](const TKV_Path& s) { return s.is(TShapeKind::Arc); });
    };
    actions.add(std::move(arcs));
    // The row finds its action by name, hence the constant shared with the registration above.
    editor.Menus().addRow(QStringLiteral("miTools"), kArcToBezier);

    connectMeasureCommands(editor);
}
