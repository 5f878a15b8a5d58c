#pragma once

#include "drafting/paths/PathsHookup.h"
#include "editor/StartedEditor.h"
#include "editor/document/Document.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>

// A mandala area that records the new sets asked of it.
struct TRecordingMandala : IMandalaCopies {
    bool mode = false;
    std::vector<QString> newSets; // the type of each shape handed over
    void updateMandalaCopies(TDocumentEdit&, const std::vector<int>&) override {}
    bool isMandalaMode() const override { return mode; }
    void createMandalaCopies(TDocumentEdit&, const TKV_Path& shape, bool) override
    {
        newSets.push_back(shape.ShapeType());
    }
};

// A started editor with the path commands connected. Each command runs a second after the last,
// beyond the key repeat guard.
class PathCommandsFixture : public ::testing::Test {
  protected:
    PathCommandsFixture() { connectPaths(editor()); }

    TEditor& editor() { return *m_started.editor; }
    TConstShapeRange drawing() { return editor().PathList().shapes(); }

    void clearDrawing()
    {
        std::vector<int> ids;
        for (const auto& shape : drawing())
            ids.push_back(shape->ID());
        TDocumentEdit edit(editor().Document());
        for (const int id : ids)
            edit.remove(id);
        edit.commit();
    }
    TKV_Path& addLine(TPointF a, TPointF b, bool selected = true)
    {
        auto line = newTestShape();
        line->drawLinePath(a, b);
        line->SetSelected(selected);
        return addThroughEdit(editor(), std::move(line));
    }
    TKV_Path& addArc(TPointF centre, float radius, TPointF start, TPointF end, float sweep)
    {
        auto arc = newTestShape();
        arc->drawArcPath(centre, {radius, radius}, start, end, sweep);
        arc->SetSelected(true);
        return addThroughEdit(editor(), std::move(arc));
    }
    // The rectangle (10,10)-(20,20) as top, right, bottom and left line.
    void addRectangle()
    {
        addLine({10, 10}, {20, 10});
        addLine({20, 10}, {20, 20});
        addLine({20, 20}, {10, 20});
        addLine({10, 20}, {10, 10});
    }

    void run(const char* action)
    {
        m_clock.advanceMs(1000);
        ASSERT_TRUE(editor().Actions().execute(QString::fromLatin1(action))) << action;
    }

    std::vector<const TKV_Path*> ofKind(TShapeKind kind)
    {
        std::vector<const TKV_Path*> found;
        for (const TKV_Path* shape : drawing())
            if (shape->is(kind))
                found.push_back(shape);
        return found;
    }

    TManualClock m_clock;
    TStartedEditor m_started;
};
