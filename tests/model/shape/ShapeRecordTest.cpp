/*
 * Checks how a TKV_Path holds its record: the defaults it starts with, what a copy or a JSON round
 * trip keeps, and which grip points, box and centre it yields. Most tests build a shape through
 * newRecord, run one of the draw builders or set a path directly, then compare getters with values
 * worked out by hand. A draw call sets the type tag and path together, and the tag decides how
 * grip points and centre are found. The box is cached, so several tests depend on the order of
 * drawing, measuring and setting. Coordinates have y growing downwards, so a growing angle turns
 * clockwise on screen.
 */
#include "model/irons/PrickingIronJson.h"
#include "model/shape/KV_Path.h"

#include "common/TestSupport.h"
#include "platform/JsonWriter.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

constexpr TAlphaColor kRed = 0xFFFF0000u;

// The pen values are fixed so tests can compare against 3, kRed, 0.5 and Dash; the id matters just
// where a test passes its own.
TKV_Path newRecord(int id = 7)
{
    return TKV_Path(3, kRed, 0.5f, TStrokeDash::Dash, id);
}

// A bad path text is reported with EXPECT, because ASSERT cannot be used in a function that
// returns a value; the test then carries on with whatever path is left.
TPathData pathOf(const char* text)
{
    TPathData path;
    EXPECT_TRUE(path.SetData(QString::fromLatin1(text))) << text;
    return path;
}

void expectPoints(const TPointFArray& actual, const std::vector<TPointF>& expected,
                  float tolerance = 1e-4f)
{
    // Unequal sizes must stop here, or the loop could read past the end of expected. ASSERT leaves
    // this helper alone; the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, tolerance) << "point " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, tolerance) << "point " << i;
    }
}

// Serialises the shape to bytes, so two records can be compared whole with a single equality.
QByteArray recordText(const TKV_Path& shape)
{
    TJsonWriter out;
    shape.toJson(out);
    return out.finish(false);
}

// Compares side by side without ordering them, so a box whose left lies beyond its right can be
// expected too.
void expectBox(const TRectF& box, float l, float t, float r, float b)
{
    EXPECT_FLOAT_EQ(box.Left, l);
    EXPECT_FLOAT_EQ(box.Top, t);
    EXPECT_FLOAT_EQ(box.Right, r);
    EXPECT_FLOAT_EQ(box.Bottom, b);
}

} // namespace

TEST(ShapeRecord, NewShapeTakesItsPenAndIdAndTheRecordDefaults)
{
    const TKV_Path s = newRecord(42);
    EXPECT_EQ(s.PalletIndex(), 3);
    EXPECT_EQ(s.Color(), kRed);
    EXPECT_EQ(s.Thickness(), 0.5f);
    EXPECT_EQ(s.Dash(), TStrokeDash::Dash);
    EXPECT_EQ(s.ID(), 42);

    EXPECT_EQ(s.ShapeType(), QStringLiteral("OTHER"));
    EXPECT_EQ(s.Opacity(), 0.5f);
    EXPECT_EQ(s.FontFamily(), QStringLiteral("Meiryo UI"));
    EXPECT_EQ(s.FontSize(), 10.0f);
    EXPECT_EQ(s.TextStretch(), 1.0f);
    EXPECT_EQ(s.TextRadius(), 0.0f);
    EXPECT_EQ(s.ArrowLen(), 1.0f);
    EXPECT_EQ(s.ThreadColor(), 0xFFFFFFFFu);
    EXPECT_EQ(s.PrevStitchID(), -1);
    EXPECT_EQ(s.NextStitchID(), -1);
    EXPECT_TRUE(s.CatalogGUID().isNull());
    EXPECT_FALSE(s.GUID().isNull());
    EXPECT_TRUE(s.Data().IsEmpty());
    EXPECT_EQ(s.PrickingIron(), nullptr);
    EXPECT_EQ(s.Temp_OnPath(), nullptr);
    EXPECT_FALSE(s.Temp_HasStichingHole());
    EXPECT_FALSE(s.Selected());
    EXPECT_EQ(s.GroupID(), 0);
    EXPECT_EQ(s.LayerID(), 0);
    EXPECT_EQ(s.MandalaID(), 0);
    EXPECT_TRUE(s.Text().isEmpty());
    EXPECT_TRUE(s.StitchType().isEmpty());

    // Same pen and same id, yet another GUID: the GUID is not derived from the constructor
    // arguments.
    const TKV_Path other = newRecord(42);
    EXPECT_NE(s.GUID(), other.GUID());
}

