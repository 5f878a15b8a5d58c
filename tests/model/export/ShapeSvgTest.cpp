/*
 * Checks the SVG written for shapes by comparing it as text, including the order of the
 * attributes. Helpers build the shapes, svgOf lets addToSVG append to an empty group, and xml
 * turns the resulting child into a string. The later tests also call ToSVG_path, which gives bare
 * path text for joining shapes and has no value when a number it would write is not finite. The
 * tests share no state, so a change in number format or attribute order shows up in many expected
 * strings at once.
 */
#include "model/export/ShapeSvg.h"
#include "model/irons/PrickingIron.h"
#include "model/shape/KV_Path.h"

#include "common/TestSupport.h"

#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace {

// The alpha is in the top byte. It is full here, so the expected strings for this colour contain
// no stroke-opacity.
constexpr TAlphaColor kRed = 0xFFFF0000u;
constexpr float kNotANumber = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The default thickness 2 is written as stroke-width 0.200, and 1 as 0.100: the value is divided
// by ten for millimetres.
std::unique_ptr<TKV_Path> newSvgShape(TAlphaColor color = kRed, float thickness = 2,
                                   TStrokeDash dash = TStrokeDash::Solid)
{
    return std::make_unique<TKV_Path>(1, color, thickness, dash, 5);
}

std::unique_ptr<TKV_Path> lineShape(TPointF from, TPointF to, TAlphaColor color = kRed)
{
    auto s = newSvgShape(color);
    s->drawLinePath(from, to);
    return s;
}

// An arc about the origin of radius 10 from (10, 0) over `sweep` degrees.
std::unique_ptr<TKV_Path> arcShape(float sweep, TPointF end)
{
    // Nothing here derives the end from the sweep, so the two arguments must match: 90 degrees end
    // at (0, 10), since y grows downwards, and -90 at (0, -10).
    auto s = newSvgShape();
    s->drawArcPath({0, 0}, {10, 10}, {10, 0}, end, sweep);
    return s;
}

// A shape of `type` whose stored outline is `pathText`.
std::unique_ptr<TKV_Path> svgOutline(const QString& type, const QString& pathText)
{
    auto s = newSvgShape();
    TPathData data;
    EXPECT_TRUE(data.SetData(pathText));
    s->setData(data);
    // Set after the data, so that the requested tag is the one the export sees.
    s->setShapeType(type);
    return s;
}

// A stitching hole of an iron with the blade `letter`, 1 x 2 mm, blade angle 0, at (10, 10).
std::unique_ptr<TKV_Path> holeShape(const QString& letter, TPrickingIron& iron)
{
    // The iron belongs to the caller because the hole is given its address; a local one would be
    // gone on return. Colour and thickness differ from the other helpers, so the expected strings
    // show that they come from the shape.
    iron.setBladeType(letter);
    iron.setWidth(1);
    iron.setHeight(2);
    iron.setAngle(0);
    auto s = newSvgShape(0xFF00FF00u, 1);
    EXPECT_TRUE(s->createStichPath({10, 10}, false, &iron, 0, 0));
    return s;
}

// The element as compact XML, attributes in their order.
QString xml(const TExportElement& e)
{
    // Values are not escaped and children are left out. That is enough for comparing the single,
    // childless elements of these tests, but it is no general writer.
    QString text = u'<' + e.Name;
    for (const auto& [name, value] : e.Attributes)
        text += u' ' + name + QStringLiteral("=\"") + value + u'"';
    return text + QStringLiteral("/>");
}

// The one element the shape writes, as XML; "" when it writes none.
QString svgOf(const TKV_Path& shape, bool holesAsDots = false, float dotSize = 0.5f)
{
    TExportElement g{QStringLiteral("g"), {}, {}};
    const bool written = addToSVG(shape, g, holesAsDots, dotSize);
    // The returned flag has to match whether a child was appended, and a shape may append one at
    // most. Both are checked for every shape that passes through here.
    EXPECT_EQ(written, !g.Children.empty());
    EXPECT_LE(g.Children.size(), 1u);
    return g.Children.empty() ? QString() : xml(g.Children.front());
}

} // namespace

