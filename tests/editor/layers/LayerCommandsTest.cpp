/*
 * Runs the layer commands as registered actions and compares layer order, active layer,
 * visibility, intersection records and undo count with what is expected. A test first builds its
 * layers with makeLayers, whose own undo step is recorded before the count is read into steps, so
 * later differences belong to the command alone. Layers are listed from top to bottom and keep
 * their ids when they move, which is why layerIds shows the order. The panel's row handlers are
 * called directly with a row index, not a layer id. Questions and name prompts are answered from
 * lists set on the host beforehand.
 */
#include "editor/document/Document.h"
#include "editor/layers/LayerFixture.h"
#include "editor/layers/LayerListItems.h"
#include "editor/layers/LayerModes.h"
#include "platform/RecordingCanvas.h"

namespace {

using TLayerCommandsTest = LayerFixture;

TEST_F(TLayerCommandsTest, LayerActionsAreEnabledByTheLayerCountAndPosition)
{
    struct TCase {
        int layers;
        int active;
        bool up, down, merge, several;
    };
    // Cases must not go down in layer count, since one drawing serves them all and makeLayers only
    // adds layers: a case for two after one for three would run with three.
    const TCase cases[] = {
        {1, 0, false, false, false, false}, {2, 0, false, true, true, true},
        {2, 1, true, false, false, true},   {3, 0, false, true, true, true},
        {3, 1, true, true, true, true},     {3, 2, true, false, false, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.layers << " layers, active " << c.active);
        makeLayers(c.layers, c.active);
        EXPECT_EQ(enabled("actLayer_MoveUp"), c.up);
        EXPECT_EQ(enabled("actLayer_MoveDown"), c.down);
        EXPECT_EQ(enabled("actLayer_MergeIntoBelow"), c.merge);
        for (const char* name : {"actLayer_FlattenAllLayers", "actLayer_DeleteLayer",
                                 "actLayer_HideOtherLayers", "actLayer_ShowAllLayers"})
            EXPECT_EQ(enabled(name), c.several) << name;
        // Sending shapes below needs a selection as well as a layer below.
        EXPECT_FALSE(enabled("actLayer_MoveSelectedShapesToTheLayerBelow"));
        // The line goes on the active layer, so a disabled action can only be due to the missing
        // layer below, as with 2 layers and active 1.
        TKV_Path& line = addLine({0, 0}, {10, 0}, activeLayer());
        line.SetSelected(true);
        EXPECT_EQ(enabled("actLayer_MoveSelectedShapesToTheLayerBelow"), c.down);
        EXPECT_EQ(enabled("actLayer_DuplicateSelectedShapesOnBelowLayer"), c.down);
        // The lines pile up over the cases, so each is deselected again; otherwise the next case
        // would start with a selection and its check for a disabled action would fail.
        line.SetSelected(false);
        EXPECT_TRUE(enabled("actLayer_AddNewLayer"));
    }
}

TEST_F(TLayerCommandsTest, SharedKeysStayWithTheFirstListedAndEveryCommandIsInTheLayerMenu)
{
    const TActionRegistry& actions = editor().Actions();
    EXPECT_EQ(actions.find(QStringLiteral("actLayer_DeleteLayer"))->shortcut,
              QStringLiteral("Ctrl+Alt+D"));
    // Deleting a layer holds Ctrl+Alt+D, so the duplicate command is left without a key but stays
    // reachable from the menu.
    EXPECT_TRUE(actions.find(QStringLiteral("actLayer_DuplicateSelectedShapesOnBelowLayer"))
                    ->shortcut.isEmpty());
    EXPECT_EQ(actions.find(QStringLiteral("actAlignMiddleH"))->shortcut,
              QStringLiteral("Ctrl+Alt+H"));
    EXPECT_EQ(actions.find(QStringLiteral("actLayer_IgnoreLayer"))->shortcut,
              QStringLiteral("Ctrl+Alt+I"));
    const TMenu* menu = editor().Menus().find(QStringLiteral("miLayer"));
    // Stops the test here, because the loop below reads the menu's rows through this pointer.
    ASSERT_NE(menu, nullptr);
    // Walks the registry instead of a fixed list, so a new actLayer_ action without a menu row
    // fails here by name.
    for (const TEditorAction& action : actions.actions()) {
        if (!action.name.startsWith(QStringLiteral("actLayer_")))
            continue;
        EXPECT_NE(std::find(menu->rows.begin(), menu->rows.end(), action.name), menu->rows.end())
            << action.name.toStdString();
    }
}

TEST_F(TLayerCommandsTest, ANewLayerGoesBelowTheActiveOneWhichStaysActive)
{
    makeLayers(3, 0);
    const int steps = undoSteps();
    ASSERT_TRUE(run("actLayer_AddNewLayer"));
    // The new layer gets the next id, 3, and its place right after the active layer 0 means
    // directly below it.
    EXPECT_EQ(layerIds(), (std::vector<int>{0, 3, 1, 2}));
    EXPECT_EQ(activeLayer(), 0);
    EXPECT_EQ(undoSteps(), steps + 1);
    editor().actUndoExecute();
    EXPECT_EQ(layerIds(), (std::vector<int>{0, 1, 2}));
}

TEST_F(TLayerCommandsTest, DeletingALayerActivatesTheFollowingOneOrTheOneBeforeTheLast)
{
    makeLayers(3, 1);
    ASSERT_TRUE(run("actLayer_DeleteLayer"));
    EXPECT_EQ(layerIds(), (std::vector<int>{0, 2}));
    EXPECT_EQ(activeLayer(), 2);
    // Layer 2 is now the last row, so nothing follows it and layer 0 before it becomes active.
    ASSERT_TRUE(run("actLayer_DeleteLayer"));
    EXPECT_EQ(layerIds(), (std::vector<int>{0}));
    EXPECT_EQ(activeLayer(), 0);
    // The last layer stays.
    EXPECT_FALSE(run("actLayer_DeleteLayer"));
    EXPECT_EQ(layerIds(), (std::vector<int>{0}));
    EXPECT_TRUE(host().messages.isEmpty()) << "empty layers go without asking";
}

TEST_F(TLayerCommandsTest, DeletingALayerWithShapesAsksEndsEditingFirstAndTakesItsShapes)
{
    makeLayers(2, 1);
    const TKV_Path& kept = addLine({0, 5}, {20, 5}, 0);
    // Only the id is kept, since the shape goes with its layer. The two lines cross at (10, 5),
    // which gives the single record checked next.
    const int doomed = addLine({10, 0}, {10, 10}, 1).ID();
    ASSERT_EQ(recordsOf(kept.ID()), 1);
    bool shapeWasThereWhenEditingEnded = false;
    // Looks the shape up at the moment of the call, so the flag turns true only if the listener
    // runs while the layer's shapes are still in the drawing.
    editor().Layers().setBeforeLayerDeleteListener(
        [&] { shapeWasThereWhenEditingEnded = drawing().findShapeByID(doomed) != nullptr; });

    // Answering No must leave both the layer and its shape, and the message count shows that the
    // question came once.
    host().answers = {TMsgDlgBtn::No};
    run("actLayer_DeleteLayer");
    EXPECT_EQ(layerIds(), (std::vector<int>{0, 1}));
    EXPECT_NE(drawing().findShapeByID(doomed), nullptr);
    EXPECT_EQ(host().messages.size(), 1);

    const int steps = undoSteps();
    host().answers = {TMsgDlgBtn::Yes};
    run("actLayer_DeleteLayer");
    EXPECT_TRUE(shapeWasThereWhenEditingEnded);
    EXPECT_EQ(layerIds(), (std::vector<int>{0}));
    EXPECT_EQ(drawing().findShapeByID(doomed), nullptr);
    EXPECT_EQ(recordsOf(kept.ID()), 0);
    // Removing the layer, its shape and the crossing is one step, so the single undo below brings
    // layer and shape back together.
    EXPECT_EQ(undoSteps(), steps + 1);

    editor().actUndoExecute();
    EXPECT_EQ(layerIds(), (std::vector<int>{0, 1}));
    EXPECT_NE(drawing().findShapeByID(doomed), nullptr);
}

TEST_F(TLayerCommandsTest, RenamingRecordsOnlyAConfirmedNewName)
{
    makeLayers(2, 1);
    const int steps = undoSteps();
    // The answers are used up in order, one for each run: cancel, an empty text, then a real name.
    // The first two must leave both the name and the undo count alone.
    host().inputAnswers = {std::nullopt, QString(), QStringLiteral("Stitch lines")};
    run("actLayer_ChangeName"); // Cancel
    run("actLayer_ChangeName"); // an empty name
    EXPECT_EQ(drawing().LayerName(1), QStringLiteral("Layer 2"));
    EXPECT_EQ(undoSteps(), steps);
    run("actLayer_ChangeName");
    EXPECT_EQ(drawing().LayerName(1), QStringLiteral("Stitch lines"));
    EXPECT_EQ(undoSteps(), steps + 1);
    EXPECT_EQ(host().inputPrompts.front(), QStringLiteral("New layer name:"));
}

TEST_F(TLayerCommandsTest, MovingALayerUpAndDownKeepsItActive)
{
    makeLayers(3, 1);
    run("actLayer_MoveUp");
    EXPECT_EQ(layerIds(), (std::vector<int>{1, 0, 2}));
    EXPECT_FALSE(enabled("actLayer_MoveUp"));
    // From 1, 0, 2 the first move down restores 0, 1, 2 and the second gives 0, 2, 1. Each move is
    // its own undo step, so one undo returns to 0, 1, 2 and not to the start of the test.
    run("actLayer_MoveDown");
    run("actLayer_MoveDown");
    EXPECT_EQ(layerIds(), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(activeLayer(), 1);
    editor().actUndoExecute();
    EXPECT_EQ(layerIds(), (std::vector<int>{0, 1, 2}));
}

TEST_F(TLayerCommandsTest, HidingShowingAndDoubleClickingChangeVisibilityWithoutUndoSteps)
{
    makeLayers(3, 1);
    const int steps = undoSteps();
    run("actLayer_HideOtherLayers");
    EXPECT_EQ(visibility(), (std::vector<bool>{false, true, false}));
    // With some hidden, a double click shows the clicked layer alone.
    editor().lbLayersDblClick(2);
    EXPECT_EQ(visibility(), (std::vector<bool>{false, false, true}));
    run("actLayer_ShowAllLayers");
    EXPECT_EQ(visibility(), (std::vector<bool>{true, true, true}));
    // With all shown, a double click changes nothing.
    editor().lbLayersDblClick(0);
    EXPECT_EQ(visibility(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(undoSteps(), steps);
    // Layer 1 stays active throughout, even while the double click on row 2 had it hidden.
    EXPECT_EQ(activeLayer(), 1);
}

TEST_F(TLayerCommandsTest, ACheckBoxChangesOnlyItsLayersVisibilityAsAnUndoStep)
{
    makeLayers(2, 0);
    TKV_Path& line = addLine({0, 0}, {10, 0}, 0);
    line.SetSelected(true);
    const int steps = undoSteps();
    // Unlike the hide and show commands, a check box records an undo step. Unlike choosing a row,
    // it leaves the active layer and the selection as they were.
    editor().lbLayersChangeCheck(1, false);
    EXPECT_EQ(visibility(), (std::vector<bool>{true, false}));
    EXPECT_EQ(activeLayer(), 0);
    EXPECT_TRUE(line.Selected());
    EXPECT_EQ(undoSteps(), steps + 1);
    // The same state again records nothing.
    editor().lbLayersChangeCheck(1, false);
    EXPECT_EQ(undoSteps(), steps + 1);
}

TEST_F(TLayerCommandsTest, ChoosingARowActivatesItsLayerAndClearsTheSelection)
{
    makeLayers(2, 0);
    TKV_Path& line = addLine({0, 0}, {10, 0}, 0);
    line.SetSelected(true);
    const int steps = undoSteps();
    editor().lbLayersChange(1);
    EXPECT_EQ(activeLayer(), 1);
    EXPECT_FALSE(line.Selected());
    // Outside the layer move mode a chosen row only changes the active layer; the shape that was
    // selected stays on layer 0.
    EXPECT_EQ(line.LayerID(), 0);
    EXPECT_EQ(undoSteps(), steps);
}

TEST_F(TLayerCommandsTest, WithEveryLayerHiddenARebuiltListActivatesTheFirstLayer)
{
    makeLayers(3, 2);
    editor().lbLayersChangeCheck(0, false);
    editor().lbLayersChangeCheck(1, false);
    editor().lbLayersChangeCheck(2, false);
    // Deletes through the document and not the command, because the command would pick a new
    // active layer itself. The active id 2 is left naming no layer.
    TDocumentEdit(editor().Document())
        .deleteLayer(2); // as an undo to a drawing without the active layer would
    // With no visible layer to turn to, the rebuild settles on the first row although it is
    // hidden.
    editor().updateLayerList();
    EXPECT_EQ(activeLayer(), 0);
}

TEST_F(TLayerCommandsTest, MergingAndFlatteningMoveShapesWithTheirIntersections)
{
    makeLayers(3, 0);
    // Keeps b from meeting a, though they cross at (10, 5), so a record for b after the merge can
    // only come from a fresh search.
    TDocumentEdit(editor().Document()).setIsIndependentLayer(1, true);
    const TKV_Path& a = addLine({0, 5}, {20, 5}, 0);
    const TKV_Path& b = addLine({10, 0}, {10, 10}, 1);
    const TKV_Path& c = addLine({15, 0}, {15, 10}, 2);
    ASSERT_EQ(recordsOf(b.ID()), 0) << "an independent layer meets no other";

    const int steps = undoSteps();
    // The upper layer survives with its id 0 and takes in the shapes of layer 1, which also frees
    // b from the independent layer.
    run("actLayer_MergeIntoBelow");
    EXPECT_EQ(layerIds(), (std::vector<int>{0, 2}));
    EXPECT_EQ(b.LayerID(), 0);
    EXPECT_EQ(recordsOf(b.ID()), 1);
    EXPECT_EQ(undoSteps(), steps + 1);

    // Row 1 is layer 2 after the merge. Flattening thus starts from the last layer, yet layer 0 is
    // the one that remains and becomes active. Choosing the row adds no undo step, hence steps + 2
    // for merge and flatten together.
    editor().lbLayersChange(1);
    run("actLayer_FlattenAllLayers");
    EXPECT_EQ(layerIds(), (std::vector<int>{0}));
    EXPECT_EQ(activeLayer(), 0);
    EXPECT_EQ(c.LayerID(), 0);
    // On one layer a is crossed by b at (10, 5) and by c at (15, 5); b and c are parallel and do
    // not meet.
    EXPECT_EQ(recordsOf(a.ID()), 2);
    EXPECT_EQ(undoSteps(), steps + 2);
}

TEST_F(TLayerCommandsTest, AnIndependentLayerIsMarkedInItsRowAndMeetsNoOtherLayer)
{
    makeLayers(2, 1);
    const TKV_Path& a = addLine({0, 5}, {20, 5}, 0);
    const TKV_Path& b = addLine({10, 0}, {10, 10}, 1);
    ASSERT_EQ(recordsOf(b.ID()), 1);
    const int steps = undoSteps();
    // Toggling drops the crossing at (10, 5) without either line being edited, and toggling back
    // must find it again.
    run("actLayer_ToggleIndependentLayer");
    EXPECT_EQ(recordsOf(a.ID()), 0);
    EXPECT_EQ(undoSteps(), steps + 1);
    const std::vector<TLayerListItem> rows = layerListItems(drawing());
    EXPECT_EQ(rows[1].Text, QStringLiteral("** Layer 2 **"));
    EXPECT_TRUE(rows[1].Independent);
    EXPECT_EQ(rows[0].Text, QStringLiteral("Layer 1"));
    run("actLayer_ToggleIndependentLayer");
    EXPECT_EQ(recordsOf(a.ID()), 1);
}

TEST_F(TLayerCommandsTest, SelectedShapesMoveToTheLayerBelowWhichBecomesActive)
{
    makeLayers(2, 0);
    // Ordinary layers still meet each other, so without this the crossing at (10, 5) would survive
    // the move and the record count could not show that it was worked out again.
    TDocumentEdit(editor().Document()).setIsIndependentLayer(1, true);
    TKV_Path& a = addLine({0, 5}, {20, 5}, 0);
    TKV_Path& b = addLine({10, 0}, {10, 10}, 0);
    ASSERT_EQ(recordsOf(a.ID()), 1);
    b.SetSelected(true);
    const int steps = undoSteps();
    run("actLayer_MoveSelectedShapesToTheLayerBelow");
    EXPECT_EQ(b.LayerID(), 1);
    EXPECT_EQ(activeLayer(), 1);
    EXPECT_EQ(recordsOf(a.ID()), 0);
    EXPECT_EQ(undoSteps(), steps + 1);
    // From the last layer there is nowhere below.
    EXPECT_FALSE(run("actLayer_MoveSelectedShapesToTheLayerBelow"));
}

TEST_F(TLayerCommandsTest, TheLayerMoveModeSendsTheSelectionToTheNextChosenLayer)
{
    makeLayers(3, 0);
    const int steps = undoSteps();
    // With nothing selected the mode ends without an undo step.
    run("actLayer_MoveToAnotherLayer");
    // The command only starts the mode; the next chosen row carries it out. Here that row just
    // becomes active, as there is nothing to move.
    editor().lbLayersChange(1);
    EXPECT_FALSE(editor().Layers().IsLayerMoveMode());
    EXPECT_EQ(undoSteps(), steps);

    TKV_Path& line = addLine({0, 0}, {10, 0}, 1);
    line.SetSelected(true);
    run("actLayer_MoveToAnotherLayer");
    EXPECT_TRUE(editor().Layers().IsLayerMoveMode());
    editor().lbLayersChange(2);
    EXPECT_EQ(line.LayerID(), 2);
    EXPECT_EQ(activeLayer(), 2);
    EXPECT_FALSE(editor().Layers().IsLayerMoveMode());
    // The line is still selected or not as the move left it, but choosing another row must no
    // longer take it along.
    editor().lbLayersChange(0);
    EXPECT_EQ(line.LayerID(), 2) << "the mode ended";
}

TEST_F(TLayerCommandsTest, TheIgnoreLayerBannerNamesItsOwnKey)
{
    run("actLayer_IgnoreLayer");
    EXPECT_TRUE(editor().Layers().IgnoreLayer());
    TRecordingCanvas canvas(800, 600);
    // The banner has no state of its own to ask for, so it is looked for among the texts drawn on
    // the overlay; on failure all of them are printed.
    editor().paintOverlays(canvas);
    QStringList texts;
    for (const TCanvasEntry* text : canvas.entriesOf(TCanvasCall::FillText))
        texts << text->Text;
    EXPECT_TRUE(texts.contains(
        QStringLiteral("Warning: Layer ignore mode(Press Ctrl + Alt + I to cancel)")))
        << texts.join(QLatin1Char('|')).toStdString();
    run("actLayer_IgnoreLayer");
    EXPECT_FALSE(editor().Layers().IgnoreLayer());
}

TEST_F(TLayerCommandsTest, TheLayerOfAShapeUnderTheMouseCanBeActivated)
{
    makeLayers(2, 0);
    addLine({10, 10}, {30, 10}, 1);
    // Canvas (200, 100) is (20, 10) mm in the first view.
    editor().pboxMouseMove({}, 200, 100);
    // Nothing is selected: the shape under the mouse is enough to enable the action, whatever its
    // name says.
    ASSERT_TRUE(enabled("actLayer_ActivateLayerOfSelectedShape"));
    run("actLayer_ActivateLayerOfSelectedShape");
    EXPECT_EQ(activeLayer(), 1);
    // The shape's layer is active by now, so there is nothing left to activate.
    EXPECT_FALSE(enabled("actLayer_ActivateLayerOfSelectedShape"));
}

} // namespace
