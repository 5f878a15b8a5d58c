// A full repaint of the 10,000-shape drawing at 1600 x 1000 with 50 closed templates filled with
// a leather's texture, beside the same repaint with the fill switched off (outlines only), and the
// ratio of the two. The first paint scales the textures; the repaints that follow take them from
// the cache, as repaints at one zoom do.
#include "support/BenchEditor.h"
#include "support/DrawingGenerator.h"
#include "support/GeneratedShapes.h"
#include "support/TimingReporter.h"

#include "editor/Editor.h"
#include "editor/document/DocumentEdit.h"
#include "editor/document/DocumentReplace.h"
#include "exchange/catalog/CatalogDialogs.h"
#include "exchange/catalog/LeatherSimulator.h"
#include "model/shape/KV_Path.h"
#include "model/shape/ShapeKind.h"
#include "platform/NumberText.h"
#include "platform/PainterCanvas.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <iostream>

namespace {

// Times the same full canvas repaint twice, with the texture fill off and on, and reports how the
// two compare. Both benchmarks go through one repaint routine and share one scene, built on first
// use with its drawing, catalog and templates. Since that scene outlives each run, the fill switch
// is set anew before painting. The reporter afterwards looks both timings up by benchmark name and
// divides them.
constexpr int kShapes = 10000;
constexpr int kTemplates = 50;
constexpr int kWidth = 1600;
constexpr int kHeight = 1000;

// A photo-like texture: noise over a gradient, so that scaling it has work to do.
QImage benchTexture()
{
    QImage image(800, 600, QImage::Format_ARGB32);
    // The fixed seed gives the same noise on every run, so timings stay comparable.
    QRandomGenerator random(7);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int n = int(random.bounded(40));
            // All channels stay within 0 to 255: n is at most 39 and x / 20 at most 39, so red
            // peaks at 120 + 39 + 39 = 198.
            image.setPixel(x, y, qRgb(120 + n + x / 20, 70 + n, 40 + n + y / 30));
        }
    return image;
}

// The base class is constructed before the simulator member, so the editor already exists when the
// simulator binds to it.
struct TFillScene : TBenchEditor {
    TLeatherSimulator simulator{*editor};

    TFillScene() : TBenchEditor(kWidth, kHeight)
    {
        connectLeatherSimulator(*editor, simulator);
        {
            // The inner braces end the replacement before the template edit further down begins on
            // the same document.
            TDocumentReplace open(editor->Document(), TDocumentReplace::open());
            for (auto& shape : buildShapes(generateWalletDrawing(kShapes)))
                open.drawing().add(std::move(shape), 0);
            open.renumber();
        }
        auto shop = std::make_unique<TKV_CatalogShop>();
        auto brand = std::make_unique<TKV_CatalogGroup>();
        auto leather = std::make_unique<TKV_Catalog>();
        leather->setTexture(benchTexture());
        // Copied now, because the move on the next line leaves the pointer null; the templates
        // need the id later to refer to this leather.
        const QUuid guid = leather->FGUID;
        brand->Items.push_back(std::move(leather));
        shop->Items.push_back(std::move(brand));
        simulator.Catalog().Dict().addShop(std::move(shop));

        // Closed templates of 20 to 60 mm at the starts of shapes spread over the drawing.
        TDocumentEdit edit(editor->Document());
        // With 10,000 paths the step is 200, so the templates start at paths 0, 200 and so on up
        // to 9800. Rounding down keeps i * step inside the list.
        const int step = editor->PathList().Count() / kTemplates;
        for (int i = 0; i < kTemplates; ++i) {
            const TPointF at = editor->PathList().at(i * step)->StartPt();
            // Sizes cycle through 20, 30, 40, 50 and 60, ten templates of each.
            const float size = 20.0f + float(i % 5) * 10.0f;
            auto shape = std::make_unique<TKV_Path>(0, 0xFF00FF00u, 1.0f, TStrokeDash::Solid, -1);
            shape->setShapeType(shapetype::Other);
            TPathData data;
            data.MoveTo(at);
            data.LineTo({at.x + size, at.y});
            data.LineTo({at.x + size, at.y + size});
            data.LineTo({at.x, at.y + size});
            data.ClosePath();
            shape->setData(data);
            shape->setStartPt(at);
            shape->setEndPt({at.x + size, at.y + size});
            shape->setCatalogGUID(guid);
            edit.add(std::move(shape), 0);
        }
        edit.commit();
        editor->actResetViewExecute();
    }
};

TFillScene& scene()
{
    // Built once on the first call, so repeated calls of a benchmark function don't pay for the
    // setup again.
    static TFillScene s;
    return s;
}

void repaint(benchmark::State& state, bool fillOn)
{
    TFillScene& s = scene();
    s.simulator.Panel().chkFillOnChange(fillOn);
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    {
        // This untimed paint has its own block because an image takes only one active QPainter at
        // a time; it must end before the loop opens another.
        QPainter painter(&image);
        TPainterCanvas canvas(painter);
        s.editor->pboxPaint(canvas);
    }
    for (auto _ : state) {
        QPainter painter(&image);
        TPainterCanvas canvas(painter);
        s.editor->pboxPaint(canvas);
    }
    state.counters["cached textures"] = s.simulator.Fill().cachedTextureCount();
}

void BM_FullRepaintWithoutFill(benchmark::State& state)
{
    repaint(state, false);
}
BENCHMARK(BM_FullRepaintWithoutFill)->Unit(benchmark::kMillisecond);

void BM_FullRepaintWithLeatherFill(benchmark::State& state)
{
    repaint(state, true);
}
BENCHMARK(BM_FullRepaintWithLeatherFill)->Unit(benchmark::kMillisecond);

class TFillRatioReporter : public TTimingReporter {
  public:
    void printTable() const override
    {
        const auto runs = times().find(std::string());
        if (runs == times().end())
            return;
        // These names must match the benchmark functions exactly, or no ratio is printed.
        const auto plain = runs->second.find("BM_FullRepaintWithoutFill");
        const auto filled = runs->second.find("BM_FullRepaintWithLeatherFill");
        // A run filtered down to one benchmark has nothing to compare, and a zero time can't be
        // divided by. Otherwise 20 ms plain and 25 ms filled give a ratio of 1.25.
        if (plain == runs->second.end() || filled == runs->second.end() || plain->second <= 0)
            return;
        std::cout << "\nfull repaint, " << kTemplates << " filled templates: without fill "
                  << numbertext::fixed(plain->second, 2).toStdString() << " ms, with fill "
                  << numbertext::fixed(filled->second, 2).toStdString() << " ms, ratio "
                  << numbertext::fixed(filled->second / plain->second, 2).toStdString()
                  << std::endl;
    }
};

} // namespace

int main(int argc, char** argv)
{
    // Must come before the application object, which picks its platform plugin while being
    // constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    TFillRatioReporter reporter;
    return reporter.runBenchmarks(argc, argv);
}