TEST(ShapeRecord, CopyKeepsIdentityAndRecordButNotTheSessionOnlyFields)
{
    // A non-null address is needed, since null is the default and would not show that the pointer
    // was copied. The bytes hold no real object, so nothing may dereference it.
    alignas(16) unsigned char ironStorage[16] = {};
    auto* iron = reinterpret_cast<TPrickingIron*>(ironStorage); // identity only, never used

    TKV_Path s = newRecord(9);
    // Drawn first so that the type tag, sweep, start angle and width come from the builder; the
    // width checked below is the 5 given here as radius.
    s.drawArcPath({10, 10}, {5, 5}, {15, 10}, {10, 15}, 90);
    s.SetSelected(true);
    s.setOpacity(0.8f);
    s.setPrickingIron(iron);
    s.setName(QStringLiteral("flap"));
    s.setText(QStringLiteral("abc"));
    s.setGroupID(4);
    s.setLayerID(2);
    s.setMandalaID(5);
    s.setMandalaSectionID(1);
    s.setMandalaCenter({1, 2});
    s.setNumMandalaSections(6);
    s.setMandalaRotation(30);
    s.setThreadColor(0xFF00FF00u);
    s.setPrevStitchID(11);
    s.setIsDimensionLine(true);
    s.setShowArrowEd(true);
    s.setCatalogGUID(QUuid::createUuid());
    // Not copied: these keep the defaults of a new shape.
    s.setArrowLen(3);
    s.setExportStrokeDashToSVG(true);
    s.setIsManuallyClicked(true);
    s.setClickedPathIndex(5);
    s.setTemp_HasStichingHole(true);
    s.setTemp_vector({1, 1});
    s.setTemp_OnPath(&s);
    // The result is dropped; the call is there so that the copy is taken from a shape that has
    // already been measured.
    s.getBoundary(false);

    const auto c = s.createCopy();
    EXPECT_EQ(c->ID(), 9);
    // A copy shares both id and GUID with its source, so neither tells the two apart.
    EXPECT_EQ(c->GUID(), s.GUID());
    EXPECT_EQ(c->PalletIndex(), 3);
    EXPECT_EQ(c->Color(), kRed);
    EXPECT_EQ(c->Dash(), TStrokeDash::Dash);
    EXPECT_EQ(c->ShapeType(), QStringLiteral("ARC"));
    EXPECT_EQ(c->Data().Data(), s.Data().Data());
    EXPECT_TRUE(c->Selected());
    EXPECT_EQ(c->Opacity(), 0.8f);
    EXPECT_EQ(c->PrickingIron(), iron);
    EXPECT_EQ(c->SweepAngle(), 90.0f);
    EXPECT_EQ(c->StartAngle(), s.StartAngle());
    EXPECT_EQ(c->Width(), 5.0f);
    EXPECT_EQ(c->Name(), QStringLiteral("flap"));
    EXPECT_EQ(c->Text(), QStringLiteral("abc"));
    EXPECT_EQ(c->GroupID(), 4);
    EXPECT_EQ(c->LayerID(), 2);
    EXPECT_EQ(c->MandalaID(), 5);
    EXPECT_EQ(c->MandalaSectionID(), 1);
    EXPECT_EQ(c->MandalaCenter(), TPointF(1, 2));
    EXPECT_EQ(c->NumMandalaSections(), 6);
    EXPECT_EQ(c->MandalaRotation(), 30.0f);
    EXPECT_EQ(c->ThreadColor(), 0xFF00FF00u);
    EXPECT_EQ(c->PrevStitchID(), 11);
    EXPECT_TRUE(c->IsDimensionLine());
    EXPECT_TRUE(c->ShowArrowEd());
    EXPECT_EQ(c->CatalogGUID(), s.CatalogGUID());

    // The source was given other values for these fields above, so finding the defaults here shows
    // they were left out of the copy.
    EXPECT_EQ(c->ArrowLen(), 1.0f);
    EXPECT_FALSE(c->ExportStrokeDashToSVG());
    EXPECT_FALSE(c->IsManuallyClicked());
    EXPECT_EQ(c->ClickedPathIndex(), 0);
    EXPECT_FALSE(c->Temp_HasStichingHole());
    EXPECT_EQ(c->Temp_vector(), TPointF());
    // The source pointed at itself; carrying that over would tie the copy to the lifetime of
    // another shape.
    EXPECT_EQ(c->Temp_OnPath(), nullptr);
}

