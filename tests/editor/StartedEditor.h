#pragma once

#include "editor/Editor.h"
#include "editor/FakeEditorHost.h"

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
