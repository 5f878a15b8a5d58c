// Saving and loading projects of 10,000 and 100,000 shapes: the save that waits beside the pause
// a background save makes, and the load with its intersections and repairs beside the bare parse
// of the same bytes by QJsonDocument, for the wallet pattern and for a pattern drawn mostly with
// lines, and the load of a pattern of stitching holes. Every load after the first replaces a
// drawing of the same size, so the runs show that a load costs the same every time.
#include "editor/document/Document.h"
#include "support/BenchEditor.h"
#include "support/GeneratedShapes.h"
#include "support/TimingReporter.h"

#include "editor/document/DocumentReplace.h"
#include "exchange/project/ProjectFiles.h"
#include "exchange/project/ProjectWriter.h"
#include "model/irons/PrickingIron.h"
#include "model/shape/KV_Path.h"
#include "platform/AtomicFile.h"
#include "platform/JsonRead.h"
#include "platform/JsonWriter.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <iomanip>
#include <iostream>
#include <map>
#include <memory>
#include <string_view>
#include <utility>

namespace {

enum class TPattern { Wallet, Lines };

// An editor holding the generated drawing, with its project files; the project is named.
struct TProjectBench {
    TBenchEditor bench{1600, 1000};
    TProjectFiles files{*bench.editor, nullptr};
    QString path = QDir(bench.folder.path()).filePath(QStringLiteral("bench.kvd"));

