/*
 * Tests the watch band generator with a scripted wizard in place of the real dialog. The strap
 * lengths are first checked on the values alone; then a button click runs the script, and the
 * shapes, pens and undo steps in the drawing are compared with those lengths. A test that lets the
 * wizard open must set the script before the click.
 */
#include "generators/GeneratorFixture.h"

#include "editor/pallets/Pallets.h"
#include "generators/watchband/WatchBand.h"
#include "model/shape/KV_Path.h"

#include <functional>

namespace {

// The wizard as a script: what the user does before pressing Create or Close.
class FakeWatchWizard : public IWatchWizardDialog {
  public:
    // Must be set before execute runs, since calling an empty std::function throws. Its result is
    // passed on as the dialog's own.
    std::function<bool(TWatchWizardValues&)> script;
    int shown = 0;
    bool execute(TWatchWizardValues& values) override
    {
        ++shown;
        return script(values);
    }
};

class WatchBandTest : public GeneratorFixture {
  protected:
    WatchBandTest() { editor().Dialogs().connect<IWatchWizardDialog>(&m_wizard); }
    FakeWatchWizard m_wizard;
};

TEST_F(WatchBandTest, calculationGivesTheStrapLengthsFromTheWrist)
{
    struct Case {
        double wrist;
        float aPlusB, total;
        // The total exceeds A plus B by 52 in both cases: 153 + 52 = 205. The second total is no
        // whole number, so only the presence of its line is checked, not the text.
        const char* line;
    } cases[] = {{185, 153, 205, "Total len = 205mm"}, {160, 137.072f, 189.072f, nullptr}};
    for (const Case& c : cases) {
        TWatchWizardValues values;
        values.nbWristLength = c.wrist;
        calculateWatchBand(values);
        EXPECT_NEAR(values.FA_plus_B, c.aPlusB, 0.001) << c.wrist;
        ASSERT_EQ(values.Memo1.size(), 1);
        if (c.line) {
            EXPECT_EQ(values.Memo1[0], QString::fromLatin1(c.line));
        }
        EXPECT_TRUE(values.IsCalculated);
    }
    TWatchWizardValues values;
    calculateWatchBand(values);
    EXPECT_NEAR(values.FA_Len, 81.8, 0.001);
    EXPECT_NEAR(values.FB_Len_center, 61.2, 0.001);
    EXPECT_NEAR(values.FB_Len_end, 116.2, 0.001);
    EXPECT_EQ(values.FY_Center, 12);
    // A second Calculate appends a second line.
    calculateWatchBand(values);
    EXPECT_EQ(values.Memo1.size(), 2);
}

TEST_F(WatchBandTest, createDrawsTheStrapAndReturnsThePenToTheFirstEntry)
{
    m_wizard.script = [](TWatchWizardValues& v) {
        calculateWatchBand(v);
        return true;
    };
    m_generators.WatchBand().btnWatchBandClick(editor());
    const auto all = shapes();
    ASSERT_EQ(all.size(), 16u);
    // The outline's tip and the middle buckle hole.
    EXPECT_TRUE(isNearPoint(all[2]->EndPt(), {116.2f, 12}));
    // The hole's x is FB_Len_center and its y is FY_Center; the tip above uses FB_Len_end in the
    // same way.
    EXPECT_TRUE(all[8]->is(TShapeKind::Dot));
    EXPECT_TRUE(isNearPoint(all[8]->storedCenter(), {61.2f, 12}));
    for (size_t i = 0; i < 13; ++i)
        EXPECT_EQ(all[i]->PalletIndex(), 0) << i;
    for (size_t i = 13; i < 16; ++i)
        EXPECT_EQ(all[i]->PalletIndex(), 4) << i;
    // The last three shapes use another pen and reach 5 past the tip: 116.2 + 5 = 121.2. The
    // selected pen must be back at 0 afterwards, and one undo must remove all 16 shapes.
    EXPECT_TRUE(isNearPoint(all[15]->EndPt(), {121.2f, 12}));
    EXPECT_EQ(editor().PalletList().getSelectedPalletIndex(), 0);
    EXPECT_EQ(undoSteps(), 1);
    editor().actUndoExecute();
    EXPECT_EQ(drawing().Count(), 0);
}

TEST_F(WatchBandTest, nothingIsDrawnWithoutCalculateOrOnADrawingWithShapes)
{
    // Create pressed with values changed after Calculate: the dialog cleared the mark.
    m_wizard.script = [](TWatchWizardValues& v) {
        calculateWatchBand(v);
        v.IsCalculated = false;
        return true;
    };
    m_generators.WatchBand().btnWatchBandClick(editor());
    EXPECT_EQ(drawing().Count(), 0);

    auto line = newTestShape();
    line->drawLinePath({0, 0}, {1, 0});
    addThroughEdit(editor(), std::move(line));
    // The first click has already shown the wizard once, so the counter restarts here.
    m_wizard.shown = 0;
    m_generators.WatchBand().btnWatchBandClick(editor());
    EXPECT_EQ(m_wizard.shown, 0);
    // Exactly one message in the whole test also means that the click without a calculation
    // reported nothing.
    ASSERT_EQ(host().messages.size(), 1);
    EXPECT_TRUE(host().messages[0].contains(QStringLiteral("New Project")));
    EXPECT_EQ(drawing().Count(), 1);
}

} // namespace
