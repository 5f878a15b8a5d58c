#include "editor/snapping/IntersectionPointIndex.h"
#include "model/intersections/Intersection.h"

#include <cmath>
#include <gtest/gtest.h>

// Crossings of nearly parallel lines can lie far beyond the drawing: the grid stays bounded and
// every record is still found where it lies.
TEST(IntersectionPointIndex, FarFlungCrossingsKeepTheGridBounded)
{
    TIntersections list;
    list.Add({{0, 0}, 1, 2, true});
    list.Add({{1, 1}, 1, 3, true});
    list.Add({{1e30f, 1e-3f}, 2, 3, true});
    list.Add({{NAN, 0}, 3, 4, true});
    TIntersectionPointIndex index;
    index.update(list, 1);
    const struct {
        TRectF area;
        std::vector<int> found;
    } cases[] = {
        {{-0.5f, -0.5f, 0.5f, 0.5f}, {0, 3}},
        {{0.5f, 0.5f, 2, 2}, {1, 3}},
        {{1e29f, -1, 1e31f, 1}, {2, 3}},
        {{5, 5, 6, 6}, {3}},
    };
    std::vector<int> found;
    for (const auto& c : cases) {
        index.query(c.area, found);
        EXPECT_EQ(found, c.found) << c.area.Left;
    }
}
