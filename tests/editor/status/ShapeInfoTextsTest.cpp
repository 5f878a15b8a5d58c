/*
 * Checks the wording and rounding of the status and shape texts by calling the text functions
 * directly, with no editor running. Shapes are built in memory with a known id and colour, then
 * given a path whose measures are easy to work out by hand.
 */
#include "editor/status/ShapeInfoTexts.h"
#include "model/shape/KV_Path.h"

#include <gtest/gtest.h>

namespace {

// Ignores its first argument and returns the second, so the expected strings are the English texts
// passed in by the caller.
QString english(const QString&, const QString& text)
{
    return text;
}

// The 2 given here shows up as Palette=3 in the expected texts: the label counts from one.
std::unique_ptr<TKV_Path> shapeWithId(int id)
{
    return std::make_unique<TKV_Path>(2, 0xFF00FF00u, 1.0f, TStrokeDash::Solid, id);
}

TEST(ShapeInfoTexts, CoordinatesAreRoundedToTwoDecimalsTiesToEvenAndWrittenShortest)
{
    // 0.125 and 0.375 are exact in binary and so true ties: they go to the even digit, 0.12 and
    // 0.38. -0.001 rounds to zero and loses its minus sign.
    const std::pair<double, const char*> cases[] = {
        {12.5, "12.5"},  {30.25, "30.25"}, {10, "10"},    {0.125, "0.12"},
        {0.375, "0.38"}, {-2.004, "-2"},   {-0.001, "0"}, {123.456, "123.46"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(roundedCoordinate(value), QLatin1String(text)) << value;
    EXPECT_EQ(statusLineText(10, {12.5f, 30.25f}, QStringLiteral("<Sticky>")),
              QStringLiteral("Scale 10, Pos: (12.5, 30.25)<Sticky>"));
}

TEST(ShapeInfoTexts, PendingWheelStepsAreNamedOnlyWhilePending)
{
    EXPECT_EQ(rotateScaleStatus(0, 0), QString());
    EXPECT_EQ(rotateScaleStatus(3, 0), QStringLiteral("Rotate: 3"));
    EXPECT_EQ(rotateScaleStatus(0, -2), QStringLiteral("Scale: -2"));
    EXPECT_EQ(rotateScaleStatus(1, 2), QStringLiteral("Rotate: 1; Scale: 2"));
}

TEST(ShapeInfoTexts, EachShapeTypeShowsItsMeasures)
{
    auto line = shapeWithId(7);
    line->drawLinePath({1, 2}, {4, 6});
    TShapeInfoTexts texts = shapeInfoTexts(*line, 0, english);
    EXPECT_EQ(texts.lblID, QStringLiteral("ID=7  "));
    EXPECT_EQ(texts.lblRange,
              QStringLiteral("Range=(1.00, 2.00)-(4.00, 6.00)  ; Palette=3; Color=FF00FF00"));
    EXPECT_EQ(texts.lblLength, QStringLiteral("Length=5.00mm  "));
    // A second shape joining the selection counts it.
    EXPECT_EQ(shapeInfoTexts(*line, 1, english).lblID, QStringLiteral("(Sel=2) ID=7  "));

    // Width and height within 0.01 make one diameter.
    auto circle = shapeWithId(8);
    // The sides differ by 0.004, less than 0.01, so one diameter is shown; the circumference is 20
    // * pi, about 62.83.
    circle->drawEllipsePath({0, 0}, 20.004f, 20.0f);
    texts = shapeInfoTexts(*circle, 0, english);
    EXPECT_TRUE(texts.lblLength.startsWith(QStringLiteral("Diameter=20.00 Circumference=62.8")))
        << texts.lblLength.toStdString();
    EXPECT_TRUE(texts.lblLength.endsWith(QStringLiteral("mm  ")));
    EXPECT_EQ(texts.lblRange, QStringLiteral("; Palette=3; Color=FF00FF00"));

    auto ellipse = shapeWithId(9);
    ellipse->drawEllipsePath({0, 0}, 30, 20);
    EXPECT_TRUE(shapeInfoTexts(*ellipse, 0, english)
                    .lblLength.startsWith(QStringLiteral("Diameter=(30.00mm, 20.00mm) ")));

    auto arc = shapeWithId(10);
    // A quarter of a circle of radius 10: its length is 10 * pi / 2, about 15.71.
    arc->drawArcPath({0, 0}, {10, 10}, {10, 0}, {0, 10}, 90);
    texts = shapeInfoTexts(*arc, 0, english);
    EXPECT_TRUE(texts.lblLength.startsWith(
        QStringLiteral("R=(10.00mm, 10.00mm), 90.0deg, Circumference=15.7")))
        << texts.lblLength.toStdString();
    EXPECT_TRUE(texts.lblRange.startsWith(QStringLiteral("Range=(")));
    EXPECT_EQ(angleOfLinesText(90), QStringLiteral("Angle=90.00 degree, "));
}

} // namespace
