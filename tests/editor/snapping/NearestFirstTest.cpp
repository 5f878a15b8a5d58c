// Over the drawing, the snap search goes from the cursor outwards and stops where no nearer point
// can lie, and a click's hit test leaves the shapes that cannot become the nearest hit; over any
// other list both go shape by shape. Cases made to trip such shortcuts (equal distances in
// different cells, a point exactly at the radius, skipped shapes nearer than the answer, a hit
// that counts only for ending where the click snaps) must answer alike both ways.
#include "SnappingFixture.h"

#include "editor/snapping/SnapState.h"
#include "editor/view/ViewTransform.h"

#include <cmath>
#include <functional>
#include <optional>

namespace {

// Where the cases lie; around it a lattice of dots 20 mm apart keeps the broad phase's cells
// about that small, so that the cases' points fall into different cells.
const TPointF kCenter{200, 200};

class NearestFirstTest : public SnappingFixture {
  protected:
    void SetUp() override
    {
        for (int x = 0; x < 20; ++x) {
            for (int y = 0; y < 20; ++y) {
                const TPointF p(float(x) * 20 + 10, float(y) * 20 + 10);
                if (std::hypot(p.x - kCenter.x, p.y - kCenter.y) < 100)
                    continue;
                auto dot = newShape();
                dot->drawDotPath(p, 0.5f);
                add(std::move(dot));
            }
        }
        // 5 pixels are 20 mm; a click picks within 56.6 mm.
        editor().View().setScale({0.25f, 0.25f});
        editor().View().setOffset({0, 0});
        m_caseStart = drawing().Count();
    }

    static TPointF at(float dx, float dy) { return {kCenter.x + dx, kCenter.y + dy}; }
    TKV_Path& line(float x0, float y0, float x1, float y1, int layer = 0)
    {
        return addLine(at(x0, y0), at(x1, y1), layer);
    }
    TKV_Path& hole(float dx, float dy)
    {
        auto shape = newShape();
        shape->drawDotPath(at(dx, dy), 0.3f);
        shape->setShapeType(shapetype::Hole);
        return add(std::move(shape));
    }

    // The drawing's shapes copied into a list that is not the drawing, with their clicked paths.
    TShapeList copyOfDrawing()
    {
        TShapeList copy;
        for (const TKV_Path* s : drawing().shapes()) {
            auto c = s->createCopy();
            c->SetSelected(s->Selected());
            c->setClickedPathIndex(s->ClickedPathIndex());
            copy.add(std::move(c), s->LayerID());
        }
        return copy;
    }

    std::optional<TPointF> snapIn(const TShapeList& list, float radiusPx, bool excludeSelected,
                                  bool excludeHoles)
    {
        const TPointF screen = editor().View().realToScreen(kCenter);
        TPointF pt{-1, -1};
        if (!snapping().findSnapPoint(list, excludeSelected, screen.x, screen.y, radiusPx, pt,
                                      excludeHoles))
            return std::nullopt;
        return pt;
    }

    // The clicked path index of every shape of the case.
    std::vector<int> caseClickedPaths(const TShapeList& list) const
    {
        std::vector<int> indexes;
        for (int i = m_caseStart; i < list.Count(); ++i)
            indexes.push_back(list.at(i)->ClickedPathIndex());
        return indexes;
    }

    // Back to the lattice alone.
    void removeCaseShapes()
    {
        editor().Snap().clearSnapPoints();
        std::vector<int> ids;
        for (int i = m_caseStart; i < drawing().Count(); ++i)
            ids.push_back(drawing().at(i)->ID());
        TDocumentEdit edit(editor().Document());
        for (const int id : ids)
            edit.remove(id);
        edit.commit();
    }

