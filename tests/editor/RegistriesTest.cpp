#include "editor/ActionRegistry.h"
#include "editor/MenuRegistry.h"

#include <gtest/gtest.h>

namespace {

TEditorAction action(const char* name, const char* shortcut)
{
    TEditorAction a;
    a.name = QString::fromLatin1(name);
    a.shortcut = QString::fromLatin1(shortcut);
    return a;
}

TEST(ActionRegistry, AKeyRunsTheCommandThatHadItFirst)
{
    TActionRegistry actions;
    actions.add(action("actAlignMiddleH", "Ctrl+Alt+H"));
    actions.add(action("actLayer_HideOtherLayers", "Ctrl+Alt+H"));
    EXPECT_EQ(actions.find(QStringLiteral("actAlignMiddleH"))->shortcut,
              QStringLiteral("Ctrl+Alt+H"));
    EXPECT_TRUE(actions.find(QStringLiteral("actLayer_HideOtherLayers"))->shortcut.isEmpty());
    // Registering an action again keeps its own key.
    actions.add(action("actAlignMiddleH", "Ctrl+Alt+H"));
    EXPECT_EQ(actions.find(QStringLiteral("actAlignMiddleH"))->shortcut,
              QStringLiteral("Ctrl+Alt+H"));
}

// The editor lists an action with its caption and key but no command; a subsystem binds it.
class ActionAddOrBind : public ::testing::Test {
  protected:
    ActionAddOrBind()
    {
        actions.add({.name = QStringLiteral("actListed"),
                     .caption = QStringLiteral("Listed"),
                     .shortcut = QStringLiteral("Ctrl+H")});
    }
    const TEditorAction& listed() { return *actions.find(QStringLiteral("actListed")); }

    TActionRegistry actions;
    int ran = 0;
    bool allowed = true;
};

TEST_F(ActionAddOrBind, BindingKeepsTheListedCaptionAndKey)
{
    EXPECT_FALSE(actions.addOrBind({.name = QStringLiteral("actListed"),
                                    .execute = [this] { ran = 1; },
                                    .enabled = [this] { return allowed; }}));
    ASSERT_EQ(actions.actions().size(), 1u);
    EXPECT_EQ(listed().caption, QStringLiteral("Listed"));
    EXPECT_EQ(listed().shortcut, QStringLiteral("Ctrl+H"));
    EXPECT_FALSE(listed().isCheckable());
    EXPECT_TRUE(actions.execute(QStringLiteral("actListed")));
    EXPECT_EQ(ran, 1);
    allowed = false;
    EXPECT_FALSE(actions.execute(QStringLiteral("actListed")));
}

TEST_F(ActionAddOrBind, ASecondCallReplacesTheCommandAndWhatItGives)
{
    actions.addOrBind({.name = QStringLiteral("actListed"),
                       .execute = [this] { ran = 1; },
                       .enabled = [this] { return allowed; }});
    actions.addOrBind({.name = QStringLiteral("actListed"),
                       .caption = QStringLiteral("Renamed"),
                       .execute = [this] { ran = 2; },
                       .checked = [] { return true; },
                       .group = QStringLiteral("grp")});
    EXPECT_EQ(listed().caption, QStringLiteral("Renamed"));
    EXPECT_EQ(listed().shortcut, QStringLiteral("Ctrl+H"));
    EXPECT_TRUE(listed().isChecked());
    EXPECT_EQ(listed().group, QStringLiteral("grp"));
    EXPECT_TRUE(actions.execute(QStringLiteral("actListed")));
    EXPECT_EQ(ran, 2);
    // The enabled test of the first call stays bound.
    allowed = false;
    EXPECT_FALSE(actions.isEnabled(QStringLiteral("actListed")));
}

TEST_F(ActionAddOrBind, AnUnknownActionIsAddedWithoutAKeyAnotherHas)
{
    EXPECT_TRUE(actions.addOrBind({.name = QStringLiteral("actNew"),
                                   .caption = QStringLiteral("New"),
                                   .shortcut = QStringLiteral("Ctrl+H"),
                                   .execute = [this] { ran = 3; }}));
    ASSERT_EQ(actions.actions().size(), 2u);
    const TEditorAction& added = actions.actions().back();
    EXPECT_EQ(added.name, QStringLiteral("actNew"));
    EXPECT_EQ(added.caption, QStringLiteral("New"));
    EXPECT_TRUE(added.shortcut.isEmpty());
    EXPECT_TRUE(actions.execute(QStringLiteral("actNew")));
    EXPECT_EQ(ran, 3);
    // A key given when binding replaces the action's own unless another action has it.
    actions.addOrBind({.name = QStringLiteral("actListed"),
                       .shortcut = QStringLiteral("Ctrl+J"),
                       .execute = [] {}});
    actions.addOrBind({.name = QStringLiteral("actNew"),
                       .shortcut = QStringLiteral("Ctrl+H"),
                       .execute = [] {}});
    actions.addOrBind({.name = QStringLiteral("actNew"),
                       .shortcut = QStringLiteral("Ctrl+J"),
                       .execute = [] {}});
    EXPECT_EQ(listed().shortcut, QStringLiteral("Ctrl+J"));
    EXPECT_EQ(actions.find(QStringLiteral("actNew"))->shortcut, QStringLiteral("Ctrl+H"));
}

TEST(MenuRegistry, RowsGoBeforeTheirAnchorOrAtTheEnd)
{
    TMenuRegistry menus;
    menus.addMenu(QStringLiteral("miEdit"), QStringLiteral("&Edit"));
    menus.addMenu(QStringLiteral("miEdit"), QStringLiteral("ignored"), TMenuKind::Popup);
    for (const char* row : {"actUndo", "", "actCopy"})
        menus.addRow(QStringLiteral("miEdit"), QString::fromLatin1(row));
    menus.addRow(QStringLiteral("miEdit"), QStringLiteral("actRedo"), QStringLiteral("actCopy"));
    menus.addRow(QStringLiteral("miEdit"), QStringLiteral("actPaste"),
                 QStringLiteral("actMissing"));
    EXPECT_FALSE(menus.addRow(QStringLiteral("miMissing"), QStringLiteral("actUndo")));
    const TMenu* edit = menus.find(QStringLiteral("miEdit"));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->caption, QStringLiteral("&Edit"));
    EXPECT_EQ(edit->kind, TMenuKind::Bar);
    EXPECT_EQ(edit->rows, (std::vector<QString>{"actUndo", "", "actRedo", "actCopy", "actPaste"}));
}

} // namespace
