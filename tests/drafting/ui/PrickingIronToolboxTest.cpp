/*
 * Tests the dialog that edits groups of pricking irons, and the parser for its blade counts.
 * Selecting a group copies it into the controls; a change there enables the Apply button and shows
 * in the previews, but reaches the library when it is applied. IsUpdated() stays false until the
 * library itself has changed, by an apply, a new group or a move. Questions to the user are
 * answered from host.answers, and the texts shown are collected in host.messages.
 */
#include "drafting/irons/BuiltInPrickingIrons.h"
#include "drafting/irons/PrickingIronLibrary.h"
#include "drafting/ui/PrickingIronToolbox.h"
#include "drafting/ui/PrickingIronToolboxBlades.h"
#include "common/TestSupport.h"
#include "editor/StartedEditor.h"

#include <QCheckBox>
#include <QImage>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Commas and blanks both separate, and 1 is put in front whether typed or not. "5 2 5 1" starts
// from 1, takes 5 and 2, and drops the second 5 and the 1. On a fault the counts stay empty.
TEST(BladeCountsText, ParsesCountsOrNamesTheFault)
{
    using E = TBladeCountsError;
    struct Case {
        const char* text;
        E error;
        std::vector<int> counts;
    };
    const Case cases[] = {
        {"2,5 10", E::None, {1, 2, 5, 10}},
        {"5 2 5 1", E::None, {1, 5, 2}}, // in typed order, no repeats, no sorting
        {"2  5", E::NotWholeNumber, {}}, // an empty piece between two blanks
        {"1.5", E::NotWholeNumber, {}},
        {"", E::NotWholeNumber, {}},
        {"x", E::NotWholeNumber, {}},
        {"0 2", E::BelowOne, {}},
        {"-3", E::BelowOne, {}},
        {"2 0 x", E::BelowOne, {}}, // the first faulty piece decides
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TBladeCounts parsed = parseBladeCounts(QString::fromLatin1(c.text));
        EXPECT_EQ(parsed.Error, c.error);
        EXPECT_EQ(parsed.Counts, c.counts);
    }
}

// The toolbox over the built-in irons, with a started editor whose host answers messages.
class PrickingIronToolboxTest : public ::testing::Test {
  protected:
    // The dialog is a member and is built before this body runs, while the library is still empty.
    // The list therefore has to be filled again once the irons are there.
    PrickingIronToolboxTest()
    {
        createDefaultPrickingIrons(library, QStringLiteral("en"));
        dialog.fillList();
    }

    template <class T> T* child(const char* name)
    {
        // Gives null when no child has both this name and this type; the tests use the result
        // without checking it.
        return dialog.findChild<T*>(QString::fromLatin1(name));
    }
    QListWidget* list() { return child<QListWidget>("lbPrickingIronGroups"); }
    QPushButton* applyButton() { return child<QPushButton>("btnPTB_ApplyChange"); }
    QLineEdit* blades() { return child<QLineEdit>("edNumOfBlades"); }
    // Reads the name from the library, not from the list, so a test can compare the two.
    QString groupName(int i) { return library.groups()[size_t(i)]->PrickingIron().Name(); }
    void select(int row) { list()->setCurrentRow(row); }

    TStartedEditor started;
    TFakeEditorHost& host = started.host;
    TPrickingIronLibrary library;
    // Declared after the editor and the library it refers to, so it is destroyed before them.
    TfrmChangeStitchingHoleType dialog{*started.editor, library};
};

