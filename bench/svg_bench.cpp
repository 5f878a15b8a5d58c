// Importing an SVG drawing of 5,000 paths (20,000 segments), taken apart into lines, up to the
// painted canvas; and the intersections of the imported shapes through the broad phase beside
// the plain loop over every earlier shape. Before timing, the two give the same records in the
// same order.
#include "editor/document/Document.h"
#include "support/BenchEditor.h"
#include "support/TimingReporter.h"

#include "editor/document/IntersectionBookkeeping.h"
#include "exchange/svg/ImportCommand.h"
#include "model/shape/KV_Path.h"
#include "platform/PainterCanvas.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <iomanip>
#include <iostream>

namespace {

constexpr int kColumns = 100;
constexpr int kRows = 50;
constexpr int kPaths = kColumns * kRows;
constexpr int kWidth = 1600;
constexpr int kHeight = 1000;

// Squares of 12 in cells of 10, so that each overlaps its neighbours; each is four segments,
// the last one its closing side.
QByteArray generatedSvg()
{
    // One unit is one millimetre. Cells fill the view box exactly (100 * 10 by 50 * 10), but the
    // last column starts at 990 and its squares reach 1002.
    QByteArray svg = "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                     "width=\"1000mm\" viewBox=\"0 0 1000 500\">\n";
    for (int row = 0; row < kRows; ++row) {
        svg += "<g>";
        // Column 3 of row 2 gives "M30,20 l12,0 l0,12 l-12,0 z": right, down, left, and z draws
        // the fourth side.
        for (int column = 0; column < kColumns; ++column)
            svg += "<path d=\"M" + QByteArray::number(column * 10) + ',' +
                   QByteArray::number(row * 10) + " l12,0 l0,12 l-12,0 z\"/>";
        svg += "</g>\n";
    }
    return svg + "</svg>\n";
}

// Answers the width question with the proposed width.
class TProposedWidthHost : public TSilentHost {
  public:
    // Leaves the text as proposed and accepts it; the inherited answer is false.
    bool inputQuery(const QString&, const QString&, QString&) override { return true; }
};

struct TSvgFile {
    // Must stay declared before path, whose initializer asks it for the folder. Its destructor
    // removes the folder with the file.
    QTemporaryDir folder;
    QString path = QDir(folder.path()).filePath(QStringLiteral("bench.svg"));
    TSvgFile()
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(generatedSvg());
    }
};

const QString& svgPath()
{
    // Written on the first call and kept until the program ends, so every import reads the same
    // file.
    static TSvgFile file;
    return file.path;
}

struct TImportedDrawing {
    // Members are destroyed in reverse order: the command and the editor go before the host and
    // the data folder that the editor was given.
    QTemporaryDir folder;
    TProposedWidthHost host;
    std::unique_ptr<TEditor> editor;
    TImportCommand command;

    TImportedDrawing()
    {
        TEditorEnvironment environment;
        environment.dataLocation = folder.path();
        environment.installedFonts = [] { return QStringList{QStringLiteral("DejaVu Sans")}; };
        editor = std::make_unique<TEditor>(host, environment);
        editor->FormCreate();
        editor->pboxResize(kWidth, kHeight);
        command.connect(*editor);
    }
};

void BM_ImportAndExplodeToCanvas(benchmark::State& state)
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // Building the editor here and destroying it below are left out of the time; the import
        // and the painting are counted.
        state.PauseTiming();
        auto drawing = std::make_unique<TImportedDrawing>();
        state.ResumeTiming();
        if (!drawing->command.importSVG(svgPath(), true))
            state.SkipWithError("the import added nothing");
        QPainter painter(&image);
        TPainterCanvas canvas(painter);
        drawing->editor->pboxPaint(canvas);
        state.PauseTiming();
        drawing.reset();
        state.ResumeTiming();
    }
    // Counts paths, not segments: 3 iterations give 15,000 items.
    state.SetItemsProcessed(int64_t(state.iterations()) * kPaths);
}
BENCHMARK(BM_ImportAndExplodeToCanvas)->Unit(benchmark::kMillisecond)->Iterations(3);

