// The queries over the drawing go through its broad phase; over any other list they loop over
// every shape. On a dense random drawing both must answer alike, in the same order, and leave the
// same clicked segments.
#include "SnappingFixture.h"

#include "editor/document/Document.h"
#include "editor/pallets/Pallets.h"
#include "editor/snapping/SnapState.h"
#include "editor/view/ViewTransform.h"
#include "model/geometry/Geometry.h"

#include <cmath>
#include <random>

namespace {

// Holds what the comparison needs: a random drawing, a copy of it for the plain loop, and a reader
// for the clicked segments. The two lists own separate shapes, so a hit test on one cannot
// overwrite the segments that the other must set itself.
class BroadPhaseTest : public SnappingFixture {
  protected:
    // Coordinates are multiples of 0.25 from 0 to 60 (240 * 0.25), so shared ends and equal
    // distances come up often. The fixed seed repeats the drawing from run to run.
    void buildRandomDrawing(int count)
    {
        std::mt19937 random(20250101u);
        const auto coordinate = [&] { return float(int(random() % 241u)) * 0.25f; };
        const auto point = [&] { return TPointF(coordinate(), coordinate()); };
        TDocumentEdit layers(editor().Document());
        const int secondLayer = layers.addLayer(-1, {}, true);
        const int hiddenLayer = layers.addLayer(-1, {}, true);
        layers.setLayerVisible(hiddenLayer, false);
        TPalletList& pallets = editor().PalletList();
        const TDrawPallet& hiddenEntry = *pallets.at(5);
        for (int n = 0; n < count; ++n) {
            auto s = newShape();
            const TPointF a = point();
            switch (random() % 9u) {
            case 0:
            case 1:
                // When n is a multiple of 7 the line ends where it starts and has no length.
                s->drawLinePath(a, n % 7 == 0 ? a : point());
                break;
            case 2: {
                const float r = 0.5f + float(random() % 20u) * 0.5f;
                // Whole degrees from -270 to 269, so arcs run both ways. The end point is the
                // start turned around the centre by the same sweep, which keeps the two
                // consistent.
                const float sweep = float(int(random() % 540u)) - 270;
                s->drawArcPath(a, {r, r}, {a.x + r, a.y},
                               rotatePointAround({a.x + r, a.y}, a, sweep), sweep);
                break;
            }
            case 3:
                s->drawBezierPath(a, point(), point(), n % 5 == 0 ? a : point());
                break;
            case 4: {
                // Widths usually reach 7.75 (0.5 + 29 * 0.25), but when n is a multiple of 10 they
                // reach 50.25, so shapes spanning much of the drawing lie among small ones.
                const float w = 0.5f + float(random() % (n % 10 == 0 ? 200u : 30u)) * 0.25f;
                s->drawEllipsePath(a, w, random() % 2u ? w : w / 2);
                break;
            }
            case 5:
                s->drawDotPath(a, 0.3f);
                break;
            case 6:
            case 7: {
                TPathData path;
                path.MoveTo(a);
                // The second segment returns to the start and two more follow, so the path touches
                // its own start midway and usually ends elsewhere.
                for (int k = 0; k < 4; ++k)
                    path.LineTo(k == 1 ? a : point());
                s->setData(path);
                const QString types[] = {shapetype::Other, shapetype::Text, shapetype::Hole};
                s->setShapeType(types[random() % 3u]);
                s->setStartPt(a);
                s->setEndPt(path.LastPoint());
                // The centre is drawn independently of the outline and may lie well away from it.
                s->setCenter(point());
                s->setTextRadius(float(random() % 3u));
                break;
            }
            case 8:
                s->drawLinePath({a.x, 0}, {a.x, 60});
                break;
            }
            if (random() % 6u == 0)
                s->SetSelected(true);
            if (random() % 8u == 0) {
                s->setColor(hiddenEntry.Color());
                s->setDash(hiddenEntry.Dash());
            }
            // About 20% go to the second layer, 4/5 * 1/9 or about 9% to the hidden one, and the
            // rest to layer 0.
            const int layer = random() % 5u == 0   ? secondLayer
                              : random() % 9u == 0 ? hiddenLayer
                                                   : 0;
            add(std::move(s), layer);
        }
        // The line type those shapes find by their pen is hidden.
        auto probe = newShape();
        // The probe is never added to the drawing. It only carries the pen, so that the entry
        // hidden is the one the lookup really yields for such shapes, even if that is not entry 5.
        probe->setColor(hiddenEntry.Color());
        probe->setDash(hiddenEntry.Dash());
        pallets.at(pallets.findPalletOfShape(*probe))->setIsVisible(false);
        for (const TPointF p : {TPointF(10, 10), TPointF(30.25f, 30), TPointF(45, 12.5f)})
            editor().Snap().addSnapPoint(p);
    }

    // The same shapes, copied into a list that is not the drawing.
    TShapeList copyOfDrawing()
    {
        // Keeps the order and the layers, since the answers are compared position by position. The
        // copies must also carry the IDs and the selection: the first identify the hits, the
        // second decides what excludeSelected leaves out.
        TShapeList copy;
        for (const TKV_Path* s : drawing().shapes()) {
            auto c = s->createCopy();
            EXPECT_EQ(c->Selected(), s->Selected());
            copy.add(std::move(c), s->LayerID());
        }
        return copy;
    }