TEST(ShapeRecord, KindFollowsTheTypeTagThroughCopiesAndFilesAndUnknownTagsAreKept)
{
    struct Case {
        QString tag;
        TShapeKind kind;
    };
    const Case cases[] = {
        {QStringLiteral("LINE"), TShapeKind::Line},
        {QStringLiteral("ARC"), TShapeKind::Arc},
        {QStringLiteral("BEZIER"), TShapeKind::Bezier},
        {QStringLiteral("ELLIPSE"), TShapeKind::Ellipse},
        {QStringLiteral("DOT"), TShapeKind::Dot},
        {QStringLiteral("TEXT"), TShapeKind::Text},
        {QStringLiteral("S_HOLE"), TShapeKind::Hole},
        {QStringLiteral("OTHER"), TShapeKind::Other},
        {QStringLiteral("UNKNOWN"), TShapeKind::Unknown},
        {QStringLiteral("line"), TShapeKind::Unknown}, // tags match case and all
        {QStringLiteral("HOLE"), TShapeKind::Unknown},
        {QString(), TShapeKind::Unknown},
    };
    // Agrees with the default tag OTHER, although no setter has run yet.
    EXPECT_EQ(newRecord().Kind(), TShapeKind::Other);

    // One shape through every tag, so each case also changes the kind of the previous one.
    TKV_Path s = newRecord();
    s.drawLinePath({0, 0}, {4, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag.toStdString());
        s.setShapeType(c.tag);
        EXPECT_EQ(s.Kind(), c.kind);
        EXPECT_TRUE(s.is(c.kind));
        EXPECT_EQ(s.ShapeType(), c.tag);

        const auto copy = s.createCopy();
        EXPECT_EQ(copy->Kind(), c.kind);
        EXPECT_EQ(copy->ShapeType(), c.tag);

        // Read into a shape of another kind; writing it again gives the same bytes.
        const QByteArray record = recordText(s);
        TKV_Path read = newRecord();
        // Starts as a Bezier with its own path, so loading has to replace both tag and kind
        // instead of leaving what was there.
        read.drawBezierPath({0, 0}, {1, 1}, {2, 1}, {3, 0});
        std::optional<TIronRef> storedIron;
        ASSERT_TRUE(read.loadJson(QJsonDocument::fromJson(record).object(), storedIron));
        EXPECT_EQ(read.Kind(), c.kind);
        EXPECT_EQ(read.ShapeType(), c.tag);
        // Byte equality covers all the written fields at once, including ones this test has no
        // getter check for.
        EXPECT_EQ(recordText(read), record);
    }

    // The builders set the kind with the tag.
    s.setShapeType(QStringLiteral("UNKNOWN"));
    // Starting from an unknown tag, and following each builder with one of another kind, makes a
    // kind left over from the step before visible.
    s.drawArcPath({0, 0}, {2, 2}, {2, 0}, {0, 2}, 90);
    EXPECT_EQ(s.Kind(), TShapeKind::Arc);
    s.drawEllipsePath({0, 0}, 4, 2);
    EXPECT_EQ(s.Kind(), TShapeKind::Ellipse);
    s.drawDotPath({0, 0}, 1);
    EXPECT_EQ(s.Kind(), TShapeKind::Dot);
}

TEST(ShapeRecord, CopiedPathIsIndependentOnceEitherChanges)
{
    TKV_Path s = newRecord();
    s.drawLinePath({0, 0}, {10, 0});
    const QString before = s.Data().Data();

    const auto c = s.createCopy();
    // Three ways to change one side: rebuilding the copy, editing the copy's path in place, and
    // further down editing the original in place. The text saved in before must survive on the
    // other side each time.
    c->drawLinePath({5, 5}, {6, 6});
    EXPECT_EQ(s.Data().Data(), before);
    c->editData().Translate(1, 1);
    EXPECT_EQ(s.Data().Data(), before);
    EXPECT_EQ(s.StartPt(), TPointF(0, 0));

    const auto c2 = s.createCopy();
    s.editData().Translate(3, 0);
    EXPECT_EQ(c2->Data().Data(), before);
}

