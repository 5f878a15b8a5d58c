/*
 * Runs the editor's mandala mode: makes and updates the copies of a set during document edits, and
 * carries out the panel's commands. Section count and rotation are read from the controls whenever
 * a grid is needed, while the centre and the parsed guide radii are kept here. New sets are
 * remembered through noteNewSet until the next updateMandalaCopies, which leaves them alone.
 * Changes of mode, centre, grid or guides pass through updateSnapTargets, so that snapping follows
 * them.
 */
#include "editor/mandala/Mandala.h"

#include "editor/Editor.h"
#include "editor/EditorControls.h"
#include "editor/EditorHost.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/layers/LayerModes.h"
#include "editor/mandala/MandalaControls.h"
#include "editor/mandala/MandalaMirror.h"
#include "editor/mandala/MandalaUpdate.h"
#include "editor/pallets/Pallets.h"
#include "editor/selection/Selection.h"
#include "editor/snapping/Snapping.h"
#include "editor/tools/SelectTool.h"
#include "editor/view/ViewTransform.h"
#include "model/shape/KV_Path.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace {

// The view scale the mandala view is shown at.
constexpr float kMandalaViewScale = 3;

} // namespace

// The guides come from a default TMandalaControls, not from the editor's controls: 5 10 10 15 20
// 30, taken as relative, gives the radii 5, 15, 25, 40, 60 and 90.
TMandala::TMandala(TEditor& editor)
    : FEditor(editor),
      FCircleGuides(parseMandalaCircleGuides(TMandalaControls().edMandala_circle_template,
                                             TMandalaControls().chkMandala_RelativeDiameter))
{
}

// ---- IMandalaCopies ----

void TMandala::updateMandalaCopies(TDocumentEdit& edit, const std::vector<int>& changedIds)
{
    // Of each set only the first changed copy leads; sets made in this edit are whole already.
    std::unordered_set<int> done;
    // The swap counts the noted sets as done and empties FNewSets in one step, so a new set is
    // passed over in one update only; later edits of it reach its copies again.
    done.swap(FNewSets);
    for (const int id : changedIds) {
        TKV_Path* shape = edit.changing(id);
        // The insert fails when the set is already done: if ids 10 and 12 both belong to set 4, id
        // 10 leads and 12 is passed over.
        if (!shape || shape->MandalaID() <= 0 || !done.insert(shape->MandalaID()).second)
            continue;
        updateMandalaSet(edit, FIndex, *shape, skipIntersections());
    }
}

void TMandala::createMandalaCopies(TDocumentEdit& edit, const TKV_Path& shape, bool unselected)
{
    TMandalaGrid grid = panelGrid();
    // A shape that already carries a set id and a valid section count brings its own grid, so the
    // panel's present values do not displace it.
    if (shape.MandalaID() > 0 && isValidMandalaSectionCount(shape.NumMandalaSections()))
        grid = {shape.MandalaCenter(), shape.NumMandalaSections(), shape.MandalaRotation()};
    TMandalaTarget where = target(edit);
    if (shape.Kind() == TShapeKind::Line || shape.Kind() == TShapeKind::Bezier ||
        shape.Kind() == TShapeKind::Arc || shape.Kind() == TShapeKind::Ellipse ||
        shape.Kind() == TShapeKind::Other)
        noteNewSet(createMandalaCopiesOf(where, grid, shape, unselected));
}

// ---- state ----

TMandalaGrid TMandala::panelGrid() const
{
    const TEditorControls& c = FEditor.Controls();
    // The value is clamped as a double before the cast, so a huge number cannot overflow the int:
    // 50 becomes 36. NaN and infinity would survive or distort the clamp and are replaced by 6
    // first.
    const double rounded = std::nearbyint(c.nbMandala_NumSections);
    const int n = int(std::clamp(std::isfinite(rounded) ? rounded : 6.0,
                                 double(kMinMandalaSections), double(kMaxMandalaSections)));
    return {FLastMandalaCenter, n, float(c.nbMandala_Rotation)};
}

// The result refers to the edit and does not own it, so it must not outlive that edit.
TMandalaTarget TMandala::target(TDocumentEdit& edit) const
{
    return {edit, FEditor.Layers().ActiveLayer(), skipIntersections()};
}

TMandalaPen TMandala::currentPen() const
{
    const TDrawPen& pen = FEditor.Pallets().pen();
    return {FEditor.PalletList().getSelectedPalletIndex(), pen.Color, pen.Thickness, pen.Dash};
}

bool TMandala::skipIntersections() const
{
    return FEditor.Controls().chkMandala_NoIntersectionCalc;
}

void TMandala::noteNewSet(int setId)
{
    if (setId > 0)
        FNewSets.insert(setId);
}

// ---- the panel's commands ----

void TMandala::chkMandalaModeChange(bool on)
{
    FIsMandalaMode = on;
    // A centre change still under way ends with the mode; its flag here and the one in the snap
    // gestures are cleared together.
    if (!on) {
        FIsCenterChangeMode = false;
        FEditor.Snapping().Gestures().MandalaCenterMoving = false;
    }
    if (on && FEditor.IsCreated()) {
        const TRectF visible = FEditor.View().getVisibleRect(float(FEditor.CanvasWidth()),
                                                             float(FEditor.CanvasHeight()));
        if (!visible.contains(FLastMandalaCenter))
            centerViewOnMandala();
    }
    // When the mode goes on, the pressed tool stays as long as it is enabled.
    if (!on || !FEditor.Tools().isEnabled(FEditor.Tools().pressed().name()))
        FEditor.Tools().press(TSelectTool::toolName());
    // Besides parsing the guide text anew, this reaches updateSnapTargets through gridChanged,
    // which needs FIsMandalaMode to be set already.
    edMandala_circle_templateChange();
    FEditor.Controls().tabRightVisible = FEditor.Tools().pressed().traits().ShowsRightTabs;
    FEditor.Host().refreshControls();
}