TEST(ShapeSvg, LineIsALineElementWithStrokeInMillimetres)
{
    const auto line = lineShape({0, 0}, {10, 5.5f});
    EXPECT_EQ(svgOf(*line),
              QStringLiteral("<line x1=\"0.000\" y1=\"0.000\" x2=\"10.000\" "
                             "y2=\"5.500\" stroke=\"#FF0000\" stroke-width=\"0.200\"/>"));
}

TEST(ShapeSvg, DashArrayOnlyWhenTheExportAsksForIt)
{
    struct Case {
        TStrokeDash dash;
        const char* dashArray; // "" for none
    };
    // Solid and Custom have no pattern to write, so even with the export switched on they leave
    // the attribute out.
    const Case cases[] = {
        {TStrokeDash::Solid, ""},
        {TStrokeDash::Dash, "3 1"},
        {TStrokeDash::Dot, "1"},
        {TStrokeDash::DashDot, "3 1 1 1"},
        {TStrokeDash::DashDotDot, "3 1 1 1 1 1"},
        {TStrokeDash::Custom, ""},
    };
    for (const Case& c : cases) {
        auto line = lineShape({0, 0}, {10, 5.5f});
        line->setDash(c.dash);
        // The switch is still off at this point, so not even a dashed line may carry the
        // attribute.
        EXPECT_EQ(svgOf(*line).contains(u"stroke-dasharray"), false) << int(c.dash);

        line->setExportStrokeDashToSVG(true);
        // Tests the first character: for "" the whole attribute disappears together with its
        // leading blank, and the expected string below stays well spaced.
        const QString expected =
            *c.dashArray
                ? QStringLiteral(" stroke-dasharray=\"%1\"").arg(QLatin1String(c.dashArray))
                : QString();
        EXPECT_EQ(svgOf(*line), QStringLiteral("<line x1=\"0.000\" y1=\"0.000\" x2=\"10.000\" "
                                               "y2=\"5.500\"%1 stroke=\"#FF0000\" "
                                               "stroke-width=\"0.200\"/>")
                                    .arg(expected))
            << int(c.dash);
    }
}

TEST(ShapeSvg, CurvesAndEllipses)
{
    auto bezier = newSvgShape();
    // The points are start, two control points and end, written as one move and one C command.
    bezier->drawBezierPath({0, 0}, {1, 2}, {3, 4}, {5, 6});
    EXPECT_EQ(svgOf(*bezier), QStringLiteral("<path d=\"M0.000,0.000 C1.000,2.000 3.000,4.000 "
                                             "5.000,6.000\" fill=\"none\" stroke=\"#FF0000\" "
                                             "stroke-width=\"0.200\"/>"));

    auto ellipse = newSvgShape();
    // Width 8 and height 4 are full sizes, so the radii are 4 and 2.
    ellipse->drawEllipsePath({10, 20}, 8, 4);
    ellipse->SetRotation(30); // not written
    EXPECT_EQ(svgOf(*ellipse), QStringLiteral("<ellipse cx=\"10.000\" cy=\"20.000\" rx=\"4.000\" "
                                              "ry=\"2.000\" fill=\"none\" stroke=\"#FF0000\" "
                                              "stroke-width=\"0.200\"/>"));

    auto circle = newSvgShape();
    // Equal sizes switch the element to a circle with a single radius, 5 / 2 = 2.5.
    circle->drawEllipsePath({-1.25f, 3}, 5, 5);
    EXPECT_EQ(svgOf(*circle), QStringLiteral("<circle cx=\"-1.250\" cy=\"3.000\" r=\"2.500\" "
                                             "fill=\"none\" stroke=\"#FF0000\" "
                                             "stroke-width=\"0.200\"/>"));

    // A size read from a file may be negative; SVG refuses negative radii.
    auto flipped = newSvgShape();
    // The radius is the absolute value of half the size: -8 gives 4.
    flipped->drawEllipsePath({0, 0}, -8, 4);
    EXPECT_EQ(svgOf(*flipped), QStringLiteral("<ellipse cx=\"0.000\" cy=\"0.000\" rx=\"4.000\" "
                                              "ry=\"2.000\" fill=\"none\" stroke=\"#FF0000\" "
                                              "stroke-width=\"0.200\"/>"));
}

