#pragma once

#include "drafting/dialogs/MeasureHookup.h"
#include "drafting/dialogs/MoveCopyDialog.h"
#include "drafting/dialogs/ShapeSizeDialog.h"
#include "editor/StartedEditor.h"
#include "editor/document/Document.h"

#include <functional>
#include <gtest/gtest.h>

// A shape-size dialog that records what it was shown and answers as scripted: `edit` changes
// the values as the user would, and the answer is OK unless `cancel`.
struct TScriptedShapeSizeDialog : IShapeSizeDialog {
    std::function<void(TShapeSizeValues&)> edit;
    bool cancel = false;
    std::vector<TShapeSizeValues> shown;
    bool execute(TShapeSizeValues& values) override
    {
        shown.push_back(values);
        if (edit)
            edit(values);
        return !cancel;
    }
};

struct TScriptedMoveCopyDialog : IMoveCopyDialog {
    std::function<void(TMoveCopyValues&)> edit;
    std::vector<TMoveCopyValues> shown;
    bool execute(TMoveCopyValues& values) override
    {
        shown.push_back(values);
        if (edit)
            edit(values);
        return true;
    }
};

// A started editor with the measure commands and scripted dialogs connected.
class MeasureFixture : public ::testing::Test {
  protected:
    MeasureFixture()
    {
        connectMeasureCommands(editor());
        editor().Dialogs().connect<IShapeSizeDialog>(&m_sizeDialog);
        editor().Dialogs().connect<IMoveCopyDialog>(&m_moveDialog);
    }

    TEditor& editor() { return *m_started.editor; }
    int undoSteps() { return editor().Document().undoCount(); }
    // The shape for setting a case up: changed in place, no undo step.
    TKV_Path& shape(int id) { return *TDocumentEdit(editor().Document()).amend(id); }
    void run(const char* action) { editor().Actions().execute(QString::fromLatin1(action)); }

    int addLine(TPointF a, TPointF b, bool selected = true)
    {
        auto line = newTestShape();
        line->drawLinePath(a, b);
        line->SetSelected(selected);
        return addThroughEdit(editor(), std::move(line)).ID();
    }
    int addEllipse(TPointF centre, float width, float height)
    {
        auto ellipse = newTestShape();
        ellipse->drawEllipsePath(centre, width, height);
        ellipse->SetSelected(true);
        return addThroughEdit(editor(), std::move(ellipse)).ID();
    }
    int addArc(TPointF centre, float radius, TPointF start, TPointF end, float sweep)
    {
        auto arc = newTestShape();
        arc->drawArcPath(centre, {radius, radius}, start, end, sweep);
        arc->SetSelected(true);
        return addThroughEdit(editor(), std::move(arc)).ID();
    }

    TStartedEditor m_started;
    TScriptedShapeSizeDialog m_sizeDialog;
    TScriptedMoveCopyDialog m_moveDialog;
};
