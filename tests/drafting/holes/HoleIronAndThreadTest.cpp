/*
 * Tests the commands that change the iron and the thread colour of selected stitching holes.
 * Scripted dialogs stand in for the user: the toolbox may alter the iron library while it is open,
 * and the colour picker records the colour it starts from. Both are local to a test and are
 * connected before the action runs. Undo counts show that a whole change is one step and that an
 * answer without effect adds none.
 */
#include "drafting/holes/HolesFixture.h"
#include "drafting/holes/PrickingIronToolboxPort.h"
#include "drafting/holes/ThreadColor.h"
#include "drafting/irons/PrickingIronLibrary.h"

#include <functional>

namespace {

// A toolbox that does to the library what the test asks and closes as it says.
class TScriptedToolbox : public IPrickingIronToolbox {
  public:
    // Must be set before the command runs: calling an empty std::function throws.
    std::function<TPrickingIronToolboxResult(TPrickingIronLibrary&)> script;
    TPrickingIronToolboxResult execute(TPrickingIronLibrary& library) override
    {
        return script(library);
    }
};

class TScriptedColorPicker : public IThreadColorDialog {
  public:
    // While this is empty, the picker returns no colour.
    std::optional<TAlphaColor> answer;
    std::vector<TAlphaColor> starts;
    std::optional<TAlphaColor> pickThreadColor(TAlphaColor start) override
    {
        starts.push_back(start);
        return answer;
    }
};

using HoleIronTest = HolesFixture;
using ThreadColorTest = HolesFixture;

TEST_F(HoleIronTest, SelectedHolesTakeTheChosenIronAndEditedIronsRemakeTheirHolesInOneStep)
{
    TScriptedToolbox toolbox;
    editor().Dialogs().connect<IPrickingIronToolbox>(&toolbox);
    // A new group's iron is a French one, whose holes keep their inversion.
    TPrickingIronGroup& french = m_drafting.PrickingIrons().library().append(
        std::make_unique<TPrickingIronGroup>(false));
    TKV_Path* selected = addHole({10, 0}, true);
    selected->SetRotation(30);
    TKV_Path* other = addHole({20, 0});
    const int steps = undoSteps();

    toolbox.script = [&](TPrickingIronLibrary&) {
        // The library changes while the command is still waiting for the toolbox, before the
        // result exists. IsUpdated then tells the command that holes of edited irons need
        // remaking, even those not selected.
        iron().setWidth(3.0f); // an edit of the unselected hole's iron
        TPrickingIronToolboxResult result;
        result.Accepted = true;
        result.Inverted = true;
        result.SelectedGroup = &french;
        result.IsUpdated = true;
        return result;
    };
    ASSERT_TRUE(execute("actChangeStitchingHoleShape"));
    EXPECT_EQ(selected->PrickingIron(), &french.PrickingIron());
    EXPECT_EQ(selected->StitchType(), bladetype::French);
    // Changing the iron replaces the shape of the hole but keeps its place and its rotation of 30.
    EXPECT_EQ(selected->Rotation(), 30.0f);
    EXPECT_EQ(selected->storedCenter(), TPointF(10, 0));
    EXPECT_TRUE(selected->StitchInversed());
    EXPECT_EQ(other->PrickingIron(), &iron());
    // The unselected hole keeps its own iron and only takes over the new width.
    EXPECT_EQ(other->Width(), 3.0f);
    EXPECT_EQ(undoSteps(), steps + 1);

    // Cancelled without a change of the library: nothing recorded.
    toolbox.script = [](TPrickingIronLibrary&) { return TPrickingIronToolboxResult(); };
    execute("actChangeStitchingHoleShape");
    EXPECT_EQ(undoSteps(), steps + 1);
    // The editor belongs to the fixture and outlives this local toolbox, so the pointer is cleared
    // before it dangles.
    editor().Dialogs().connect<IPrickingIronToolbox>(nullptr);
}

TEST_F(ThreadColorTest, PresetsTheFirstThreadColourAndAppliesTheChosenOne)
{
    TScriptedColorPicker picker;
    editor().Dialogs().connect<IThreadColorDialog>(&picker);
    addLine({0, 0}, {10, 0});
    TKV_Path* plain = addHole({0, 5}, true);
    TKV_Path* red = addHole({4, 5}, true);
    red->setThreadColor(0xFFFF0000u);
    const int steps = undoSteps();

    picker.answer = 0xFF0000FFu;
    ASSERT_TRUE(execute("actChangeThreadColor"));
    // The line and the plain hole come first but give no thread colour, so the picker starts from
    // the red hole's.
    EXPECT_EQ(picker.starts, (std::vector<TAlphaColor>{0xFFFF0000u}));
    EXPECT_EQ(plain->ThreadColor(), 0xFF0000FFu);
    EXPECT_EQ(red->ThreadColor(), 0xFF0000FFu);
    EXPECT_EQ(undoSteps(), steps + 1);

    // The same colour again changes nothing; with only lines selected no picker shows.
    execute("actChangeThreadColor");
    EXPECT_EQ(undoSteps(), steps + 1);
    plain->SetSelected(false);
    red->SetSelected(false);
    execute("actChangeThreadColor");
    // The second run did open the picker, although its answer changed nothing; the third added no
    // start, as no hole was selected.
    EXPECT_EQ(picker.starts.size(), 2u);
    editor().Dialogs().connect<IThreadColorDialog>(nullptr);
}

} // namespace
