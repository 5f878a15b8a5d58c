// A repaint of the whole canvas of the 10,000- and 100,000-shape drawings at 1600 x 1000, with the
// drawing in view (View All) and its intersections shown: a full repaint (background, grid,
// shapes, overlays) beside its goal, the same paint with every grid line stroked in full and the
// same paint stroking every outline, and the repaint
// of a change of the drawing (the static layers painted over the kept background and grid) and of
// a pan (the kept picture of the static layers moved, the strips that came into view painted,
// then the overlays). At 10,000 shapes also the repaint that follows a mouse move (the cached
// image of the static layers, then the overlays).
// Then one step of a drag of 50 selected shapes: the mouse move (the shapes move, snap and are
// hit-tested) with the repaint it asks for (the overlays over the cached static layers, which
// leave the dragged shapes out), beside the same move followed by a full repaint. Before timing
// the drag checks that its moves rebuild neither the static layers nor the broad phase.
#include "editor/document/Document.h"
#include "editor/paint/CanvasPainter.h"
#include "editor/paint/StaticLayerCache.h"
#include "editor/selection/Selection.h"
#include "editor/view/DisplayToggles.h"
#include "editor/view/ViewTransform.h"
#include "support/BenchEditor.h"
#include "support/DrawingGenerator.h"
#include "support/GeneratedShapes.h"
#include "support/TimingReporter.h"

#include "editor/Editor.h"
#include "editor/EditorHost.h"
#include "editor/document/DocumentEdit.h"
#include "editor/document/DocumentReplace.h"
#include "editor/dragging/Dragging.h"
#include "platform/NumberText.h"
#include "platform/PainterCanvas.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <utility>
#include <memory>

namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 1000;

struct TCanvasScene : TBenchEditor {

    explicit TCanvasScene(int shapes) : TBenchEditor(kWidth, kHeight)
    {
        // Opened as a file: the intersections are those a load finds.
        {
            TDocumentReplace open(editor->Document(), TDocumentReplace::open());
            std::vector<std::unique_ptr<TKV_Path>> built =
                buildShapes(generateWalletDrawing(shapes));
            placeTemplateEnds(built);
            for (auto& shape : built)
                open.drawing().add(std::move(shape), 0);
            open.renumber();
        }
        editor->Display().setShow_intersections(true);
        editor->actResetViewExecute();
        editor->pboxMouseMove({}, kWidth / 2.0f, kHeight / 2.0f);
    }
};

// The drawings are made once per size and kept for every benchmark.
TCanvasScene& scene(int shapes)
{
    static std::map<int, std::unique_ptr<TCanvasScene>> scenes;
    std::unique_ptr<TCanvasScene>& s = scenes[shapes];
    if (!s)
        s = std::make_unique<TCanvasScene>(shapes);
    return *s;
}

void BM_FullRepaint(benchmark::State& state)
{
    TEditor& editor = *scene(int(state.range(0))).editor;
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
BENCHMARK(BM_FullRepaint)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Full repaints of the scene with one of the painter's speed-ups turned off.
void timeFullRepaintWithout(benchmark::State& state, void (TCanvasPainter::*turn)(bool))
{
    TEditor& editor = *scene(int(state.range(0))).editor;
    (editor.Painter().*turn)(false);
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        TPainterCanvas canvas(painter);
        editor.pboxPaint(canvas);
    }
    (editor.Painter().*turn)(true);
}

// The same full repaint with every outline stroked (the level of detail off), as before it was
// brought in: the plain counterpart of BM_FullRepaint.
void BM_FullRepaintWithoutLevelOfDetail(benchmark::State& state)
{
    timeFullRepaintWithout(state, &TCanvasPainter::setLevelOfDetail);
}
BENCHMARK(BM_FullRepaintWithoutLevelOfDetail)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same full repaint with every grid line stroked in full: the counterpart of the dense grid
// stroked over a band that is repeated along its lines.
void BM_FullRepaintGridLinesInFull(benchmark::State& state)
{
    timeFullRepaintWithout(state, &TCanvasPainter::setBatchedPainting);
}
BENCHMARK(BM_FullRepaintGridLinesInFull)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Pixels of two pictures that differ by more than a rounding of the antialiasing can explain.
int clearlyDifferentPixels(const QImage& a, const QImage& b)
{
    constexpr int kRounding = 16;
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            for (int shift : {0, 8, 16, 24}) {
                if (std::abs(int((p[x] >> shift) & 0xFF) - int((q[x] >> shift) & 0xFF)) > kRounding) {
                    ++count;
                    break;
                }
            }
        }
    }
    return count;
}

