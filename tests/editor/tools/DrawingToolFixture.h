#pragma once

#include "editor/StartedEditor.h"
#include "editor/document/Document.h"
#include "editor/view/ViewTransform.h"
#include "model/shape/KV_Path.h"

#include <gtest/gtest.h>

// A started editor (800 x 600 canvas, 10 pixels per mm, the origin at the top left corner)
// whose clicks land exactly on the drawing points they are given, as on a snap point.
class DrawingToolFixture : public ::testing::Test {
  protected:
    TEditor& editor() { return *m_started.editor; }
    void press(const QString& toolName) { editor().sbToolsClick(toolName); }
    template <class T> T& tool() { return dynamic_cast<T&>(*editor().Tools().find(T::toolName())); }

    void clickAt(const TPointF& mm, TShiftState shift = {}) { clickSnappedAt(editor(), mm, shift); }
    // The mouse over a drawing point without a snap point there.
    void moveTo(const TPointF& mm, TShiftState shift = {})
    {
        const TPointF px = editor().View().realToScreen(mm);
        editor().pboxMouseMove(shift, px.x, px.y);
    }

    int shapeCount() { return editor().PathList().Count(); }
    const TKV_Path& shape(int index) { return *editor().PathList().at(index); }
    const TKV_Path& lastShape() { return shape(shapeCount() - 1); }
    int undoSteps() { return editor().Document().undoCount(); }

    TStartedEditor m_started;
};

inline void expectNear(const TPointF& actual, const TPointF& expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}