    int m_caseStart = 0;
};

TEST_F(NearestFirstTest, SnapSearchAnswersAsTheSearchOverEveryShape)
{
    struct Case {
        const char* name;
        std::function<void()> build;
        float radiusPx;
        bool excludeSelected, excludeHoles;
        std::optional<TPointF> expected; // the answer both must give
    };
    const Case cases[] = {
        {"equal distances in four directions: the first shape's point",
         [this] {
             line(15, 0, 25, 0);
             line(0, 15, 0, 25);
             line(-15, 0, -25, 0);
             line(0, -15, 0, -25);
         },
         5, false, false, at(15, 0)},
        {"the same, added the other way round",
         [this] {
             line(0, -15, 0, -25);
             line(-15, 0, -25, 0);
             line(0, 15, 0, 25);
             line(15, 0, 25, 0);
         },
         5, false, false, at(0, -15)},
        {"a point exactly at the radius", [this] { line(-20, 0, -40, 0); }, 5, false, false,
         at(-20, 0)},
        {"a point just beyond the radius", [this] { line(0, 20.01f, 0, 40); }, 5, false, false,
         std::nullopt},
        {"a nearer hole, holes taken",
         [this] {
             line(-10, 0, -30, 0);
             hole(3, 0);
         },
         5, false, false, at(3, 0)},
        {"a nearer hole, holes left out",
         [this] {
             line(-10, 0, -30, 0);
             hole(3, 0);
         },
         5, false, true, at(-10, 0)},
        {"a nearer selected shape, left out",
         [this] {
             line(0, 12, 0, 30);
             line(4, 0, 30, 0).SetSelected(true);
         },
         5, true, false, at(0, 12)},
        {"an extra target as near as a shape's point comes first",
         [this] {
             line(9, 0, 30, 0);
             editor().Snap().addSnapPoint(at(0, -9));
         },
         5, false, false, at(0, -9)},
        {"an intersection nearer than every shape's point",
         [this] {
             line(-30, 12, 50, 12);
             line(-30, -18, 34, 46);
         },
         5, false, false, std::nullopt},
        {"a wide radius over the whole drawing", [this] { hole(150, 150); }, 200, false, false,
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.build();
        const TShapeList copy = copyOfDrawing();
        const auto bounded = snapIn(drawing(), c.radiusPx, c.excludeSelected, c.excludeHoles);
        const auto everyShape = snapIn(copy, c.radiusPx, c.excludeSelected, c.excludeHoles);
        ASSERT_EQ(bounded.has_value(), everyShape.has_value());
        if (bounded) {
            EXPECT_TRUE(bounded->isExactly(*everyShape));
        }
        if (c.expected) {
            EXPECT_TRUE(bounded && bounded->isExactly(*c.expected));
        }

        removeCaseShapes();
    }
}

TEST_F(NearestFirstTest, ClickHitTestAnswersAsTheTestOfEveryShape)
{
    struct Case {
        const char* name;
        std::function<void()> build;
        std::vector<int> expected; // indexes of the case's shapes hit, topmost first
    };
    const Case cases[] = {
        {"ever nearer hits from the top down each take their clicked path",
         [this] {
             addPolyline({at(-40, 5), at(-10, 5), at(10, 5), at(40, 5)}, shapetype::Line);
             addPolyline({at(-40, 10), at(-5, 10), at(5, 10), at(40, 10)}, shapetype::Line);
             addPolyline({at(-40, 20), at(0, 20), at(40, 20)}, shapetype::Line);
             addPolyline({at(-40, 30), at(40, 30)}, shapetype::Line);
         },
         {0}},
        {"a farther hit that ends where the click snaps stays",
         [this] {
             line(30, -4, 30, 40); // hit, farther, and ending elsewhere
             line(8, 0, 48, 0);    // hit, farther, and ending at the snap point
             line(-40, 1, 60, 1);  // the nearest
         },
         {2, 1}},
        {"unless its layer is hidden",
         [this] {
             const int hidden = addLayer();
             line(8, 0, 48, 0, hidden);
             setLayerVisible(hidden, false);
             line(-40, 1, 60, 1);
         },
         {1}},
        {"a circle's centre and a text under the point, no outline near: the one ending there",
         [this] {
             addCircle(kCenter, 300);
             addPolyline({at(-80, -80), at(80, -80), at(80, 80), at(-80, 80), at(-80, -80)},
                         shapetype::Text);
         },
         {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.build();
        {
            TDocumentEdit marks(editor().Document());
            for (const TKV_Path* s : drawing().shapes())
                marks.mark(s->ID())->setClickedPathIndex(99);
        }
        TShapeList copy = copyOfDrawing();
        const auto bounded = snapping().findShapesAt(drawing(), false, kCenter, true, false, false);
        const auto everyShape = snapping().findShapesAt(copy, false, kCenter, true, false, false);
        std::vector<int> boundedIndexes, everyShapeIndexes;
        for (const TKV_Path* s : bounded)
            boundedIndexes.push_back(drawing().indexOf(s) - m_caseStart);
        for (const TKV_Path* s : everyShape)
            everyShapeIndexes.push_back(copy.indexOf(s) - m_caseStart);
        EXPECT_EQ(boundedIndexes, everyShapeIndexes);
        EXPECT_EQ(boundedIndexes, c.expected);
        EXPECT_EQ(caseClickedPaths(drawing()), caseClickedPaths(copy));

        removeCaseShapes();
    }
}

} // namespace