// The repaint after a change of the drawing at View All: the static layers painted again over the
// kept background and grid, then the overlays.
void BM_RepaintAfterEdit(benchmark::State& state)
{
    TEditor& editor = *scene(int(state.range(0))).editor;
    const QSize size(kWidth, kHeight);
    TStaticLayerCache cache;
    cache.update(editor.Painter(), size, 1.0);
    QImage window(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        editor.repaintCanvas(); // what every change of the drawing asks for
        cache.update(editor.Painter(), size, 1.0);
        QPainter painter(&window);
        painter.drawImage(QPoint(0, 0), cache.image());
        TPainterCanvas canvas(painter);
        editor.paintOverlays(canvas);
    }
}
BENCHMARK(BM_RepaintAfterEdit)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A pan at View All: the view moves a few pixels at each step (back and forth), the kept picture
// moves with it and the strips that came into view are painted; then the overlays. Before timing,
// a moved picture is checked against one painted anew.
void BM_PanRepaint(benchmark::State& state)
{
    TEditor& editor = *scene(int(state.range(0))).editor;
    const QSize size(kWidth, kHeight);
    TStaticLayerCache cache;
    cache.update(editor.Painter(), size, 1.0);
    const TPointF start = editor.View().Offset();
    editor.View().setOffset(start + TPointF(5, -4));
    TStaticLayerCache fresh;
    fresh.update(editor.Painter(), size, 1.0);
    const bool moved = cache.update(editor.Painter(), size, 1.0) == TStaticLayerCache::TRefresh::Moved;
    const int different = clearlyDifferentPixels(cache.image(), fresh.image());
    if (!moved || different > kWidth * kHeight / 1000) {
        editor.View().setOffset(start);
        state.SkipWithError(("a moved picture differs from one painted anew in " +
                             std::to_string(different) + " pixels")
                                .c_str());
        return;
    }
    QImage window(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    int step = 0;
    for (auto _ : state) {
        const TPointF delta = (step++ % 2 == 0) ? TPointF(-3, 2) : TPointF(3, -2);
        editor.View().setOffset(editor.View().Offset() + delta);
        cache.update(editor.Painter(), size, 1.0);
        QPainter painter(&window);
        painter.drawImage(QPoint(0, 0), cache.image());
        TPainterCanvas canvas(painter);
        editor.paintOverlays(canvas);
    }
    editor.View().setOffset(start);
    state.counters["pixels off"] = different;
}
BENCHMARK(BM_PanRepaint)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same at the start view (10 pixels per mm, 1 mm grid), where a user works on a part.
void BM_FullRepaintAtStartView(benchmark::State& state)
{
    TEditor& editor = *scene(int(state.range(0))).editor;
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
BENCHMARK(BM_FullRepaintAtStartView)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_OverlayRepaint(benchmark::State& state)
{
    TEditor& editor = *scene(int(state.range(0))).editor;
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
BENCHMARK(BM_OverlayRepaint)->Arg(10000)->Unit(benchmark::kMillisecond);

constexpr int kDraggedShapes = 50;

// 50 shapes from the middle of the drawing are selected and hang on the mouse (the paste drag:
// the same drag as one started by a press) for the lifetime of this object; the release places
// them.
class TDragUnderWay {
  public:
    explicit TDragUnderWay(TEditor& editor) : FEditor(editor)
    {
        const int first = editor.PathList().Count() / 2;
        TDocumentEdit marks(editor.Document());
        for (int i = first; i < first + kDraggedShapes; ++i)
            marks.mark(editor.PathList().at(i)->ID())->SetSelected(true);
        editor.pboxMouseMove({}, FStart.x, FStart.y);
        beginPasteDrag(editor);
        step();
    }
    ~TDragUnderWay()
    {
        FEditor.pboxMouseDown(TMouseButton::Left, {}, FPos.x, FPos.y);
        FEditor.pboxMouseUp(TMouseButton::Left, {}, FPos.x, FPos.y);
        FEditor.Selection().deselectAll();
    }
    TDragUnderWay(const TDragUnderWay&) = delete;
    TDragUnderWay& operator=(const TDragUnderWay&) = delete;

    // One mouse move of a pixel, back and forth, so that the shapes stay where they are.
    void step()
    {
        FPos = FPos.x == FStart.x ? FStart + TPointF(1, 0) : FStart;
        FEditor.pboxMouseMove({}, FPos.x, FPos.y);
    }

  private:
    TEditor& FEditor;
    const TPointF FStart{kWidth / 2.0f, kHeight / 2.0f};
    TPointF FPos = FStart;
};

void BM_DragStep(benchmark::State& state)
{
    TEditor& editor = *scene(int(state.range(0))).editor;
    TDragUnderWay drag(editor);
    QImage staticLayers(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&staticLayers);
        TPainterCanvas canvas(painter);
        editor.paintStaticLayers(canvas);
    }
    // The moves must leave the cached image and the broad phase as they are.
    const quint64 staticRevision = editor.StaticRevision();
    const quint64 indexRevision = editor.Document().shapeIndex().revision();
    for (int i = 0; i < 4; ++i)
        drag.step();
    if (editor.StaticRevision() != staticRevision ||
        editor.Document().shapeIndex().revision() != indexRevision) {
        state.SkipWithError("a drag step rebuilt the static layers or the broad phase");
        return;
    }
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        drag.step();
        QPainter painter(&image);
        painter.drawImage(QPoint(0, 0), staticLayers);
        TPainterCanvas canvas(painter);
        editor.paintOverlays(canvas);
    }
    state.counters["dragged"] = kDraggedShapes;
}
BENCHMARK(BM_DragStep)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_DragStepWithFullRepaint(benchmark::State& state)
{
    TEditor& editor = *scene(int(state.range(0))).editor;
    TDragUnderWay drag(editor);
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        drag.step();
        QPainter painter(&image);
        TPainterCanvas canvas(painter);
        editor.pboxPaint(canvas);
    }
    state.counters["dragged"] = kDraggedShapes;
}
BENCHMARK(BM_DragStepWithFullRepaint)->Arg(10000)->Unit(benchmark::kMillisecond);

