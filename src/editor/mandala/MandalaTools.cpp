/*
 * Provides the drawing tools that produce mandala sets, the mandala tool itself and a selection
 * tool that shows the mandala panel. Each drawing tool derives from the ordinary one and overrides
 * clickAt: outside mandala mode the click goes to the base class, and in mandala mode the click
 * that completes a shape goes to makeSets instead. makeSets opens a document edit, lets the tool
 * create its copies with the target and the panel's grid, ends the construction and commits. The
 * new set ids are reported to the mandala through noteNewSet.
 */
#include "editor/mandala/MandalaTools.h"

#include "editor/Editor.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/mandala/Mandala.h"
#include "editor/selection/Selection.h"
#include "editor/tools/ArcTool.h"
#include "editor/tools/BezierTool.h"
#include "editor/tools/CircleTool.h"
#include "editor/tools/LineTool.h"
#include "editor/tools/RectTool.h"
#include "editor/tools/SelectTool.h"
#include "editor/view/ViewTransform.h"
#include "model/shape/KV_Path.h"

namespace {

// A drawing tool that shows the mandala panel beside its own while mandala mode is on.
template <class TBase> class TMandalaAware : public TBase {
  public:
    TMandalaAware(TEditor& editor, TMandala& mandala) : TBase(editor), FMandala(mandala) {}

    TToolTraits traits() const override
    {
        TToolTraits traits = TBase::traits();
        // The base tool's own wish is kept: a tool that already shows the right tabs does so
        // outside mandala mode too.
        traits.ShowsRightTabs = traits.ShowsRightTabs || FMandala.isMandalaMode();
        return traits;
    }

  protected:
    // Makes the sets in one edit and ends the construction: one undo step.
    template <class F> void makeSets(F&& make)
    {
        // The edit has to exist before the target, which is made from it. The this-> is needed
        // because editor() belongs to a base class that depends on the template parameter.
        TDocumentEdit edit(this->editor().Document());
        make(FMandala.target(edit), FMandala.panelGrid());
        // Comes after make, which may still need the construction's data, and before the commit.
        this->endConstruction();
        edit.commit();
    }

    TMandala& FMandala;
};

class TMandalaLineTool : public TMandalaAware<TLineTool> {
  public:
    using TMandalaAware::TMandalaAware;

  protected:
    void clickAt(const TCanvasClick& click) override
    {
        // points() holds the earlier clicks, not this one. With one point stored this click is the
        // end of the line; with none the base class handles it as the start.
        if (!FMandala.isMandalaMode() || points().size() != 1)
            return TLineTool::clickAt(click);
        // Copied by value, so the start does not depend on the tool's point list while the
        // construction is being ended.
        const TPointF start = points().front();
        // The end is taken from lineEnd and not straight from the click, so that Shift has its
        // effect.
        const TPointF end = lineEnd(start, click.Point, click.Shift, false).End;
        makeSets([&](const TMandalaTarget& target, const TMandalaGrid& grid) {
            FMandala.noteNewSet(
                createMandalaLineCopies(target, grid, start, end, FMandala.currentPen(), false));
        });
    }
};

class TMandalaRectTool : public TMandalaAware<TRectTool> {
  public:
    using TMandalaAware::TMandalaAware;

  protected:
    void clickAt(const TCanvasClick& click) override
    {
        if (!FMandala.isMandalaMode() || points().size() != 1)
            return TRectTool::clickAt(click);
        const TPointF corner1 = points().front();
        const TPointF corner2 = secondCorner(corner1, click.Point, click.Shift, false);
        makeSets([&](const TMandalaTarget& target, const TMandalaGrid& grid) {
            // A rectangle yields several sets, not one, and each id is noted separately.
            for (const int setId : createMandalaRectangleCopies(target, grid, corner1, corner2,
                                                                FMandala.currentPen(), false))
                FMandala.noteNewSet(setId);
        });
    }
};

class TMandalaCircleTool : public TMandalaAware<TCircleTool> {
  public:
    using TMandalaAware::TMandalaAware;

  protected:
    void clickAt(const TCanvasClick& click) override
    {
        if (!FMandala.isMandalaMode() || points().size() != 1)
            return TCircleTool::clickAt(click);
        // The base class works out the circle, and its result serves as the template for the
        // copies.
        TMadeShapes made = handleCircleToolClick(click.Point, click.Shift, true, true);
        // With nothing kept there is nothing to copy: no edit is opened and the construction is
        // not ended.
        if (made.Kept.empty())
            return;
        makeSets([&](const TMandalaTarget& target, const TMandalaGrid& grid) {
            // Each kept shape becomes a set of its own. No pen is passed here, unlike for lines
            // and rectangles, because the creator receives a whole shape.
            for (const auto& shape : made.Kept)
                FMandala.noteNewSet(createMandalaCopiesOf(target, grid, *shape, false));
        });
    }
};

class TMandalaArcTool : public TMandalaAware<TArcTool> {
  public:
    using TMandalaAware::TMandalaAware;