TEST(ShapeSvg, ArcUpToHalfATurnIsOneBezierCurveLongerArcsTheirOutline)
{
    // Clockwise on screen from (10, 0) through (0, 10) to (-10, 0): handles of 4/3 of the radius.
    const auto half = arcShape(180, {-10, 0});
    // Shows that the dash setting also reaches an arc that is written as a curve; the attribute
    // goes between fill and stroke.
    half->setDash(TStrokeDash::Dash);
    half->setExportStrokeDashToSVG(true);
    EXPECT_EQ(svgOf(*half), QStringLiteral("<path d=\"M10.000,0.000 C10.000,13.333 -10.000,13.333 "
                                           "-10.000,0.000\" fill=\"none\" stroke-dasharray=\"3 1\" "
                                           "stroke=\"#FF0000\" stroke-width=\"0.200\"/>"));
    EXPECT_EQ(half->ShapeType(), shapetype::Arc) << "the shape itself is not converted";

    // The handle length is 4/3 * tan(sweep / 4) times the radius. For 90 degrees that is 0.5523 *
    // 10 = 5.523, for the half turn above 4/3 * 10 = 13.333.
    const auto quarter = arcShape(90, {0, 10});
    EXPECT_EQ(svgOf(*quarter), QStringLiteral("<path d=\"M10.000,0.000 C10.000,5.523 5.523,10.000 "
                                              "0.000,10.000\" fill=\"none\" stroke=\"#FF0000\" "
                                              "stroke-width=\"0.200\"/>"));

    // 270 degrees is too much for one curve. The expected text is taken from the shape itself, so
    // this checks that the stored outline is passed on, not its geometry.
    const auto longArc = arcShape(270, {0, -10});
    EXPECT_EQ(svgOf(*longArc), QStringLiteral("<path d=\"%1\" fill=\"none\" stroke=\"#FF0000\" "
                                              "stroke-width=\"0.200\"/>")
                                   .arg(longArc->Data().Data()));
}

TEST(ShapeSvg, TextAndFreePathsAreTheirStoredOutline)
{
    for (const QString& type : {shapetype::Text, shapetype::Other}) {
        // The outline comes back in its own number format, 1.5 rather than 1.500, and with a blank
        // after the Z, because the stored text is used as it is.
        auto s = svgOutline(type, QStringLiteral("M0,0 L4,0 C4,1.5 2,3 0,3 Z"));
        EXPECT_EQ(svgOf(*s), QStringLiteral("<path d=\"M0,0 L4,0 C4,1.5 2,3 0,3 Z \" fill=\"none\" "
                                            "stroke=\"#FF0000\" stroke-width=\"0.200\"/>"))
            << type.toStdString();
    }
    // Any other tag writes nothing.
    EXPECT_EQ(svgOf(*svgOutline(QStringLiteral("RULER"), QStringLiteral("M0,0 L1,1"))),
              QString());
}

TEST(ShapeSvg, StitchingHolesAsOutlinesOrAsDots)
{
    struct Case {
        const char* letter;
        const char* outline;
    };
    // The outlines start again at their first point instead of ending with Z. With half sizes 0.5
    // and 1 around (10, 10), the corners of F and L lie at 9.5 or 10.5 and 9 or 11, and the points
    // of D halfway between them.
    const Case cases[] = {
        {"D", "M10,9 L10.5,10 L10,11 L9.5,10 L10,9 "},
        {"F", "M9.5,9 L10.5,9 L10.5,11 L9.5,11 L9.5,9 "},
        {"L", "M9.5,9 L10.5,9 L10.5,11 L9.5,11 L9.5,9 "},
        // Control points 0.5523 of the radius from the ends, as stored in single precision.
        {"R", "M9.5,10 C9.5,9.72385787963867 9.72385787963867,9.5 10,9.5 "
              "C10.2761421203613,9.5 10.5,9.72385787963867 10.5,10 "
              "C10.5,10.2761421203613 10.2761421203613,10.5 10,10.5 "
              "C9.72385787963867,10.5 9.5,10.2761421203613 9.5,10 "},
    };
    for (const Case& c : cases) {
        TPrickingIron iron;
        auto hole = holeShape(QString::fromLatin1(c.letter), iron);
        // Set for both exports below: the outline must carry the dash, the dot must not.
        hole->setDash(TStrokeDash::Dot);
        hole->setExportStrokeDashToSVG(true);
        EXPECT_EQ(svgOf(*hole),
                  QStringLiteral("<path d=\"%1\" fill=\"none\" stroke-dasharray=\"1\" "
                                 "stroke=\"#00FF00\" stroke-width=\"0.100\"/>")
                      .arg(QLatin1String(c.outline)))
            << c.letter;
        // As a dot: a circle of the export's dot radius, two decimals (a tie rounds away from
        // zero), no dash.
        EXPECT_EQ(svgOf(*hole, true, 0.625f),
                  QStringLiteral("<circle cx=\"10.000\" cy=\"10.000\" r=\"0.63\" fill=\"none\" "
                                 "stroke=\"#00FF00\" stroke-width=\"0.100\"/>"))
            << c.letter;
    }
}

