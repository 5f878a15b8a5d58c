#pragma once

#include "editor/Editor.h"
#include "editor/FakeEditorHost.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/snapping/SnapState.h"
#include "editor/view/ViewTransform.h"
#include "model/shape/KV_Path.h"

#include <QTemporaryDir>
#include <memory>

// An editor that has run its start-up in a temporary data folder, with an 800 x 600 canvas and a
// host that records what it was asked.
struct TStartedEditor {
    QTemporaryDir folder;
    TFakeEditorHost host;
    std::unique_ptr<TEditor> editor;

    TStartedEditor()
    {
        TEditorEnvironment env;
        env.dataLocation = folder.path();
        env.systemLangID = QStringLiteral("en");
        env.installedFonts = [] { return QStringList{QStringLiteral("DejaVu Sans")}; };
        editor = std::make_unique<TEditor>(host, env);
        editor->FormCreate();
        editor->pboxResize(800, 600);
    }
};

// A shape for editor tests: no id yet, a plain pen of the given colour.
inline std::unique_ptr<TKV_Path> newTestShape(TAlphaColor color = 0xFF00FFFFu)
{
    return std::make_unique<TKV_Path>(0, color, 1.0f, TStrokeDash::Solid, -1);
}

// Adds the shape to the layer through the one edit path, so that it gets its id and its
// intersections and the addition is an undo step.
inline TKV_Path& addThroughEdit(TEditor& editor, std::unique_ptr<TKV_Path> shape, int layer = 0)
{
    TDocumentEdit edit(editor.Document());
    TKV_Path* added = edit.add(std::move(shape), layer);
    edit.commit();
    return *added;
}

// One undo step of the drawing as it stands, as a command that changed it records one.
inline void recordStep(TEditor& editor)
{
    TDocumentEdit edit(editor.Document());
    edit.restyled();
    edit.commit();
}

// A left click at a drawing point (mm) that the snap point shows, as when the mouse snapped there.
inline void clickSnappedAt(TEditor& editor, const TPointF& mm, TShiftState shift = {})
{
    editor.Snap().setSticky(mm);
    const TPointF px = editor.View().realToScreen(mm);
    editor.pboxMouseDown(TMouseButton::Left, shift, px.x, px.y);
    editor.pboxMouseUp(TMouseButton::Left, shift, px.x, px.y);
    editor.Snap().clearSticky();
}