void TMandala::edMandala_circle_templateChange()
{
    const TEditorControls& c = FEditor.Controls();
    // The floor of 0.1 keeps a zero or negative multiplier from collapsing or inverting the
    // circles.
    FCircleFactor = float(std::max(c.nbMandala_circle_factor, 0.1));
    FCircleGuides =
        parseMandalaCircleGuides(c.edMandala_circle_template, c.chkMandala_RelativeDiameter);
    gridChanged();
}

void TMandala::gridChanged()
{
    updateSnapTargets();
    // The guides are overlays; the drawing under them stays as it is.
    FEditor.repaintOverlays();
}

void TMandala::centerViewOnMandala()
{
    TViewTransform& view = FEditor.View();
    view.setScale({kMandalaViewScale, kMandalaViewScale});
    // The offset is the canvas middle less the scaled centre: with a canvas 800 wide and the
    // centre at x = 100 it is 400 - 3 * 100 = 100.
    view.setOffset(
        {float(FEditor.CanvasWidth() / 2.0 - kMandalaViewScale * FLastMandalaCenter.x),
         float(FEditor.CanvasHeight() / 2.0 - kMandalaViewScale * FLastMandalaCenter.y)});
    FEditor.repaintCanvas();
}

void TMandala::btnSetNewMandalaCenterClick()
{
    // The mandala tool moves the centre with the mouse before any button goes down.
    FEditor.Tools().press(QStringLiteral("sbMandala"));
    FIsCenterChangeMode = true;
    FEditor.Snapping().Gestures().MandalaCenterMoving = true;
    updateSnapTargets();
    FEditor.repaintCanvas();
}

void TMandala::moveCenterTo(const TPointF& point)
{
    FLastMandalaCenter = point;
    updateSnapTargets();
    FEditor.repaintOverlays();
}

void TMandala::endCenterChange()
{
    FIsCenterChangeMode = false;
    FEditor.Snapping().Gestures().MandalaCenterMoving = false;
    updateSnapTargets();
    FEditor.repaintCanvas();
}

void TMandala::btnMandala_CalcIntersectionsClick()
{
    TDocumentEdit edit(FEditor.Document());
    for (const TKV_Path* shape : FEditor.Document().PathList().shapes()) {
        if (shape->MandalaID() >= 1)
            edit.refindIntersections(shape->ID());
    }
    FEditor.repaintCanvas();
}

void TMandala::btnMandala_ClearIntersectionsClick()
{
    TDocumentEdit edit(FEditor.Document());
    for (const TKV_Path* shape : FEditor.Document().PathList().shapes()) {
        if (shape->MandalaID() > 0)
            edit.forgetIntersections(shape->ID());
    }
    FEditor.repaintCanvas();
}

void TMandala::actMirrorMandalaItemExecute()
{
    // Ids, not pointers: the drawing grows while the mirror images are made.
    std::vector<int> ids;
    for (const TKV_Path* shape : FEditor.Selection().getSelectedShapes(false, true)) {
        if (shape->MandalaID() > 0)
            ids.push_back(shape->ID());
    }
    TDocumentEdit edit(FEditor.Document());
    bool mirrored = false;
    for (const int id : ids) {
        if (const TKV_Path* shape = FEditor.Document().findShapeByID(id)) {
            const int setId = mirrorMandalaItem(target(edit), *shape);
            noteNewSet(setId);
            // One mirrored set is enough for the commit after the loop; an id of 0 means that this
            // shape gave none.
            mirrored = mirrored || setId > 0;
        }
    }
    if (mirrored)
        edit.commit();
}

bool TMandala::hasSelectedMandalaShape() const
{
    return std::any_of(
        FEditor.PathList().shapes().begin(), FEditor.PathList().shapes().end(),
        [](const auto& shape) { return shape->Selected() && shape->MandalaID() > 0; });
}

void TMandala::loadGridFrom(const TKV_Path& shape)
{
    if (!shape.Selected() || !isValidMandalaMember(shape))
        return;
    // The centre goes into the member and the count and rotation into the controls, which together
    // are what panelGrid reads; a set drawn next therefore lies on this shape's grid.
    FLastMandalaCenter = shape.MandalaCenter();
    TEditorControls& c = FEditor.Controls();
    c.nbMandala_NumSections = shape.NumMandalaSections();
    c.nbMandala_Rotation = shape.MandalaRotation();
    updateSnapTargets();
    FEditor.Host().refreshControls();
}

void TMandala::updateSnapTargets()
{
    TSnapGestures& gestures = FEditor.Snapping().Gestures();
    // Outside the mode both targets are emptied, or snapping would go on offering points of guides
    // no longer in use.
    if (!FIsMandalaMode) {
        gestures.MandalaCenter.reset();
        gestures.MandalaGuidePoints.clear();
        return;
    }
    gestures.MandalaCenter = FLastMandalaCenter;
    // The points are stored as finished coordinates, so they go stale when the centre, section
    // count, rotation, radii or multiplier changes without a call to this method.
    gestures.MandalaGuidePoints =
        mandalaCircleSnapPoints(panelGrid(), FCircleGuides, FCircleFactor);
}
