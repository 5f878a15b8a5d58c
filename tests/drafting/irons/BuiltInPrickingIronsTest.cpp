/*
 * Pins down the built-in set that createDefaultPrickingIrons puts into an empty library: how many
 * groups there are, their order, sizes, blade counts and names in two languages. Both tests fill a
 * fresh library and read its groups by index, so the order of the groups is checked along with
 * their values.
 */
#include "drafting/irons/BuiltInPrickingIrons.h"
#include "common/TestSupport.h"
#include "drafting/irons/PrickingIronLibrary.h"

#include <gtest/gtest.h>

namespace {

// One expected group. The letter is what BladeType() returns, and blades is the complete list of
// blade counts, compared in order, so an extra or missing count fails too.
struct TExpectedIron {
    const char* name;
    const char* letter;
    float pitch;
    float width;
    float height;
    float angle;
    std::vector<int> blades;
};

TEST(BuiltInPrickingIrons, FourteenIronsInOrderWithExactSizesAndBladeCounts)
{
    const std::vector<TExpectedIron> expected = {
        {"Diamond 3mm", "D", 3.0f, 0.6f, 2.2f, 32.0f, {1, 2, 5, 10}},
        {"Diamond 3.38mm", "D", 3.38f, 0.6f, 2.2f, 32.0f, {1, 2, 5, 10}},
        {"Diamond 3.85mm", "D", 3.85f, 0.8f, 2.2f, 32.0f, {1, 2, 5, 9}},
        {"Diamond 4mm", "D", 4.0f, 0.8f, 2.2f, 32.0f, {1, 2, 5, 9}},
        {"French 3mm", "F", 3.0f, 0.25f, 2.0f, 45.0f, {1, 2, 5, 10}},
        {"French 3.38mm", "F", 3.38f, 0.25f, 2.0f, 45.0f, {1, 2, 5, 10}},
        {"French 3.85mm", "F", 3.85f, 0.25f, 2.0f, 45.0f, {1, 2, 5, 9}},
        {"French 4mm", "F", 4.0f, 0.25f, 2.0f, 45.0f, {1, 2, 5, 9}},
        {"Flat 3mm", "L", 3.0f, 0.3f, 2.0f, 0.0f, {1, 2, 5, 10}},
        {"Flat 4mm", "L", 4.0f, 0.3f, 2.0f, 0.0f, {1, 2, 5, 9}},
        {"Flat 5mm", "L", 5.0f, 0.3f, 2.0f, 0.0f, {1, 2, 5, 9}},
        {"Round 3mm", "R", 3.0f, 1.2f, 1.2f, 0.0f, {1, 2, 5, 10}},
        {"Round 4mm", "R", 4.0f, 1.2f, 1.2f, 0.0f, {1, 2, 5, 9}},
        {"Round 5mm", "R", 5.0f, 1.2f, 1.2f, 0.0f, {1, 2, 5, 8}},
    };
    TPrickingIronLibrary library;
    createDefaultPrickingIrons(library, QStringLiteral("en"));
    // Stops the test on a different count, because the loop reads library.groups() by the table's
    // indices and would run past the end of a shorter list.
    ASSERT_EQ(library.groups().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        const TPrickingIronGroup& group = *library.groups()[i];
        const TPrickingIron& iron = group.PrickingIron();
        EXPECT_EQ(iron.Name(), QString::fromLatin1(expected[i].name));
        EXPECT_EQ(iron.BladeType(), QString::fromLatin1(expected[i].letter));
        // Exact float equality: the file and the hole records look irons up by these values.
        EXPECT_EQ(iron.Pitch(), expected[i].pitch);
        EXPECT_EQ(iron.Width(), expected[i].width);
        EXPECT_EQ(iron.Height(), expected[i].height);
        EXPECT_EQ(iron.Angle(), expected[i].angle);
        EXPECT_EQ(group.AvailableBlades(), expected[i].blades);
        EXPECT_TRUE(group.IsSystemGroup());
    }
}

TEST(BuiltInPrickingIrons, JapaneseNamesWhenTheLanguageIsJapanese)
{
    TPrickingIronLibrary library;
    createDefaultPrickingIrons(library, QStringLiteral("ja"));
    ASSERT_EQ(library.groups().size(), 14u);
    // The four indices take one name from each blade type, in the order of the English table: 0 is
    // the first diamond iron, 5 the French 3.38mm, 10 the Flat 5mm and 13 the Round 5mm. The names
    // lie outside Latin-1, hence fromUtf8 here.
    EXPECT_EQ(library.groups()[0]->PrickingIron().Name(), QString::fromUtf8("菱目 3mm"));
    EXPECT_EQ(library.groups()[5]->PrickingIron().Name(), QString::fromUtf8("ヨーロッパ目 3.38mm"));
    EXPECT_EQ(library.groups()[10]->PrickingIron().Name(), QString::fromUtf8("平目 5mm"));
    EXPECT_EQ(library.groups()[13]->PrickingIron().Name(), QString::fromUtf8("丸目 5mm"));
}

} // namespace
