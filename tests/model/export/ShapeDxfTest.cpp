/*
 * Checks how shapes are turned into DXF groups, pairs of a code and a text value, by comparing
 * them with LINE and CIRCLE entities put together by hand. Shapes go through dxfOf, which exports
 * into an empty list; the last test calls addToDXF directly to see that a refused shape leaves an
 * already filled list alone. Values are compared as text, so the three decimals and the sign of a
 * zero are part of the result. Tests of curves index into the flat list in steps of six, the
 * number of groups in one LINE.
 */
#include "model/export/ShapeDxf.h"
#include "model/irons/PrickingIron.h"
#include "model/shape/KV_Path.h"

#include "common/TestSupport.h"
#include "platform/NumberText.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

// GoogleTest prints groups through this in failure messages. It finds the function by
// argument-dependent lookup, so it has to stand outside the anonymous namespace, next to the type.
void PrintTo(const TDxfGroup& g, std::ostream* os)
{
    *os << g.Code << ": \"" << g.Value.toStdString() << '"';
}

namespace {

const QString kLayer = QStringLiteral("Layer 1");
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

std::unique_ptr<TKV_Path> newShape()
{
    return std::make_unique<TKV_Path>(1, 0xFFFF0000u, 2, TStrokeDash::Solid, 5);
}

// The type is set last, so the exporter sees the requested tag whatever the shape had before. Text
// that cannot be parsed fails the test; an empty text is expected to be accepted.
std::unique_ptr<TKV_Path> outlineShape(const QString& type, const QString& pathText)
{
    auto s = newShape();
    TPathData data;
    EXPECT_TRUE(data.SetData(pathText));
    s->setData(data);
    s->setShapeType(type);
    return s;
}

TDxfGroups dxfOf(const TKV_Path& shape, bool flipY = false, bool holesAsDots = false,
                 float dotSize = 0.5f)
{
    TDxfGroups out;
    const bool written = addToDXF(shape, out, holesAsDots, dotSize, kLayer, flipY);
    // The returned flag must agree with whether anything was written, and this checks it for every
    // shape exported through here.
    EXPECT_EQ(written, !out.empty());
    return out;
}

// Codes 10 and 20 hold the start and 11 and 21 the end. Within the six groups the start is
// therefore at offsets 2 and 3 and the end at 4 and 5, which the loops over curves depend on.
TDxfGroups lineEntity(const char* x1, const char* y1, const char* x2, const char* y2)
{
    return {{0, "LINE"},       {8, kLayer},       {10, QString(x1)},
            {20, QString(y1)}, {11, QString(x2)}, {21, QString(y2)}};
}

TDxfGroups circleEntity(const char* cx, const char* cy, const char* r)
{
    return {{0, "CIRCLE"}, {8, kLayer}, {10, QString(cx)}, {20, QString(cy)}, {40, QString(r)}};
}

TDxfGroups joined(std::initializer_list<TDxfGroups> entities)
{
    TDxfGroups all;
    for (const TDxfGroups& e : entities)
        all.insert(all.end(), e.begin(), e.end());
    return all;
}

// Text that is no number becomes NaN, which makes a following EXPECT_NEAR fail instead of passing
// by chance.
double valueOf(const TDxfGroup& g)
{
    return numbertext::parse(g.Value).value_or(std::nan(""));
}

} // namespace

TEST(ShapeDxf, LineWithAndWithoutFlippedY)
{
    auto line = newShape();
    line->drawLinePath({1, 2}, {3, 4});
    EXPECT_EQ(dxfOf(*line), lineEntity("1.000", "2.000", "3.000", "4.000"));
    EXPECT_EQ(dxfOf(*line, true), lineEntity("1.000", "-2.000", "3.000", "-4.000"));

    // A y of 0 flipped stays "0.000", not "-0.000".
    auto onAxis = newShape();
    // 0.0004 rounds to zero only when written, so its sign has to be dealt with after rounding.
    // 2.0625 lies exactly between two values of three decimals and goes away from zero, to 2.063.
    onAxis->drawLinePath({-1.5f, 0}, {2.0625f, 0.0004f});
    EXPECT_EQ(dxfOf(*onAxis, true), lineEntity("-1.500", "0.000", "2.063", "0.000"));
}

