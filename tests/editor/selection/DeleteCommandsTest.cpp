/*
 * Checks the search for duplicate shapes against a slow comparison of every pair, then the
 * commands that delete duplicates or the selection. The search test fills a dense drawing, adds
 * copies that just do or just do not count as duplicates, and expects both methods to agree. The
 * command tests work in an editor and look at the shapes left, the undo steps and the message to
 * the user. In a row of equal shapes the first one stays, and a mandala set goes only as a whole.
 */
#include "editor/document/TestShapes.h"
#include "editor/selection/DeleteCommands.h"
#include "editor/selection/DuplicateSearch.h"
#include "editor/selection/Selection.h"
#include "editor/selection/SelectionFixture.h"

#include <algorithm>

namespace {

// The duplicates found by comparing every pair, as the search must find them.
TDuplicates duplicatesByEveryPair(const TShapeList& drawing)
{
    const auto& shapes = drawing.shapes();
    std::vector<bool> duplicated(shapes.size());
    // A shape is a duplicate when an earlier one on the same layer is identical, so of three equal
    // shapes the second and third are marked and the first is not. The inner loop ends at the
    // first match.
    for (size_t j = 0; j < shapes.size(); ++j)
        for (size_t i = 0; i < j && !duplicated[j]; ++i)
            duplicated[j] =
                shapes[i]->LayerID() == shapes[j]->LayerID() && shapes[i]->isIdentical(*shapes[j]);
    TDuplicates found;
    std::vector<int> sets;
    for (size_t j = 0; j < shapes.size(); ++j) {
        // 0 means no mandala set. Single shapes are reported at once, while sets are only
        // collected here, each once and in the order they first appear.
        const int set = shapes[j]->MandalaID();
        if (set == 0 && duplicated[j])
            found.ShapeIds.push_back(shapes[j]->ID());
        if (set != 0 && std::find(sets.begin(), sets.end(), set) == sets.end())
            sets.push_back(set);
    }
    for (const int set : sets) {
        // One copy without a duplicate is enough to keep the whole set.
        bool all = true;
        for (size_t j = 0; j < shapes.size(); ++j)
            all = all && (shapes[j]->MandalaID() != set || duplicated[j]);
        if (all)
            found.MandalaIds.push_back(set);
    }
    return found;
}

TEST(DuplicateSearchTest, FindsWhatComparingEveryPairFinds)
{
    using namespace testshapes;
    TShapeList drawing;
    fillDenseDrawing(drawing, 400, 7u);
    // Copies of every third shape: as they are, with the ends exchanged, a little off (within
    // or beyond the hundredth), or on another layer.
    const int original = drawing.Count();
    for (int k = 0; k < original; k += 3) {
        auto copy = drawing.at(k)->createCopy();
        // As `k` goes up by threes, its remainder by 4 runs 0, 3, 2, 1, so each kind of copy comes
        // up in turn; 0 leaves the copy as it is.
        switch (k % 4) {
        case 1:
            copy->reversePath();
            break;
        case 2:
            copy->setStartPt(copy->StartPt() + TPointF(0.004f, 0));
            break;
        case 3:
            copy->setLayerID(copy->LayerID() == 0 ? 1 : 0);
            break;
        }
        // Read before the call, since the arguments may be evaluated in any order and the move
        // could come first.
        const int layer = copy->LayerID();
        addTo(drawing, std::move(copy), layer);
    }
    // Ends on both sides of zero that round to -0 and to 0.
    addTo(drawing, line({-0.001f, 5}, {3, 5}));
    // -0 and 0 compare equal but differ in their bits, so a search that builds keys from the
    // rounded values could take the two lines for different ones.
    addTo(drawing, line({0.001f, 5}, {3, 5}));
    // Mandala sets: one duplicated whole by a later set, one only in part.
    for (int k = 0; k < 3; ++k) {
        // Sets 1 and 2 get the same three lines, with set 1 always added first, so set 2 is the
        // duplicate. Set 3 ends 5 mm further on; only its extra fourth line repeats one of its
        // own, which is not enough for the whole set.
        const TPointF end(40, float(10 * k));
        addTo(drawing, line({20, 20}, end))->setMandalaID(1);
        addTo(drawing, line({20, 20}, end))->setMandalaID(2);
        addTo(drawing, line({20, 20}, end + TPointF(0, 5)))->setMandalaID(3);
    }
    addTo(drawing, line({20, 20}, {40, 5}))->setMandalaID(3);
    // Template paths and texts: the same outline text makes a duplicate of the same kind only.
    const TPointF templateEnds[][2] = {{{50, 0}, {60, 0}},
                                       {{50, 1}, {60, 1}},
                                       {{50, 0}, {60, 0}},
                                       {{50, 1}, {60, 2}},
                                       {{50, 0}, {60, 0}}};
    // Path 2 repeats path 0. Path 3 differs from path 1 in its end, and path 4 has the line of
    // path 0 but is a text.
    for (int k = 0; k < 5; ++k) {
        TKV_Path* path = addTo(drawing, line(templateEnds[k][0], templateEnds[k][1]));
        path->setShapeType(k == 4 ? shapetype::Text : shapetype::Other);
    }

    const TDuplicates expected = duplicatesByEveryPair(drawing);
    const TDuplicates found = findDuplicates(drawing);
    EXPECT_EQ(found.ShapeIds, expected.ShapeIds);
    // Both results are held against the literal value too, so that a mistake shared by the two
    // methods would show.
    EXPECT_EQ(found.MandalaIds, std::vector<int>{2});
    EXPECT_EQ(expected.MandalaIds, std::vector<int>{2});
    // Two empty lists would also agree; this makes sure that the comparison had plenty to find.
    EXPECT_GT(found.ShapeIds.size(), 100u);
}

class DeleteCommandsTest : public SelectionFixture {};

TEST_F(DeleteCommandsTest, DuplicatesGoOnTheirLayerAndTheUserIsToldHowMany)
{
    const TKV_Path& kept = addLine({0, 0}, {10, 0});
    addLine({0, 0}, {10, 0});
    // The same line drawn the other way round counts as a duplicate.
    addLine({10, 0}, {0, 0});
    const int otherLayer = addLayer();
    const TKV_Path& elsewhere = addLine({0, 0}, {10, 0}, otherLayer);

    const int steps = undoSteps();
    // With true the duplicates are only counted; the same number is then expected in the message
    // after the real deletion.
    EXPECT_EQ(deleteDuplicates(editor(), true), 2);
    EXPECT_EQ(drawing().Count(), 4) << "counting deletes nothing";
    EXPECT_EQ(undoSteps(), steps);

    ASSERT_TRUE(editor().Actions().execute(QStringLiteral("actDeleteDuplicates")));
    EXPECT_EQ(idsInOrder(), (std::vector<int>{kept.ID(), elsewhere.ID()}));
    EXPECT_EQ(undoSteps(), steps + 1);
    EXPECT_EQ(host().messages, QStringList{QStringLiteral("Number of deleted duplicates: 2")});

    EXPECT_EQ(deleteDuplicates(editor(), false), 0);
    EXPECT_EQ(undoSteps(), steps + 1);
}

TEST_F(DeleteCommandsTest, DeletingTakesTheSelectionOfTheActiveLayerWithWholeMandalaSets)
{
    TKV_Path& plain = addLine({0, 0}, {10, 0});
    // Only the first copy of set 7 is selected below; the second has to go with it. The line on
    // the other layer is selected as well but stays, as that layer is not the active one.
    TKV_Path& copy1 = addLine({0, 10}, {10, 10});
    TKV_Path& copy2 = addLine({0, 20}, {10, 20});
    const TKV_Path& kept = addLine({0, 30}, {10, 30});
    TKV_Path& onOtherLayer = addLine({0, 40}, {10, 40}, addLayer());
    copy1.setMandalaID(7);
    copy2.setMandalaID(7);
    select({&plain, &copy1, &onOtherLayer});
    // Points at a shape about to be deleted, so that the reset to -1 can be seen.
    editor().Selection().setFirstSelection(plain.ID());
    const int otherId = onOtherLayer.ID();

    const int steps = undoSteps();
    ASSERT_TRUE(editor().Actions().execute(QStringLiteral("actDeleteSelectedShapes")));
    EXPECT_EQ(idsInOrder(), (std::vector<int>{kept.ID(), otherId}));
    EXPECT_EQ(editor().Selection().FirstSelection(), -1);
    EXPECT_EQ(undoSteps(), steps + 1);

    // The line on the other layer is still selected after the deletion, so it is deselected to
    // leave the command with nothing at all.
    editor().Selection().deselectAll();
    deleteSelectedShapes(editor());
    EXPECT_EQ(undoSteps(), steps + 1) << "nothing deleted, nothing recorded";
    EXPECT_FALSE(editor().Actions().isEnabled(QStringLiteral("actDeleteSelectedShapes")));
}

} // namespace
