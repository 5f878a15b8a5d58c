/*
 * Checks that a drawing's intersection records come out alike however they are found: for one new
 * shape, for the whole drawing afresh, on a load, or kept up through edits, undo and redo. Small
 * drawings with known geometry fix the expected points, while dense random ones, repeatable by
 * their seeds, compare one way of finding with another. The box index is an optional shortcut: it
 * is updated from the filled drawing and then handed to the finder, which must give the same
 * records without it. Ids follow the order of adding, starting at 1, and the expected records rely
 * on that.
 */
#include "editor/document/IntersectionBookkeeping.h"

#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/document/DocumentReplace.h"
#include "editor/document/LoadedIntersections.h"
#include "model/drawing/ShapeBoxIndex.h"
#include "model/intersections/IntersectionFinder.h"
#include "model/irons/PrickingIron.h"

#include "TestShapes.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <utility>
#include <vector>

using namespace testshapes;

namespace {

// ---- the records of one new shape ----

struct TExpectedRecord {
    TPointF point;
    // False where an end lies on the other shape or the two only touch, as a line along y = 10
    // does on a circle of radius 10; true where they pass through each other.
    bool isCrossing;
    int path1; // id of the record's first shape
};

// The layers exist before a case builds its drawing, so the case only picks one; shapes placed
// without a choice go to layer 0.
struct TLayers {
    int hidden;
    int independent;
};

struct TNewShapeCase {
    const char* what;
    // Fills the drawing and returns the new shape, already in it.
    std::function<TKV_Path*(TShapeList&, const TLayers&)> build;
    // In the order the finder adds them, since the test compares by position; empty when the new
    // shape must meet nothing.
    std::vector<TExpectedRecord> expected;
};

// GoogleTest prints the parameter of a failing case through this operator; without it the message
// would show the bytes of the struct.
std::ostream& operator<<(std::ostream& os, const TNewShapeCase& c)
{
    return os << c.what;
}

class NewShapeRecords : public ::testing::TestWithParam<TNewShapeCase> {};

// Each case builds its drawing once and searches it twice, first by the plain loop and then with
// the index, against the same expected list.
TEST_P(NewShapeRecords, AreFoundAlikeWithAndWithoutTheBroadPhase)
{
    TShapeList drawing;
    TLayers layers{drawing.addLayer(-1, {}, true), drawing.addLayer(-1, {}, true)};
    drawing.setLayerVisible(layers.hidden, false);
    drawing.setIsIndependentLayer(layers.independent, true);
    // The new shape is already part of the drawing, so the search must also pass over the shape
    // itself: a record with itself would upset the count.
    const TKV_Path* shape = GetParam().build(drawing, layers);
    TShapeBoxIndex index;
    // Comes after the build so that the index covers the shapes the case has added.
    index.update(drawing);
    // A typed null: the braced list in the loop needs elements of one type, so neither a bare
    // nullptr nor a pointer to the non-const index would compile there.
    const TShapeBoxIndex* const noBroadPhase = nullptr;

    for (const TShapeBoxIndex* broadPhase : {noBroadPhase, &std::as_const(index)}) {
        SCOPED_TRACE(broadPhase ? "broad phase" : "plain loop");
        TIntersections list;
        calcIntersectionsOfShape(drawing, list, *shape, broadPhase);
        const auto& expected = GetParam().expected;
        // A wrong count ends the test here, because the loop below uses the list's positions to
        // index the expected records and could read past their end.
        ASSERT_EQ(list.Count(), int(expected.size()));
        for (int i = 0; i < list.Count(); ++i) {
            EXPECT_TRUE(isSamePoint(list.at(i).Point, expected[size_t(i)].point, kSameToHundredth))
                << "record " << i << " at " << list.at(i).Point.x << ", " << list.at(i).Point.y;
            EXPECT_EQ(list.at(i).IsCrossing, expected[size_t(i)].isCrossing) << "record " << i;
            EXPECT_EQ(list.at(i).PathID1, expected[size_t(i)].path1) << "record " << i;
            EXPECT_TRUE(list.at(i).involves(shape->ID())) << "record " << i;
        }
    }
}

// The diagonal point of a circle of radius 10 about the origin.
const TPointF kDiagonal(7.0710678f, 7.0710678f);

INSTANTIATE_TEST_SUITE_P(
    IntersectionBookkeeping, NewShapeRecords,
    ::testing::Values(TNewShapeCase{"two lines crossing",
                                    [](TShapeList& d, const TLayers&) {
                                        // The diagonals of a 10 mm square cross at (5, 5). Where
                                        // two lines cross, the record names the earlier one first,
                                        // here id 1.
                                        addTo(d, line({0, 0}, {10, 10}));
                                        return addTo(d, line({0, 10}, {10, 0}));
                                    },
                                    {{{5, 5}, true, 1}}},
                      // The general finder sees a crossing at (10, 0) beside the end.
                      TNewShapeCase{"a line ending on a circle joins it once",
                                    [](TShapeList& d, const TLayers&) {
                                        addTo(d, circle({0, 0}, 10));
                                        // The line starts 0.01 mm inside the circle, so its end
                                        // and the crossing are almost one place. Only the end is
                                        // kept, and the line that owns it comes first in the
                                        // record, here id 2.
                                        return addTo(d, line({9.99f, 0}, {20, 0}));
                                    },
                                    {{{9.99f, 0}, false, 2}}},
                      TNewShapeCase{"a circle drawn through a line's end joins it once",
                                    [](TShapeList& d, const TLayers&) {
                                        // The same pair drawn in the other order. The line still
                                        // comes first in the record, now as id 1, so the owner of
                                        // the end decides and not the order of drawing.
                                        addTo(d, line({9.99f, 0}, {20, 0}));
                                        return addTo(d, circle({0, 0}, 10));
                                    },
                                    {{{9.99f, 0}, false, 1}}},
                      TNewShapeCase{"a line touching a circle at an outline point",
                                    [](TShapeList& d, const TLayers&) {
                                        addTo(d, circle({0, 0}, 10));
                                        return addTo(d, line({-5, 10}, {5, 10}));
                                    },
                                    {{{0, 10}, false, 2}}},
                      TNewShapeCase{"a line touching a circle between outline points",
                                    [](TShapeList& d, const TLayers&) {
                                        addTo(d, circle({0, 0}, 10));
                                        // Stepping 3 right and 3 up, or the reverse, is at right
                                        // angles to the radius through the diagonal point, so the
                                        // line touches the circle exactly at its own middle.
                                        return addTo(d, line(kDiagonal + TPointF(3, -3),
                                                             kDiagonal + TPointF(-3, 3)));
                                    },
                                    {{kDiagonal, false, 2}}},
                      TNewShapeCase{"a line with both ends on a circle",
                                    [](TShapeList& d, const TLayers&) {
                                        addTo(d, circle({0, 0}, 10));
                                        // A chord from the right of the circle to its bottom: each
                                        // end gives its own record, the start before the end.
                                        return addTo(d, line({10, 0}, {0, 10}));
                                    },
                                    {{{10, 0}, false, 2}, {{0, 10}, false, 2}}},
                      TNewShapeCase{"a line ending on an arc",
                                    [](TShapeList& d, const TLayers&) {
                                        addTo(d, arc({0, 0}, 10, 0, 90));
                                        // The arc runs from (10, 0) to (0, 10), and this start
                                        // lies on it at 45 degrees, halfway along the sweep.
                                        return addTo(d, line(kDiagonal, {14, 14}));
                                    },
                                    {{kDiagonal, false, 2}}},
                      TNewShapeCase{"a line ending on an arc's circle beyond the arc",
                                    [](TShapeList& d, const TLayers&) {
                                        addTo(d, arc({0, 0}, 10, 0, 90));
                                        // (-10, 0) is 10 mm from the centre but at 180 degrees,
                                        // outside the sweep of 0 to 90, so distance from the
                                        // centre alone must not make a record.
                                        return addTo(d, line({-10, 0}, {-20, 0}));
                                    },
                                    {}},
                      TNewShapeCase{"a line across a line on a hidden layer",
                                    [](TShapeList& d, const TLayers& l) {
                                        addTo(d, line({0, 0}, {10, 10}), l.hidden);
                                        return addTo(d, line({0, 10}, {10, 0}));
                                    },
                                    {}},
                      TNewShapeCase{"a line on an independent layer meets its own layer only",
                                    [](TShapeList& d, const TLayers& l) {
                                        addTo(d, line({0, 0}, {10, 10}));
                                        addTo(d, line({0, 2}, {10, 2}), l.independent);
                                        // This line crosses the first one at (5, 5) and the second
                                        // at (5, 2). Only the second shares its layer, so only (5,
                                        // 2) is recorded.
                                        return addTo(d, line({5, -5}, {5, 15}), l.independent);
                                    },
                                    {{{5, 2}, true, 2}}},
                      TNewShapeCase{"a line does not meet an independent layer",
                                    [](TShapeList& d, const TLayers& l) {
                                        addTo(d, line({0, 2}, {10, 2}), l.independent);
                                        // The reverse of the case before: the new line is on the
                                        // ordinary layer, and the independent one stays out of its
                                        // reach as well.
                                        return addTo(d, line({5, -5}, {5, 15}));
                                    },
                                    {}},
                      // A dot keeps no end point of its own: it must not join shapes at the origin.
                      TNewShapeCase{"a line through a dot, starting at the origin",
                                    [](TShapeList& d, const TLayers&) {
                                        addTo(d, dot({5, 0}));
                                        return addTo(d, line({0, 0}, {10, 0}));
                                    },
                                    {}},
                      TNewShapeCase{"a line across a dimension line",
                                    [](TShapeList& d, const TLayers&) {
                                        addTo(d, dimensionLine({0, 0}, {10, 10}));
                                        return addTo(d, line({0, 10}, {10, 0}));
                                    },
                                    {}},
                      TNewShapeCase{"a dimension line across a line",
                                    [](TShapeList& d, const TLayers&) {
                                        addTo(d, line({0, 0}, {10, 10}));
                                        // Here the dimension line is the new shape, so the
                                        // exclusion must hold for either order of drawing.
                                        return addTo(d, dimensionLine({0, 10}, {10, 0}));
                                    },
                                    {}}));

TEST(IntersectionBookkeeping, APartOfTheDrawingMeetsOnlyItsShapes)
{
    TShapeList drawing;
    const TKV_Path* first = addTo(drawing, line({0, 0}, {10, 10}));
    addTo(drawing, line({0, 2}, {10, 2}));
    const TKV_Path* probe = addTo(drawing, line({5, -5}, {5, 15}));
    TIntersections list;
    // The null entry is passed over. The probe also crosses the second line at (5, 2), but that
    // line is not in the list handed in and gives no record.
    calcIntersectionsOfShape(drawing, {first, nullptr}, list, *probe);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.at(0).Point, TPointF(5, 5));
}

