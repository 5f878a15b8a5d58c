#include "drafting/ui/PrickingIronTree.h"
#include "common/TestSupport.h"
#include "drafting/irons/BuiltInPrickingIrons.h"
#include "drafting/irons/PrickingIrons.h"
#include "editor/StartedEditor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

class PrickingIronTreeTest : public ::testing::Test {
  protected:
    PrickingIronTreeTest() : panel(irons)
    {
        createDefaultPrickingIrons(irons.library(), QStringLiteral("en"));
        irons.choice().selectDefaultPrickingIron();
        panel.refresh();
    }
    QTreeWidget& tree() { return *panel.tree(); }
    QTreeWidgetItem* group(int index) { return tree().topLevelItem(index); }
    int expandedGroups()
    {
        int count = 0;
        for (int i = 0; i < tree().topLevelItemCount(); ++i)
            count += group(i)->isExpanded() ? 1 : 0;
        return count;
    }

    TPrickingIrons irons;
    TPrickingIronTree panel;
};

TEST_F(PrickingIronTreeTest, ShowsEveryGroupWithItsBladeCountsAndTheDefaultChoice)
{
    ASSERT_EQ(tree().topLevelItemCount(), 14);
    EXPECT_EQ(group(0)->text(0), QStringLiteral("Diamond 3mm"));
    ASSERT_EQ(group(13)->childCount(), 4);
    EXPECT_EQ(group(13)->child(3)->text(0), QStringLiteral("Round 5mm(8)"));
    // The 4 mm diamond iron is open with its one-blade item selected.
    EXPECT_TRUE(group(3)->isExpanded());
    EXPECT_EQ(expandedGroups(), 1);
    ASSERT_NE(tree().currentItem(), nullptr);
    EXPECT_EQ(tree().currentItem()->text(0), QStringLiteral("Diamond 4mm(1)"));
}

TEST_F(PrickingIronTreeTest, ClicksChooseIronsAndBladeCounts)
{
    int notified = 0;
    irons.choice().setListener([&notified] { ++notified; });

    // An open group: nothing happens.
    panel.ClickedPrickingIron(group(3));
    EXPECT_EQ(notified, 0);

    // A closed group: the others close, it opens, its first blade count is chosen.
    panel.ClickedPrickingIron(group(4));
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(expandedGroups(), 1);
    EXPECT_TRUE(group(4)->isExpanded());
    EXPECT_EQ(tree().currentItem(), group(4)->child(0));
    EXPECT_EQ(irons.choice().iron()->Name(), QStringLiteral("French 3mm"));
    EXPECT_EQ(irons.choice().numOfBlades(), 1);

    // A blade item: that count.
    panel.ClickedPrickingIron(group(4)->child(2));
    EXPECT_EQ(irons.choice().numOfBlades(), 5);
    EXPECT_EQ(irons.choice().iron()->Pitch(), 3.0f);
}

TEST_F(PrickingIronTreeTest, RebuildsWhenTheLibraryChanged)
{
    irons.library().retire(*irons.library().groups()[0]);
    panel.refresh();
    EXPECT_EQ(tree().topLevelItemCount(), 13);
    EXPECT_EQ(group(0)->text(0), QStringLiteral("Diamond 3.38mm"));
}

TEST_F(PrickingIronTreeTest, KeysTypedInTheTreeRunTheEditorsKeyRules)
{
    TStartedEditor started;
    panel.bind(*started.editor);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_L, Qt::NoModifier, QStringLiteral("l"));
    QApplication::sendEvent(&tree(), &press);
    EXPECT_EQ(started.editor->Tools().pressed().name(), QStringLiteral("sbLine"));
    EXPECT_TRUE(press.isAccepted());
}

} // namespace
