#pragma once

#include "editor/tools/Tool.h"
#include "platform/AlphaColor.h"
#include "platform/PointF.h"

#include <QPointF>
#include <memory>
#include <vector>

class TDocumentEdit;
class TEditor;
class TKV_Path;
struct TDrawingToolControls;

// The shapes a finishing click made. Those that joined the drawing are listed as they sit in it
// (valid until the drawing changes next); shapes the caller asked to keep (the mandala mode
// replicates them) are handed over instead and never joined the drawing.
struct TMadeShapes {
    std::vector<TKV_Path*> Added;
    std::vector<std::unique_ptr<TKV_Path>> Kept;
    bool empty() const { return Added.empty() && Kept.empty(); }
};

// What the tools that make shapes from clicked points share: the points clicked so far, new
// shapes in the current pen on the active layer, and the parts of their previews that look
// alike. A click at the last clicked point again is not taken (it falls through to the click
// selection).
class TDrawingTool : public ITool {
  public:
    explicit TDrawingTool(TEditor& editor) : FEditor(editor) {}

    TToolTraits traits() const override;
    bool click(const TCanvasClick& click) override;
    // The construction under way goes, and with it the extra snap targets it offered.
    void cancel() override;
    // Esc drops the clicked points, when there are any.
    bool key(int key, QChar ch, TShiftState shift) override;

    const std::vector<TPointF>& clickedPoints() const { return FClickedPoints; }

  protected:
    // A click the tool takes, at a point that is not the last clicked one.
    virtual void clickAt(const TCanvasClick& click) = 0;

    TEditor& editor() const { return FEditor; }
    const TDrawingToolControls& panel() const;
    std::vector<TPointF>& points() { return FClickedPoints; }
    // The construction is finished: no clicked points, no extra snap targets.
    void endConstruction();

    // A new shape in the current pen (palette entry, colour, thickness, dash), without an id.
    std::unique_ptr<TKV_Path> newShape() const;
    // Puts the shapes on the active layer, selected when asked: into the caller's edit, or, with
    // none, in one edit of their own that ends in one undo step.
    std::vector<TKV_Path*> addShapes(std::vector<std::unique_ptr<TKV_Path>> shapes, bool selectNew,
                                     TDocumentEdit* edit);

    // ---- previews ----
    // Where the cursor points in the drawing: the snap point unless Ctrl is held or there is none,
    // else the drawing point under the mouse.
    TPointF cursorPoint() const;
    QPointF toScreen(const TPointF& p) const;
    // Each clicked point as a small yellow ring.
    void paintClickedPoints(TCanvas& canvas) const;
    // The dotted stroke of a construction, 1.5 times the pen's thickness.
    void setPreviewStroke(TCanvas& canvas, TAlphaColor color) const;
    TAlphaColor drawingColor() const;
    // The arc about `centre` through `start`, turning `sweep` degrees (clockwise on screen).
    void paintArc(TCanvas& canvas, const TPointF& centre, double radius, const TPointF& start,
                  double sweep) const;
    // From `cursor` back through the clicked points, last to first, a segment to each, with its
    // length beside its newer end; the first in the preview stroke, the others in the ruler's
    // text colour.
    void paintPolylineBack(TCanvas& canvas, const TPointF& cursor) const;
    // A measure in millimetres ("12.50mm" after `prefix`) in the ruler's text colour, its top
    // left corner at `at` or its top edge centred on it.
    void paintMeasure(TCanvas& canvas, const QPointF& at, const QString& prefix, double mm,
                      bool centred, double opacity = 1.0) const;

  private:
    TEditor& FEditor;
    std::vector<TPointF> FClickedPoints;
};