TEST_F(PrickingIronToolboxTest, SelectingAGroupShowsItWithoutCountingAsAnEdit)
{
    EXPECT_FALSE(child<QWidget>("pnlProperties")->isEnabled());
    select(3);
    EXPECT_EQ(blades()->text(), QStringLiteral("1 2 5 9"));
    EXPECT_EQ(child<QLineEdit>("edPrickingIronName")->text(), QStringLiteral("Diamond 4mm"));
    EXPECT_EQ(child<QDoubleSpinBox>("nbPitch")->value(), 4.0);
    EXPECT_TRUE(child<QWidget>("pnlProperties")->isEnabled());
    // Filling the controls changes their values too, and that must not count as an edit by the
    // user.
    EXPECT_FALSE(applyButton()->isEnabled());
    // A built-in group cannot be deleted.
    EXPECT_FALSE(child<QPushButton>("btnDeletePrickingIronGroup")->isEnabled());

    // The view's check boxes are no edits; a property is.
    child<QCheckBox>("chkPTB_Invert")->setChecked(true);
    child<QCheckBox>("chkShow5mm")->setChecked(true);
    EXPECT_FALSE(applyButton()->isEnabled());
    child<QDoubleSpinBox>("nbWidth")->setValue(1.0);
    EXPECT_TRUE(applyButton()->isEnabled());
    EXPECT_FALSE(dialog.IsUpdated());
}

// The number of pixels of a preview that are not black, as it paints now.
int litPixels(QWidget* preview)
{
    // grab() paints the widget at this moment, so the preview need not be on the screen.
    const QImage image = preview->grab().toImage();
    // qGray() is a weighted whole-number average, (11*r + 16*g + 5*b)/32, so a nearly black pixel
    // such as (1, 1, 0) gives 27/32 = 0 and counts as black.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qGray(image.pixel(x, y)) > 0 ? 1 : 0;
    return count;
}

TEST_F(PrickingIronToolboxTest, PreviewsShowTheUnappliedIronOnBlack)
{
    const char* previews[] = {"pbMag", "pbHorizontal", "pbVertical"};
    // With no group selected there is no iron to draw, and the previews are plain black.
    for (const char* name : previews)
        EXPECT_EQ(litPixels(child<QWidget>(name)), 0) << name;
    select(4); // French 3mm
    std::vector<int> before;
    for (const char* name : previews) {
        before.push_back(litPixels(child<QWidget>(name)));
        EXPECT_GT(before.back(), 0) << name;
    }
    // A wider blade, not yet applied, changes the magnified hole.
    const QImage magnified = child<QWidget>("pbMag")->grab().toImage();
    child<QDoubleSpinBox>("nbWidth")->setValue(2.0);
    EXPECT_NE(child<QWidget>("pbMag")->grab().toImage(), magnified);
    // A pitch that packs the row closer shows more holes.
    child<QDoubleSpinBox>("nbPitch")->setValue(1.0);
    // before[] follows the order of `previews`, so index 1 is the horizontal row as it was with
    // the group's own pitch.
    EXPECT_GT(litPixels(child<QWidget>("pbHorizontal")), before[1]);
    EXPECT_FALSE(dialog.IsUpdated());
}

TEST_F(PrickingIronToolboxTest, ApplyWritesTheControlsIntoTheGroupOrRefusesBadBladeCounts)
{
    select(3);
    // The pointer stays good over both applies, since they change the group in place.
    TPrickingIronGroup* group = library.groups()[3].get();
    // The 0 fails the whole field, so the valid 2 is not taken over either and the group keeps its
    // old blades.
    blades()->setText(QStringLiteral("0 2"));
    EXPECT_FALSE(dialog.btnPTB_ApplyChangeClick());
    EXPECT_EQ(host.messages.back(),
              QStringLiteral("Please put 1 or larger number(s) in the numbers of blades field "
                             "separated by space."));
    EXPECT_EQ(group->AvailableBlades(), (std::vector<int>{1, 2, 5, 9}));
    EXPECT_FALSE(dialog.IsUpdated());

    blades()->setText(QStringLiteral("6,2"));
    child<QLineEdit>("edPrickingIronName")->setText(QStringLiteral("Mine"));
    child<QDoubleSpinBox>("nbPitch")->setValue(3.5);
    EXPECT_TRUE(dialog.btnPTB_ApplyChangeClick());
    // "6,2" becomes 1, 6, 2: the 1 is added in front and the typed order is kept.
    EXPECT_EQ(group->AvailableBlades(), (std::vector<int>{1, 6, 2}));
    EXPECT_EQ(group->PrickingIron().Name(), QStringLiteral("Mine"));
    EXPECT_EQ(group->PrickingIron().Pitch(), 3.5f);
    EXPECT_EQ(list()->item(3)->text(), QStringLiteral("Mine"));
    EXPECT_FALSE(applyButton()->isEnabled());
    EXPECT_TRUE(dialog.IsUpdated());
}

