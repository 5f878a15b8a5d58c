// Rotating a selection with the wheel: 100 notches turning 500 selected shapes of the
// 10,000-shape drawing, each notch dropping the selection's intersections and finding them again.
// The editor drops them in one pass over the records, boxes only the turned shapes again in the
// broad phase and finds the new records through it; the plain way drops them shape by shape (a
// pass over the records for each) and compares each turned shape with every shape of the
// drawing. Before timing, both must leave
// exactly the same shapes and the same records in the same order; the program stops otherwise.
// The times are printed side by side.
#include "editor/document/Document.h"
#include "support/BenchEditor.h"
#include "support/DrawingGenerator.h"
#include "support/GeneratedShapes.h"
#include "support/TimingReporter.h"

#include "drafting/transform/TransformsHookup.h"
#include "editor/Editor.h"
#include "editor/document/DocumentEdit.h"
#include "editor/document/DocumentReplace.h"
#include "editor/document/IntersectionBookkeeping.h"
#include "editor/view/ViewBoundary.h"
#include "model/drawing/ShapeBoxIndex.h"
#include "model/transform/ShapeRotation.h"
#include "platform/NumberText.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>
#include <utility>

namespace {

constexpr int kShapes = 10000;
constexpr int kSelected = 500;
constexpr int kNotches = 100;
constexpr int kWheelDelta = 120;

void print(const QString& line)
{
    std::cout << line.toStdString() << std::endl;
}

// The generated drawing (its template paths' ends placed) and the first shapes of the drawing
// selected (a few panels of the pattern).
std::vector<std::unique_ptr<TKV_Path>> sceneShapes()
{
    std::vector<std::unique_ptr<TKV_Path>> shapes = buildShapes(generateWalletDrawing(kShapes));
    placeTemplateEnds(shapes);
    for (int i = 0; i < kSelected; ++i)
        shapes[size_t(i)]->SetSelected(true);
    return shapes;
}

// The scene in an editor, opened as a file, with every intersection found.
std::unique_ptr<TBenchEditor> makeScene()
{
    auto scene = std::make_unique<TBenchEditor>(1600, 1000);
    TEditor& editor = *scene->editor;
    connectTransforms(editor);
    {
        TDocumentReplace open(editor.Document(), TDocumentReplace::open());
        for (auto& shape : sceneShapes())
            open.drawing().add(std::move(shape), 0);
        open.renumber();
    }
    TDocumentEdit edit(editor.Document());
    edit.recalcAllIntersections();
    edit.commit();
    return scene;
}

// The scene as the plain way keeps it: the drawing and its records, and the rotation centre that
// the first notch fixes.
struct TPlainScene {
    TShapeList drawing;
    TIntersections records;
    std::optional<TPointF> centre;
};

std::unique_ptr<TPlainScene> makePlainScene()
{
    auto scene = std::make_unique<TPlainScene>();
    for (auto& shape : sceneShapes())
        scene->drawing.add(std::move(shape), 0);
    TShapeBoxIndex index;
    index.update(scene->drawing);
    recalcIntersections(scene->drawing, scene->records, &index);
    return scene;
}

// One notch the plain way: every selected shape drops its records, all turn, then each is
// compared with every shape of the drawing.
void plainNotch(TPlainScene& scene, float angle)
{
    std::vector<TKV_Path*> selected;
    for (int i = 0; i < scene.drawing.Count(); ++i) {
        if (std::as_const(scene.drawing).at(i)->Selected())
            selected.push_back(scene.drawing.at(i));
    }
    if (!scene.centre)
        scene.centre = getBoundaryOfShapes(selected).centerPoint();
    for (const TKV_Path* shape : selected)
        scene.records.removeOfShape(shape->ID());
    for (TKV_Path* shape : selected)
        rotateShape(*shape, *scene.centre, angle, false);
    for (const TKV_Path* shape : selected)
        ::calcIntersectionsOfShape(scene.drawing, scene.records, *shape, nullptr);
}

void wheelNotch(TEditor& editor)
{
    // Forward turns by -1 degree.
    editor.pboxMouseWheel(TShiftStateFlag::Ctrl, kWheelDelta);
}

bool sameRecords(const TIntersections& a, const TIntersections& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const TIntersection& x, const TIntersection& y) {
                          return x.Point.isExactly(y.Point) && x.PathID1 == y.PathID1 &&
                                 x.PathID2 == y.PathID2 && x.IsCrossing == y.IsCrossing;
                      });
}

bool sameShapes(const TShapeList& a, const TShapeList& b)
{
    for (int i = 0; i < a.Count(); ++i) {
        if (a.at(i)->Data().Data() != b.at(i)->Data().Data())
            return false;
    }
    return a.Count() == b.Count();
}

bool checkSameResults()
{
    const auto fast = makeScene();
    const auto plain = makePlainScene();
    for (int notch = 0; notch < 3; ++notch) {
        wheelNotch(*fast->editor);
        plainNotch(*plain, -1);
    }
    const TDocument& f = fast->editor->Document();
    const bool same =
        sameRecords(f.Intersections(), plain->records) && sameShapes(f.PathList(), plain->drawing);
    print(QString::number(f.PathList().Count()) + QStringLiteral(" shapes, ") +
          QString::number(kSelected) + QStringLiteral(" selected, ") +
          QString::number(f.Intersections().Count()) + QStringLiteral(" intersections after ") +
          QStringLiteral("3 notches: ") +
          (same ? QStringLiteral("identical to the plain way") : QStringLiteral("DIFFERENT")));
    return same;
}

void BM_WheelRotation(benchmark::State& state)
{
    const auto scene = makeScene();
    for (auto _ : state) {
        for (int notch = 0; notch < kNotches; ++notch)
            wheelNotch(*scene->editor);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kNotches);
}
BENCHMARK(BM_WheelRotation)->Unit(benchmark::kMillisecond);

void BM_PlainRotation(benchmark::State& state)
{
    const auto scene = makePlainScene();
    for (auto _ : state) {
        for (int notch = 0; notch < kNotches; ++notch)
            plainNotch(*scene, -1);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kNotches);
}
BENCHMARK(BM_PlainRotation)->Unit(benchmark::kMillisecond)->Iterations(1);

class TSideBySideReporter : public TTimingReporter {
  public:
    void printTable() const override
    {
        const double fast = timeOf("BM_WheelRotation");
        const double loops = timeOf("BM_PlainRotation");
        if (fast <= 0 || loops <= 0)
            return;
        print(QStringLiteral(
            "\n100 notches, 500 of 10,000 shapes   wheel ms   plain ms   plain / wheel   goal"));
        print(QString().leftJustified(36) + numbertext::fixed(fast, 1).rightJustified(9) +
              numbertext::fixed(loops, 1).rightJustified(11) +
              numbertext::fixed(loops / fast, 1).rightJustified(16) +
              QStringLiteral(">= 5.0").rightJustified(9));
    }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (!checkSameResults())
        return 1;
    TSideBySideReporter reporter;
    return reporter.runBenchmarks(argc, argv);
}
