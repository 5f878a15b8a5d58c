/*
 * Checks small platform types: point equality, the random sequence, GUID text, dash names,
 * rotation and the clock. The tests do not build on one another. The random generator and the
 * clock are reached through static access, so their tests first put them in a known state, with a
 * seed or a manual clock.
 */
#include "platform/Clock.h"
#include "platform/Guid.h"
#include "platform/Matrix.h"
#include "platform/PointF.h"
#include "platform/Random.h"
#include "platform/StrokeDash.h"

#include <gtest/gtest.h>
#include <numbers>

TEST(PointF, PlatformEqualityIsRelative)
{
    EXPECT_EQ(TPointF(0, 0), TPointF(0, 0));
    // The gap is about one part in a million and passes as equal; one part in a hundred thousand,
    // below, does not. Beside zero even 1e-30 counts as different.
    EXPECT_EQ(TPointF(1000.0f, 0), TPointF(1000.001f, 0));
    EXPECT_NE(TPointF(1.0f, 0), TPointF(1.00001f, 0));
    EXPECT_NE(TPointF(0, 0), TPointF(1e-30f, 0));
}

TEST(Random, FollowsTheLinearCongruentialSequence)
{
    auto& rnd = TRandom::instance();
    rnd.seed(0);
    EXPECT_EQ(rnd.random(100), 0); // state 1 -> (1 * 100) >> 32
    EXPECT_EQ(rnd.state(), 1u);
    rnd.seed(1);
    rnd.random(10);
    EXPECT_EQ(rnd.state(), 134775814u);
    rnd.seed(0xFFFFFFFFu);
    const qint32 r = rnd.random(1000);
    // Wraps modulo 2^32 to 4160191484. The product with 1000 needs 64 bits, and its upper half is
    // 968.
    const quint32 expectedState = 0xFFFFFFFFu * 134775813u + 1u;
    EXPECT_EQ(rnd.state(), expectedState);
    EXPECT_EQ(r, qint32((quint64(expectedState) * 1000u) >> 32));
    rnd.seed(42);
    const double real = rnd.randomReal();
    EXPECT_GE(real, 0.0);
    EXPECT_LT(real, 1.0);
    EXPECT_EQ(real, double(42u * 134775813u + 1u) / 4294967296.0);
}

TEST(Guid, TextIsBracedUpperCaseAndParsedStrictly)
{
    const QString text = guidtext::newGuidText();
    EXPECT_EQ(text.size(), 38);
    EXPECT_EQ(text, text.toUpper());
    EXPECT_TRUE(guidtext::isValid(text));
    EXPECT_TRUE(guidtext::isValid(QStringLiteral("{0a1b2c3d-0000-1111-2222-333344445555}")));
    // The third text still has 38 characters, but a digit stands where the first hyphen belongs,
    // so a length check alone would accept it.
    for (const char* bad : {"0A1B2C3D-0000-1111-2222-333344445555", "{0A1B2C3D-0000-1111-2222-33334444555}",
                            "{0A1B2C3D00000-1111-2222-333344445555}", "{0A1B2C3D-0000-1111-2222-33334444555G}", ""})
        EXPECT_FALSE(guidtext::isValid(QString::fromLatin1(bad))) << bad;
}

TEST(StrokeDash, NamesRoundTrip)
{
    for (auto d : {TStrokeDash::Solid, TStrokeDash::Dash, TStrokeDash::Dot, TStrokeDash::DashDot,
                   TStrokeDash::DashDotDot, TStrokeDash::Custom})
        EXPECT_EQ(strokeDashFromName(strokeDashName(d)), d);
    EXPECT_FALSE(strokeDashFromName(QStringLiteral("dash")).has_value());
}

TEST(Matrix, RotationTurnsClockwiseOnScreen)
{
    const TPointF p = TMatrix::rotation(std::numbers::pi / 2).map({1, 0});
    EXPECT_NEAR(p.x, 0.0f, 1e-6);
    EXPECT_NEAR(p.y, 1.0f, 1e-6);
}

TEST(Clock, ManualClockReplacesTheSystemClock)
{
    TManualClock clock;
    // Both readings must come after the manual clock exists, or the differences below would mix
    // two clocks.
    const qint64 start = TClock::monotonicMs();
    const QDateTime wall = TClock::now();
    clock.advanceMs(1500);
    EXPECT_EQ(TClock::monotonicMs() - start, 1500);
    EXPECT_EQ(wall.msecsTo(TClock::now()), 1500);
}
