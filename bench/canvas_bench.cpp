// A repaint of the whole canvas of the 10,000-shape drawing at 1600 x 1000, with the drawing in
// view and its intersections shown: a full repaint (background, grid, shapes, overlays), and the
// repaint that follows a mouse move (the cached image of the static layers, then the overlays).
#include "support/DrawingGenerator.h"
#include "support/GeneratedShapes.h"
#include "support/SilentHost.h"

#include "editor/Editor.h"
#include "editor/EditorHost.h"
#include "model/IntersectionFinder.h"
#include "platform/PainterCanvas.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <memory>

namespace {

constexpr int kShapes = 10000;
constexpr int kWidth = 1600;
constexpr int kHeight = 1000;

struct TCanvasScene {
    QTemporaryDir folder;
    TSilentHost host;
    std::unique_ptr<TEditor> editor;

    TCanvasScene()
    {
        TEditorEnvironment environment;
        environment.dataLocation = folder.path();
        environment.installedFonts = [] { return QStringList{QStringLiteral("DejaVu Sans")}; };
        editor = std::make_unique<TEditor>(host, environment);
        editor->FormCreate();
        editor->pboxResize(kWidth, kHeight);
        TShapeList& drawing = editor->PathList();
        for (auto& shape : buildShapes(generateWalletDrawing(kShapes)))
            drawing.add(std::move(shape), 0);
        TIntersections& intersections = editor->Document().Intersections();
        for (int i = 0; i < drawing.Count(); ++i) {
            for (int j = i + 1; j < drawing.Count(); ++j) {
                for (const TIntersection& ict :
                     calcIntersections(*drawing.at(i), *drawing.at(j), &drawing, false))
                    intersections.Add(ict);
            }
        }
        editor->Display().setShow_intersections(true);
        editor->actResetViewExecute();
        editor->pboxMouseMove({}, kWidth / 2.0f, kHeight / 2.0f);
    }
};

TCanvasScene& scene()
{
    static TCanvasScene s;
    return s;
}

void BM_FullRepaint(benchmark::State& state)
{
    TEditor& editor = *scene().editor;
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        TPainterCanvas canvas(painter);
        editor.pboxPaint(canvas);
    }
    state.counters["shapes"] = editor.PathList().Count();
    state.counters["intersections"] = editor.Document().Intersections().Count();
    state.counters["scale"] = editor.View().Scale().x;
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);

// The same at the start view (10 pixels per mm, 1 mm grid), where a user works on a part.
void BM_FullRepaintAtStartView(benchmark::State& state)
{
    TEditor& editor = *scene().editor;
    const TPointF scale = editor.View().Scale();
    const TPointF offset = editor.View().Offset();
    editor.View().resetViewTransform();
    editor.repaintCanvas();
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        TPainterCanvas canvas(painter);
        editor.pboxPaint(canvas);
    }
    editor.View().setScale(scale);
    editor.View().setOffset(offset);
    editor.repaintCanvas();
}
BENCHMARK(BM_FullRepaintAtStartView)->Unit(benchmark::kMillisecond);

void BM_OverlayRepaint(benchmark::State& state)
{
    TEditor& editor = *scene().editor;
    QImage staticLayers(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&staticLayers);
        TPainterCanvas canvas(painter);
        editor.paintStaticLayers(canvas);
    }
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.drawImage(QPoint(0, 0), staticLayers);
        TPainterCanvas canvas(painter);
        editor.paintOverlays(canvas);
    }
}
BENCHMARK(BM_OverlayRepaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
