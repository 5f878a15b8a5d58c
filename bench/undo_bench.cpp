// Undo snapshots, undo and redo, and the edit commands that take the snapshots, at 10,000 and
// 100,000 shapes, each beside the plain way of recording: a copy of every shape at every step.
// Printed after the runs: the time of one edit command and the memory that edits leave in the
// history, beside their goals.
#include "support/DrawingGenerator.h"
#include "support/GeneratedShapes.h"
#include "support/TimingReporter.h"

#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/document/DocumentReplace.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <iomanip>
#include <iostream>
#include <map>
#include <memory>
#include <string>

namespace {

// The generated drawing with one meeting point between each shape and the next, about as many
// records as such a pattern has.
void fillDrawing(TShapeList& drawing, TIntersections& records, int shapeCount)
{
    for (auto& shape : buildShapes(generateWalletDrawing(shapeCount))) {
        const TPointF start = shape->StartPt();
        const int id = shape->ID();
        drawing.add(std::move(shape), 0);
        if (id > 1)
            records.Add({start, id - 1, id, false});
    }
}

// A drawing of the given size and its records, made once per size.
struct TBareDrawing {
    TShapeList drawing;
    TIntersections records;
};

TBareDrawing& bareDrawing(int shapeCount)
{
    static std::map<int, std::unique_ptr<TBareDrawing>> made;
    auto& d = made[shapeCount];
    if (!d) {
        d = std::make_unique<TBareDrawing>();
        fillDrawing(d->drawing, d->records, shapeCount);
    }
    return *d;
}

// The plain record of a drawing: a copy of every shape and of the records.
struct TPlainSnapshot {
    std::vector<std::unique_ptr<TKV_Path>> shapes;
    std::vector<TIntersection> records;

