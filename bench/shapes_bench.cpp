// Building, measuring and copying every shape of a large drawing.
#include "support/DrawingGenerator.h"
#include "support/GeneratedShapes.h"

#include <benchmark/benchmark.h>

namespace {

// Passed to the generator and repeated in each item count, so the rates read as shapes per second.
constexpr int kShapes = 10000;

// Generated on the first call and then shared by all four benchmarks, so they work on equal
// shapes.
const std::vector<GeneratedShape>& drawing()
{
    static const std::vector<GeneratedShape> shapes = generateWalletDrawing(kShapes);
    return shapes;
}

void BM_BuildShapes(benchmark::State& state)
{
    for (auto _ : state) {
        auto shapes = buildShapes(drawing());
        // Keeps the compiler from dropping a result that nothing reads.
        benchmark::DoNotOptimize(shapes.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kShapes);
}
BENCHMARK(BM_BuildShapes)->Unit(benchmark::kMillisecond);

// Total length and box of every shape, from fresh caches each round (as after loading a file).
void BM_MeasureShapes(benchmark::State& state)
{
    auto shapes = buildShapes(drawing());
    double total = 0;
    for (auto _ : state) {
        for (auto& s : shapes) {
            // Without this reset, each round after the first would only read what the round before
            // it had cached.
            s->resetBoundary();
            total += s->calcTotalLength();
            const TRectF box = s->getBoundary(false);
            benchmark::DoNotOptimize(box);
        }
    }
    benchmark::DoNotOptimize(total);
    state.SetItemsProcessed(int64_t(state.iterations()) * kShapes);
}
BENCHMARK(BM_MeasureShapes)->Unit(benchmark::kMillisecond);

// The same questions once the caches are filled (as while the user edits).
void BM_MeasureShapesCached(benchmark::State& state)
{
    auto shapes = buildShapes(drawing());
    double total = 0;
    for (auto _ : state) {
        // No reset here: the first round fills the caches and the later ones read them, so over
        // many rounds the cost of filling fades from the average.
        for (auto& s : shapes) {
            total += s->calcTotalLength();
            const TRectF box = s->getBoundary(false);
            benchmark::DoNotOptimize(box);
        }
    }
    benchmark::DoNotOptimize(total);
    state.SetItemsProcessed(int64_t(state.iterations()) * kShapes);
}
BENCHMARK(BM_MeasureShapesCached)->Unit(benchmark::kMillisecond);

void BM_CopyShapes(benchmark::State& state)
{
    const auto shapes = buildShapes(drawing());
    for (auto _ : state) {
        // Declared inside the loop, so freeing the copies is timed along with making them.
        std::vector<std::unique_ptr<TKV_Path>> copies;
        // Room for all copies up front keeps regrowth of the vector out of the time.
        copies.reserve(shapes.size());
        for (const auto& s : shapes)
            copies.push_back(s->createCopy());
        benchmark::DoNotOptimize(copies.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kShapes);
}
BENCHMARK(BM_CopyShapes)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
