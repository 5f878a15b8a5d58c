/*
 * Hooks mandala mode into the editor by registering callbacks with its painter, tool registry,
 * mouse dispatcher, selection and actions. The callbacks hold references to the editor and the
 * mandala, so both must still exist whenever one of them runs. They ask the mandala for its mode
 * at the moment they are called, so switching the mode needs no new registration. Placing the
 * centre runs as a mouse gesture: the source starts one on a left press in centre change mode,
 * moves shift the centre, and the left release ends that mode.
 */
#include "editor/mandala/MandalaHookup.h"

#include "editor/Editor.h"
#include "editor/mandala/Mandala.h"
#include "editor/mandala/MandalaPainting.h"
#include "editor/mandala/MandalaTools.h"
#include "editor/mouse/MouseDispatcher.h"
#include "editor/paint/CanvasPainter.h"
#include "editor/selection/Selection.h"
#include "editor/snapping/SnapState.h"
#include "editor/view/DisplayToggles.h"
#include "editor/view/ViewTransform.h"
#include "model/shape/KV_Path.h"

namespace {

// The tools that make no mandala sets are shut out while mandala mode is on.
bool isToolShutOut(const QString& name)
{
    // Built once, on the first call. Names must match exactly, including case.
    static const QStringList shutOut = {
        QStringLiteral("sbStitch"),     QStringLiteral("sbMentori"),
        QStringLiteral("sbCenterLine"), QStringLiteral("sbDistMarkLine"),
        QStringLiteral("sbText"),       QStringLiteral("sbDimensionLine")};
    return shutOut.contains(name);
}

// Ahead of every other gesture: a press while the centre is being placed.
constexpr int kCenterPlacingRank = gesturerank::ControlPoint - 50;

// The centre follows the mouse with the button down; the left release puts it there.
class TCenterPlacing : public IMouseGesture {
  public:
    TCenterPlacing(TEditor& editor, TMandala& mandala) : FEditor(editor), FMandala(mandala) {}
    bool move(const TMouseEvent& event) override
    {
        // The event gives a canvas position while the centre is kept in drawing coordinates, so it
        // is converted first.
        FMandala.moveCenterTo(FEditor.View().screenToReal(event.Pos, true));
        return true;
    }
    TGestureEnd release(const TMouseEvent& event) override
    {
        // Releasing another button also returns Done but leaves centre change mode on, so a later
        // left press can start the placing again.
        if (event.Button == TMouseButton::Left)
            FMandala.endCenterChange();
        return TGestureEnd::Done;
    }

  private:
    TEditor& FEditor;
    TMandala& FMandala;
};

class TCenterPlacingSource : public IMouseGestureSource {
  public:
    TCenterPlacingSource(TEditor& editor, TMandala& mandala) : FEditor(editor), FMandala(mandala) {}
    std::unique_ptr<IMouseGesture> startOnPress(const TMouseEvent& event) override
    {
        // Without this test a plain left press would be taken as placing the centre, since this
        // source is ranked before the others.
        if (!FMandala.IsCenterChangeMode() || event.Button != TMouseButton::Left)
            return nullptr;
        return std::make_unique<TCenterPlacing>(FEditor, FMandala);
    }

  private:
    TEditor& FEditor;
    TMandala& FMandala;
};

void addMandalaPainting(TEditor& editor, TMandala& mandala)
{
    editor.Painter().addStep(
        paintrank::Intersections, [&editor, &mandala](TCanvas& canvas, const TPaintTarget& target) {
            if (target.IsPrinting || !mandala.isMandalaMode())
                return;
            // Gathered anew at each paint, so a changed grid, factor or colour shows at the next
            // repaint.
            TMandalaGuides guides;
            guides.Grid = mandala.panelGrid();
            // drawMandalaGuides expects finished radii, so the factor is applied here: a guide of
            // 20 with factor 1.5 is passed as 30.
            for (const float g : mandala.CircleGuides())
                guides.Radii.push_back(g * mandala.CircleFactor());
            const TBackgroundColors& colors = editor.Display().BackgroundColors();
            guides.SectionColor = colors.MandalaSectionColor;
            guides.SectionColor2 = colors.MandalaSectionColor2;
            drawMandalaGuides(canvas, *target.View, guides);
        });
    editor.Painter().addStep(
        paintrank::SnapMarker, [&editor, &mandala](TCanvas& canvas, const TPaintTarget& target) {
            const TSnapState& snap = editor.Snap();
            // The sticky point is read only after StickyExists has confirmed it. Holding Ctrl
            // hides the markers.
            if (target.IsPrinting || !mandala.isMandalaMode() || !snap.StickyExists() ||
                editor.Mouse().LastShiftState().testFlag(TShiftStateFlag::Ctrl))
                return;
            const TBackgroundColors& colors = editor.Display().BackgroundColors();
            drawMandalaSnapMarkers(canvas, *target.View, mandala.panelGrid(), snap.StickyPoint(),
                                   colors.HandleColor, colors.Color_Centerline);
        });
}

} // namespace

void connectMandala(TEditor& editor)
{
    TMandala& mandala = editor.Mandala();
    addMandalaTools(editor, mandala);
    addMandalaPainting(editor, mandala);
    // Outside mandala mode the first half is already true, so no tool is shut out by this test.
    editor.Tools().setEnabledTest([&mandala](const QString& name) {
        return !mandala.isMandalaMode() || !isToolShutOut(name);
    });
    editor.Mouse().addGestureSource(kCenterPlacingRank,
                                    std::make_unique<TCenterPlacingSource>(editor, mandala));
    editor.Selection().addClickListener(
        [&mandala](const TKV_Path& shape) { mandala.loadGridFrom(shape); });
    editor.Actions().setHandler(
        QStringLiteral("actMirrorMandalaItem"),
        [&mandala] { mandala.actMirrorMandalaItemExecute(); },
        [&mandala] { return mandala.hasSelectedMandalaShape(); });
}
