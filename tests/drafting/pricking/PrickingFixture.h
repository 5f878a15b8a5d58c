#pragma once

#include "drafting/Drafting.h"
#include "drafting/pricking/StitchTool.h"
#include "editor/StartedEditor.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/layers/LayerModes.h"
#include "model/shape/KV_Path.h"

#include <gtest/gtest.h>

// A started editor (10 pixels per mm) with the stitching tool connected and pressed, a diamond
// iron of pitch 4 mm, and the line (0, 0)-(100, 0) on the active layer. Clicks land exactly on
// the drawing points they are given, as on a snap point.
class PrickingFixture : public ::testing::Test {
  protected:
    PrickingFixture()
    {
        m_drafting.connect(editor());
        auto group = std::make_unique<TPrickingIronGroup>(false);
        group->PrickingIron().setBladeType(bladetype::Diamond);
        group->PrickingIron().setPitch(4.0f);
        for (const int blades : {2, 4})
            group->addPrickingIron(blades);
        m_group = &m_drafting.PrickingIrons().library().append(std::move(group));
        addLine({0, 0}, {100, 0});
        editor().sbToolsClick(TStitchTool::toolName());
    }

    TEditor& editor() { return *m_started.editor; }
    TStitchTool& tool() { return *m_drafting.StitchTool(); }
    void useBlades(int blades)
    {
        m_drafting.PrickingIrons().choice().selectBlade(*m_group, blades);
    }

    // A solid white shape with nothing drawn yet, for the add helpers.
    static std::unique_ptr<TKV_Path> newShape()
    {
        return std::make_unique<TKV_Path>(1, 0xFFFFFFFF, 1.0f, TStrokeDash::Solid, -1);
    }
    // Adds the shape to the active layer in one undo step; the shape as added.
    TKV_Path* addShape(std::unique_ptr<TKV_Path> shape)
    {
        TDocumentEdit edit(editor().Document());
        TKV_Path* added = edit.add(std::move(shape), editor().Layers().ActiveLayer());
        edit.commit();
        return added;
    }
    TKV_Path* addLine(const TPointF& a, const TPointF& b)
    {
        auto line = newShape();
        line->drawLinePath(a, b);
        return addShape(std::move(line));
    }
    void clickAt(const TPointF& mm, TShiftState shift = {}) { clickSnappedAt(editor(), mm, shift); }

    std::vector<const TKV_Path*> holes()
    {
        std::vector<const TKV_Path*> out;
        for (const TKV_Path* shape : editor().PathList().shapes()) {
            if (shape->Kind() == TShapeKind::Hole)
                out.push_back(shape);
        }
        return out;
    }
    std::vector<float> holeXs()
    {
        std::vector<float> xs;
        for (const TKV_Path* hole : holes())
            xs.push_back(hole->storedCenter().x);
        return xs;
    }
    int undoSteps() { return editor().Document().undoCount(); }

    // Declared first: the drawing's holes point at its irons, so it outlives the editor.
    TDrafting m_drafting;
    TStartedEditor m_started;
    TPrickingIronGroup* m_group = nullptr;
};
