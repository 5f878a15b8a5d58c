/*
 * Checks the text measurements and glyph outlines that TQtTextOutliner gives for a text, family
 * and size. Width, height and outline are compared with one another, because callers place
 * outlines by the measured sizes. The expected numbers rest on installed fonts: DejaVu Sans, its
 * Mono family and Noto Sans CJK JP.
 */
#include "platform/TextOutliner.h"

#include "common/TestSupport.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

const QString kDejaVu = QStringLiteral("DejaVu Sans");

TEST(TextOutliner, WidthGrowsWithTheTextAndEveryMetricScalesWithTheSize)
{
    const TQtTextOutliner outliner;
    const double a = outliner.textWidth(QStringLiteral("A"), kDejaVu, 10);
    const double ab = outliner.textWidth(QStringLiteral("AB"), kDejaVu, 10);
    EXPECT_GT(a, 3);
    EXPECT_GT(ab, a);
    // Blanks count, so per-character positions advance over them.
    EXPECT_GT(outliner.textWidth(QStringLiteral(" "), kDejaVu, 10), 1);
    EXPECT_GT(outliner.textWidth(QStringLiteral("A "), kDejaVu, 10), a);
    // Another family, same text, asked right after: its own metrics.
    EXPECT_GT(outliner.textWidth(QStringLiteral("iii"), QStringLiteral("DejaVu Sans Mono"), 10),
              outliner.textWidth(QStringLiteral("iii"), kDejaVu, 10) + 1);

    const double h = outliner.textHeight(QStringLiteral("A"), kDejaVu, 10);
    EXPECT_GT(h, 10);
    EXPECT_LT(h, 15);
    // A quarter of the size must give a quarter of the width to within 1e-9. Rounding glyph
    // advances to whole pixels at each size would break this.
    EXPECT_NEAR(outliner.textWidth(QStringLiteral("AB"), kDejaVu, 2.5), ab / 4, 1e-9);
    EXPECT_NEAR(outliner.textHeight(QStringLiteral("A"), kDejaVu, 30), 3 * h, 1e-9);
    const QRectF small = outliner.textOutline(QStringLiteral("AB"), kDejaVu, 10).boundingRect();
    const QRectF large = outliner.textOutline(QStringLiteral("AB"), kDejaVu, 20).boundingRect();
    EXPECT_NEAR(large.width(), 2 * small.width(), 1e-9);
    // The top edge scales too, so the outline's offset from its origin grows with the size and not
    // just its extent.
    EXPECT_NEAR(large.top(), 2 * small.top(), 1e-9);
}

TEST(TextOutliner, OutlineLiesInTheLineBoxBelowTheTop)
{
    const TQtTextOutliner outliner;
    const QString text = QStringLiteral("Hello, gy!");
    const QPainterPath outline = outliner.textOutline(text, kDejaVu, 10);
    ASSERT_FALSE(outline.isEmpty());
    // The outline's origin is the top left of the line and y grows downward, so the box can be
    // compared directly with the width and height. The half unit of slack at the sides allows for
    // glyphs that reach slightly past their advance.
    const QRectF box = outline.boundingRect();
    const double w = outliner.textWidth(text, kDejaVu, 10);
    const double h = outliner.textHeight(text, kDejaVu, 10);
    EXPECT_GE(box.left(), -0.5);
    EXPECT_GT(box.top(), 0.5); // no glyph reaches the top of the line
    EXPECT_LE(box.right(), w + 0.5);
    EXPECT_LE(box.bottom(), h);
    EXPECT_GT(box.bottom(), 0.75 * h); // the descenders of g and y
    EXPECT_GT(box.width(), 0.8 * w);
}

TEST(TextOutliner, MissingFamilyFallsBackToAnInstalledFont)
{
    const TQtTextOutliner outliner;
    for (const QString& family : {QStringLiteral("No Such Family 123"), QString()}) {
        SCOPED_TRACE(family.toStdString());
        // An unknown family and an empty one must both measure like DejaVu Sans, so this holds
        // only where that is the font the system falls back to.
        EXPECT_NEAR(outliner.textWidth(QStringLiteral("Wallet"), family, 10),
                    outliner.textWidth(QStringLiteral("Wallet"), kDejaVu, 10), 1e-9);
        EXPECT_FALSE(outliner.textOutline(QStringLiteral("Wallet"), family, 10).isEmpty());
    }
}

TEST(TextOutliner, CjkCharactersGetOutlinesInACjkFamilyAndThroughFallback)
{
    const TQtTextOutliner outliner;
    const QString text = QStringLiteral("革");
    for (const QString& family : {QStringLiteral("Noto Sans CJK JP"), kDejaVu}) {
        SCOPED_TRACE(family.toStdString());
        const QPainterPath outline = outliner.textOutline(text, family, 10);
        ASSERT_FALSE(outline.isEmpty());
        EXPECT_GT(outline.boundingRect().width(), 6);
        // A full-width character advances by one em, which is 10 at size 10.
        EXPECT_NEAR(outliner.textWidth(text, family, 10), 10, 0.5); // a full-width character
    }
}

TEST(TextOutliner, EmptyTextAndUnusableSizesGiveNothingToDraw)
{
    const TQtTextOutliner outliner;
    EXPECT_EQ(outliner.textWidth(QString(), kDejaVu, 10), 0);
    EXPECT_TRUE(outliner.textOutline(QString(), kDejaVu, 10).isEmpty());
    // Empty text still has the height of a line, unlike its width and outline.
    EXPECT_GT(outliner.textHeight(QString(), kDejaVu, 10), 10);
    // NaN compares false with everything, so a guard written as size <= 0 would let it through.
    for (double size : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(size);
        EXPECT_EQ(outliner.textWidth(QStringLiteral("A"), kDejaVu, size), 0);
        EXPECT_EQ(outliner.textHeight(QStringLiteral("A"), kDejaVu, size), 0);
        EXPECT_TRUE(outliner.textOutline(QStringLiteral("A"), kDejaVu, size).isEmpty());
    }
}

} // namespace
