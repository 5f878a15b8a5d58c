/*
 * Applies pallet entries, opacity steps and thickness steps to the selected shapes of one mixed
 * drawing, and checks which shapes change and which stay. Each edit returns whether anything
 * changed, and can report the mandala copy it altered through a callback. The fixture builds the
 * drawing anew for each test and keeps plain pointers to the shapes, while the shape list owns
 * them.
 */
#include "editor/pallets/PalletSelectionEdits.h"

#include "editor/pallets/PalletList.h"
#include "model/drawing/ShapeList.h"

#include "common/TestSupport.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr TAlphaColor kOldColor = 0xFF123456;

// A drawing of selected and unselected shapes of several types, with one mandala set of
// three selected copies.
class PalletSelectionEditsTest : public ::testing::Test {
  protected:
    PalletSelectionEditsTest()
    {
        pallets.setDefaultPallets(true);
        line = add(shapetype::Line, true);
        hole = add(shapetype::Hole, true);
        dot = add(shapetype::Dot, true);
        unselected = add(shapetype::Line, false);
        for (int section = 0; section < 3; ++section) {
            TKV_Path* copy = add(shapetype::Line, true);
            copy->setMandalaID(50);
            copy->setMandalaSectionID(section);
            mandala.push_back(copy);
        }
        templatePath = add(shapetype::Other, true);
    }

    TKV_Path* add(const QString& type, bool selected)
    {
        // Each shape starts with pallet index 0 and a colour set by hand, so a changed index or
        // colour shows that an edit reached it.
        auto shape = std::make_unique<TKV_Path>(0, kOldColor, 2.0f, TStrokeDash::Solid, nextId++);
        shape->setShapeType(type);
        shape->SetSelected(selected);
        // The pointer is taken before the move, which leaves `shape` empty; it stays usable
        // because `shapes` is a member of the same fixture.
        TKV_Path* raw = shape.get();
        shapes.add(std::move(shape), 0);
        return raw;
    }

    TMandalaSiblingUpdate recordUpdates()
    {
        // The function holds `this`, so it must not outlive the fixture.
        return [this](TKV_Path& shape) { updated.push_back(&shape); };
    }

    TPalletList pallets;
    TShapeList shapes;
    int nextId = 1;
    TKV_Path* line = nullptr;
    TKV_Path* hole = nullptr;
    TKV_Path* dot = nullptr;
    TKV_Path* unselected = nullptr;
    std::vector<TKV_Path*> mandala;
    TKV_Path* templatePath = nullptr;
    std::vector<TKV_Path*> updated;
};

} // namespace

TEST_F(PalletSelectionEditsTest, ApplyingAnEntrySkipsHolesAndTakesOneCopyPerMandalaSet)
{
    pallets.setBackgroundMode(false);
    ASSERT_TRUE(applyPalletToSelected(shapes, pallets, 4, recordUpdates()));

    // Index 4 counts from zero, hence entry #5. Light mode was set before applying, so the shapes
    // take that entry's light colour along with its thickness and dash.
    for (TKV_Path* s : {line, dot, mandala[0], templatePath}) {
        EXPECT_EQ(s->PalletIndex(), 4);
        EXPECT_EQ(s->Color(), 0xFF9400D3u) << "the light colour of #5";
        EXPECT_EQ(s->Thickness(), 1.5f);
        EXPECT_EQ(s->Dash(), TStrokeDash::Dot);
    }
    // The second and third copies are selected too, yet stay as they were: only the first copy of
    // the set is edited, and the callback is told about it so that the others can follow.
    for (TKV_Path* s : {hole, unselected, mandala[1], mandala[2]}) {
        EXPECT_EQ(s->PalletIndex(), 0);
        EXPECT_EQ(s->Color(), kOldColor);
    }
    EXPECT_EQ(updated, std::vector<TKV_Path*>{mandala[0]});

    // The same entry again changes nothing, so no snapshot is needed.
    EXPECT_FALSE(applyPalletToSelected(shapes, pallets, 4, recordUpdates()));
    EXPECT_FALSE(applyPalletToSelected(shapes, pallets, 40));
}

TEST_F(PalletSelectionEditsTest, ApplyingToSelectedStitchingHolesOnlyChangesNothing)
{
    for (TKV_Path* s : {line, dot, templatePath, mandala[0], mandala[1], mandala[2]})
        s->SetSelected(false);
    EXPECT_FALSE(applyPalletToSelected(shapes, pallets, 4));
    EXPECT_EQ(hole->PalletIndex(), 0);
}

TEST_F(PalletSelectionEditsTest, OpacityStepsOnlyTemplatePathsBetweenPointTwoAndOne)
{
    templatePath->setOpacity(0.25f);
    line->setOpacity(0.25f);
    EXPECT_TRUE(changeOpacityOfSelected(shapes, false));
    // A full step down from 0.25 would pass the lower limit, so the value stops at 0.2. The next
    // step finds it there already and returns false.
    EXPECT_FLOAT_EQ(templatePath->Opacity(), 0.2f);
    EXPECT_FALSE(changeOpacityOfSelected(shapes, false));
    EXPECT_FLOAT_EQ(templatePath->Opacity(), 0.2f);
    EXPECT_FLOAT_EQ(line->Opacity(), 0.25f);

    templatePath->setOpacity(0.95f);
    // An ID other than 0 makes the path a mandala copy, so the next step reports it. The calls
    // above had no callback and left `updated` empty.
    templatePath->setMandalaID(7);
    EXPECT_TRUE(changeOpacityOfSelected(shapes, true, recordUpdates()));
    EXPECT_FLOAT_EQ(templatePath->Opacity(), 1.0f);
    EXPECT_EQ(updated, std::vector<TKV_Path*>{templatePath});
    EXPECT_FALSE(changeOpacityOfSelected(shapes, true));
}

TEST_F(PalletSelectionEditsTest, ThicknessStepsStopAtTwentyAndOne)
{
    // Only the sign of `delta` counts: 120 and 1 both add 0.5. The limit is tested before the step
    // and not after it, so 19.8 still goes to 20.3 and 1.2 to 0.7, while 20.0 and 1.0 stay put.
    struct TCase {
        float before;
        int delta;
        float after;
    } const cases[] = {
        {19.8f, 120, 20.3f}, {20.0f, 120, 20.0f}, {2.0f, 1, 2.5f},
        {1.5f, -120, 1.0f},  {1.0f, -120, 1.0f},  {1.2f, -1, 0.7f},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " by " << c.delta);
        for (TKV_Path* s : {line, dot, hole})
            s->setThickness(c.before);
        const bool changed = changeThicknessOfSelected(shapes, c.delta);
        EXPECT_FLOAT_EQ(line->Thickness(), c.after);
        EXPECT_EQ(dot->Thickness(), c.before);
        EXPECT_EQ(hole->Thickness(), c.before);
        EXPECT_TRUE(changed) << "the mandala copy and the template path change as well";
    }

    // With the line, the first mandala copy and the template path at the limit, nothing is left to
    // change. The other two copies are still thinner and selected, which shows that they are not
    // stepped themselves.
    for (TKV_Path* s : {line, mandala[0], templatePath})
        s->setThickness(20.0f);
    EXPECT_FALSE(changeThicknessOfSelected(shapes, 120));
}
