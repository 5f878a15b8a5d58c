// Undo snapshot, undo and redo of a large drawing. A snapshot is taken after every command, so it
// has to stay far below one frame (16 ms).
#include "support/DrawingGenerator.h"
#include "support/GeneratedShapes.h"

// The benchmark programs link the model library only; the document's sources are built in here.
#include "editor/document/Document.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kShapes = 10000;

// The generated drawing with one meeting point between each shape and the next, about as many
// records as such a pattern has.
void fillDocument(TDocument& doc)
{
    for (auto& shape : buildShapes(generateWalletDrawing(kShapes))) {
        const TPointF start = shape->StartPt();
        const int id = shape->ID();
        doc.PathList().add(std::move(shape), 0);
        if (id > 1)
            doc.Intersections().Add({start, id - 1, id, false});
    }
    doc.setLastID(kShapes);
}

void BM_TakeUndoSnapshot(benchmark::State& state)
{
    TDocument doc;
    fillDocument(doc);
    for (auto _ : state) {
        doc.takeUndoSnapshot();
        state.PauseTiming();
        doc.clearUndoList();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kShapes);
}
BENCHMARK(BM_TakeUndoSnapshot)->Unit(benchmark::kMillisecond);

// A history of two states that differ by one deleted shape, as after a delete command.
void prepareHistory(TDocument& doc)
{
    fillDocument(doc);
    doc.takeUndoSnapshot();
    doc.Intersections().removeOfShape(kShapes / 2);
    doc.PathList().remove(doc.findShapeByID(kShapes / 2));
    doc.takeUndoSnapshot();
}

void BM_Undo(benchmark::State& state)
{
    TDocument doc;
    prepareHistory(doc);
    for (auto _ : state) {
        doc.undo();
        state.PauseTiming();
        doc.redo();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kShapes);
}
BENCHMARK(BM_Undo)->Unit(benchmark::kMillisecond);

void BM_Redo(benchmark::State& state)
{
    TDocument doc;
    prepareHistory(doc);
    for (auto _ : state) {
        state.PauseTiming();
        doc.undo();
        state.ResumeTiming();
        doc.redo();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kShapes);
}
BENCHMARK(BM_Redo)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