    TProjectBench(int shapeCount, TPattern pattern)
    {
        std::vector<std::unique_ptr<TKV_Path>> shapes =
            buildShapes(pattern == TPattern::Wallet ? generateWalletDrawing(shapeCount)
                                                    : generateLinesDrawing(shapeCount));
        placeTemplateEnds(shapes);
        {
            TDocumentReplace open(bench.editor->Document(), TDocumentReplace::open());
            for (auto& shape : shapes)
                open.drawing().add(std::move(shape), 0);
            open.renumber();
        }
        bench.editor->Document().setFilename(path);
    }
};

// The bench of the size the state's argument names, made once per size and pattern.
TProjectBench& project(const benchmark::State& state, TPattern pattern = TPattern::Wallet)
{
    static std::map<std::pair<int64_t, TPattern>, std::unique_ptr<TProjectBench>> built;
    auto& bench = built[{state.range(0), pattern}];
    if (!bench)
        bench = std::make_unique<TProjectBench>(int(state.range(0)), pattern);
    return *bench;
}

QByteArray readWhole(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The save that waits until the file is written (the close question's), as every save was.
void BM_SaveProject(benchmark::State& state)
{
    TProjectBench& bench = project(state);
    for (auto _ : state) {
        if (!bench.files.saveProject())
            state.SkipWithError("the project was not saved");
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}
// Real time: the file is written on the worker thread.
BENCHMARK(BM_SaveProject)
    ->Arg(10000)
    ->Arg(100000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// What the user waits for when Save starts in the background: the snapshot of the drawing and
// its hand-off to the worker. The write runs outside the timing, before the next save starts.
// First checked: the file written in the background is the one the waiting save writes.
void BM_SavePause(benchmark::State& state)
{
    TProjectBench& bench = project(state);
    if (!bench.files.saveProject()) {
        state.SkipWithError("the project was not saved");
        return;
    }
    const QByteArray waited = readWhole(bench.path);
    QFile::remove(bench.path);
    bench.files.actSaveProjectExecute();
    bench.files.waitForSaves();
    if (readWhole(bench.path) != waited) {
        state.SkipWithError("the background save wrote other bytes");
        return;
    }
    double longest = 0;
    for (auto _ : state) {
        const auto began = std::chrono::steady_clock::now();
        bench.files.actSaveProjectExecute();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        state.SetIterationTime(seconds);
        longest = std::max(longest, seconds);
        bench.files.waitForSaves();
    }
    state.counters["longest_ms"] = longest * 1000;
}
// A fixed count: every iteration also waits for a whole write.
BENCHMARK(BM_SavePause)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void loadProject(benchmark::State& state, TPattern pattern)
{
    TProjectBench& bench = project(state, pattern);
    if (!bench.files.saveProject())
        state.SkipWithError("the project was not saved");
    for (auto _ : state) {
        if (bench.files.loadProject(bench.path) != TLoadOutcome::Complete)
            state.SkipWithError("the project did not load whole");
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}

// What any reader of the file must do at least: parse its bytes.
void bareParse(benchmark::State& state, TPattern pattern)
{
    TProjectBench& bench = project(state, pattern);
    QFile file(bench.path);
    if (!bench.files.saveProject() || !file.open(QIODevice::ReadOnly))
        state.SkipWithError("the project was not saved");
    const QByteArray bytes = file.readAll();
    for (auto _ : state) {
        const std::optional<QJsonDocument> doc = parseJsonDocument(bytes, nullptr);
        if (!doc)
            state.SkipWithError("the file did not parse");
        benchmark::DoNotOptimize(doc->object().size());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}

void BM_LoadProject(benchmark::State& state) { loadProject(state, TPattern::Wallet); }
void BM_BareParse(benchmark::State& state) { bareParse(state, TPattern::Wallet); }
void BM_LoadLinesProject(benchmark::State& state) { loadProject(state, TPattern::Lines); }
void BM_BareParseLines(benchmark::State& state) { bareParse(state, TPattern::Lines); }
// Two seconds each, so that the two are compared over many runs on a busy machine too.
BENCHMARK(BM_LoadProject)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_BareParse)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_LoadLinesProject)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_BareParseLines)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A damaged file at the bounds of what a load does: sixty ellipses 190 m tall over one another,
// each of which turns into curves of thousands of pieces. The load leaves out what is past the
// bounds and stops the crossing search when its budget is spent.
void BM_LoadHugeEllipsesOverOneAnother(benchmark::State& state)
{
    QByteArray records;
    for (int k = 0; k < 60; ++k) {
        TKV_Path ellipse(0, 0xFF000000u, 0.5f, TStrokeDash::Solid, k + 1);
        ellipse.drawEllipsePath({float(k), 0}, 30, 190);
        TJsonWriter out;
        ellipse.toJson(out);
        records += (k > 0 ? "," : "") +
                   out.finish(false).chopped(2).replace(R"("h":"190.0")", R"("h":"190000.0")");
    }
    const QByteArray bytes =
        R"({"meta":{"file_type":"Tandrel","version":"2.4.2"},)"
        R"("layers":[{"id":0,"chk":"-1","nam":"Layer 1","indp":"0"}],"shapes":[)" +
        records + "]}";
    TBenchEditor bench{1600, 1000};
    TProjectFiles files{*bench.editor, nullptr};
    const QString path = QDir(bench.folder.path()).filePath(QStringLiteral("ellipses.kvd"));
    if (!writeFileAtomically(path, bytes, nullptr))
        state.SkipWithError("the file was not written");
    for (auto _ : state) {
        if (files.loadProject(path) != TLoadOutcome::Partial)
            state.SkipWithError("the load did not leave out the ellipses past the bounds");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
BENCHMARK(BM_LoadHugeEllipsesOverOneAnother)->Unit(benchmark::kMillisecond);

// A stitched pattern: rows of stitching holes, whose ends stay at the origin as the program leaves
// them. They meet nothing, so a load finds no intersections for them.
void BM_LoadStitchingHoles(benchmark::State& state)
{
    TPrickingIron iron;
    TShapeList drawing;
    for (int i = 0; i < int(state.range(0)); ++i) {
        auto hole = std::make_unique<TKV_Path>(36, 0xFF000000u, 0.3f, TStrokeDash::Solid, i + 1);
        hole->setShapeType(shapetype::Hole);
        hole->setAsDiamondHole({float(4 * (i % 250)), float(5 * (i / 250))}, &iron, false, 0, 0);
        drawing.add(std::move(hole), 0);
    }
    TBenchEditor bench{1600, 1000};
    TProjectFiles files{*bench.editor, nullptr};
    const QString path = QDir(bench.folder.path()).filePath(QStringLiteral("holes.kvd"));
    TBackdropList backdrops;
    QByteArray bytes;
    if (!projectFileBytes(drawing, backdrops, bytes, nullptr) ||
        !writeFileAtomically(path, bytes, nullptr))
        state.SkipWithError("the file was not written");
    for (auto _ : state) {
        if (files.loadProject(path) != TLoadOutcome::Complete)
            state.SkipWithError("the project did not load whole");
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_LoadStitchingHoles)->Arg(20000)->Unit(benchmark::kMillisecond);

class TSideBySideReporter : public TTimingReporter {
  public:
    void printTable() const override
    {
        std::cout << "\nproject of shapes   save ms   UI pause of a background save ms"
                  << " (goal: 50 or less)\n";
        for (const char* shapes : {"10000", "100000"}) {
            const double save = timeOf("BM_SaveProject", shapes);
            const double pause = timeOf("BM_SavePause", shapes);
            if (save <= 0 || pause <= 0)
                continue;
            std::cout << std::fixed << std::setprecision(1) << std::setw(17) << shapes
                      << std::setw(10) << save << std::setw(37) << pause << "\n";
        }
        std::cout << "\nproject of shapes   load ms   bare parse ms   load / parse"
                  << " (goal: 2 or less)\n";
        const std::pair<const char*, const char*> loads[] = {
            {"BM_LoadProject", "BM_BareParse"}, {"BM_LoadLinesProject", "BM_BareParseLines"}};
        for (const auto& [loadName, parseName] : loads) {
            for (const char* shapes : {"10000", "100000"}) {
                const double load = timeOf(loadName, shapes);
                const double parse = timeOf(parseName, shapes);
                if (load <= 0 || parse <= 0)
                    continue;
                std::cout << std::fixed << std::setprecision(1) << std::setw(17) << shapes
                          << std::setw(10) << load << std::setw(16) << parse << std::setw(15)
                          << std::setprecision(2) << load / parse
                          << (parseName == std::string_view("BM_BareParseLines") ? "  (lines)"
                                                                                 : "")
                          << "\n";
            }
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    TSideBySideReporter reporter;
    return reporter.runBenchmarks(argc, argv);
}
