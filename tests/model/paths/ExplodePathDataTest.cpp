#include "model/paths/ExplodePathData.h"

#include "model/shape/KV_Path.h"
#include "platform/PathData.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::unique_ptr<TKV_Path>> explode(const QString& text, TExplodeOptions options = {})
{
    TPathData data;
    EXPECT_TRUE(data.SetData(text));
    int id = 0;
    return convertPathDataToShapes(
        data,
        [&id] { return std::make_unique<TKV_Path>(2, 0xFF112233u, 0.5f, TStrokeDash::Dash, ++id); },
        options);
}

// "L x0,y0 x1,y1" for a line, "C x0,y0 x1,y1" (start and end) for a curve.
QString describe(const std::vector<std::unique_ptr<TKV_Path>>& shapes)
{
    QString text;
    for (const auto& shape : shapes) {
        text += shape->is(TShapeKind::Line) ? QStringLiteral("L") : QStringLiteral("C");
        text += QStringLiteral(" %1,%2 %3,%4;")
                    .arg(shape->StartPt().x)
                    .arg(shape->StartPt().y)
                    .arg(shape->EndPt().x)
                    .arg(shape->EndPt().y);
    }
    return text;
}

TEST(ExplodePathData, LinesAndCurvesBecomeShapesInPathOrder)
{
    const struct {
        const char* path;
        TExplodeOptions options;
        const char* shapes;
    } cases[] = {
        {"M0,0 L10,0 C12,0 14,2 14,4", {}, "L 0,0 10,0;C 10,0 14,4;"},
        // A close after a gap makes no side unless asked to; then the next piece starts at the
        // figure's start.
        {"M0,0 L10,0 L10,10 Z", {}, "L 0,0 10,0;L 10,0 10,10;"},
        {"M0,0 L10,0 L10,10 Z L5,5",
         {0, 1.0f, true},
         "L 0,0 10,0;L 10,0 10,10;L 10,10 0,0;L 0,0 5,5;"},
        // A figure already back at its start gets no side of zero length.
        {"M0,0 L10,0 L0,0 Z", {0, 1.0f, true}, "L 0,0 10,0;L 10,0 0,0;"},
        {"M1,2 L3,4", {7, 2.0f, false}, "L 2,4 6,8;"},
        // Two figures: the move makes no shape.
        {"M0,0 L1,0 M5,5 L6,5", {}, "L 0,0 1,0;L 5,5 6,5;"},
    };
    for (const auto& c : cases) {
        const auto shapes = explode(QString::fromLatin1(c.path), c.options);
        EXPECT_EQ(describe(shapes), QString::fromLatin1(c.shapes)) << c.path;
        for (const auto& shape : shapes) {
            EXPECT_EQ(shape->GroupID(), c.options.groupId);
            EXPECT_EQ(shape->Color(), 0xFF112233u);
            EXPECT_EQ(shape->Dash(), TStrokeDash::Dash);
        }
    }
}

TEST(ExplodePathData, CurvesKeepTheirControlPointsAndIdsComeFromTheMaker)
{
    const auto shapes = explode(QStringLiteral("M0,0 C1,2 3,4 5,6 L7,8"));
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0]->BezierCp1(), TPointF(1, 2));
    EXPECT_EQ(shapes[0]->BezierCp2(), TPointF(3, 4));
    EXPECT_EQ(shapes[0]->ID(), 1);
    EXPECT_EQ(shapes[1]->ID(), 2);
}

TEST(ExplodePathData, PathDataWithoutALeadingMoveStartsAtTheOrigin)
{
    TPathData data;
    data.LineTo({4, 3});
    const auto shapes = convertPathDataToShapes(data, [] {
        return std::make_unique<TKV_Path>(0, 0xFF000000u, 1.0f, TStrokeDash::Solid, 1);
    });
    EXPECT_EQ(describe(shapes), QStringLiteral("L 0,0 4,3;"));
}

} // namespace