// Keeps the time of every run to print the repaints beside their goals and the drag step beside
// the full repaint.
class TSideBySideReporter : public TTimingReporter {
  public:
    void printTable() const override
    {
        printRepaints();
        printDragStep();
    }

    void printRepaints() const
    {
        std::cout << "\nrepaint at View All, " << kWidth << " x " << kHeight
                  << "      full ms   goal ms   lines in full ms   plain ms   after an edit ms   pan ms\n";
        for (const auto& [shapes, goal] : {std::pair{10000, 12.0}, std::pair{100000, 40.0}}) {
            const std::string args = std::to_string(shapes);
            const double full = timeOf("BM_FullRepaint", args);
            if (full <= 0)
                continue;
            const auto column = [](double ms, int width) {
                return (ms > 0 ? numbertext::fixed(ms, 1) : QStringLiteral("-"))
                    .rightJustified(width)
                    .toStdString();
            };
            std::cout << QString::number(shapes).rightJustified(7).toStdString() << " shapes"
                      << QString(21, QLatin1Char(' ')).toStdString() << column(full, 8)
                      << column(goal, 10) << column(timeOf("BM_FullRepaintGridLinesInFull", args), 19)
                      << column(timeOf("BM_FullRepaintWithoutLevelOfDetail", args), 11)
                      << column(timeOf("BM_RepaintAfterEdit", args), 19)
                      << column(timeOf("BM_PanRepaint", args), 9) << '\n';
        }
        std::cout << std::flush;
    }

    void printDragStep() const
    {
        const double step = timeOf("BM_DragStep", "10000");
        const double full = timeOf("BM_DragStepWithFullRepaint", "10000");
        if (step <= 0 || full <= 0)
            return;
        std::cout << "\ndrag step of " << kDraggedShapes << " shapes   overlay ms   full repaint ms"
                  << "   full / overlay\n"
                  << QString(26, QLatin1Char(' ')).toStdString()
                  << numbertext::fixed(step, 2).rightJustified(11).toStdString()
                  << numbertext::fixed(full, 2).rightJustified(18).toStdString()
                  << numbertext::fixed(full / step, 1).rightJustified(17).toStdString()
                  << std::endl;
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
