#pragma once

#include "drafting/Drafting.h"
#include "editor/StartedEditor.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "model/irons/PrickingIron.h"
#include "model/shape/KV_Path.h"

#include <gtest/gtest.h>

// A started editor with the drafting area connected and a chosen diamond iron of pitch 4 mm.
// Shapes are added in one undo step each; holes are made with the chosen iron, turned for a
// line along +x.
class HolesFixture : public ::testing::Test {
  protected:
    HolesFixture()
    {
        m_drafting.connect(editor());
        auto group = std::make_unique<TPrickingIronGroup>(false);
        group->PrickingIron().setBladeType(bladetype::Diamond);
        group->PrickingIron().setPitch(4.0f);
        m_group = &m_drafting.PrickingIrons().library().append(std::move(group));
        m_drafting.PrickingIrons().choice().selectBlade(*m_group, 1);
    }

    TEditor& editor() { return *m_started.editor; }
    TFakeEditorHost& host() { return m_started.host; }
    TPrickingIron& iron() { return m_group->PrickingIron(); }

    TKV_Path* addLine(const TPointF& a, const TPointF& b, bool selected = true, int layer = 0)
    {
        auto line = newTestShape();
        line->drawLinePath(a, b);
        line->SetSelected(selected);
        return &addThroughEdit(editor(), std::move(line), layer);
    }
    TKV_Path* addHole(const TPointF& center, bool selected = false, int layer = 0)
    {
        auto hole = std::make_unique<TKV_Path>(36, 0xFFFFFFFFu, 1.0f, TStrokeDash::Solid, -1);
        hole->createStichPath(center, false, &iron(), -90, 0);
        hole->SetSelected(selected);
        return &addThroughEdit(editor(), std::move(hole), layer);
    }
    // Links `to` after `from`, both ways.
    static void link(TKV_Path& from, TKV_Path& to)
    {
        from.setNextStitchID(to.ID());
        to.setPrevStitchID(from.ID());
    }
    // The shapes for setting a case up: changed in place, no undo step.
    TKV_Path* shape(int id) { return TDocumentEdit(editor().Document()).amend(id); }
    std::vector<TKV_Path*> holes()
    {
        TDocumentEdit marks(editor().Document());
        std::vector<TKV_Path*> out;
        for (const TKV_Path* s : editor().PathList().shapes())
            if (s->is(TShapeKind::Hole))
                out.push_back(marks.amend(s->ID()));
        return out;
    }
    int undoSteps() { return editor().Document().undoCount(); }
    bool execute(const char* action)
    {
        return editor().Actions().execute(QString::fromLatin1(action));
    }

    // Declared first: the drawing's holes point at its irons, so it outlives the editor.
    TDrafting m_drafting;
    TStartedEditor m_started;
    TPrickingIronGroup* m_group = nullptr;
};
