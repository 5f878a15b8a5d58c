#pragma once

#include "drafting/Drafting.h"
#include "editor/StartedEditor.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/document/IntersectionBookkeeping.h"
#include "editor/layers/LayerModes.h"
#include "editor/snapping/SnapState.h"
#include "editor/status/StatusInfo.h"
#include "model/irons/PrickingIron.h"
#include "model/shape/KV_Path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

// A started editor (10 pixels per mm, origin at the canvas corner) with the drafting commands
// connected, helpers that add shapes through the edit path, and a French iron for holes.
class TransformFixture : public ::testing::Test {
  protected:
    TransformFixture() { m_drafting.connect(editor()); }

    TEditor& editor() { return *m_started.editor; }
    TFakeEditorHost& host() { return m_started.host; }
    const TShapeList& drawing() { return editor().PathList(); }
    int undoSteps() { return editor().Document().undoCount(); }
    QString statusText() { return editor().Status().labels().lblStatus; }
    bool run(const char* action) { return editor().Actions().execute(QString::fromLatin1(action)); }

    TKV_Path& add(std::unique_ptr<TKV_Path> shape)
    {
        return addThroughEdit(editor(), std::move(shape), editor().Layers().ActiveLayer());
    }
    TKV_Path& addLine(TPointF a, TPointF b)
    {
        auto line = newTestShape();
        line->drawLinePath(a, b);
        return add(std::move(line));
    }
    TKV_Path& addArc(TPointF centre, float radius, TPointF start, TPointF end, float sweep)
    {
        auto arc = newTestShape();
        arc->drawArcPath(centre, {radius, radius}, start, end, sweep);
        return add(std::move(arc));
    }
    TKV_Path& addEllipse(TPointF centre, float width, float height)
    {
        auto ellipse = newTestShape();
        ellipse->drawEllipsePath(centre, width, height);
        return add(std::move(ellipse));
    }
    // A hole of the French iron; without it when `iron` is false (as a file may leave it).
    TKV_Path& addHole(TPointF centre, float rotation, bool iron = true)
    {
        auto hole = newTestShape();
        hole->setShapeType(shapetype::Hole);
        if (iron) {
            hole->createStichPath(centre, false, &m_iron, rotation, 0);
        } else {
            TPathData outline;
            outline.MoveTo(centre + TPointF(-0.5f, 0));
            outline.LineTo(centre + TPointF(0.5f, 0));
            hole->setData(outline);
            hole->setCenter(centre);
            hole->setStartPt(centre);
            hole->SetRotation(rotation);
        }
        return add(std::move(hole));
    }
    void select(std::initializer_list<TKV_Path*> shapes)
    {
        for (TKV_Path* shape : shapes)
            shape->SetSelected(true);
    }
    // Fixes the rotation centre by hand at a drawing point, as the snap point there would.
    void setRotationCentre(TPointF mm)
    {
        editor().Snap().setSticky(mm);
        run("actSetAsRotationCenter");
        editor().Snap().clearSticky();
    }
    // The drawing's intersections, compared with those found afresh for the whole drawing.
    void expectIntersectionsUpToDate()
    {
        TIntersections fresh;
        recalcIntersections(drawing(), fresh);
        const TIntersections& kept = editor().Document().Intersections();
        ASSERT_EQ(kept.Count(), fresh.Count());
        for (const TIntersection& i : fresh)
            EXPECT_TRUE(kept.contains(i)) << i.PathID1 << "-" << i.PathID2;
    }

    // Declared first: the irons outlive the editor, whose holes point at them.
    TPrickingIron m_iron;
    TDrafting m_drafting;
    TStartedEditor m_started;
};

// Points equal within 1e-4 mm.
inline void expectNear(TPointF actual, TPointF expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}