// The imported drawing, whose records the two intersection runs below find again.
TImportedDrawing& imported()
{
    static TImportedDrawing built;
    // A static initializer runs once, so the import happens on the first call only, however often
    // the library enters the benchmarks below.
    static const bool done = built.command.importSVG(svgPath(), true);
    (void)done;
    return built;
}

// Compares shape k with the k shapes before it, so each pair is met once; 20,000 lines make
// 199,990,000 pairs.
TIntersections plainRecords(const TShapeList& drawing)
{
    TIntersections list;
    std::vector<const TKV_Path*> before;
    for (int k = 0; k < drawing.Count(); ++k) {
        calcIntersectionsOfShape(drawing, before, list, *drawing.at(k));
        // Added only after its own comparison, or the shape would be compared with itself.
        before.push_back(drawing.at(k));
    }
    return list;
}

// Starting at 0 treats the whole drawing as appended, so all records are found again, through the
// document's own index.
TIntersections gridRecords(const TDocument& document)
{
    TIntersections list;
    calcIntersectionsOfAppendedShapes(document.PathList(), list, 0, &document.shapeIndex());
    return list;
}

// Compares position by position: the same records in another order, or with the two ids swapped,
// count as different.
bool sameRecords(const TIntersections& a, const TIntersections& b)
{
    if (a.Count() != b.Count())
        return false;
    for (int i = 0; i < a.Count(); ++i) {
        const TIntersection& x = a.at(i);
        const TIntersection& y = b.at(i);
        if (x.PathID1 != y.PathID1 || x.PathID2 != y.PathID2 || !(x.Point == y.Point) ||
            x.IsCrossing != y.IsCrossing)
            return false;
    }
    return true;
}

void BM_ImportedIntersectionsGrid(benchmark::State& state)
{
    const TDocument& document = imported().editor->Document();
    // Runs before the loop and so is not timed, though it repeats each time the library enters
    // this function.
    if (!sameRecords(gridRecords(document), plainRecords(document.PathList())))
        state.SkipWithError("the broad phase found other records than the plain loop");
    // Compares with the records that the import itself left in the document.
    if (!sameRecords(gridRecords(document), document.Intersections()))
        state.SkipWithError("the import kept other records than the plain loop");
    for (auto _ : state)
        benchmark::DoNotOptimize(gridRecords(document).Count());
}
BENCHMARK(BM_ImportedIntersectionsGrid)->Unit(benchmark::kMillisecond);

void BM_ImportedIntersectionsPlain(benchmark::State& state)
{
    // If this benchmark runs alone, the import happens here, outside the timed loop.
    const TShapeList& drawing = imported().editor->PathList();
    for (auto _ : state)
        benchmark::DoNotOptimize(plainRecords(drawing).Count());
}
BENCHMARK(BM_ImportedIntersectionsPlain)->Unit(benchmark::kMillisecond)->Iterations(1);

class TSideBySideReporter : public TTimingReporter {
  public:
    void printTable() const override
    {
        const double import = timeOf("BM_ImportAndExplodeToCanvas");
        const double grid = timeOf("BM_ImportedIntersectionsGrid");
        const double plain = timeOf("BM_ImportedIntersectionsPlain");
        // A time is 0 when its benchmark was filtered out or failed; without all three there is no
        // table, and no division by zero.
        if (import <= 0 || grid <= 0 || plain <= 0)
            return;
        std::cout << "\nSVG of " << kPaths << " paths   import to canvas ms   intersections ms"
                  << "   plain loop ms   plain / grid\n"
                  << std::fixed << std::setprecision(1) << std::setw(40) << import
                  << std::setw(19) << grid << std::setw(16) << plain << std::setw(15)
                  << std::setprecision(1) << plain / grid << "\n";
    }
};

} // namespace

int main(int argc, char** argv)
{
    // Must be set before the application object is created, which is when Qt picks its platform
    // plugin; offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    TSideBySideReporter reporter;
    return reporter.runBenchmarks(argc, argv);
}
