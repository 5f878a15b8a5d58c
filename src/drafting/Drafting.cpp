/*
 * Connects the stitching and drafting tools to an editor and passes changes of the current iron
 * and of two check boxes on to them. The editor's tool list owns the tools, while TDrafting keeps
 * plain pointers for later calls. A check box may change before connect(), in which case just its
 * value is stored.
 */
#include "drafting/Drafting.h"

#include "drafting/ShapeEditsHookup.h"
#include "drafting/dimensions/DimensionTool.h"
#include "drafting/holes/HoleCommandsHookup.h"
#include "drafting/paths/PathsHookup.h"
#include "drafting/pricking/StitchTool.h"
#include "drafting/stitchchains/StitchChainsHookup.h"
#include "drafting/transform/TransformsHookup.h"
#include "editor/Editor.h"
#include "editor/EditorHost.h"
#include "model/irons/PrickingIron.h"

void TDrafting::connect(TEditor& editor)
{
    FEditor = &editor;
    FStitchChains = &connectStitchChains(editor);
    auto tool = std::make_unique<TStitchTool>(editor, FPrickingIrons, FControls, *FStitchChains);
    // The pointer is taken before the move, which leaves `tool` empty.
    FStitchTool = tool.get();
    editor.Tools().add(std::move(tool));
    auto dimensions = std::make_unique<TDimensionTool>(editor);
    FDimensionTool = dimensions.get();
    editor.Tools().add(std::move(dimensions));
    connectShapeEdits(editor);
    connectPaths(editor);
    connectHoleCommands(editor, *this);
    connectTransforms(editor);

    FPrickingIrons.choice().setListener([this, &editor] {
        if (const TPrickingIron* iron = FPrickingIrons.choice().iron())
            FControls.nbFixedPitchLen = double(iron->Pitch());
        // With no iron chosen, the pitch box keeps its last value.
        FStitchTool->calcStitchReachIntersections();
        // At start-up the choice comes before the drawing exists; start-up shows it at its end.
        if (editor.IsCreated()) {
            editor.repaintCanvas();
            editor.Host().refreshControls();
        }
    });
}

void TDrafting::chkInvertedChange(bool checked)
{
    FControls.chkInverted = checked;
    if (FEditor && FEditor->IsCreated())
        FEditor->repaintCanvas();
}

void TDrafting::chkReduceOneBladeChange(bool checked)
{
    FControls.chkReduceOneBlade = checked;
    // Before connect() there is no reach circle to recalculate. Past this check FEditor is set
    // too, since connect() stores it before making the tool.
    if (!FStitchTool)
        return;
    FStitchTool->calcStitchReachIntersections();
    if (FEditor->IsCreated())
        FEditor->repaintCanvas();
}