// ---- the whole list ----

// Two arcs of radius 10 whose centres lie 15 mm apart cross twice: farther apart than 1.1 times
// one radius, but not than 1.1 times the two together.
TEST(IntersectionRecalc, CrossingArcsAreCompared)
{
    TShapeList drawing;
    // The right half of one circle and the left half of the other. They cross midway at x = 15 / 2
    // = 7.5, where y is plus or minus the root of 100 - 56.25, about 6.61.
    addTo(drawing, arc({0, 0}, 10, -90, 180));
    addTo(drawing, arc({15, 0}, 10, 90, 180));
    addTo(drawing, circle({100, 0}, 10)); // far from both
    TIntersections list;
    recalcIntersections(drawing, list);
    ASSERT_EQ(list.Count(), 2);
    for (const TIntersection& r : list) {
        EXPECT_NEAR(r.Point.x, 7.5, 0.05);
        EXPECT_NEAR(std::fabs(r.Point.y), 6.61, 0.05);
        EXPECT_TRUE(r.IsCrossing);
    }
}

TEST(IntersectionRecalc, TakesInHiddenLayersButNoDots)
{
    TShapeList drawing;
    const int hidden = drawing.addLayer(-1, {}, true);
    // The search for a single shape leaves hidden layers out, as the cases above show; the full
    // recalculation takes them in, so shape 1 must appear in the records.
    drawing.setLayerVisible(hidden, false);
    addTo(drawing, line({0, 0}, {10, 10}), hidden);
    addTo(drawing, line({0, 10}, {10, 0}));
    addTo(drawing, dot({5, 0}));
    addTo(drawing, line({0, 0}, {10, 0}));
    TIntersections list;
    list.Add({{99, 99}, 1, 2, true}); // stale: the list starts over
    recalcIntersections(drawing, list);
    std::vector<TRecordKey> keys;
    for (const TIntersection& r : list)
        keys.push_back(keyOf(r));
    EXPECT_EQ(keys, (std::vector<TRecordKey>{{1, 2, 5.0f, 5.0f, true},
                                             {1, 4, 0.0f, 0.0f, false},
                                             {2, 4, 10.0f, 0.0f, false}}));
}

