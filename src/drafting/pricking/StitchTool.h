#pragma once

#include "drafting/pricking/PrickingRun.h"
#include "editor/ruler/RulerRoute.h"
#include "editor/tools/Tool.h"

#include <vector>

class TEditor;
class TPrickingIrons;
class TStitchChains;
struct TStitchControls;

// "Stitching" (sbStitch): manual pricking with the current iron. The first click on a shape end
// or an intersection starts a run; each later click on a point of the reach circle presses the
// iron once more towards it, laying the holes of its N blades at its pitch in one undo step. While
// a run goes on the canvas shows the reach circle, its crossings (which are also snap targets)
// and the holes the next press would lay.
class TStitchTool : public ITool {
  public:
    TStitchTool(TEditor& editor, TPrickingIrons& irons, TStitchControls& controls,
                TStitchChains& chains);
    static QString toolName() { return QStringLiteral("sbStitch"); }

    QString name() const override { return toolName(); }
    QString caption() const override { return QStringLiteral("Stitching"); }
    QString hint() const override { return QStringLiteral("Hotkey: P"); }
    QChar hotkey() const override { return u'P'; }
    TToolTraits traits() const override;
    QString topTab() const override { return QStringLiteral("tabTop_Pricking"); }

    void activate() override;
    void deactivate() override { endRun(); }
    bool click(const TCanvasClick& click) override;
    // The preview of a run follows the mouse.
    bool move(const TMouseEvent&) override { return FRun.isRunning(); }
    void cancel() override { endRun(); }
    // The run's last hole may be gone or moved in the drawing a redo puts back.
    void redoing() override { endRun(); }
    // Esc ends the run under way, when there is one.
    bool key(int key, QChar ch, TShiftState shift) override;
    void paintPreview(TCanvas& canvas) const override;

    // The click of the tool at a drawing point (mm), with the modifiers of the mouse.
    void handleStitchToolClick(const TPointF& point, TShiftState shift);
    // After a click of the run, a choice of iron or "Reduce 1 Blade": the reach circle around the
    // last hole and its crossings. Nothing while no run goes on.
    void calcStitchReachIntersections();

    const TPrickingRun& run() const { return FRun; }
    const std::vector<TPointF>& reachPoints() const { return FReachPoints; }

  private:
    // A click on the body of a closed outline (an ellipse, or a closed chain of lines, Bezier
    // curves and arcs) pricks it all round and hands over to the select tool.
    void prickAllRound(const TPointF& point);
    // A click on a vertex of the route network from the run's origin: pricks along the route
    // to it from the last hole and ends the run. False when the point is no such vertex.
    bool prickRouteTo(const TPointF& point);
    // Presses the iron towards `target`: lays the holes whose places are free, in one undo step.
    void pressIron(const TPointF& target, bool shift);
    bool isReachPoint(const TPointF& pt) const;
    void endRun();
    // Replaces the reach points, which are also the extra snap targets of the run.
    void setReachPoints(std::vector<TPointF> points);
    // The route that a click at the snap point would prick along, while it is one.
    void paintRoutePreview(TCanvas& canvas) const;

    TEditor& FEditor;
    TPrickingIrons& FIrons;
    TStitchControls& FControls;
    TPrickingRun FRun;
    // New holes continue the chain of the last stitch.
    TStitchChains& FChains;
    std::vector<TPointF> FReachPoints;
    // The network of the route preview, kept while the drawing, origin and snap point stay.
    mutable TRulerRoute FRoutePreview;
};
