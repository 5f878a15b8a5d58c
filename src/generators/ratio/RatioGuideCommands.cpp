/*
 * Turns three editor commands into document changes: two draw a proportion guide from a typed
 * size, one swaps the right-clicked arc for a spiral. The figures themselves come from
 * RatioGuides; the code here asks for input, reads the clicked shape, assigns groups and hands the
 * result to the document. Each command works out its basic shapes first and only then opens a
 * TDocumentEdit, whose single commit covers the whole change. The early returns all come before
 * that edit, so they leave the document as it was.
 */
#include "generators/ratio/RatioGuideCommands.h"

#include "editor/Editor.h"
#include "editor/EditorHost.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/layers/LayerModes.h"
#include "editor/mandala/Mandala.h"
#include "editor/mouse/RightClickMenu.h"
#include "editor/selection/DeleteCommands.h"
#include "editor/selection/Selection.h"
#include "editor/selection/SelectionQueries.h"
#include "editor/view/ViewTransform.h"
#include "generators/GeneratedShape.h"
#include "generators/ratio/RatioGuides.h"
#include "model/shape/KV_Path.h"

namespace {

enum class TGuide { Golden, WhiteSilver };

// Where the guides' box starts: the drawing point under this canvas pixel.
const TPointF kGuideCanvasCorner{30, 30};

// Both guides run through the same steps and differ only in their texts and in the function that
// makes their pieces.
void addGuide(TEditor& editor, TGuide guide)
{
    const bool golden = guide == TGuide::Golden;
    QString text = QStringLiteral("50");
    const QString caption = golden
                                ? editor.translate(QStringLiteral("CaptionGuideSize_GLD"),
                                                   QStringLiteral("Golden Ratio Guide Size"))
                                : editor.translate(QStringLiteral("CaptionGuideSize_WS"),
                                                   QStringLiteral("White Silver Ratio Guide Size"));
    const QString prompt =
        golden ? editor.translate(QStringLiteral("QGuideSizeBody_GLD"),
                                  QStringLiteral("Short side length of Golden Ratio Ratio guide "
                                                 "(mm):"))
               : editor.translate(QStringLiteral("QGuideSizeBody_WS"),
                                  QStringLiteral("Short side length of White Silver Ratio "
                                                 "guide:"));
    if (!editor.Host().inputQuery(caption, prompt, text))
        return;
    const std::optional<float> size = parseGuideSize(text);
    if (!size)
        return;
    // Cleared only once the answer has proved usable, so a cancelled or rejected prompt keeps the
    // current selection. The guide is marked selected below and takes its place.
    editor.Selection().deselectAll();
    const TNewShape newShape = [&editor] { return newGeneratedShape(editor); };
    // The pieces are working shapes that end with this function: they only supply the path text
    // for the joined template, which is the one shape that reaches the document.
    const auto pieces = golden ? makeGoldenRatioPieces(*size, newShape)
                               : makeWhiteSilverRatioPieces(*size, newShape);
    std::unique_ptr<TKV_Path> path =
        joinIntoTemplate(pieces, newShape, editor.View().screenToReal(kGuideCanvasCorner, false));
    // Has to come before the add, because std::move leaves path empty.
    path->SetSelected(true);
    TDocumentEdit edit(editor.Document());
    edit.add(std::move(path), editor.Layers().ActiveLayer());
    edit.commit();
}

// The ten arcs of a mandala set's spiral: each becomes a new set in the grid of the clicked
// arc's set, and the copies of each section form one group.
void addMandalaSpiral(TEditor& editor, TDocumentEdit& edit, const TKV_Path& clicked,
                      const std::vector<std::unique_ptr<TKV_Path>>& arcs)
{
    const TMandalaGrid grid{clicked.MandalaCenter(), clicked.NumMandalaSections(),
                            clicked.MandalaRotation()};
    std::vector<int> sets;
    for (const auto& arc : arcs) {
        // Created inside the caller's edit, so the new sets belong to the same undo step as the
        // removal of the old one.
        const int set = createMandalaCopiesOf(editor.Mandala().target(edit), grid, *arc, true);
        // A result of zero or less names no set, so that arc is left out of the grouping below.
        if (set > 0) {
            editor.Mandala().noteNewSet(set);
            sets.push_back(set);
        }
    }
    // One group id per section, not per arc: with 6 sections and ten arcs, the 60 copies fall into
    // 6 groups of ten.
    std::vector<int> sectionGroups;
    for (int section = 0; section < clicked.NumMandalaSections(); ++section)
        sectionGroups.push_back(editor.getNewID());
    for (const int set : sets) {
        // Looks the copies up through the edit's own document, since the edit has not been
        // committed yet at this point.
        for (const TKV_Path* copy : getMandalaItems(edit.document().PathList(), set)) {
            const int section = copy->MandalaSectionID();
            // The section id indexes sectionGroups, so a copy with an id outside 0..sections-1
            // keeps the group it has.
            if (section < 0 || section >= int(sectionGroups.size()))
                continue;
            if (TKV_Path* shape = edit.changing(copy->ID()))
                shape->setGroupID(sectionGroups[size_t(section)]);
        }
    }
}

} // namespace

