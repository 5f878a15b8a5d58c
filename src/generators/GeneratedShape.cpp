/*
 * Makes empty paths from the editor's pen and selected palette index, which a maker copies once;
 * newGeneratedShape() builds such a maker and calls it immediately.
 */
#include "generators/GeneratedShape.h"

#include "editor/Editor.h"
#include "editor/pallets/Pallets.h"
#include "model/shape/KV_Path.h"

std::unique_ptr<TKV_Path> newGeneratedShape(const TEditor& editor)
{
    return currentPenShapes(editor)();
}

TNewShape currentPenShapes(const TEditor& editor)
{
    const TDrawPen pen = editor.Pallets().pen();
    const int index = editor.PalletList().getSelectedPalletIndex();
    return [pen, index] {
        return std::make_unique<TKV_Path>(index, pen.Color, pen.Thickness, pen.Dash, -1);
    };
}
