#include "drafting/paths/PathCommands.h"

#include "editor/Editor.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/layers/LayerModes.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/pallets/Pallets.h"
#include "editor/selection/DeleteCommands.h"
#include "editor/selection/Selection.h"
#include "editor/selection/SelectionQueries.h"
#include "model/paths/ExplodePathData.h"
#include "model/paths/ShapesToPath.h"
#include "model/shape/KV_Path.h"

#include <cmath>
#include <set>

namespace {

// The repeat guard keeps a held key from running a command again within this time.
constexpr qint64 kRepeatMs = 400;
// Arcs of a larger sweep are cut into pieces before they become curves.
constexpr float kMaxPieceSweep = 90;

IMandalaCopies* mandalaCopies(TEditor& editor)
{
    return editor.Document().mandalaCopies();
}

bool isMandalaMode(TEditor& editor)
{
    const IMandalaCopies* copies = mandalaCopies(editor);
    return copies && copies->isMandalaMode();
}

std::unique_ptr<TKV_Path> newPenShape(TEditor& editor)
{
    const TDrawPen& pen = editor.Pallets().pen();
    return std::make_unique<TKV_Path>(editor.PalletList().getSelectedPalletIndex(), pen.Color,
                                      pen.Thickness, pen.Dash, -1);
}

// Takes the shapes a command used up out of the drawing. In mandala mode a used-up copy takes
// its whole set with it; outside it only the used-up copy goes and the rest of its set become
// plain shapes, so that no set is left with a copy missing.
void removeUsedShapes(TEditor& editor, TDocumentEdit& edit, const std::vector<int>& ids)
{
    const bool mandalaMode = isMandalaMode(editor);
    std::set<int> sets;
    for (const int id : ids) {
        const TKV_Path* shape = editor.PathList().findShapeByID(id);
        if (!shape)
            continue;
        const int set = shape->MandalaID();
        if (set == 0 || !mandalaMode)
            edit.remove(id);
        if (set != 0)
            sets.insert(set);
    }
    for (const int set : sets) {
        if (mandalaMode) {
            deleteMandalaItems(edit, set);
            continue;
        }
        for (const TKV_Path* rest : getMandalaItems(editor.PathList(), set))
            if (TKV_Path* copy = edit.restyle(rest->ID()))
                copy->setMandalaID(0);
    }
}

// Puts a new shape into the drawing: in mandala mode as a new set repeated round the centre,
// otherwise on the active layer, selected.
void addNewShape(TEditor& editor, TDocumentEdit& edit, std::unique_ptr<TKV_Path> shape)
{
    if (isMandalaMode(editor)) {
        mandalaCopies(editor)->createMandalaCopies(edit, *shape, false);
        return;
    }
    shape->SetSelected(true);
    edit.add(std::move(shape), editor.Layers().ActiveLayer());
}

template <class TShape> std::vector<int> idsOf(const std::vector<TShape*>& shapes)
{
    std::vector<int> ids;
    for (const TKV_Path* shape : shapes)
        ids.push_back(shape->ID());
    return ids;
}

// A piece cut off an arc of a mandala set starts a set of its own; without the mandala area it
// is a plain shape.
void addArcPiece(TEditor& editor, TDocumentEdit& edit, std::unique_ptr<TKV_Path> piece)
{
    IMandalaCopies* copies = mandalaCopies(editor);
    if (piece->MandalaID() != 0 && copies) {
        copies->createMandalaCopies(edit, *piece, true);
        return;
    }
    piece->setMandalaID(0);
    piece->setMandalaSectionID(0);
    piece->updateId(-1);
    edit.add(std::move(piece), editor.Layers().ActiveLayer());
}

} // namespace

void actConvertToPathExecute(TEditor& editor)
{
    if (editor.isRepeatedTooSoon(QStringLiteral("F9"), kRepeatMs))
        return;
    const std::vector<const TKV_Path*> selected = editor.Selection().getSelectedShapes(false, true);
    const bool keepSources = editor.Mouse().LastShiftState().testFlag(TShiftStateFlag::Shift);
    if (selected.empty())
        return;
    editor.Selection().deselectAll();
    TDocumentEdit edit(editor.Document());
    // The chain search may turn shapes round so that a chain runs through them; that is no step
    // of its own (the path's step records it).
    std::vector<TKV_Path*> shapes;
    for (const TKV_Path* shape : selected)
        shapes.push_back(edit.amend(shape->ID()));
    std::unique_ptr<TKV_Path> path = convertShapesToPath(
        shapes, getGroupIDs(editor.PathList()), [&editor] { return newPenShape(editor); }, true);
    if (!path)
        return;
    if (!keepSources)
        removeUsedShapes(editor, edit, idsOf(shapes));
    path->resetBoundary();
    addNewShape(editor, edit, std::move(path));
    edit.commit();
}

void actConvertACopyToPathExecute(TEditor& editor)
{
    const TShiftState before = editor.Mouse().LastShiftState();
    editor.Mouse().setLastShiftState(TShiftStateFlag::Shift);
    actConvertToPathExecute(editor);
    editor.Mouse().setLastShiftState(before);
}

void actSeparateTemplateIntoShapesExecute(TEditor& editor)
{
    if (editor.isRepeatedTooSoon(QStringLiteral("F8"), kRepeatMs))
        return;
    std::vector<const TKV_Path*> templates = editor.Selection().getSelectedShapes(true, true);
    std::erase_if(templates, [](const TKV_Path* shape) { return !shape->is(TShapeKind::Other); });
    if (templates.empty())
        return;
    const TNewShape newShape = [&editor] { return newPenShape(editor); };
    std::vector<std::unique_ptr<TKV_Path>> made;
    for (const TKV_Path* path : templates) {
        auto pieces = convertPathDataToShapes(path->Data(), newShape);
        for (auto& piece : pieces)
            made.push_back(std::move(piece));
    }
    TDocumentEdit edit(editor.Document());
    removeUsedShapes(editor, edit, idsOf(templates));
    for (auto& shape : made)
        addNewShape(editor, edit, std::move(shape));
    edit.commit();
}

void actConvertArcToBezierExecute(TEditor& editor)
{
    std::vector<int> arcs;
    for (const TKV_Path* shape : editor.Selection().getSelectedShapes(true, true))
        if (shape->is(TShapeKind::Arc) && std::isfinite(shape->SweepAngle()))
            arcs.push_back(shape->ID());
    if (arcs.empty())
        return;
    TDocumentEdit edit(editor.Document());
    for (const int id : arcs) {
        TKV_Path* arc = edit.change(id);
        if (!arc)
            continue;
        std::vector<std::unique_ptr<TKV_Path>> pieces;
        if (std::fabs(arc->SweepAngle()) > kMaxPieceSweep)
            pieces = arc->splitArc();
        // The arc itself is the last piece.
        arc->convertArcToBezier();
        for (auto& piece : pieces) {
            piece->convertArcToBezier();
            addArcPiece(editor, edit, std::move(piece));
        }
    }
    edit.commit();
}
