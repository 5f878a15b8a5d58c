#pragma once

#include "editor/StartedEditor.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "model/shape/KV_Path.h"

#include <gtest/gtest.h>

#include <memory>

// The Shift key held during a drag.
constexpr TShiftState kShift = TShiftStateFlag::Shift;

// A started editor at the first view (10 pixels per mm, origin at the canvas corner) with the
// select tool, helpers that add shapes through the edit path (so their intersections are found),
// and a mouse that works in millimetres.
class DragFixture : public ::testing::Test {
  protected:
    TEditor& editor() { return *m_started.editor; }
    TDocument& document() { return editor().Document(); }

    TKV_Path& add(std::unique_ptr<TKV_Path> shape, bool selected = true)
    {
        shape->SetSelected(selected);
        return addThroughEdit(editor(), std::move(shape));
    }
    static std::unique_ptr<TKV_Path> newShape() { return newTestShape(); }
    TKV_Path& addLine(TPointF a, TPointF b, bool selected = true)
    {
        auto line = newShape();
        line->drawLinePath(a, b);
        return add(std::move(line), selected);
    }
    TKV_Path& addCircle(TPointF centre, float diameter, bool selected = true)
    {
        auto circle = newShape();
        circle->drawEllipsePath(centre, diameter, diameter);
        return add(std::move(circle), selected);
    }

    static TPointF px(const TPointF& mm) { return mm * 10.0f; }
    // The mouse over a drawing point, no button held.
    void hover(const TPointF& mm, TShiftState shift = {})
    {
        editor().pboxMouseMove(shift, px(mm).x, px(mm).y);
    }
    void press(const TPointF& mm, TShiftState shift = {})
    {
        hover(mm, shift);
        editor().pboxMouseDown(TMouseButton::Left, shift, px(mm).x, px(mm).y);
    }
    void moveTo(const TPointF& mm, TShiftState shift = {}) { hover(mm, shift); }
    void release(const TPointF& mm, TShiftState shift = {})
    {
        editor().pboxMouseUp(TMouseButton::Left, shift, px(mm).x, px(mm).y);
    }
    // Press, a move through each point, release at the last one.
    void drag(const TPointF& from, std::initializer_list<TPointF> through, TShiftState shift = {})
    {
        press(from, shift);
        TPointF last = from;
        for (const TPointF& p : through) {
            moveTo(p, shift);
            last = p;
        }
        release(last, shift);
    }

    int undoSteps() { return document().undoCount(); }
    int intersectionCount() { return document().Intersections().Count(); }
    // The shape for setting a case up: changed in place, no undo step.
    TKV_Path& byId(int id) { return *TDocumentEdit(document()).amend(id); }

    TStartedEditor m_started;
};

inline void expectPointNear(const TPointF& actual, const TPointF& expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}