TEST(ShapeRecord, CircleHasNineGripPointsAndEllipseFive)
{
    // A width of 10 gives radius 5, so the diagonal points lie 5 / sqrt(2), about 3.54, from the
    // centre on both axes. The list starts at the top, goes clockwise in steps of 45 degrees and
    // ends with the centre.
    const float s = float(5 / std::sqrt(2.0));
    const std::vector<TPointF> circle = {{10, 15},         {10 + s, 20 - s}, {15, 20},
                                         {10 + s, 20 + s}, {10, 25},         {10 - s, 20 + s},
                                         {5, 20},          {10 - s, 20 - s}, {10, 20}};
    TKV_Path e = newRecord();
    e.drawEllipsePath({10, 20}, 10, 10);
    expectPoints(e.getControlPoints(false, false), circle);

    // Widths 0.001 apart still make a circle, whatever single precision makes of 10.001.
    for (const float h : {10.001f, 9.999f}) {
        e.drawEllipsePath({10, 20}, 10, h);
        EXPECT_EQ(e.getControlPoints(false, false).size(), 9u) << h;
    }

    // A difference of 0.002 is already too much for a circle, so the shape falls back to the five
    // ellipse points.
    e.drawEllipsePath({10, 20}, 10, 10.002f);
    EXPECT_EQ(e.getControlPoints(false, false).size(), 5u);
    e.drawEllipsePath({10, 20}, 10, 6);
    // Order is centre, bottom, top, right, left; the half sizes are 5 and 3, giving 20 + 3 = 23
    // and 20 - 3 = 17 for the vertical pair.
    expectPoints(e.getControlPoints(false, false),
                 {{10, 20}, {10, 23}, {10, 17}, {15, 20}, {5, 20}});
}

TEST(ShapeRecord, GripPointsOfLineArcBezierAndDot)
{
    TKV_Path s = newRecord();
    s.drawLinePath({0, 0}, {8, 4});
    // The ends plus the quarter points: steps of 8 / 4 = 2 across and 4 / 4 = 1 down.
    expectPoints(s.getControlPoints(false, false), {{0, 0}, {2, 1}, {4, 2}, {6, 3}, {8, 4}});

    // A quarter arc clockwise on screen from the right of the centre down to below it.
    s.drawArcPath({10, 10}, {4, 4}, {14, 10}, {10, 14}, 90);
    // The five arc points are 22.5 degrees apart. With radius 4, q is about 3.70 and p about 1.53;
    // they swap axes between 22.5 and 67.5 degrees, while d, about 2.83, serves both axes at 45.
    const float q = float(4 * std::cos(M_PI / 8)), p = float(4 * std::sin(M_PI / 8));
    const float d = float(4 / std::sqrt(2.0));
    const std::vector<TPointF> arc = {
        {14, 10}, {10 + q, 10 + p}, {10 + d, 10 + d}, {10 + p, 10 + q}, {10, 14}};
    expectPoints(s.getControlPoints(false, false), arc);
    std::vector<TPointF> withCenter = arc;
    withCenter.push_back({10, 10});
    // The first flag appends the centre after the arc points, leaving their order alone.
    expectPoints(s.getControlPoints(true, false), withCenter);

    s.drawBezierPath({0, 0}, {0, 10}, {10, 10}, {10, 0});
    // The same flag adds nothing for a Bezier, which yields its two ends and not its control
    // points.
    expectPoints(s.getControlPoints(true, false), {{0, 0}, {10, 0}});

    s.drawDotPath({3, 4}, 1);
    expectPoints(s.getControlPoints(false, false), {{3, 4}});
}

