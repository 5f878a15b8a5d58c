#pragma once

#include "editor/EditorControls.h"
#include "editor/StartedEditor.h"
#include "editor/document/Document.h"
#include "editor/mandala/Mandala.h"
#include "editor/mandala/MandalaGeometry.h"
#include "model/shape/KV_Path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

// A started editor in mandala mode about (0, 0) with six sections, whose clicks land exactly on
// the drawing points they are given.
class MandalaFixture : public ::testing::Test {
  protected:
    MandalaFixture() { mandala().chkMandalaModeChange(true); }

    TEditor& editor() { return *m_started.editor; }
    TMandala& mandala() { return editor().Mandala(); }
    void press(const QString& toolName) { editor().sbToolsClick(toolName); }
    void clickAt(const TPointF& mm) { clickSnappedAt(editor(), mm); }
    void setSections(int n, double rotation = 0)
    {
        editor().Controls().nbMandala_NumSections = n;
        editor().Controls().nbMandala_Rotation = rotation;
        mandala().gridChanged();
    }

    int shapeCount() { return editor().PathList().Count(); }
    const TKV_Path& shape(int index) { return *editor().PathList().at(index); }
    int undoSteps() { return editor().Document().undoCount(); }
    // The shapes of the set, by section.
    std::vector<const TKV_Path*> setOf(int setId)
    {
        std::vector<const TKV_Path*> out;
        for (const TKV_Path* s : editor().PathList().shapes()) {
            if (s->MandalaID() == setId)
                out.push_back(s);
        }
        std::sort(out.begin(), out.end(), [](const TKV_Path* a, const TKV_Path* b) {
            return a->MandalaSectionID() < b->MandalaSectionID();
        });
        return out;
    }
    // Adds a plain shape in one undo step, outside any set.
    TKV_Path& add(std::unique_ptr<TKV_Path> s) { return addThroughEdit(editor(), std::move(s)); }

    TStartedEditor m_started;
};

// The point at `degrees` (clockwise on screen) and `radius` from the centre.
inline TPointF polar(double degrees, double radius, TPointF centre = {})
{
    const double a = degrees * std::numbers::pi / 180;
    return {float(centre.x + radius * std::cos(a)), float(centre.y + radius * std::sin(a))};
}

inline void expectNearPoint(const TPointF& actual, const TPointF& expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}
