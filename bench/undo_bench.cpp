// Undo snapshot, undo and redo of a large drawing. A snapshot is taken after every command, so it
// has to stay far below one frame (16 ms).
#include "support/DrawingGenerator.h"
#include "support/GeneratedShapes.h"

#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/document/DocumentReplace.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kShapes = 10000;

// The generated drawing with one meeting point between each shape and the next, about as many
// records as such a pattern has.
void fillDrawing(TShapeList& drawing, TIntersections& records)
{
    for (auto& shape : buildShapes(generateWalletDrawing(kShapes))) {
        const TPointF start = shape->StartPt();
        const int id = shape->ID();
        drawing.add(std::move(shape), 0);
        if (id > 1)
            records.Add({start, id - 1, id, false});
    }
}

// What the document records after every command: a snapshot of the drawing and its records,
// appended to the history.
void BM_TakeUndoSnapshot(benchmark::State& state)
{
    TShapeList drawing;
    TIntersections records;
    fillDrawing(drawing, records);
    TUndoHistory history;
    for (auto _ : state) {
        history.record(std::make_unique<TUndoSnapshot>(drawing, records));
        state.PauseTiming();
        history.clearUndo();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kShapes);
}
BENCHMARK(BM_TakeUndoSnapshot)->Unit(benchmark::kMillisecond);

// A history of two states that differ by one deleted shape, as after a delete command: the
// drawing opened as a file (its intersections found as a load finds them), then the delete.
void prepareHistory(TDocument& doc)
{
    {
        TDocumentReplace open(doc, TDocumentReplace::open());
        TIntersections unused;
        fillDrawing(open.drawing(), unused);
        open.renumber();
    }
    TDocumentEdit remove(doc);
    remove.remove(kShapes / 2);
    remove.commit();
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
