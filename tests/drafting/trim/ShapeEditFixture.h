/*
 * Gives tests of shape editing a running editor with the drafting tools connected, helpers that
 * fill, select and clear its drawing, and point comparisons for the results. Shapes are built on
 * their own, then handed to the active layer through an edit, and tests hold plain pointers to
 * them. Selection and removal also go through document edits, by shape ID, because the drawing's
 * list gives out const shapes.
 */
#pragma once

#include "drafting/Drafting.h"
#include "editor/StartedEditor.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/layers/LayerModes.h"
#include "model/shape/KV_Path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

// A started editor (10 pixels per mm) with the drafting tools connected and an empty drawing.
class ShapeEditFixture : public ::testing::Test {
  protected:
    // Both members are complete before this body runs, so the editor already exists when the tools
    // are connected to it.
    ShapeEditFixture() { m_drafting.connect(editor()); }

    TEditor& editor() { return *m_started.editor; }
    TFakeEditorHost& host() { return m_started.host; }
    int undoSteps() { return editor().Document().undoCount(); }

    // Ownership passes to the drawing. The returned pointer is for looking and comparing, and must
    // not be used once the shape has been removed, for instance by clearDrawing.
    TKV_Path* addShape(std::unique_ptr<TKV_Path> shape)
    {
        return &addThroughEdit(editor(), std::move(shape), editor().Layers().ActiveLayer());
    }
    TKV_Path* addLine(const TPointF& a, const TPointF& b)
    {
        auto line = newTestShape();
        line->drawLinePath(a, b);
        return addShape(std::move(line));
    }
    // The radius serves both axes. Start, end and sweep are passed on unchecked, so they have to
    // agree: about (0, 0) with radius 5, (5, 0) to (0, 5) is a sweep of 90.
    TKV_Path* addArc(const TPointF& centre, float radius, const TPointF& start, const TPointF& end,
                     float sweep)
    {
        auto arc = newTestShape();
        arc->drawArcPath(centre, {radius, radius}, start, end, sweep);
        return addShape(std::move(arc));
    }
    // Width and height are full extents, not radii: a width of 10 reaches 5 mm to either side of
    // the centre.
    TKV_Path* addEllipse(const TPointF& centre, float width, float height)
    {
        auto ellipse = newTestShape();
        ellipse->drawEllipsePath(centre, width, height);
        return addShape(std::move(ellipse));
    }
    TKV_Path* addBezier(const TPointF& p0, const TPointF& p1, const TPointF& p2, const TPointF& p3)
    {
        auto curve = newTestShape();
        curve->drawBezierPath(p0, p1, p2, p3);
        return addShape(std::move(curve));
    }

    // Keeps the order of the drawing and returns an empty list when no shape is of this kind.
    std::vector<const TKV_Path*> shapesOf(TShapeKind kind)
    {
        std::vector<const TKV_Path*> out;
        for (const TKV_Path* shape : editor().PathList().shapes()) {
            if (shape->is(kind))
                out.push_back(shape);
        }
        return out;
    }
    // Takes every shape out, so that a table of cases can start each case afresh.
    void clearDrawing()
    {
        TDocumentEdit edit(editor().Document());
        // Takes the first shape until none is left. Walking the list while removing from it would
        // disturb the iteration.
        while (editor().PathList().Count() > 0)
            edit.remove(editor().PathList().at(0)->ID());
        edit.commit();
    }
    void selectAll()
    {
        TDocumentEdit marks(editor().Document());
        for (const TKV_Path* shape : editor().PathList().shapes())
            marks.mark(shape->ID())->SetSelected(true);
    }
    // Selected as a click selects them: a mark, no undo step.
    void select(std::initializer_list<const TKV_Path*> shapes)
    {
        TDocumentEdit marks(editor().Document());
        for (const TKV_Path* shape : shapes)
            marks.mark(shape->ID())->SetSelected(true);
    }

    // Declared before the editor and so destroyed after it: the tools outlive the editor they are
    // connected to.
    TDrafting m_drafting;
    TStartedEditor m_started;
};

// Compares each axis separately, with the tolerance itself still accepted. A NaN coordinate fails,
// since its comparison is false. The failure text carries both points, which a bare bool could
// not.
inline ::testing::AssertionResult isNear(const TPointF& actual, const TPointF& expected,
                                         float tolerance = 0.001f)
{
    if (std::fabs(actual.x - expected.x) <= tolerance &&
        std::fabs(actual.y - expected.y) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not ("
                                         << expected.x << ", " << expected.y << ")";
}

// The point of the cubic Bezier curve p0..p3 at t.
inline TPointF bezierPointAt(const TPointF& p0, const TPointF& p1, const TPointF& p2,
                             const TPointF& p3, double t)
{
    const double u = 1 - t;
    // Weighs the four control values for one axis. In double, t = 0 gives a and t = 1 gives d
    // exactly; for 0, 0, 10, 10 at t = 0.5 the weights 1/8, 3/8, 3/8, 1/8 give 3.75 + 1.25 = 5.
    const auto at = [&](float a, float b, float c, float d) {
        return float(u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d);
    };
    return TPointF(at(p0.x, p1.x, p2.x, p3.x), at(p0.y, p1.y, p2.y, p3.y));
}
