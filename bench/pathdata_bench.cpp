// Path text writing and reading and curve flattening over every shape of a large drawing.
#include "support/DrawingGenerator.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kShapes = 10000;

// The drawing is generated on the first call and kept until the program ends, so the benchmarks
// share the same shapes. Each calls this before its timing loop, which keeps the generation out of
// the measured time.
const std::vector<GeneratedShape>& drawing()
{
    static const std::vector<GeneratedShape> shapes = generateWalletDrawing(kShapes);
    return shapes;
}

// The outline of a curved shape before flattening, as its builder makes it.
TPathData curvedPath(const GeneratedShape& s)
{
    TPathData path;
    switch (s.kind) {
    case GeneratedShape::Arc:
        path.AddArc(s.center, {s.radius, s.radius}, s.startAngle, s.sweep);
        break;
    case GeneratedShape::Bezier:
        path.MoveTo(s.p1);
        path.CurveTo(s.p2, s.p3, s.p4);
        break;
    case GeneratedShape::Ellipse:
    case GeneratedShape::Circle:
        // The box comes from the centre and the full width and height: centre (50, 40), width 20
        // and height 10 give (40, 35) to (60, 45).
        path.AddEllipse(TRectF(s.center.x - s.width / 2, s.center.y - s.height / 2,
                               s.center.x + s.width / 2, s.center.y + s.height / 2));
        break;
    default:
        path = s.path;
    }
    return path;
}

void BM_WritePathText(benchmark::State& state)
{
    const auto& shapes = drawing();
    size_t bytes = 0;
    for (auto _ : state) {
        for (const auto& s : shapes) {
            const QString text = s.path.Data();
            bytes += size_t(text.size());
            benchmark::DoNotOptimize(text.constData());
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(shapes.size()));
    // The count has already grown through every iteration, so it is not multiplied by the
    // iterations as the total in BM_ReadPathText is.
    state.SetBytesProcessed(int64_t(bytes));
}
BENCHMARK(BM_WritePathText)->Unit(benchmark::kMillisecond);

// The texts are made before the loop, so the loop times the reading of each one into a new path.
void BM_ReadPathText(benchmark::State& state)
{
    std::vector<QString> texts;
    size_t total = 0;
    for (const auto& s : drawing()) {
        texts.push_back(s.path.Data());
        total += size_t(texts.back().size());
    }
    for (auto _ : state) {
        for (const QString& text : texts) {
            TPathData path;
            if (!path.SetData(text))
                state.SkipWithError("path text did not read back");
            benchmark::DoNotOptimize(path.Count());
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(texts.size()));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(total));
}
BENCHMARK(BM_ReadPathText)->Unit(benchmark::kMillisecond);

void BM_Flatten(benchmark::State& state)
{
    std::vector<TPathData> curved;
    for (const auto& s : drawing())
        curved.push_back(curvedPath(s));
    for (auto _ : state) {
        for (const TPathData& source : curved) {
            // Flatten works on the path it is called on, so each pass takes a copy and the list
            // keeps its curves for the next iteration. The copying is part of the measured time.
            TPathData path = source;
            path.Flatten(0.3f);
            benchmark::DoNotOptimize(path.Count());
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(curved.size()));
}
BENCHMARK(BM_Flatten)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