// The broad phase leaves out only pairs that cannot meet: the records and their order are those
// of the loops over every pair, for the whole list and for each shape.
TEST(IntersectionRecalc, BroadPhaseAgreesWithEveryPairOnADenseDrawing)
{
    TShapeList drawing;
    fillDenseDrawing(drawing, 300, 20240611u);
    TShapeBoxIndex index;
    index.update(drawing);

    TIntersections everyPair;
    // The reference compares each pair once, the lower position first. This order matters, because
    // sameRecords checks the sequence as well as the fields.
    for (int i = 0; i + 1 < drawing.Count(); ++i)
        for (int j = i + 1; j < drawing.Count(); ++j)
            for (const TIntersection& r :
                 calcIntersections(*drawing.at(i), *drawing.at(j), &drawing, false))
                everyPair.Add(r);
    TIntersections loop, broad;
    recalcIntersections(drawing, loop);
    recalcIntersections(drawing, broad, &index);
    // Two nearly empty lists would agree too easily, so the drawing has to yield plenty of
    // records.
    EXPECT_GT(everyPair.Count(), 500);
    EXPECT_TRUE(sameRecords(loop, everyPair));
    EXPECT_TRUE(sameRecords(broad, everyPair));

    int circleRecords = 0;
    for (const auto& shape : drawing.shapes()) {
        TIntersections plainList, broadList;
        calcIntersectionsOfShape(drawing, plainList, *shape);
        calcIntersectionsOfShape(drawing, broadList, *shape, &index);
        ASSERT_TRUE(sameRecords(plainList, broadList)) << "shape " << shape->ID();
        // Counts the records where this shape ends on or touches a circle-like one. These are the
        // delicate cases, and the check after the loop makes sure the random drawing holds enough
        // of them.
        for (const TIntersection& r : plainList)
            circleRecords += !r.IsCrossing && r.PathID1 == shape->ID() &&
                             isCircleLike(*drawing.findShapeByID(r.PathID2));
    }
    EXPECT_GT(circleRecords, 20) << "the drawing exercises the circle records";
}