TEST(ShapeRecord, PathWalkGivesPolylinePointsCurveControlsAndRepeatsFigureEnds)
{
    struct Case {
        const char* path;
        std::vector<TPointF> points;
    };
    const Case cases[] = {
        {"M0,0 L1,0 L1,1 Z", {{0, 0}, {1, 0}, {1, 1}}},
        // A second figure repeats the last point of the first.
        {"M0,0 L1,0 M5,5 L6,5", {{0, 0}, {1, 0}, {1, 0}, {5, 5}, {6, 5}}},
        // A curve after a move gives its start twice, then its control points and its end.
        {"M0,0 C0,1 1,1 1,0", {{0, 0}, {0, 0}, {0, 1}, {1, 1}, {1, 0}}},
        {"M0,0 L2,0 C3,0 3,1 2,1 L0,1", {{0, 0}, {2, 0}, {2, 0}, {3, 0}, {3, 1}, {2, 1}, {0, 1}}},
        // The end of a curve that a line follows is listed too (it may be the extreme point).
        {"M0,0 C1,0 1,0 5,5 L0,1", {{0, 0}, {0, 0}, {1, 0}, {1, 0}, {5, 5}, {0, 1}}},
        // A lone move in front of the first figure leaves no point.
        {"M9,9 M0,0 L1,1", {{0, 0}, {1, 1}}},
        {"M3,3", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        TKV_Path s = newRecord();
        s.setData(pathOf(c.path));
        // A new record is of type OTHER, which has no grip points of its own, so its path is
        // walked without being forced.
        expectPoints(s.getControlPoints(false, false), c.points);
    }

    // Every type walks its path when forced.
    TKV_Path line = newRecord();
    line.drawLinePath({0, 0}, {8, 4});
    // Unforced, this line would give five quarter points; with the second flag set just its two
    // path nodes come back.
    expectPoints(line.getControlPoints(false, true), {{0, 0}, {8, 4}});
}

TEST(ShapeRecord, BoundaryOfEmptyPathIsStartToEndAndNotCached)
{
    TKV_Path s = newRecord();
    s.setStartPt({5, 6});
    s.setEndPt({1, 2});
    expectBox(s.getBoundary(true), 5, 6, 1, 2); // as they are, not normalised
    EXPECT_EQ(s.StartPt(), TPointF(5, 6));
    EXPECT_EQ(s.storedCenter(), TPointF());

    // Nothing was cached: a path given afterwards is measured.
    s.editData().MoveTo({0, 0});
    s.editData().LineTo({2, 3});
    // Had the box of the empty path been kept, this would still return 5, 6, 1, 2.
    expectBox(s.getBoundary(false), 0, 0, 2, 3);
}

TEST(ShapeRecord, CenterOfOtherShapeComesFromAStaleBoxOnly)
{
    TKV_Path s = newRecord();
    s.setData(pathOf("M0,0 L4,0 L4,2"));

    // Stale: ends move onto the box corners, the centre to the mean of the walked points.
    EXPECT_EQ(s.GetCenter(), TPointF(8.0f / 3, 2.0f / 3));
    EXPECT_EQ(s.StartPt(), TPointF(0, 0));
    EXPECT_EQ(s.EndPt(), TPointF(4, 2));

    // Cached: nothing changes.
    s.setStartPt({-1, -1});
    s.setEndPt({-2, -2});
    s.setCenter({7, 7});
    EXPECT_EQ(s.GetCenter(), TPointF(7, 7));
    EXPECT_EQ(s.StartPt(), TPointF(-1, -1));
    EXPECT_EQ(s.EndPt(), TPointF(-2, -2));
}

TEST(ShapeRecord, CenterOfLineAndBezierIsComputedOtherTypesKeepTheirs)
{
    TKV_Path s = newRecord();
    s.drawLinePath({1, 2}, {5, 10});
    // Midpoint of the ends: (1 + 5) / 2 = 3 and (2 + 10) / 2 = 6.
    EXPECT_EQ(s.GetCenter(), TPointF(3, 6));

    s.drawBezierPath({0, 0}, {0, 4}, {4, 4}, {4, 0});
    const TPointF c = s.GetCenter();
    // The curve peaks halfway at 3/4 of the control height, 0.75 * 4 = 3, hence a middle of 1.5.
    // Flattening may miss the exact peak, so y gets a tolerance.
    EXPECT_FLOAT_EQ(c.x, 2);
    EXPECT_NEAR(c.y, 1.5, 0.01); // the middle of the flattened curve's box (top 0, bottom 3)

    s.drawDotPath({3, 3}, 1);
    // The centre is moved off the dot on purpose: getting (9, 9) back shows it is not recomputed
    // from the path.
    s.setCenter({9, 9});
    EXPECT_EQ(s.GetCenter(), TPointF(9, 9));
}

TEST(ShapeRecord, BuildersDropTheCachedBox)
{
    TKV_Path s = newRecord();
    s.drawLinePath({0, 0}, {1, 1});
    // Measuring between builders fills the cache, so a builder that failed to drop it would return
    // the previous shape's box.
    expectBox(s.getBoundary(false), 0, 0, 1, 1);
    s.drawLinePath({0, 0}, {5, 3});
    expectBox(s.getBoundary(false), 0, 0, 5, 3);
    s.drawEllipsePath({0, 0}, 4, 2);
    // The arguments 4 and 2 are full sizes, so the box reaches 2 and 1 from the centre; the 1 of
    // the dot below is a radius, giving 10 - 1 and 10 + 1.
    expectBox(s.getBoundary(false), -2, -1, 2, 1);
    s.drawDotPath({10, 10}, 1);
    expectBox(s.getBoundary(false), 9, 9, 11, 11);
    // Half a turn clockwise from the right end to the left passes through (0, 2), so the box lies
    // below the centre: top 0, bottom 2.
    s.drawArcPath({0, 0}, {2, 2}, {2, 0}, {-2, 0}, 180);
    const TRectF arc = s.getBoundary(false);
    EXPECT_FLOAT_EQ(arc.Left, -2);
    EXPECT_FLOAT_EQ(arc.Right, 2);
    EXPECT_NEAR(arc.Bottom, 2, 1e-3);
    EXPECT_NEAR(arc.Top, 0, 1e-3);
}
