/*
 * Gives generator tests a running editor with a fake host and connected generators, plus a point
 * comparison that prints both points when it fails. The constructor connects the generators first
 * and then notes the undo count, so undoSteps tells what the test itself has recorded.
 */
#pragma once

#include "editor/StartedEditor.h"
#include "generators/Generators.h"
#include "model/drawing/ShapeList.h"

#include <gtest/gtest.h>

#include <cmath>

// Compares x and y separately, so the tolerance is a square around the expected point. A NaN
// coordinate fails.
inline ::testing::AssertionResult isNearPoint(const TPointF& actual, const TPointF& expected,
                                              float tolerance = 0.001f)
{
    if (std::fabs(actual.x - expected.x) <= tolerance &&
        std::fabs(actual.y - expected.y) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not ("
                                         << expected.x << ", " << expected.y << ")";
}

// A started editor with the generators connected.
class GeneratorFixture : public ::testing::Test {
  protected:
    GeneratorFixture()
    {
        m_generators.connect(editor());
        m_startSteps = editor().Document().undoCount();
    }

    TEditor& editor() { return *m_started.editor; }
    TFakeEditorHost& host() { return m_started.host; }
    const TShapeList& drawing() { return editor().PathList(); }
    // A snapshot in drawing order that does not own the shapes; take a new one after the drawing
    // changes.
    std::vector<const TKV_Path*> shapes()
    {
        std::vector<const TKV_Path*> all;
        for (const auto& shape : drawing().shapes())
            all.push_back(shape);
        return all;
    }
    // Undo steps recorded since start-up.
    int undoSteps() { return editor().Document().undoCount() - m_startSteps; }

    // Declared before the generators, so it is destroyed after them.
    TStartedEditor m_started;
    TGenerators m_generators;
    int m_startSteps = 0;
};
