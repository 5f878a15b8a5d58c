/*
 * Creates one mode object and gives it to the action, the mouse, the keys and the painter, so that
 * all four see the same flag. Each handler holds a shared pointer to it, and the returned
 * reference is valid only while one of them remains.
 */
#include "drafting/symmetry/LineSymmetryHookup.h"

#include "drafting/symmetry/LineSymmetry.h"
#include "editor/Editor.h"
#include "editor/keys/KeyRules.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/paint/CanvasPainter.h"
#include "editor/selection/Selection.h"
#include "model/drawing/ShapeList.h"

#include <memory>

TLineSymmetry& connectLineSymmetry(TEditor& editor)
{
    // The paint step, the click handler, the Esc and the action share the mode.
    auto symmetry = std::make_shared<TLineSymmetry>(editor);
    editor.Actions().setHandler(
        QStringLiteral("actLineSymmetry"), [symmetry] { symmetry->actLineSymmetryExecute(); },
        [&editor] {
            // Two shapes are the minimum, one to mirror and one to serve as the line.
            return editor.IsCreated() && editor.PathList().Count() > 1 &&
                   !editor.Selection().getSelectedShapes(false, false).empty();
        });
    editor.Mouse().addClickHandler(clickrank::LineSymmetry, [symmetry](const TCanvasClick& click) {
        return symmetry->click(click);
    });
    editor.Keys().addGeneralEscapeMode([symmetry] { return symmetry->escape(); });
    editor.Painter().addStep(paintrank::SymmetryPrompt,
                             [symmetry](TCanvas& canvas, const TPaintTarget& target) {
                                 // The prompt belongs to the screen and must not appear on a
                                 // printout.
                                 if (!target.IsPrinting)
                                     symmetry->paintPrompt(canvas);
                             });
    return *symmetry;
}
