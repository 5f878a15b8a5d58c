// Pricking a closed outline of 300 mm all round: one walk, and the whole automatic pitch search
// as a click on the outline runs it, for a circle and for a rectangle of four lines.
#include "drafting/pricking/ClosingPitch.h"

#include "model/drawing/ShapeList.h"
#include "model/shape/KV_Path.h"

#include <benchmark/benchmark.h>

#include <numbers>

namespace {

struct Outline {
    TShapeList drawing;
    std::vector<const TKV_Path*> shapes;
    TPointF start;
};

void add(Outline& o, std::unique_ptr<TKV_Path> shape)
{
    o.shapes.push_back(shape.get());
    o.drawing.add(std::move(shape), 0);
}

// A circle 300 mm round.
const Outline& circle()
{
    static const Outline o = [] {
        Outline made;
        auto shape = std::make_unique<TKV_Path>(0, 0xFF000000u, 0.3f, TStrokeDash::Solid, 1);
        const float d = float(300 / std::numbers::pi);
        shape->drawEllipsePath({100, 100}, d, d);
        made.start = shape->pathSegments().segments.front().a;
        add(made, std::move(shape));
        return made;
    }();
    return o;
}

// A rectangle of 100 x 50 mm, 300 mm round, of four lines.
const Outline& rectangle()
{
    static const Outline o = [] {
        Outline made;
        const TPointF corners[] = {{10, 10}, {110, 10}, {110, 60}, {10, 60}};
        for (int i = 0; i < 4; ++i) {
            auto shape =
                std::make_unique<TKV_Path>(0, 0xFF000000u, 0.3f, TStrokeDash::Solid, i + 1);
            shape->drawLinePath(corners[i], corners[(i + 1) % 4]);
            add(made, std::move(shape));
        }
        made.start = corners[0];
        return made;
    }();
    return o;
}

void runWalk(benchmark::State& state, const Outline& o)
{
    const TClosedOutlineWalker walker(o.drawing, o.shapes, 0);
    size_t positions = 0;
    for (auto _ : state) {
        const TOutlineWalk walk = walker.walk(4.1f, o.start, true);
        positions = walk.Positions.size();
        benchmark::DoNotOptimize(walk.Positions.data());
    }
    state.counters["positions"] = double(positions);
}

void runSearch(benchmark::State& state, const Outline& o)
{
    const TClosedOutlineWalker walker(o.drawing, o.shapes, 0);
    TClosingPitchSearch search;
    // A gap no walk reaches: every round of the search runs, as in the worst case.
    search.StopGap = 0;
    size_t positions = 0;
    for (auto _ : state) {
        const TClosingPitch closing = findClosingPitch(walker, o.start, 4.1f, search);
        positions = closing.Walk.Positions.size();
        benchmark::DoNotOptimize(closing.Walk.Positions.data());
    }
    state.counters["positions"] = double(positions);
}

void BM_WalkCircle300(benchmark::State& state) { runWalk(state, circle()); }
BENCHMARK(BM_WalkCircle300)->Unit(benchmark::kMicrosecond);

void BM_WalkRectangle300(benchmark::State& state) { runWalk(state, rectangle()); }
BENCHMARK(BM_WalkRectangle300)->Unit(benchmark::kMicrosecond);

void BM_AutoPitchCircle300(benchmark::State& state) { runSearch(state, circle()); }
BENCHMARK(BM_AutoPitchCircle300)->Unit(benchmark::kMillisecond);

void BM_AutoPitchRectangle300(benchmark::State& state) { runSearch(state, rectangle()); }
BENCHMARK(BM_AutoPitchRectangle300)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