    TPlainSnapshot(const TShapeList& drawing, const TIntersections& intersections)
        : records(intersections.items())
    {
        shapes.reserve(std::size_t(drawing.Count()));
        for (const TKV_Path* shape : drawing.shapes())
            shapes.push_back(shape->createCopy());
    }
};

// The shape the edits change: a line in the middle of the drawing.
int middleLineId(const TShapeList& drawing)
{
    for (int i = drawing.Count() / 2; i < drawing.Count(); ++i)
        if (drawing.at(i)->is(TShapeKind::Line))
            return drawing.at(i)->ID();
    return -1;
}

// The snapshot after one shape changed, as after most commands: the other shapes are shared.
void BM_TakeUndoSnapshot(benchmark::State& state)
{
    TBareDrawing& d = bareDrawing(int(state.range(0)));
    const int id = middleLineId(d.drawing);
    TUndoHistory history;
    history.record(std::make_unique<TUndoSnapshot>(d.drawing, d.records));
    for (auto _ : state) {
        d.drawing.findShapeByID(id)->editData().Translate(0.1f, 0);
        history.record(std::make_unique<TUndoSnapshot>(d.drawing, d.records));
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_TakeUndoSnapshot)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_TakeUndoSnapshotPlain(benchmark::State& state)
{
    TBareDrawing& d = bareDrawing(int(state.range(0)));
    const int id = middleLineId(d.drawing);
    for (auto _ : state) {
        d.drawing.findShapeByID(id)->editData().Translate(0.1f, 0);
        auto snapshot = std::make_unique<TPlainSnapshot>(d.drawing, d.records);
        state.PauseTiming();
        snapshot.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_TakeUndoSnapshotPlain)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A document holding the generated drawing as opened from a file (its intersections found as a
// load finds them), made once per size.
TDocument& openedDocument(int shapeCount)
{
    static std::map<int, std::unique_ptr<TDocument>> made;
    auto& doc = made[shapeCount];
    if (!doc) {
        doc = std::make_unique<TDocument>();
        TDocumentReplace open(*doc, TDocumentReplace::open());
        TIntersections unused;
        fillDrawing(open.drawing(), unused, shapeCount);
        open.renumber();
    }
    return *doc;
}

// One command that moves a line: its records go, it moves, its records are found again and the
// step is recorded.
void moveLine(TDocument& doc, int id, float dx, bool snapshot)
{
    TDocumentEdit edit(doc);
    edit.change(id)->editData().Translate(dx, 0);
    if (snapshot)
        edit.commit();
    else
        edit.commitWithoutSnapshot();
}

void BM_EditCommand(benchmark::State& state)
{
    TDocument& doc = openedDocument(int(state.range(0)));
    const int id = middleLineId(doc.PathList());
    float dx = 0.1f;
    for (auto _ : state) {
        moveLine(doc, id, dx, true);
        dx = -dx;
    }
}
BENCHMARK(BM_EditCommand)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same command recording the plain way: a copy of every shape.
void BM_EditCommandPlain(benchmark::State& state)
{
    TDocument& doc = openedDocument(int(state.range(0)));
    const int id = middleLineId(doc.PathList());
    float dx = 0.1f;
    for (auto _ : state) {
        moveLine(doc, id, dx, false);
        auto snapshot = std::make_unique<TPlainSnapshot>(doc.PathList(), doc.Intersections());
        state.PauseTiming();
        snapshot.reset();
        state.ResumeTiming();
        dx = -dx;
    }
}
BENCHMARK(BM_EditCommandPlain)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Undo of one command and redo of it: each restores the whole drawing.
void BM_Undo(benchmark::State& state)
{
    TDocument& doc = openedDocument(int(state.range(0)));
    moveLine(doc, middleLineId(doc.PathList()), 1, true);
    for (auto _ : state) {
        doc.undo();
        state.PauseTiming();
        doc.redo();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Undo)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_Redo(benchmark::State& state)
{
    TDocument& doc = openedDocument(int(state.range(0)));
    moveLine(doc, middleLineId(doc.PathList()), 1, true);
    for (auto _ : state) {
        state.PauseTiming();
        doc.undo();
        state.ResumeTiming();
        doc.redo();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Redo)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// ---- memory the history keeps ----

double heapInUseMB()
{
    return double(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

struct TMemoryFigures {
    double perEditMB = 0;      // one edit of one shape
    double thousandEditsMB = 0;
    double plainPerEditMB = 0; // one plain record
};

// The heap that `edits` commands moving one line leave behind (the history keeps them all),
// beside the heap one plain record of the same drawing takes.
TMemoryFigures measureMemory(int shapeCount, int edits)
{
    TMemoryFigures figures;
    TDocument& doc = openedDocument(shapeCount);
    const int id = middleLineId(doc.PathList());
    moveLine(doc, id, 0.1f, true); // the records are shared from here on
    const double before = heapInUseMB();
    for (int i = 0; i < edits; ++i)
        moveLine(doc, id, i % 2 ? 0.1f : -0.1f, true);
    const double after = heapInUseMB();
    figures.perEditMB = (after - before) / edits;
    figures.thousandEditsMB = figures.perEditMB * 1000;

    const double plainBefore = heapInUseMB();
    {
        const TPlainSnapshot plain(doc.PathList(), doc.Intersections());
        figures.plainPerEditMB = heapInUseMB() - plainBefore;
    }
    return figures;
}

class TUndoReporter : public TTimingReporter {
  public:
    std::map<int, TMemoryFigures> memory;

    void printTable() const override
    {
        std::cout << "\n" << std::fixed << std::setprecision(2);
        std::cout << "figure                              shapes      now   plain way   goal\n";
        for (const int n : {10000, 100000}) {
            const std::string arg = std::to_string(n);
            std::cout << "edit command (ms)               " << std::setw(10) << n
                      << std::setw(9) << timeOf("BM_EditCommand", arg) << std::setw(12)
                      << timeOf("BM_EditCommandPlain", arg) << "   "
                      << (n == 10000 ? "<= 5" : "<= 30") << "\n";
            std::cout << "undo snapshot (ms)              " << std::setw(10) << n
                      << std::setw(9) << timeOf("BM_TakeUndoSnapshot", arg) << std::setw(12)
                      << timeOf("BM_TakeUndoSnapshotPlain", arg) << "\n";
            std::cout << "undo (ms)                       " << std::setw(10) << n
                      << std::setw(9) << timeOf("BM_Undo", arg) << "\n";
            std::cout << "redo (ms)                       " << std::setw(10) << n
                      << std::setw(9) << timeOf("BM_Redo", arg) << "\n";
            const auto m = memory.find(n);
            if (m == memory.end())
                continue;
            std::cout << "memory of one edit (MB)         " << std::setw(10) << n
                      << std::setw(9) << m->second.perEditMB << std::setw(12)
                      << m->second.plainPerEditMB << "   "
                      << (n == 10000 ? "<= 0.2" : "the changed shapes") << "\n";
            std::cout << "memory of 1,000 edits (MB)      " << std::setw(10) << n
                      << std::setw(9) << m->second.thousandEditsMB << std::setw(12)
                      << m->second.plainPerEditMB * 1000 << "\n";
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    TUndoReporter reporter;
    // Measured first, on documents no benchmark has run on yet.
    reporter.memory[10000] = measureMemory(10000, 1000);
    reporter.memory[100000] = measureMemory(100000, 100);
    return reporter.runBenchmarks(argc, argv);
}
