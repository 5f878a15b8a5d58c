/*
 * Runs the mirroring as a mode with two steps: the action marks the selected shapes, and a later
 * left click on a line copies the marked shapes across it. The targets are kept as marks on the
 * shapes themselves, not in a list here, so applying and cancelling both find them by walking the
 * drawing. Applying ends in a commit when a copy was added; Esc turns the marks back into a
 * selection instead. The mode flag gates the click, Esc and the prompt, and both ways out clear
 * it.
 */
#include "drafting/symmetry/LineSymmetry.h"

#include "editor/Editor.h"
#include "editor/EditorControls.h"
#include "editor/EditorHost.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/layers/LayerModes.h"
#include "editor/selection/CopyIds.h"
#include "editor/selection/Selection.h"
#include "editor/snapping/Snapping.h"
#include "editor/text/TextEditing.h"
#include "editor/view/DisplayToggles.h"
#include "model/shape/KV_Path.h"
#include "model/transform/LineMirror.h"
#include "platform/Canvas.h"

namespace {

constexpr int kPromptFontSize = 16;
constexpr double kPromptMargin = 5;

} // namespace

void TLineSymmetry::actLineSymmetryExecute()
{
    FEditor.Controls().tabConTop = QStringLiteral("tabTop_Home");
    // This edit is not committed here: choosing the targets is no undo step of its own.
    TDocumentEdit marks(FEditor.Document());
    for (const TKV_Path* selected : FEditor.Selection().getSelectedShapes(false, false)) {
        TShapeMarks* shape = marks.mark(selected->ID());
        shape->setIsSymmetryTarget(true);
        shape->SetSelected(false);
    }
    FInLineSymmetryMode = true;
    FEditor.Host().refreshControls();
    FEditor.Host().updateActionStates();
    FEditor.repaintCanvas();
}

bool TLineSymmetry::mirrorShapesAboutLine(TDocumentEdit& edit,
                                          const std::vector<const TKV_Path*>& shapes,
                                          const TKV_Path& axis)
{
    // The mirror is built before the loop, from the axis as it stands, and serves every shape.
    const TLineMirror mirror(axis.StartPt(), axis.EndPt());
    const int layer = FEditor.Layers().ActiveLayer();
    TCopyIds ids(FEditor);
    bool copied = false;
    for (const TKV_Path* target : shapes) {
        // The marks go, and GetCenter stores the centre it finds, as always: no step by itself.
        TKV_Path* shape = edit.amend(target->ID());
        shape->SetSelected(false);
        shape->setIsSymmetryTarget(false);
        // The axis may be a target itself. It has lost its marks by now and only goes without a
        // copy. The test compares addresses, so `axis` must be the drawing's own object and not a
        // copy of it. With an invalid mirror the loop still goes on, so that every target is
        // unmarked.
        if (shape == &axis || !mirror.isValid())
            continue;
        std::unique_ptr<TKV_Path> copy = mirroredCopy(*shape, mirror);
        copy->SetSelected(true);
        copy->setIsSymmetryTarget(false);
        TKV_Path* added = edit.add(std::move(copy), layer);
        if (!added)
            continue;
        copied = true;
        // With the source's set id the copy would count as one more member of that set.
        if (added->MandalaID() > 0)
            added->setMandalaID(FEditor.getNewID());
        if (added->is(TShapeKind::Hole))
            ids.addHole(shape->ID(), *added);
    }
    // Relinking waits until all copies exist, because a hole may be linked to one that comes later
    // in the list: when hole 5 leads to hole 6, the copy of 5 is added before 6 has a copy.
    ids.relinkHoles();
    return copied;
}

