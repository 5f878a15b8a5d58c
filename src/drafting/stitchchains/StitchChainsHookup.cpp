#include "drafting/stitchchains/StitchChainsHookup.h"

#include "drafting/stitchchains/StitchChains.h"
#include "editor/Editor.h"
#include "editor/paint/CanvasPainter.h"

#include <memory>

TStitchChains& connectStitchChains(TEditor& editor)
{
    // The paint step owns the chains, so they go with the editor's painter.
    auto chains = std::make_shared<TStitchChains>(editor);
    editor.Painter().addStep(paintrank::StitchPattern,
                             [chains](TCanvas& canvas, const TPaintTarget& target) {
                                 chains->Pattern().drawStitchPattern(canvas, target);
                             });
    return *chains;
}