  protected:
    void clickAt(const TCanvasClick& click) override
    {
        if (!FMandala.isMandalaMode())
            return TArcTool::clickAt(click);
        // Unlike the other tools this one does not count points: in mandala mode each click goes
        // to handleArcToolClick, and an empty result means this click has completed no arc.
        TMadeShapes made = handleArcToolClick(click.Point, arcModeOf(panel()), true, true);
        if (made.Kept.empty())
            return;
        makeSets([&](const TMandalaTarget& target, const TMandalaGrid& grid) {
            FMandala.noteNewSet(createMandalaArcCopies(target, grid, *made.Kept.front(), false));
        });
    }
};

class TMandalaBezierTool : public TMandalaAware<TBezierTool> {
  public:
    using TMandalaAware::TMandalaAware;

  protected:
    void clickAt(const TCanvasClick& click) override
    {
        // The fourth click completes the curve, so three points must already be stored.
        if (!FMandala.isMandalaMode() || points().size() != 3)
            return TBezierTool::clickAt(click);
        // Clicked in the order start, first control point, end, second control point.
        const std::vector<TPointF> p = points();
        makeSets([&](const TMandalaTarget& target, const TMandalaGrid& grid) {
            // The creator takes the points in clicked order, with the end between the two control
            // points. This differs from drawBezierPath, which takes both control points before the
            // end.
            FMandala.noteNewSet(createMandalaBezierCopies(
                target, grid, p[0], p[1], p[2], click.Point, FMandala.currentPen(), false));
        });
    }
};

// "Mandala": shows the mandala panel. While the centre is being placed it follows the mouse.
class TMandalaTool : public ITool {
  public:
    TMandalaTool(TEditor& editor, TMandala& mandala) : FEditor(editor), FMandala(mandala) {}

    QString name() const override { return QStringLiteral("sbMandala"); }
    QString caption() const override { return QStringLiteral("Mandala"); }
    QString hint() const override { return QStringLiteral("Hotkey: Q"); }
    QChar hotkey() const override { return u'Q'; }
    TToolTraits traits() const override
    {
        TToolTraits traits;
        // Set regardless of the mode, since the panel is what this tool is for.
        traits.ShowsRightTabs = true;
        return traits;
    }
    // Switches mandala mode on; the first press also shows the mandala in the middle of the
    // canvas.
    void activate() override
    {
        if (!FCentredOnce) {
            FCentredOnce = true;
            FMandala.centerViewOnMandala();
        }
        // Choosing the tool again while the mode is on must not run the mode change a second time.
        if (!FMandala.isMandalaMode())
            FMandala.chkMandalaModeChange(true);
        FEditor.Selection().deselectAll();
    }
    bool move(const TMouseEvent& event) override
    {
        // Outside centre placing the move is reported as not handled. During placing no button is
        // tested, so the centre follows the mouse even before a press.
        if (!FMandala.IsCenterChangeMode())
            return false;
        FMandala.moveCenterTo(FEditor.View().screenToReal(event.Pos, true));
        return true;
    }
    void deactivate() override
    {
        // Leaving the tool ends the placing with the centre where it is. Otherwise the mode would
        // stay on under the next tool and its left presses would go on moving the centre.
        if (FMandala.IsCenterChangeMode())
            FMandala.endCenterChange();
    }

  private:
    TEditor& FEditor;
    TMandala& FMandala;
    bool FCentredOnce = false;
};

// The selection tool, showing the mandala panel while mandala mode is on.
class TMandalaSelectTool : public TSelectTool {
  public:
    explicit TMandalaSelectTool(TMandala& mandala) : FMandala(mandala) {}
    TToolTraits traits() const override
    {
        TToolTraits traits = TSelectTool::traits();
        // Replaces the base value instead of adding to it as TMandalaAware does, so the mode alone
        // decides.
        traits.ShowsRightTabs = FMandala.isMandalaMode();
        return traits;
    }

  private:
    TMandala& FMandala;
};

} // namespace

void addMandalaTools(TEditor& editor, TMandala& mandala)
{
    // The registry takes ownership of the tools, but they keep plain references to the mandala,
    // which must outlive them.
    TToolRegistry& tools = editor.Tools();
    tools.add(std::make_unique<TMandalaSelectTool>(mandala));
    tools.add(std::make_unique<TMandalaLineTool>(editor, mandala));
    tools.add(std::make_unique<TMandalaBezierTool>(editor, mandala));
    tools.add(std::make_unique<TMandalaCircleTool>(editor, mandala));
    tools.add(std::make_unique<TMandalaRectTool>(editor, mandala));
    tools.add(std::make_unique<TMandalaArcTool>(editor, mandala));
    tools.add(std::make_unique<TMandalaTool>(editor, mandala));
}