void TLineSymmetry::applyLineSymmetry(const TKV_Path& axis)
{
    // The targets are gathered first, because the mirroring adds shapes to the drawing and must
    // not do so while its list is being walked.
    std::vector<const TKV_Path*> targets;
    for (const TKV_Path* shape : FEditor.PathList().shapes()) {
        if (shape->IsSymmetryTarget())
            targets.push_back(shape);
    }
    FInLineSymmetryMode = false;
    TDocumentEdit edit(FEditor.Document());
    // If the only target is the axis itself, no copy is made and nothing is committed.
    if (mirrorShapesAboutLine(edit, targets, axis))
        edit.commit();
    FEditor.Host().updateActionStates();
    FEditor.repaintCanvas();
}

bool TLineSymmetry::click(const TCanvasClick& click)
{
    if (!FInLineSymmetryMode || click.Button != TMouseButton::Left || !click.IsClick)
        return false;
    const bool ctrlOrShift =
        click.Shift.testAnyFlags(TShiftStateFlag::Ctrl | TShiftStateFlag::Shift);
    const bool alt = click.Shift.testFlag(TShiftStateFlag::Alt);
    const TSnapping& snapping = FEditor.Snapping();
    const TShapeList& drawing = FEditor.PathList();
    std::vector<const TKV_Path*> hits = snapping.findShapesAtScreenPos(
        drawing, false, !ctrlOrShift, false, alt, click.Pos.x, click.Pos.y);
    // The wider search runs only when the first found nothing, so a hit of the first search takes
    // precedence.
    if (hits.empty())
        hits = snapping.findShapesAtScreenPos(drawing, false, !ctrlOrShift, true, true, click.Pos.x,
                                              click.Pos.y);
    // The hits are tried in order until a line turns up, so a line listed after a circle still
    // becomes the axis. The function returns straight after applying, as the drawing has changed
    // since the hits were found.
    for (const TKV_Path* hit : hits) {
        if (hit->is(TShapeKind::Line)) {
            applyLineSymmetry(*hit);
            return true;
        }
    }
    // Without a line the mode stays on, and the user can click again.
    return !hits.empty();
}

bool TLineSymmetry::escape()
{
    if (!FInLineSymmetryMode)
        return false;
    FInLineSymmetryMode = false;
    const int editing = FEditor.Text().EditingTextId();
    bool editedTextDeselected = false;
    TDocumentEdit marks(FEditor.Document());
    for (const TKV_Path* each : FEditor.PathList().shapes()) {
        TShapeMarks* shape = marks.mark(each->ID());
        if (shape->IsSymmetryTarget()) {
            shape->setIsSymmetryTarget(false);
            shape->SetSelected(true);
        } else if (shape->Selected()) {
            shape->SetSelected(false);
            // Only an edited text that loses its selection here ends the editing. One that is a
            // target takes the branch above and is selected again.
            editedTextDeselected = editedTextDeselected || each->ID() == editing;
        }
    }
    if (editedTextDeselected) {
        FEditor.Text().endTextEditing();
        FEditor.Controls().nbTextRotation = 0;
        FEditor.Host().refreshControls();
    }
    FEditor.repaintCanvas();
    FEditor.Host().updateActionStates();
    return true;
}

void TLineSymmetry::paintPrompt(TCanvas& canvas) const
{
    if (!FInLineSymmetryMode)
        return;
    const QString text = FEditor.translate(
        QStringLiteral("symmetryMode"),
        QStringLiteral("Symmetry Mode: Please click the symmetry line (Press ESC key to cancel)"));
    const QSizeF size = canvas.textSize(text, QString(), kPromptFontSize);
    const TAlphaColor colour = FEditor.Display().BackgroundColors().Color_Centerline;
    canvas.setStrokeColor(colour);
    canvas.setFillColor(colour);
    canvas.setStrokeThickness(1);
    canvas.setStrokeDash(TStrokeDash::Solid);
    // The rectangle starts at the margin and reaches the right edge of the canvas: at a width of
    // 800 it is 795 wide. Its height was measured with the same font size as is used for drawing.
    canvas.FillText(
        QRectF(kPromptMargin, kPromptMargin, canvas.width() - kPromptMargin, size.height()), text,
        QString(), kPromptFontSize, TTextAlign::Leading, TTextAlign::Leading);
}
