#include "editor/paint/TopmostMarks.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Indexes of the marks left, in order.
std::vector<int> indexesOf(const std::vector<TTopmostMarks::TMark>& marks)
{
    std::vector<int> out;
    for (const auto& mark : marks)
        out.push_back(mark.index);
    return out;
}

// Of the marks centred on one pixel only the last is left; marks elsewhere, off the canvas or at
// no number all stay, in their order; few marks are left alone.
TEST(TopmostMarks, OnlyTheLastMarkOnAPixelIsLeft)
{
    const int kMany = int(TTopmostMarks::kFewMarks);
    // kMany marks each on a pixel of its own (ascending along rows), then the probes.
    const auto many = [&](std::vector<TTopmostMarks::TMark> probes) {
        std::vector<TTopmostMarks::TMark> marks;
        for (int i = 0; i < kMany; ++i)
            marks.push_back({QPointF(i % 100 + 0.5, 100 + i / 100 + 0.5), i});
        marks.insert(marks.end(), probes.begin(), probes.end());
        return marks;
    };
    const double nan = std::nan("");
    const struct {
        const char* what;
        std::vector<TTopmostMarks::TMark> probes;
        std::vector<int> left; // of the probes (indexes from -1 down)
    } cases[] = {
        {"three on one pixel", {{{5.1, 5.2}, -1}, {{5.9, 5.0}, -2}, {{5.5, 5.99}, -3}}, {-3}},
        {"neighbouring pixels", {{{5.9, 5.5}, -1}, {{6.0, 5.5}, -2}}, {-1, -2}},
        {"off the canvas", {{{-0.5, 5}, -1}, {{-0.5, 5}, -2}, {{700, 5}, -3}}, {-1, -2, -3}},
        {"not a number", {{{nan, 5}, -1}, {{nan, 5}, -2}}, {-1, -2}},
    };
    TTopmostMarks topmost;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<TTopmostMarks::TMark> marks = many(c.probes);
        topmost.keepTopmost(marks, 640, 480);
        std::vector<int> left = indexesOf(marks);
        ASSERT_GE(int(left.size()), kMany);
        for (int i = 0; i < kMany; ++i)
            ASSERT_EQ(left[size_t(i)], i);
        EXPECT_EQ(std::vector<int>(left.begin() + kMany, left.end()), c.left);
    }
    // A mark of the many put on the same pixel later hides it.
    std::vector<TTopmostMarks::TMark> marks = many({{{0.5, 100.5}, -1}});
    topmost.keepTopmost(marks, 640, 480);
    EXPECT_EQ(indexesOf(marks).front(), 1);
    EXPECT_EQ(indexesOf(marks).back(), -1);

    std::vector<TTopmostMarks::TMark> few = {{{5, 5}, 0}, {{5, 5}, 1}};
    topmost.keepTopmost(few, 640, 480);
    EXPECT_EQ(indexesOf(few), (std::vector<int>{0, 1}));
}

} // namespace
