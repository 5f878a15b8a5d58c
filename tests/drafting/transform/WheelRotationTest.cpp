#include "drafting/transform/TransformFixture.h"

#include "editor/Editor.h"
#include "editor/document/Document.h"
#include "editor/view/ViewBoundary.h"
#include "model/transform/ShapeRotation.h"
#include "platform/JsonWriter.h"

#include <Qt>

namespace {

// The wheel turns the whole selection in one pass per notch. Turning each shape on its own
// (drop its records, turn it, compare it with every shape of the drawing) must give exactly the
// same shapes and the same records in the same order.
class WheelRotationTest : public TransformFixture {
  protected:
    // A mixed drawing: crossing lines, a curve, an ellipse, a circular arc, holes, a text and a
    // group; the selected shapes cross unselected ones.
    void buildScene()
    {
        // Short unselected strokes all over, so that the selection is a small part of the
        // drawing, as it usually is.
        for (int i = 0; i < 80; ++i) {
            const TPointF a{float(i % 9) * 5 - 3, float(i / 9) * 5 - 3};
            addLine(a, a + TPointF(3, 2.5f));
        }
        for (int i = 0; i < 6; ++i) {
            const float x = float(i) * 7;
            TKV_Path& across = addLine({x, -5}, {x + 3, 40});
            TKV_Path& along = addLine({-5, x}, {40, x + 2});
            if (i % 2 == 0)
                select({&across});
            if (i % 3 == 0)
                select({&along});
        }
        auto curve = newTestShape();
        curve->drawBezierPath({0, 10}, {10, 30}, {20, -10}, {30, 12});
        select({&add(std::move(curve))});
        select({&addEllipse({15, 15}, 12, 8)});
        select({&addArc({20, 20}, 6, {26, 20}, {20, 26}, 90)});
        addEllipse({20, 20}, 12, 12); // unselected circle the arc lies on
        select({&addHole({8, 8}, 30), &addHole({9, 9}, 30, false)});

        auto text = newTestShape();
        text->setShapeType(shapetype::Text);
        TPathData outline;
        outline.MoveTo({2, 30});
        outline.LineTo({12, 30});
        outline.LineTo({12, 34});
        outline.LineTo({2, 34});
        outline.ClosePath();
        text->setData(outline);
        text->setStartPt({2, 30});
        text->setEndPt({12, 34});
        select({&add(std::move(text))});

        TKV_Path& grouped1 = addLine({30, 30}, {38, 20});
        TKV_Path& grouped2 = addLine({30, 20}, {38, 30});
        const int group = editor().Document().getNewID();
        for (TKV_Path* shape : {&grouped1, &grouped2}) {
            TDocumentEdit(editor().Document()).restyle(shape->ID())->setGroupID(group);
            select({shape});
        }
    }

    static QByteArray textOf(const TKV_Path& shape)
    {
        TJsonWriter out;
        shape.toJson(out);
        return out.finish(false);
    }

    // The drawing and its records as the editor holds them, copied.
    void copyDrawing(TShapeList& copy, TIntersections& records)
    {
        for (const TKV_Path* shape : drawing().shapes())
            copy.add(shape->createCopy(), shape->LayerID());
        for (const TIntersection& record : editor().Document().Intersections())
            records.Add(record);
    }

    static void turnEachOnItsOwn(TShapeList& copy, TIntersections& records,
                                 std::optional<TPointF>& centre, float angle)
    {
        std::vector<const TKV_Path*> selected;
        std::vector<TKV_Path*> turning;
        for (int i = 0; i < copy.Count(); ++i) {
            if (std::as_const(copy).at(i)->Selected()) {
                selected.push_back(std::as_const(copy).at(i));
                if (canRotate(*selected.back(), false))
                    turning.push_back(copy.at(i));
            }
        }
        if (!centre)
            centre = getBoundaryOfShapes(selected).centerPoint();
        for (const TKV_Path* shape : turning)
            records.removeOfShape(shape->ID());
        for (TKV_Path* shape : turning)
            rotateShape(*shape, *centre, angle, false);
        for (const TKV_Path* shape : turning)
            calcIntersectionsOfShape(copy, records, *shape, nullptr);
    }

    void expectSame(const TShapeList& copy, const TIntersections& records)
    {
        ASSERT_EQ(drawing().Count(), copy.Count());
        for (int i = 0; i < copy.Count(); ++i)
            EXPECT_EQ(textOf(*drawing().at(i)), textOf(*copy.at(i))) << i;
        const TIntersections& kept = editor().Document().Intersections();
        ASSERT_EQ(kept.Count(), records.Count());
        for (int i = 0; i < records.Count(); ++i)
            EXPECT_TRUE(kept.at(i).isExactly(records.at(i))) << i;
    }
};

TEST_F(WheelRotationTest, NotchesTurnLikeEachShapeOnItsOwnAndUndoAsOneStep)
{
    buildScene();
    TShapeList before;
    TIntersections recordsBefore;
    copyDrawing(before, recordsBefore);
    TShapeList copy;
    TIntersections records;
    copyDrawing(copy, records);
    // A centre far below sweeps the selection across the strokes, a few millimetres a notch.
    std::optional<TPointF> centre = TPointF(20, 200);
    setRotationCentre(*centre);
    const int steps = undoSteps();

    // Forward turns by -1 degree a notch, back by +1: five on, eight back, one on.
    std::vector<int> deltas(5, 120);
    deltas.insert(deltas.end(), 8, -120);
    deltas.push_back(120);
    for (const int delta : deltas) {
        editor().pboxMouseWheel(TShiftStateFlag::Ctrl, delta);
        turnEachOnItsOwn(copy, records, centre, delta > 0 ? -1.0f : 1.0f);
        expectSame(copy, records);
    }

    editor().FormKeyUp(Qt::Key_Control, QChar(), {});
    EXPECT_EQ(undoSteps(), steps + 1);
    ASSERT_TRUE(editor().Document().undo());
    // Undo leaves the shapes unselected; the rest comes back bit for bit.
    for (int i = 0; i < before.Count(); ++i)
        before.at(i)->SetSelected(false);
    expectSame(before, recordsBefore);
}

} // namespace
