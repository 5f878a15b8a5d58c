/*
 * Types keys into a started editor and checks which tool ends up pressed, that Shift with a letter
 * leaves the stitching tool in place, and that bound actions keep their caption and shortcut. Each
 * key goes through `type()` into the editor's key handler, and `pressedTool()` reads the outcome.
 * The pressed tool stays from one key to the next, so within a test the order of typing is part of
 * the case.
 */
#include "drafting/Drafting.h"
#include "drafting/dimensions/DimensionTool.h"
#include "drafting/pricking/StitchTool.h"
#include "editor/StartedEditor.h"

#include <gtest/gtest.h>

namespace {

// A started editor with the drafting tools and commands connected as the program connects them.
class DraftingKeysTest : public ::testing::Test {
  protected:
    DraftingKeysTest() { m_drafting.connect(editor()); }

    TEditor& editor() { return *m_started.editor; }
    bool type(QChar ch, TShiftState shift = {})
    {
        // The key code is that of the upper-case letter while the character keeps its case, so p
        // and P differ only in `ch`.
        return editor().FormKeyDown(ch.toUpper().unicode(), ch, shift);
    }
    QString pressedTool() { return editor().Tools().pressed().name(); }

    // Declared before `m_drafting`, so the editor exists when the constructor connects to it and
    // outlives the drafting tools.
    TStartedEditor m_started;
    TDrafting m_drafting;
};

TEST_F(DraftingKeysTest, TheDraftingToolsArePressedByTheirKeys)
{
    const struct {
        QChar typed;
        const char* tool;
    } cases[] = {
        {u'p', "sbStitch"},
        {u'X', "sbMentori"},
        {u'o', "sbOffset"},
        {u'!', "sbTrimming"},
        {u'#', "sbDimensionLine"},
        // The dimension tool takes R for its own box; with another tool R draws rectangles.
        {u'r', "sbDimensionLine"},
        {u'l', "sbLine"},
        {u'R', "sbRect"},
    };
    // The order counts: # must come before r, and l must leave the dimension tool before R can
    // reach the rectangle tool.
    for (const auto& c : cases) {
        EXPECT_TRUE(type(c.typed)) << QString(c.typed).toStdString();
        EXPECT_EQ(pressedTool(), QString::fromLatin1(c.tool)) << QString(c.typed).toStdString();
    }
    EXPECT_TRUE(m_drafting.DimensionTool()->Controls().chkDms_TextReverse);
}

TEST_F(DraftingKeysTest, ShiftWithTheStitchingToolOnlyRepaints)
{
    type(u'p');
    const int repaints = m_started.host.repaints;
    // Without Shift, L would press sbLine, as in the test above.
    EXPECT_TRUE(type(u'L', TShiftStateFlag::Shift));
    EXPECT_EQ(pressedTool(), TStitchTool::toolName());
    EXPECT_EQ(m_started.host.repaints, repaints + 1);
}

// The drafting commands are bound to the actions the editor lists, which keep their keys.
TEST_F(DraftingKeysTest, ListedActionsKeepTheirCaptionsAndKeysOnceBound)
{
    const struct {
        const char* name;
        const char* caption;
        const char* shortcut;
    } cases[] = {
        {"actChangeStitchingHoleShape", "Open Pricking Iron Toolbox...", "Ctrl+H"},
        {"actDeleteStitchingHolesOnSelectedPaths", "Delete stitching holes on the selected line(s)",
         "Ctrl+Del"},
        {"actConvertToPath", "Convert selected shape(s) into a template object", "F9"},
    };
    for (const auto& c : cases) {
        const TEditorAction* action = editor().Actions().find(QString::fromLatin1(c.name));
        ASSERT_NE(action, nullptr) << c.name;
        EXPECT_EQ(action->caption, QString::fromLatin1(c.caption)) << c.name;
        EXPECT_EQ(action->shortcut, QString::fromLatin1(c.shortcut)) << c.name;
        EXPECT_TRUE(action->execute) << c.name;
    }
}

} // namespace