TEST(ShapeSvg, DotIsACircleOfTheDotSizeEvenWithoutHoleConversion)
{
    // The dot's own size 2 and its dash are both absent from the result. The radius is the size
    // passed to the export, with two decimals, although conversion of holes is off.
    auto dot = newSvgShape();
    dot->drawDotPath({3, 4}, 2);
    dot->setDash(TStrokeDash::Dash);
    dot->setExportStrokeDashToSVG(true);
    EXPECT_EQ(svgOf(*dot, false, 0.5f),
              QStringLiteral("<circle cx=\"3.000\" cy=\"4.000\" r=\"0.50\" fill=\"none\" "
                             "stroke=\"#FF0000\" stroke-width=\"0.200\"/>"));
}

TEST(ShapeSvg, ColoursAreSixDigitsWithOpacityApartAndNoneForNull)
{
    // Eight digits would be read as RRGGBBAA and "Null" or colour names in capitals are no
    // SVG 1.1 paint, so every colour is "#RRGGBB" with the alpha as stroke-opacity.
    struct Case {
        TAlphaColor color;
        const char* stroke;
        const char* opacity; // "" for none
    };
    // The opacity is alpha / 255 with three decimals: 0x80 gives 128 / 255 = 0.502 and 0x01 gives
    // 0.004. Full alpha needs no opacity. A transparent red still keeps its colour with opacity
    // 0.000; only the value with all bits zero is written as none.
    const Case cases[] = {
        {0xFFFF0000u, "#FF0000", ""},      {0xFF000000u, "#000000", ""},
        {0xFFFFFFFFu, "#FFFFFF", ""},      {0xFF0A0B0Cu, "#0A0B0C", ""},
        {0x80FF0000u, "#FF0000", "0.502"}, {0x01123456u, "#123456", "0.004"},
        {0x00FF0000u, "#FF0000", "0.000"}, {0x00000000u, "none", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(alphaColorToSvg(c.color), QLatin1String(c.stroke)) << std::hex << c.color;
        // An absent opacity becomes an empty string here, matching the "" in the table.
        EXPECT_EQ(alphaColorOpacityForSvg(c.color).value_or(QString()), QLatin1String(c.opacity))
            << std::hex << c.color;
    }
    // In the element the opacity stands between the colour and the width.
    EXPECT_EQ(
        svgOf(*lineShape({0, 0}, {1, 1}, 0x80FF0000u)),
        QStringLiteral("<line x1=\"0.000\" y1=\"0.000\" x2=\"1.000\" y2=\"1.000\" "
                       "stroke=\"#FF0000\" stroke-opacity=\"0.502\" stroke-width=\"0.200\"/>"));
    EXPECT_EQ(svgOf(*lineShape({0, 0}, {1, 1}, 0)),
              QStringLiteral("<line x1=\"0.000\" y1=\"0.000\" x2=\"1.000\" y2=\"1.000\" "
                             "stroke=\"none\" stroke-width=\"0.200\"/>"));
}

TEST(ShapeSvg, NonFiniteNumbersWriteNothing)
{
    TExportElement g{QStringLiteral("g"), {}, {}};
    // One line that can be written goes in first, so the count at the end proves that the refused
    // shapes added nothing and removed nothing.
    ASSERT_TRUE(addToSVG(*lineShape({0, 0}, {1, 1}), g, false, 0.5f));

    auto badLine = lineShape({0, 0}, {kNotANumber, 1});
    auto badBezier = newSvgShape();
    badBezier->drawBezierPath({0, 0}, {kInf, 0}, {1, 1}, {2, 2});
    auto badOutline = newSvgShape();
    TPathData data;
    data.MoveTo({0, 0});
    data.LineTo({1, kInf});
    badOutline->setData(data);
    // The coordinates are finite; the stroke width alone must be enough to refuse the line.
    auto badThickness = lineShape({0, 0}, {1, 1});
    badThickness->setThickness(kNotANumber);
    auto badEllipse = newSvgShape();
    badEllipse->drawEllipsePath({0, 0}, kNotANumber, 4);
    auto dot = newSvgShape();
    dot->drawDotPath({3, 4}, 2);

    for (TKV_Path* s :
         {badLine.get(), badBezier.get(), badOutline.get(), badThickness.get(), badEllipse.get()})
        EXPECT_FALSE(addToSVG(*s, g, false, 0.5f)) << s->ShapeType().toStdString();
    // The refusal comes from the dot size argument, not from the dot itself.
    EXPECT_FALSE(addToSVG(*dot, g, false, kNotANumber));
    EXPECT_EQ(g.Children.size(), 1u) << "only the sound line was appended";

    EXPECT_FALSE(ToSVG_path(*badLine, false).has_value());
    // Leaving out the move does not help here: the infinite number is in a control point, which is
    // written in either form.
    EXPECT_FALSE(ToSVG_path(*badBezier, true).has_value());
    auto badSweep = arcShape(90, {0, 10});
    // Changed after the arc was made, so its points stay finite and only the sweep is bad.
    badSweep->setSweepAngle(kNotANumber);
    EXPECT_FALSE(ToSVG_path(*badSweep, false).has_value());
    // Only the numbers written count: a bad start is left out with the move.
    EXPECT_EQ(ToSVG_path(*lineShape({kNotANumber, 0}, {1, 2}), true), QStringLiteral("L1.000,2.000 "));
}

TEST(ShapeSvg, PathTextForJoiningShapes)
{
    // The flag leaves out the leading move, for continuing a path that already stands at the start
    // point. The pieces end with a blank, so they can be put one after another.
    const auto line = lineShape({0, 0}, {10, 5.5f});
    EXPECT_EQ(ToSVG_path(*line, false), QStringLiteral("M0.000,0.000 L10.000,5.500 "));
    EXPECT_EQ(ToSVG_path(*line, true), QStringLiteral("L10.000,5.500 "));

    auto bezier = newSvgShape();
    bezier->drawBezierPath({0, 0}, {1, 2}, {3, 4}, {5, -6});
    EXPECT_EQ(ToSVG_path(*bezier, false),
              QStringLiteral("M0.000,0.000 C1.000,2.000 3.000,4.000 5.000,-6.000 "));

    // A half turn: two quarter pieces, one move, four decimals.
    const auto half = arcShape(180, {-10, 0});
    // Unlike addToSVG, which writes a half turn as a single curve with handles of 13.333, this
    // cuts it into quarters with handles of 5.5228.
    EXPECT_EQ(ToSVG_path(*half, false),
              QStringLiteral("M10.0000,0.0000 C10.0000,5.5228 5.5228,10.0000 0.0000,10.0000 "
                             "C-5.5228,10.0000 -10.0000,5.5228 -10.0000,0.0000 "));
    EXPECT_EQ(ToSVG_path(*half, true),
              QStringLiteral("C10.0000,5.5228 5.5228,10.0000 0.0000,10.0000 "
                             "C-5.5228,10.0000 -10.0000,5.5228 -10.0000,0.0000 "));
    // The cutting must work on values apart from the shape, which is const here: type, sweep and
    // start point are the same afterwards.
    EXPECT_EQ(half->ShapeType(), shapetype::Arc);
    EXPECT_EQ(half->SweepAngle(), 180.0f) << "the shape is not cut";
    EXPECT_EQ(half->StartPt().x, 10.0f);

    // A negative sweep turns the other way, so the y values are negative while the handle lengths
    // stay the same.
    const auto quarter = arcShape(-90, {0, -10});
    EXPECT_EQ(ToSVG_path(*quarter, false),
              QStringLiteral("M10.0000,0.0000 C10.0000,-5.5228 5.5228,-10.0000 0.0000,-10.0000 "));

    auto dot = newSvgShape();
    dot->drawDotPath({3, 4}, 2);
    // A dot contributes only a move to its centre. Without the move the text is empty, but it is
    // still a value, which differs from the missing value given for numbers that are not finite.
    EXPECT_EQ(ToSVG_path(*dot, false), QStringLiteral("M3.000,4.000 "));
    EXPECT_EQ(ToSVG_path(*dot, true), QString(""));
}
