// Edits, a selecting click and undo and redo through the program as main() wires it (TProgram,
// offscreen, every hookup connected, its window shown) on the generated drawing of 10,000 and
// 100,000 shapes opened from its file, each from the key or click to an idle window, beside the
// same step on a bare document holding the same drawing. Printed after
// the runs: those times, and the memory and recorded shape copies that a Line-tool edit and a
// selecting click followed by a nudge leave behind, wired beside bare.
#include "support/BenchProgram.h"
#include "support/DrawingGenerator.h"
#include "support/GeneratedProject.h"
#include "support/TimingReporter.h"

#include "app/Program.h"
#include "editor/Editor.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/document/DocumentReplace.h"
#include "editor/ui/CanvasWidget.h"
#include "editor/ui/MainWindow.h"
#include "editor/view/ViewTransform.h"
#include "exchange/project/ProjectFiles.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int kCanvasWidth = 1200;
constexpr int kCanvasHeight = 800;

// The generated drawing as a project file in `folder`, written as the program saves a drawing.
QString writeGenerated(const QString& folder, int shapeCount)
{
    QString error;
    const QString path = QDir(folder).filePath(QStringLiteral("generated.kvd"));
    if (!writeGeneratedProject(generateWalletDrawing(shapeCount), path, &error)) {
        std::cerr << "the generated drawing was not written: " << error.toStdString() << "\n";
        std::exit(1);
    }
    return path;
}

// A line in the middle of the drawing: the shape the steps click, nudge and draw beside.
const TKV_Path* middleLine(const TShapeList& drawing)
{
    for (int i = drawing.Count() / 2; i < drawing.Count(); ++i)
        if (drawing.at(i)->is(TShapeKind::Line))
            return drawing.at(i);
    return nullptr;
}

TPointF middleOf(const TKV_Path& line)
{
    return (line.StartPt() + line.EndPt()) * 0.5f;
}

// The program over a temporary user folder (settings of this version, no demo), with the
// generated drawing open and the view on its middle line.
class TWiredProgram {
  public:
    explicit TWiredProgram(int shapeCount)
    {
        prepareBenchUserFolder(FFolder.path());
        FProgram = std::make_unique<TProgram>(benchEnvironment(FFolder.path()));
        FProgram->start();
        // Opened as File > Open opens it, so that the figures are those of a drawing the user has.
        // The load shows the whole drawing; the steps draw a few millimetres, so the view goes
        // back to the scale the program starts with.
        const TPointF startScale = editor().View().Scale();
        if (FProgram->projectFiles().loadProject(writeGenerated(FFolder.path(), shapeCount)) !=
            TLoadOutcome::Complete) {
            std::cerr << "the generated drawing did not open whole\n";
            std::exit(1);
        }
        editor().View().setScale(startScale);
        window().resize(kCanvasWidth + 500, kCanvasHeight);
        window().show();
        if (const TKV_Path* line = middleLine(editor().PathList())) {
            FLineId = line->ID();
            const TPointF at = middleOf(*line);
            const float scale = editor().View().Scale().x;
            editor().View().setOffset({float(window().canvas()->width()) / 2 - at.x * scale,
                                       float(window().canvas()->height()) / 2 - at.y * scale});
        }
        editor().repaintCanvas();
        settle();
    }

    TEditor& editor() { return FProgram->editor(); }
    TfrmTandrel& window() { return FProgram->window(); }
    int lineId() const { return FLineId; }

    // Until the window is idle: the events the step posted, the repaint among them, handled.
    static void settle()
    {
        QApplication::processEvents();
        QApplication::processEvents();
    }