// A load finds what adding the shapes one after another finds, each meeting those before it;
// stitching holes (their ends at the origin) among them change nothing.
TEST(IntersectionRecalc, ALoadFindsWhatAddingTheShapesOneByOneFinds)
{
    TShapeList drawing;
    TPrickingIron iron;
    for (int k = 0; k < 40; ++k) {
        TShape hole = newShape();
        // The holes stand in a row at y = 20, inside the square the dense drawing fills, and are
        // added first so that all the later shapes are compared with them.
        hole->setShapeType(shapetype::Hole);
        hole->setAsDiamondHole({float(k), 20}, &iron, false, 0, 0);
        addTo(drawing, std::move(hole));
    }
    fillDenseDrawing(drawing, 300, 20240612u);
    TIntersections oneByOne;
    std::vector<const TKV_Path*> earlier;
    for (const TKV_Path* shape : drawing.shapes()) {
        calcIntersectionsOfShape(drawing, earlier, oneByOne, *shape);
        // Joins the list only after its own search, so no shape meets itself and no pair is
        // compared twice.
        earlier.push_back(shape);
    }
    TIntersections loaded;
    ASSERT_TRUE(calcLoadedIntersections(drawing, loaded));
    EXPECT_GT(loaded.Count(), 300);
    EXPECT_TRUE(sameRecords(loaded, oneByOne));
}

// ---- edits ----

// On a drawing of lines, the records kept by the edits are those found afresh.
TEST(IntersectionBookkeeping, EditsKeepTheListInStep)
{
    TDocument doc;
    TDocumentReplace(doc, TDocumentReplace::startup()).finish();
    // Compares sets of keys, not lists: edits may leave the records in another order than a fresh
    // search, and points count as equal when they round to the same hundredth.
    const auto expectInStep = [&doc](const char* step) {
        TIntersections fresh;
        recalcIntersections(doc.PathList(), fresh);
        // Two empty lists would also be equal and prove nothing.
        EXPECT_FALSE(fresh.isEmpty()) << step;
        EXPECT_EQ(keysOf(doc.Intersections()), keysOf(fresh)) << step;
    };

    int diagonal = 0, side = 0;
    {
        // The end of each block completes the edit as one undo step; the undo further down takes
        // back just the removal.
        TDocumentEdit edit(doc);
        edit.add(line({0, 0}, {10, 0}), 0);
        side = edit.add(line({10, 0}, {10, 10}), 0)->ID();
        edit.add(line({0, 0}, {10, 10}), 0);
        diagonal = edit.add(line({0, 10}, {10, 0}), 0)->ID();
    }
    expectInStep("added");
    {
        TDocumentEdit edit(doc);
        // Moves the line to x = 2. Its old records, such as the crossing at (5, 5), must go, and
        // new ones appear at (2, 0) on the bottom line and (2, 2) on the other diagonal.
        edit.change(diagonal)->drawLinePath({2, 10}, {2, -2});
    }
    expectInStep("changed");
    const auto changed = keysOf(doc.Intersections());
    {
        TDocumentEdit edit(doc);
        // The side takes along its joins at (10, 0) and (10, 10), while the records of the
        // remaining lines must stay.
        edit.remove(side);
    }
    expectInStep("removed");
    ASSERT_TRUE(doc.undo());
    expectInStep("undone");
    // Undo must bring back the very records held before the removal, besides agreeing with a fresh
    // search.
    EXPECT_EQ(keysOf(doc.Intersections()), changed);
    ASSERT_TRUE(doc.redo());
    expectInStep("redone");
}

} // namespace