TEST(ShapeDxf, CirclesAndDots)
{
    auto circle = newShape();
    // The sizes are full width and height, so 6 by 6 gives radius 3; equal sizes make it a CIRCLE
    // rather than lines.
    circle->drawEllipsePath({5, 6}, 6, 6);
    EXPECT_EQ(dxfOf(*circle), circleEntity("5.000", "6.000", "3.000"));
    EXPECT_EQ(dxfOf(*circle, true), circleEntity("5.000", "-6.000", "3.000"));

    // A dot takes the export's dot size, not its own.
    auto dot = newShape();
    dot->drawDotPath({1, 2}, 4);
    EXPECT_EQ(dxfOf(*dot, false, false, 0.755f), circleEntity("1.000", "2.000", "0.755"));
}

TEST(ShapeDxf, StitchingHolesAsOutlinesOrAsDots)
{
    // Irons of 1 x 2 mm with blade angle 0, holes at (10, 10) without rotation.
    const TDxfGroups diamond = joined({lineEntity("10.000", "9.000", "10.500", "10.000"),
                                       lineEntity("10.500", "10.000", "10.000", "11.000"),
                                       lineEntity("10.000", "11.000", "9.500", "10.000"),
                                       lineEntity("9.500", "10.000", "10.000", "9.000")});
    // Half the width is 0.5 and half the height is 1, so the corners lie at x 9.5 and 10.5 and y 9
    // and 11.
    const TDxfGroups rectangle = joined({lineEntity("9.500", "9.000", "10.500", "9.000"),
                                         lineEntity("10.500", "9.000", "10.500", "11.000"),
                                         lineEntity("10.500", "11.000", "9.500", "11.000"),
                                         lineEntity("9.500", "11.000", "9.500", "9.000")});
    struct Case {
        const char* letter;
        const TDxfGroups* outline; // null: the round blade, checked apart
    };
    const Case cases[] = {{"D", &diamond}, {"F", &rectangle}, {"L", &rectangle}, {"R", nullptr}};
    for (const Case& c : cases) {
        // Declared before the hole, which is given its address, so that the iron is destroyed
        // after it.
        TPrickingIron iron;
        iron.setBladeType(QString::fromLatin1(c.letter));
        iron.setWidth(1);
        iron.setHeight(2);
        iron.setAngle(0);
        auto hole = newShape();
        ASSERT_TRUE(hole->createStichPath({10, 10}, false, &iron, 0, 0));

        // As a dot the blade no longer matters: each letter gives the same circle at the hole's
        // centre, with the dot size as radius.
        EXPECT_EQ(dxfOf(*hole, false, true, 0.5f), circleEntity("10.000", "10.000", "0.500"))
            << c.letter;
        const TDxfGroups outline = dxfOf(*hole);
        if (c.outline) {
            EXPECT_EQ(outline, *c.outline) << c.letter;
            continue;
        }
        // The round blade: a closed ring of short lines on the circle of diameter 1.
        ASSERT_EQ(outline.size() % 6, 0u);
        // Stops here if there are too few lines, because the loop below would prove little about a
        // ring.
        ASSERT_GE(outline.size() / 6, 8u);
        for (size_t i = 0; i < outline.size(); i += 6) {
            EXPECT_EQ(outline[i].Value, QStringLiteral("LINE"));
            // Offsets 2 and 4 are the x values of start and end, each followed by its y. Both
            // points must lie 0.5 from (10, 10); the tolerance leaves room for rounding to three
            // decimals.
            for (size_t k : {2u, 4u})
                EXPECT_NEAR(
                    std::hypot(valueOf(outline[i + k]) - 10, valueOf(outline[i + k + 1]) - 10), 0.5,
                    0.002);
            // Wraps around, so the last line is also compared with the first and the ring has to
            // be closed.
            const size_t next = (i + 6) % outline.size();
            EXPECT_EQ(outline[i + 4].Value, outline[next + 2].Value) << "lines join end to start";
            EXPECT_EQ(outline[i + 5].Value, outline[next + 3].Value);
            EXPECT_FALSE(outline[i + 2] == outline[i + 4] && outline[i + 3] == outline[i + 5])
                << "no line of length zero";
        }
    }
}

