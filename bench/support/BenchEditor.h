#pragma once

#include "editor/Editor.h"
#include "support/SilentHost.h"

#include <QTemporaryDir>
#include <memory>

// An editor for benchmarks: started in a temporary data folder with a silent host, its canvas of
// the given size.
struct TBenchEditor {
    QTemporaryDir folder;
    TSilentHost host;
    std::unique_ptr<TEditor> editor;

    TBenchEditor(int width, int height)
    {
        TEditorEnvironment environment;
        environment.dataLocation = folder.path();
        environment.installedFonts = [] { return QStringList{QStringLiteral("DejaVu Sans")}; };
        editor = std::make_unique<TEditor>(host, environment);
        editor->FormCreate();
        editor->pboxResize(width, height);
    }
};
