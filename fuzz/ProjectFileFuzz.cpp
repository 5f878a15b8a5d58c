// Project files, opened as the user opens them: read, repaired and installed in an editor, with
// the intersections of the drawing.
#include "FuzzSupport.h"

#include "editor/StartedEditor.h"
#include "exchange/project/ProjectLoader.h"

namespace {

struct TFuzzEditor {
    TStartedEditor started;
    TBackdropList backdrops;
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
    TProjectLoader loader(*fuzzEditor->started.editor, nullptr, fuzzEditor->backdrops);
    loader.loadProject(path);
    fuzzEditor->started.host.messages.clear();
    return 0;
}
