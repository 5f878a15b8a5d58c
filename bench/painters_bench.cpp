// Painting every shape of the 10,000-shape drawing onto a 1600 x 1000 image, as a full repaint of
// the canvas does, with the whole drawing in view. Holes are typed as stitching holes and labels
// as texts so that each shape goes through the painter of its kind. For comparison: what copying
// every shape and converting the copy to canvas coordinates would cost per repaint by itself.
#include "support/DrawingGenerator.h"
#include "support/GeneratedShapes.h"

#include "editor/paint/ShapePainter.h"
#include "editor/pallets/PalletList.h"
#include "editor/view/ViewTransform.h"
#include "model/shape/KV_Path.h"
#include "platform/PainterCanvas.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <memory>
#include <vector>

namespace {

constexpr int kShapes = 10000;
constexpr int kWidth = 1600;
constexpr int kHeight = 1000;

struct TPaintScene {
    std::vector<std::unique_ptr<TKV_Path>> shapes;
    TViewTransform view;
    TPalletList pallets;
    TShapePaintContext context;

    TPaintScene()
    {
        const std::vector<GeneratedShape> generated = generateWalletDrawing(kShapes);
        shapes = buildShapes(generated);
        TRectF box;
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            TKV_Path& s = *shapes[i];
            const GeneratedShape& g = generated[i];
            if (g.kind == GeneratedShape::Hole) {
                s.setShapeType(shapetype::Hole);
                s.setCenter(g.center);
                s.setStartPt(g.center);
            } else if (g.kind == GeneratedShape::Text) {
                s.setShapeType(shapetype::Text);
                s.setStartPt(g.p1);
            }
            box = i == 0 ? s.boundary() : box.united(s.boundary());
        }
        view.fitBoundary(box, kWidth, kHeight);
        pallets.setDefaultPallets(true);
        context.Scale = view.Scale();
        context.Offset = view.Offset();
        context.Pallets = &pallets;
        context.ShowPathDirec = false;
    }

    void select(bool selected)
    {
        for (auto& s : shapes)
            s->SetSelected(selected);
    }
};

TPaintScene& scene()
{
    static TPaintScene s;
    return s;
}

void paintAll(benchmark::State& state, TPaintScene& sc)
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    TShapePainter painter(sc.context);
    for (auto _ : state) {
        QPainter qp(&image);
        TPainterCanvas canvas(qp);
        canvas.Clear(alphacolor::Black);
        painter.beginPaint();
        for (const auto& s : sc.shapes)
            painter.drawShape(canvas, *s, false);
        painter.finishPaint();
        qp.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kShapes);
}

void BM_PaintAllShapes(benchmark::State& state)
{
    TPaintScene& sc = scene();
    sc.select(false);
    paintAll(state, sc);
}
BENCHMARK(BM_PaintAllShapes)->Unit(benchmark::kMillisecond);

// Every shape selected: handles everywhere (the worst case of "Select All").
void BM_PaintAllShapesSelected(benchmark::State& state)
{
    TPaintScene& sc = scene();
    sc.select(true);
    paintAll(state, sc);
    sc.select(false);
}
BENCHMARK(BM_PaintAllShapesSelected)->Unit(benchmark::kMillisecond);

// Only the copies a painter that works on converted copies would make, without painting them.
void BM_CopyAndConvertEveryShape(benchmark::State& state)
{
    TPaintScene& sc = scene();
    for (auto _ : state) {
        for (const auto& s : sc.shapes) {
            std::unique_ptr<TKV_Path> copy = s->createCopy();
            sc.view.transformPathToScreen(*copy, sc.view.Offset());
            benchmark::DoNotOptimize(copy->Data().Count());
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kShapes);
}
BENCHMARK(BM_CopyAndConvertEveryShape)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