    void key(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {})
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(window().canvas(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(window().canvas(), &release);
    }
    void click(TPointF mm)
    {
        const TPointF p = editor().View().realToScreen(mm);
        const QPointF pos(p.x, p.y);
        const QPointF global = window().canvas()->mapToGlobal(pos);
        QMouseEvent move(QEvent::MouseMove, pos, global, Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(window().canvas(), &move);
        QMouseEvent press(QEvent::MouseButtonPress, pos, global, Qt::LeftButton, Qt::LeftButton,
                          {});
        QApplication::sendEvent(window().canvas(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, pos, global, Qt::LeftButton,
                            Qt::NoButton, {});
        QApplication::sendEvent(window().canvas(), &release);
    }
    void run(const char* action) { window().action(QString::fromLatin1(action))->trigger(); }

    // L, two clicks a little beside the middle line, Escape twice: one new line, one undo step.
    void drawLine(float shift)
    {
        const TKV_Path* line = editor().Document().findShapeByID(FLineId);
        const TPointF at = line ? middleOf(*line) : TPointF();
        key(Qt::Key_L, QStringLiteral("l"));
        click(at + TPointF{-3, 2 + shift});
        click(at + TPointF{3, 4 + shift});
        key(Qt::Key_Escape);
        key(Qt::Key_Escape);
    }
    // A click on the middle line (which selects it) or beside it (which deselects it).
    void clickLine(bool onIt)
    {
        const TKV_Path* line = editor().Document().findShapeByID(FLineId);
        click((line ? middleOf(*line) : TPointF()) + TPointF{0, onIt ? 0.0f : 40.0f});
    }

  private:
    QTemporaryDir FFolder;
    std::unique_ptr<TProgram> FProgram;
    int FLineId = -1;
};

// The programs by their drawing's size, made once each; ended before the application.
std::map<int, std::unique_ptr<TWiredProgram>>& wiredPrograms()
{
    static std::map<int, std::unique_ptr<TWiredProgram>> made;
    return made;
}

TWiredProgram& wired(int shapeCount)
{
    auto& program = wiredPrograms()[shapeCount];
    if (!program)
        program = std::make_unique<TWiredProgram>(shapeCount);
    return *program;
}

// A document without the program around it, holding the drawing the wired program opened: the
// same shapes put in place as a load puts them, their intersections found.
TDocument& bare(int shapeCount)
{
    static std::map<int, std::unique_ptr<TDocument>> made;
    auto& document = made[shapeCount];
    if (!document) {
        const TShapeList& opened = wired(shapeCount).editor().PathList();
        document = std::make_unique<TDocument>();
        TDocumentReplace open(*document, TDocumentReplace::open());
        for (const TKV_Path* shape : opened.shapes())
            open.drawing().add(shape->createCopy(), shape->LayerID());
        open.renumber();
        open.findIntersections();
        open.finish();
    }
    return *document;
}

// The bare document's counterpart of the Line tool: one new line beside the middle line.
void addLineBare(TDocument& document, float shift)
{
    const TKV_Path* line = middleLine(document.PathList());
    const TPointF at = line ? middleOf(*line) : TPointF();
    auto added = std::make_unique<TKV_Path>(0, 0xFFFFFFFFu, 0.3f, TStrokeDash::Solid, -1);
    added->drawLinePath(at + TPointF{-3, 2 + shift}, at + TPointF{3, 4 + shift});
    added->SetSelected(true);
    TDocumentEdit edit(document);
    edit.add(std::move(added), 0);
    edit.commit();
}

void nudgeBare(TDocument& document, int id, float dx)
{
    TDocumentEdit edit(document);
    if (TKV_Path* shape = edit.change(id))
        shape->editData().Translate(dx, 0);
    edit.commit();
}

// ---- times ----

void BM_LineToolEdit(benchmark::State& state)
{
    TWiredProgram& program = wired(int(state.range(0)));
    for (auto _ : state) {
        program.drawLine(0);
        TWiredProgram::settle();
        state.PauseTiming();
        program.run("actUndo");
        TWiredProgram::settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LineToolEdit)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_LineEditBare(benchmark::State& state)
{
    TDocument& document = bare(int(state.range(0)));
    for (auto _ : state) {
        addLineBare(document, 0);
        state.PauseTiming();
        document.undo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LineEditBare)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A click that selects the middle line, then one beside it that deselects it again.
void BM_SelectingClick(benchmark::State& state)
{
    TWiredProgram& program = wired(int(state.range(0)));
    bool onIt = true;
    for (auto _ : state) {
        program.clickLine(onIt);
        TWiredProgram::settle();
        onIt = !onIt;
    }
}
BENCHMARK(BM_SelectingClick)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_Undo(benchmark::State& state)
{
    TWiredProgram& program = wired(int(state.range(0)));
    program.drawLine(1);
    TWiredProgram::settle();
    for (auto _ : state) {
        program.run("actUndo");
        TWiredProgram::settle();
        state.PauseTiming();
        program.run("actRedo");
        TWiredProgram::settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Undo)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_Redo(benchmark::State& state)
{
    TWiredProgram& program = wired(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        program.run("actUndo");
        TWiredProgram::settle();
        state.ResumeTiming();
        program.run("actRedo");
        TWiredProgram::settle();
    }
}
BENCHMARK(BM_Redo)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_UndoBare(benchmark::State& state)
{
    TDocument& document = bare(int(state.range(0)));
    addLineBare(document, 1);
    for (auto _ : state) {
        document.undo();
        state.PauseTiming();
        document.redo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UndoBare)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_RedoBare(benchmark::State& state)
{
    TDocument& document = bare(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        document.undo();
        state.ResumeTiming();
        document.redo();
    }
}
BENCHMARK(BM_RedoBare)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// ---- memory ----

double heapInUseMB()
{
    return double(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

// What one step leaves behind on average over `repeats`: heap and recorded shape copies.
struct TStepCost {
    double heapMB = 0;
    double copies = 0;
};

template <class Step> TStepCost costOf(const TShapeList& drawing, int repeats, Step step)
{
    step(-1); // a first step, so that what is made once (caches, the first snapshot) is not counted
    const double heap = heapInUseMB();
    const quint64 copies = drawing.RecordedCopiesMade();
    for (int i = 0; i < repeats; ++i)
        step(i);
    return {(heapInUseMB() - heap) / repeats, double(drawing.RecordedCopiesMade() - copies) / repeats};
}

struct TMemoryFigures {
    TStepCost lineEdit, lineEditBare, clickAndNudge, nudgeBare;
};

TMemoryFigures measureMemory(int shapeCount, int repeats)
{
    TMemoryFigures figures;
    TWiredProgram& program = wired(shapeCount);
    const TShapeList& drawing = program.editor().PathList();
    figures.lineEdit = costOf(drawing, repeats, [&](int i) {
        program.drawLine(float(i) * 0.1f);
        TWiredProgram::settle();
    });
    figures.clickAndNudge = costOf(drawing, repeats, [&](int) {
        program.clickLine(true);
        program.key(Qt::Key_Right, {}, Qt::ControlModifier);
        program.clickLine(false);
        TWiredProgram::settle();
    });
    TDocument& document = bare(shapeCount);
    figures.lineEditBare = costOf(document.PathList(), repeats,
                                  [&](int i) { addLineBare(document, float(i) * 0.1f); });
    const TKV_Path* line = middleLine(document.PathList());
    const int id = line ? line->ID() : -1;
    figures.nudgeBare = costOf(document.PathList(), repeats,
                               [&](int i) { nudgeBare(document, id, i % 2 ? 1.0f : -1.0f); });
    return figures;
}

class TWiredReporter : public TTimingReporter {
  public:
    std::map<int, TMemoryFigures> memory;

    void printTable() const override
    {
        std::cout << "\n" << std::fixed << std::setprecision(2);
        std::cout << "figure                              shapes    wired   bare document   goal\n";
        const auto row = [](const char* figure, int n, double wiredValue, double bareValue,
                             const char* goal) {
            std::cout << std::left << std::setw(32) << figure << std::right << std::setw(10) << n
                      << std::setw(9) << wiredValue << std::setw(16);
            if (bareValue < 0)
                std::cout << "-";
            else
                std::cout << bareValue;
            std::cout << "   " << goal << "\n";
        };
        for (const int n : {10000, 100000}) {
            const std::string arg = std::to_string(n);
            row("Line-tool edit (ms)", n, timeOf("BM_LineToolEdit", arg),
                timeOf("BM_LineEditBare", arg), "");
            row("selecting click (ms)", n, timeOf("BM_SelectingClick", arg), -1, "");
            row("undo (ms)", n, timeOf("BM_Undo", arg), timeOf("BM_UndoBare", arg), "<= 200");
            row("redo (ms)", n, timeOf("BM_Redo", arg), timeOf("BM_RedoBare", arg), "<= 200");
            const auto m = memory.find(n);
            if (m == memory.end())
                continue;
            const TMemoryFigures& f = m->second;
            row("Line-tool edit, memory (MB)", n, f.lineEdit.heapMB, f.lineEditBare.heapMB,
                n == 10000 ? "<= 0.5" : "<= 1");
            row("Line-tool edit, shape copies", n, f.lineEdit.copies, f.lineEditBare.copies,
                "1");
            row("click + nudge, memory (MB)", n, f.clickAndNudge.heapMB, f.nudgeBare.heapMB, "");
            row("click + nudge, shape copies", n, f.clickAndNudge.copies, f.nudgeBare.copies,
                "1");
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TWiredReporter reporter;
    // Measured first, before the benchmarks add their steps to the histories.
    reporter.memory[10000] = measureMemory(10000, 30);
    reporter.memory[100000] = measureMemory(100000, 30);
    const int result = reporter.runBenchmarks(argc, argv);
    wiredPrograms().clear();
    return result;
}