TEST_F(PrickingIronToolboxTest, OkAfterAFailedApplyKeepsTheDialogOpen)
{
    dialog.show();
    select(0);
    blades()->setText(QStringLiteral("1.5"));
    // Yes asks for the pending change to be applied. "1.5" is not a whole number, so the apply
    // fails and the dialog stays open with the text still there to correct.
    host.answers = {TMsgDlgBtn::Yes};
    dialog.Button1Click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(host.messages.back(), QStringLiteral("Error in number of blades. Please put "
                                                   "numbers separated by space."));

    // No drops the change: the dialog closes as rejected, and the group still has the blades it
    // had before.
    host.answers = {TMsgDlgBtn::No};
    dialog.Button1Click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(library.groups()[0]->AvailableBlades(), (std::vector<int>{1, 2, 5, 10}));
}

TEST_F(PrickingIronToolboxTest, NewGroupsAreAddedAndDeletedOnlyWhenNotBuiltIn)
{
    dialog.btnCreateNewGroupClick();
    ASSERT_EQ(library.groups().size(), 15u);
    EXPECT_EQ(groupName(14), QStringLiteral("Unknown"));
    EXPECT_EQ(list()->currentRow(), 14);
    EXPECT_TRUE(dialog.IsUpdated());

    // A built-in group: refused with a message.
    select(0);
    dialog.btnDeletePrickingIronGroupClick();
    EXPECT_EQ(host.messages.back(), QStringLiteral("This pricking iron group is defined by "
                                                   "system. Cannot be deleted."));
    EXPECT_EQ(library.groups().size(), 15u);

    // The new group: kept on Cancel, retired on Yes; its iron stays alive for the holes.
    select(14);
    // Kept across the deletion. The last check reads through it, so it relies on the library
    // taking the group out of groups() without destroying it.
    TPrickingIronGroup* created = library.groups()[14].get();
    host.answers = {TMsgDlgBtn::Cancel};
    dialog.btnDeletePrickingIronGroupClick();
    EXPECT_EQ(host.messages.back(), QStringLiteral("Are you sure to delete Unknown?"));
    EXPECT_EQ(library.groups().size(), 15u);
    host.answers = {TMsgDlgBtn::Yes};
    dialog.btnDeletePrickingIronGroupClick();
    EXPECT_EQ(library.groups().size(), 14u);
    EXPECT_EQ(list()->count(), 14);
    EXPECT_EQ(created->PrickingIron().Name(), QStringLiteral("Unknown"));
}

TEST_F(PrickingIronToolboxTest, MovesGroupsUpAndDownWithinTheList)
{
    const QString first = groupName(0);
    const QString second = groupName(1);
    select(0);
    // The first group has nowhere to go, so nothing changes and the library does not count as
    // updated.
    dialog.btnUpClick(-1);
    EXPECT_FALSE(dialog.IsUpdated());
    EXPECT_EQ(groupName(0), first);

    dialog.btnUpClick(+1);
    EXPECT_TRUE(dialog.IsUpdated());
    EXPECT_EQ(groupName(0), second);
    EXPECT_EQ(groupName(1), first);
    EXPECT_EQ(list()->item(1)->text(), first);
    // The selection moves along with the group, so a further click would move the same one on.
    EXPECT_EQ(list()->currentRow(), 1);

    select(13);
    const QString last = groupName(13);
    // Row 13 is the last of the 14, so a move down does nothing, while the move up that follows
    // puts the group in row 12.
    dialog.btnUpClick(+1);
    EXPECT_EQ(groupName(13), last);
    dialog.btnUpClick(-1);
    EXPECT_EQ(groupName(12), last);
}

} // namespace