TEST(ShapeDxf, CurvedShapesAreJoinedStraightLines)
{
    auto ellipse = newShape();
    ellipse->drawEllipsePath({10, 5}, 8, 4);
    auto arc = newShape();
    arc->drawArcPath({0, 0}, {10, 10}, {10, 0}, {-10, 0}, 180);
    auto bezier = newShape();
    bezier->drawBezierPath({0, 0}, {0, 10}, {10, 10}, {10, 0});

    struct Case {
        const TKV_Path* shape;
        const char *startX, *startY, *endX, *endY;
    };
    // The ellipse starts and ends at its leftmost point, 10 - 8 / 2 = 6. The arc and the curve are
    // open and must keep their exact end points despite being cut into lines.
    const Case cases[] = {{ellipse.get(), "6.000", "5.000", "6.000", "5.000"},
                          {arc.get(), "10.000", "0.000", "-10.000", "0.000"},
                          {bezier.get(), "0.000", "0.000", "10.000", "0.000"}};
    for (const Case& c : cases) {
        const TDxfGroups groups = dxfOf(*c.shape);
        ASSERT_EQ(groups.size() % 6, 0u);
        ASSERT_GE(groups.size() / 6, 10u) << c.shape->ShapeType().toStdString();
        EXPECT_EQ(groups[2].Value, QLatin1String(c.startX));
        EXPECT_EQ(groups[3].Value, QLatin1String(c.startY));
        EXPECT_EQ(groups[groups.size() - 2].Value, QLatin1String(c.endX));
        EXPECT_EQ(groups[groups.size() - 1].Value, QLatin1String(c.endY));
        // Stops before the last line, which has no successor in an open shape. Offsets 8 and 9 are
        // the start of the next line, 6 + 2 and 6 + 3.
        for (size_t i = 0; i + 6 < groups.size(); i += 6) {
            EXPECT_EQ(groups[i].Value, QStringLiteral("LINE"));
            EXPECT_EQ(groups[i + 4].Value, groups[i + 8].Value) << "lines join end to start";
            EXPECT_EQ(groups[i + 5].Value, groups[i + 9].Value);
        }
    }
}

TEST(ShapeDxf, FreePathsAndTextKeepEveryFigureAndTheirClosingEdges)
{
    // Two figures: a triangle closed by Z (no line back to its start) and an open polyline.
    for (const QString& type : {shapetype::Other, shapetype::Text}) {
        // The point 12,10 appears twice in a row and must not give a line of length zero. No line
        // joins the two figures, so three lines and two lines are expected.
        const auto s =
            outlineShape(type, QStringLiteral("M0,0 L4,0 L4,3 Z M10,10 L12,10 L12,10 L12,11"));
        EXPECT_EQ(dxfOf(*s), joined({lineEntity("0.000", "0.000", "4.000", "0.000"),
                                     lineEntity("4.000", "0.000", "4.000", "3.000"),
                                     lineEntity("4.000", "3.000", "0.000", "0.000"),
                                     lineEntity("10.000", "10.000", "12.000", "10.000"),
                                     lineEntity("12.000", "10.000", "12.000", "11.000")}))
            << type.toStdString();
    }
    // A figure that already ends at its start gets no extra closing line.
    EXPECT_EQ(dxfOf(*outlineShape(shapetype::Other, QStringLiteral("M0,0 L1,0 L0,0 Z"))),
              joined({lineEntity("0.000", "0.000", "1.000", "0.000"),
                      lineEntity("1.000", "0.000", "0.000", "0.000")}));
}

TEST(ShapeDxf, NothingForUnknownTypesEmptyOutlinesAndNonFiniteNumbers)
{
    // Starts with content, so both a partial write and a cleared list would show in the final
    // comparison.
    TDxfGroups out = lineEntity("0.000", "0.000", "1.000", "1.000");
    const TDxfGroups before = out;

    auto badLine = newShape();
    badLine->drawLinePath({0, 0}, {1, kNaN});
    auto badOutline = newShape();
    TPathData data;
    data.MoveTo({0, 0});
    data.LineTo({1, 1});
    // The first segment is finite and only the third point is bad, so half an outline could be
    // left behind if the numbers were checked while writing.
    data.LineTo({std::numeric_limits<float>::infinity(), 1});
    badOutline->setData(data);
    auto badCircle = newShape();
    badCircle->drawEllipsePath({0, kNaN}, 2, 2);
    auto emptyText = outlineShape(shapetype::Text, QString());
    // The outline is valid here, so the refusal comes from the tag alone.
    auto unknown = outlineShape(QStringLiteral("RULER"), QStringLiteral("M0,0 L1,1"));

    for (TKV_Path* s :
         {badLine.get(), badOutline.get(), badCircle.get(), emptyText.get(), unknown.get()})
        EXPECT_FALSE(addToDXF(*s, out, false, 0.5f, kLayer, true)) << s->ShapeType().toStdString();
    auto dot = newShape();
    dot->drawDotPath({1, 2}, 4);
    // The dot's own numbers are finite; the dot size passed to the export is enough to refuse it.
    EXPECT_FALSE(addToDXF(*dot, out, false, kNaN, kLayer, false));
    EXPECT_EQ(out, before) << "nothing was appended, not even part of an outline";
}
