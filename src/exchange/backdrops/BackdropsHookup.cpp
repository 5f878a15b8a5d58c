/*
 * Plugs the tracing images into the editor: a tool, a mouse gesture source, a paint step and an
 * action are registered, all working on the given TTracingBackdrops.
 */
#include "exchange/backdrops/BackdropsHookup.h"

#include "editor/Editor.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/paint/CanvasPainter.h"
#include "exchange/backdrops/BackdropTool.h"
#include "exchange/backdrops/TracingBackdrops.h"

void connectBackdrops(TEditor& editor, TTracingBackdrops& backdrops)
{
    editor.Tools().add(std::make_unique<TBackdropTool>(editor, backdrops));
    editor.Mouse().addGestureSource(gesturerank::Backdrop,
                                    std::make_unique<TBackdropDragSource>(editor, backdrops));
    // The callbacks here and below hold a reference to the backdrops object, which must therefore
    // outlive the editor's use of them.
    editor.Painter().addStep(paintrank::Backdrops,
                             [&backdrops](TCanvas& canvas, const TPaintTarget& target) {
                                 backdrops.paint(canvas, target);
                             });
    editor.Painter().setUnderlayShown([&backdrops] { return backdrops.isShown(); });

    TEditorAction add;
    add.name = QStringLiteral("actAddBackdrop");
    add.caption = QStringLiteral("Add a trace");
    add.execute = [&backdrops] { backdrops.actAddBackdropExecute(); };
    editor.Actions().add(std::move(add));
}
