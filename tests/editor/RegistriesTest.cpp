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
