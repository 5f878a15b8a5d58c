/*
 * Hooks the ruler into the editor through a paint step, an action and an Escape step. Their
 * functions hold the editor by reference, so it must outlive them. They share the ruler's state
 * through the editor's display toggles: the action and Escape change it and request a repaint, and
 * the paint step reads it.
 */
#include "editor/ruler/RulerHookup.h"

#include "editor/Editor.h"
#include "editor/keys/KeyRules.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/paint/CanvasPainter.h"
#include "editor/ruler/RulerPainting.h"
#include "editor/ruler/RulerRoute.h"
#include "editor/snapping/SnapState.h"
#include "editor/view/DisplayToggles.h"
#include "editor/view/ViewTransform.h"

#include <memory>

void connectRuler(TEditor& editor)
{
    // The paint step owns the route object through its capture, so the same one serves every
    // paint.
    auto route = std::make_shared<TRulerRoute>();
    editor.Painter().addStep(paintrank::Ruler,
                             [&editor, route](TCanvas& canvas, const TPaintTarget& target) {
                                 if (!target.IsPrinting && editor.Display().ShowRuler())
                                     drawRuler(editor, canvas, *route);
                             });

    TEditorAction fix;
    fix.name = QStringLiteral("actFixRuler");
    fix.caption = QStringLiteral("Fix the start of the ruler (F key)");
    // The snap point and mouse position are read when the action runs, not when it is connected.
    fix.execute = [&editor] {
        const TSnapState& snap = editor.Snap();
        editor.Display().fixRuler(
            snap.StickyExists() ? snap.StickyPoint()
                                : editor.View().screenToReal(editor.Mouse().LastMousePos(), false));
        editor.repaintCanvas();
    };
    editor.Actions().add(std::move(fix));
    // Esc switches the ruler off.
    editor.Keys().addGeneralEscapeStep([&editor] {
        // With the ruler hidden, this step changes nothing and requests no repaint.
        if (!editor.Display().ShowRuler())
            return;
        editor.Display().hideRuler();
        editor.repaintCanvas();
    });
}
