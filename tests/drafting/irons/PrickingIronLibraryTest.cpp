/*
 * Checks the library of pricking irons in memory: lookup by blade letter and pitch, retiring a
 * group, the default choice, and the unlisted irons made for values that no group has. The fixture
 * fills the library with the English built-in set before each of its tests, so expected results
 * can be written as names. The tests that need an empty library do without the fixture.
 */
#include "drafting/irons/PrickingIronLibrary.h"
#include "common/TestSupport.h"
#include "drafting/irons/BuiltInPrickingIrons.h"
#include "drafting/irons/PrickingIronChoice.h"

#include <gtest/gtest.h>

namespace {

class BuiltInLibrary : public ::testing::Test {
  protected:
    void SetUp() override { createDefaultPrickingIrons(library, QStringLiteral("en")); }
    QString nameOf(const TPrickingIronGroup* group) const
    {
        return group ? group->PrickingIron().Name() : QStringLiteral("<none>");
    }

    TPrickingIronLibrary library;
};

TEST_F(BuiltInLibrary, FindGroupByLetterAndExactPitch)
{
    struct TCase {
        const char* letter;
        // When true, the pitch is ignored and the first group with the letter is found: L with 99
        // gives Flat 3mm.
        bool anyPitch;
        float pitch;
        const char* found;
    };
    const TCase cases[] = {
        {"D", false, 3.38f, "Diamond 3.38mm"}, // the float of 3.38 is the stored one
        {"D", false, 3.4f, "<none>"},          // no tolerance
        {"D", true, 0.0f, "Diamond 3mm"},      // the first diamond group
        {"R", false, 5.0f, "Round 5mm"},       {"L", true, 99.0f, "Flat 3mm"},
        {"d", true, 0.0f, "<none>"}, // letters are case-sensitive
        {"X", true, 0.0f, "<none>"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.letter) + " " + std::to_string(c.pitch));
        EXPECT_EQ(nameOf(library.findPrickingIronGroup(QString::fromLatin1(c.letter), c.anyPitch,
                                                       c.pitch)),
                  QString::fromLatin1(c.found));
    }
}

TEST_F(BuiltInLibrary, RetiredGroupStaysAliveButIsNoLongerListedOrFound)
{
    TPrickingIronGroup* diamond4 = library.findPrickingIronGroup(QStringLiteral("D"), false, 4.0f);
    ASSERT_NE(diamond4, nullptr);
    // Taken before the group is retired, because no lookup finds the group afterwards. Reading the
    // name through this pointer at the end shows that retiring does not destroy the iron.
    const TPrickingIron* iron = &diamond4->PrickingIron();
    const quint64 revision = library.revision();

    ASSERT_TRUE(library.retire(*diamond4));
    // A second call finds the group no longer listed and reports false.
    EXPECT_FALSE(library.retire(*diamond4));
    EXPECT_EQ(library.groups().size(), 13u);
    EXPECT_GT(library.revision(), revision);
    EXPECT_EQ(library.findPrickingIronGroup(QStringLiteral("D"), false, 4.0f), nullptr);
    // A hole may still point at the iron: it is still readable.
    EXPECT_EQ(iron->Name(), QStringLiteral("Diamond 4mm"));
}

TEST_F(BuiltInLibrary, DefaultChoiceIsTheFourMillimetreDiamondIronWithOneBlade)
{
    TPrickingIronChoice choice(library);
    int notified = 0;
    choice.setListener([&notified] { ++notified; });
    ASSERT_TRUE(choice.selectDefaultPrickingIron());
    ASSERT_NE(choice.iron(), nullptr);
    EXPECT_EQ(choice.iron()->Name(), QStringLiteral("Diamond 4mm"));
    EXPECT_EQ(choice.numOfBlades(), 1);
    // Iron and blade count are set by one call, and the listener hears of it once, not once for
    // each value.
    EXPECT_EQ(notified, 1);
}

TEST_F(BuiltInLibrary, WithoutAFourMillimetreDiamondIronTheFirstGroupIsChosen)
{
    // The group stays listed as a diamond iron, but 4.2 is no exact match for 4, so the choice
    // falls back to the front of the list.
    library.findPrickingIronGroup(QStringLiteral("D"), false, 4.0f)->PrickingIron().setPitch(4.2f);
    TPrickingIronChoice choice(library);
    ASSERT_TRUE(choice.selectDefaultPrickingIron());
    EXPECT_EQ(choice.group(), library.groups().front().get());
    EXPECT_EQ(choice.numOfBlades(), 1);
}

TEST(PrickingIronChoice, EmptyLibraryChoosesNothing)
{
    TPrickingIronLibrary library;
    TPrickingIronChoice choice(library);
    EXPECT_FALSE(choice.selectDefaultPrickingIron());
    EXPECT_EQ(choice.iron(), nullptr);
}

} // namespace

TEST(PrickingIronLibraryUnknown, OneUnlistedGroupPerDistinctIron)
{
    TPrickingIronLibrary library;
    TPrickingIron& first = library.unknownIron(QStringLiteral("D"), 2.7f);
    // The name shows the float widened to double with 15 significant digits: 2.7f is
    // 2.70000004768372, not 2.7.
    EXPECT_EQ(first.Name(), QStringLiteral("Unknown 2.70000004768372mm"));
    EXPECT_EQ(first.BladeType(), QStringLiteral("D"));
    EXPECT_EQ(first.Pitch(), 2.7f);
    // Asked again (a second load of the same file): the same iron, not a new one.
    EXPECT_EQ(&library.unknownIron(QStringLiteral("D"), 2.7f), &first);
    TPrickingIron& placeholder = library.unknownIron(QString(), 0.0f);
    EXPECT_NE(&placeholder, &first);
    EXPECT_EQ(placeholder.Name(), QStringLiteral("Unknown 0mm"));
    // Unknown irons are not listed, looked up or saved.
    EXPECT_TRUE(library.empty());
    // Any pitch would do here, and an unknown iron with the letter D exists, yet it is not found.
    EXPECT_EQ(library.findPrickingIronGroup(QStringLiteral("D"), true, 0.0f), nullptr);
}