    // A template because a vector of pointers to non-const shapes does not convert to a vector of
    // pointers to const ones.
    template <class TShape>
    static std::vector<int> clickedIndexesOf(const std::vector<TShape*>& shapes)
    {
        std::vector<int> indexes;
        for (const TKV_Path* s : shapes)
            indexes.push_back(s->ClickedPathIndex());
        return indexes;
    }
};

TEST_F(BroadPhaseTest, AnswersAsTheLoopOverEveryShape)
{
    buildRandomDrawing(400);
    ASSERT_GT(editor().Document().Intersections().Count(), 50);
    TShapeList copy = copyOfDrawing();
    std::mt19937 random(7u);
    // From -2 to 62, so some points fall just outside the drawing's 0 to 60.
    const auto coordinate = [&] { return float(int(random() % 6401u)) * 0.01f - 2; };
    // Totals over all 240 points. Without them the test would also pass if both searches found
    // nothing anywhere.
    int hits = 0, snaps = 0;
    // Radii are given in pixels, so the scale changes their reach: 5 pixels are 0.5 mm at scale
    // 10, and 30 pixels are 20 mm at scale 1.5.
    for (const float scale : {10.0f, 1.5f}) {
        editor().View().setScale({scale, scale});
        editor().View().setOffset({3, -2});
        for (int n = 0; n < 120; ++n) {
            const TPointF pt(coordinate(), coordinate());
            // One draw supplies all seven choices, a bit each. For example, low bits of 37 (32 + 4
            // + 1) mean use7px, other and excludeSelected, with the 5 pixel radius.
            const int bits = int(random());
            const bool use7px = bits & 1, tenPx = bits & 2, other = bits & 4, all = bits & 8;
            const auto fast = snapping().findShapesAt(drawing(), use7px, pt, tenPx, other, all);
            const auto plain = snapping().findShapesAt(copy, use7px, pt, tenPx, other, all);
            ASSERT_EQ(idsOf(fast), idsOf(plain)) << pt.x << "," << pt.y << " bits " << bits;
            ASSERT_EQ(clickedIndexesOf(fast), clickedIndexesOf(plain));
            hits += int(fast.size());

            const TPointF screen = editor().View().realToScreen(pt);
            const float radius = bits & 16 ? 30.0f : 5.0f;
            const bool excludeSelected = bits & 32, excludeHoles = bits & 64;
            // Both start from the same value, so the exact comparison below also holds when
            // nothing is found, provided both searches leave their output alike.
            TPointF a{-1, -1}, b{-1, -1};
            const bool foundFast = snapping().findSnapPoint(drawing(), excludeSelected, screen.x,
                                                            screen.y, radius, a, excludeHoles);
            const bool foundPlain = snapping().findSnapPoint(copy, excludeSelected, screen.x,
                                                             screen.y, radius, b, excludeHoles);
            ASSERT_EQ(foundFast, foundPlain) << pt.x << "," << pt.y;
            ASSERT_TRUE(a.isExactly(b)) << pt.x << "," << pt.y;
            snaps += foundFast ? 1 : 0;

            // The grip points offered are those of the shape with the nearest grip point.
            const TKV_Path* nearest = nullptr;
            TPointF nearestGrip;
            double nearestDistance = 0;
            // Only hidden layers are passed over here. Selected shapes and those of the hidden
            // line type still count, and the strict comparison below lets the earlier shape win a
            // tie.
            for (const TKV_Path* s : drawing().shapes()) {
                if (!drawing().layerVisible(s->LayerID()))
                    continue;
                for (const TPointF& g : s->getControlPoints(true, false)) {
                    const double d = std::hypot(double(g.x) - pt.x, double(g.y) - pt.y);
                    if (!nearest || d < nearestDistance) {
                        nearest = s;
                        nearestGrip = g;
                        nearestDistance = d;
                    }
                }
            }
            ASSERT_NE(nearest, nullptr);
            bool isOtherOrText = false;
            const std::vector<TPointF> grips = snapping().getGripPointsNear(pt, isOtherOrText);
            ASSERT_FALSE(grips.empty());
            EXPECT_EQ(isOtherOrText,
                      nearest->is(TShapeKind::Other) || nearest->is(TShapeKind::Text));
            // For these two kinds the answer starts with the nearest point itself. For others the
            // list may be thinned, so only its first and last points are compared with the shape's
            // own.
            if (isOtherOrText) {
                EXPECT_TRUE(grips.front().isExactly(nearestGrip));
            } else {
                const std::vector<TPointF> all = nearest->getControlPoints(true, false);
                EXPECT_TRUE(grips.front().isExactly(all.front()));
                EXPECT_TRUE(grips.back().isExactly(all.back()));
            }
        }
    }
    // The points were not all in empty space.
    EXPECT_GT(hits, 60);
    EXPECT_GT(snaps, 60);
}

} // namespace
