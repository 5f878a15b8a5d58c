// Project files, opened as the user opens them: read, repaired and installed in an editor, with
// the intersections of the drawing.
#include "FuzzSupport.h"

#include "editor/Editor.h"
#include "editor/FakeEditorHost.h"
#include "exchange/project/ProjectLoader.h"

#include <QTemporaryDir>
#include <memory>

namespace {

struct TFuzzEditor {
    QTemporaryDir folder;
    TFakeEditorHost host;
    std::unique_ptr<TEditor> editor;
    TBackdropList backdrops;

    TFuzzEditor()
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

TFuzzEditor* fuzzEditor = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::startQt();
    fuzzEditor = new TFuzzEditor; // lives as long as the process
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzzsupport::writeScratchFile(data, size, QStringLiteral("input.kvd"));
    TProjectLoader loader(*fuzzEditor->editor, nullptr, fuzzEditor->backdrops);
    loader.loadProject(path);
    fuzzEditor->host.messages.clear();
    return 0;
}