void actDesignHelper_GoldenRatioExecute(TEditor& editor)
{
    addGuide(editor, TGuide::Golden);
}

void actDesignHelper_WhiteSilverRatioExecute(TEditor& editor)
{
    addGuide(editor, TGuide::WhiteSilver);
}

void actDrawGoldenSpiralExecute(TEditor& editor)
{
    const TKV_Path* clicked = rightClickedShape(editor);
    if (!clicked || !clicked->is(TShapeKind::Arc))
        return;
    const bool inMandalaSet = clicked->MandalaID() > 0;
    const bool mandalaMode = editor.Mandala().isMandalaMode();
    // The spiral needs one radius, so the two extents are averaged: 48 and 52 give 50.
    const float r = (clicked->Width() + clicked->Height()) / 2;
    // The spiral turns the way the clicked arc does; a sweep of zero counts as negative.
    const float step = clicked->SweepAngle() > 0 ? 90.0f : -90.0f;
    const TPointF centre = clicked->storedCenter();
    const std::vector<TSpiralArc> spiral = goldenSpiralArcs(centre, clicked->StartPt(), r, step);
    // Group 0 stands in while mandala mode is on or the arc belongs to a set; for a set,
    // addMandalaSpiral assigns the groups per section later. A new id is drawn only when it is
    // used.
    const int group = mandalaMode || inMandalaSet ? 0 : editor.getNewID();

    // Each arc copies the one before (the first copies the clicked arc), so all keep its pen.
    std::vector<std::unique_ptr<TKV_Path>> arcs;
    const TKV_Path* previous = clicked;
    for (const TSpiralArc& piece : spiral) {
        std::unique_ptr<TKV_Path> arc = previous->createCopy();
        arc->setGroupID(group);
        arc->SetSelected(false);
        arc->drawArcPath(piece.centre, {piece.radius, piece.radius}, piece.start, piece.end,
                         piece.sweep);
        // The copy must not pass for the shape it was made from, so it drops the id and takes a
        // GUID of its own.
        arc->updateId(-1);
        arc->setGUID(QUuid::createUuid());
        // Stays valid after the move below: moving the unique_ptr, or growing the vector, does not
        // move the shape it owns.
        previous = arc.get();
        arcs.push_back(std::move(arc));
    }

    // Taken before the edit starts, so that removing the clicked shape needs nothing from the
    // pointer any more.
    const int clickedId = clicked->ID();
    const int clickedSet = clicked->MandalaID();
    TDocumentEdit edit(editor.Document());
    if (inMandalaSet) {
        // Must run before the old set is deleted, as it reads centre, section count and rotation
        // from the clicked arc.
        addMandalaSpiral(editor, edit, *clicked, arcs);
        deleteMandalaItems(edit, clickedSet);
    } else {
        edit.remove(clickedId);
        for (auto& arc : arcs)
            edit.add(std::move(arc), editor.Layers().ActiveLayer());
    }
    edit.commit();
}
