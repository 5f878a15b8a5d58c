// A shop of 200 leathers, each with a texture of 4096 x 4096 pixels (one colour, so that the
// catalog file stays small, as shops with large textures come), in the program as main() wires
// it (offscreen, window shown, the leather tool pressed). Timed through the window: choosing the
// shop, from the choice to a window that answers again, beside choosing a shop of one leather;
// the time until the thumbnails of the rows in view are all there and the longest the window
// went without answering meanwhile; and filling an 80 mm template with one of those leathers,
// from the click on its row to the repainted canvas, beside the same repaint once the texture is
// kept.
#include "support/BenchProgram.h"
#include "support/TimingReporter.h"

#include "app/Program.h"
#include "editor/Editor.h"
#include "editor/document/DocumentEdit.h"
#include "editor/ui/CanvasWidget.h"
#include "editor/ui/MainWindow.h"
#include "exchange/catalog/CatalogDict.h"
#include "exchange/ui/catalog/LeatherPanel.h"
#include "model/shape/KV_Path.h"
#include "model/shape/ShapeKind.h"
#include "platform/NumberText.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QListWidget>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <iostream>
#include <memory>

namespace {

constexpr int kLeathers = 200;
constexpr int kSide = 4096;

double heapInUseMB()
{
    return double(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

// The catalog file: "Small" (one leather without texture) and the shop of kLeathers textures,
// all from one encoded image (each leather decodes its own all the same).
const QByteArray& catalogFile()
{
    static const QByteArray bytes = [] {
        QImage image(kSide, kSide, QImage::Format_RGB32);
        image.fill(QColor(139, 90, 43));
        TKV_Catalog encoded;
        encoded.setTexture(image);
        TKV_CatalogDict dict;
        for (const int count : {1, kLeathers}) {
            auto shop = std::make_unique<TKV_CatalogShop>();
            shop->FName = count == 1 ? QStringLiteral("Small") : QStringLiteral("Large textures");
            auto brand = std::make_unique<TKV_CatalogGroup>();
            brand->FName = QStringLiteral("Brand");
            for (int i = 0; i < count; ++i) {
                auto leather = std::make_unique<TKV_Catalog>();
                leather->FName = QStringLiteral("Leather %1").arg(i);
                leather->FMemo = count == 1 ? QStringLiteral("no texture") : QString();
                brand->Items.push_back(std::move(leather));
            }
            shop->Items.push_back(std::move(brand));
            dict.addShop(std::move(shop));
        }
        QByteArray file = dict.shopsFileBytes(QStringLiteral("2.4.2"));
        const QByteArray withTexture =
            "\"Memo\":\"\",\"zipbmp\":\"" +
            encoded.storedTexture().toLatin1().replace("\r\n", "\\r\\n") + "\"}";
        file.replace("\"Memo\":\"\"}", withTexture);
        std::cout << "catalog file of " << kLeathers << " textures of " << kSide << " x " << kSide
                  << " pixels: " << file.size() / 1024 << " KB" << std::endl;
        return file;
    }();
    return bytes;
}

// The program over a temporary user folder holding the catalog file, its window shown with the
// leather tool pressed and the shop "Small" chosen.
class TShopProgram {
  public:
    TShopProgram()
    {
        const QString appData = prepareBenchUserFolder(FFolder.path());
        QFile catalog(QDir(appData).filePath(TKV_CatalogDict::fileName()));
        if (catalog.open(QIODevice::WriteOnly))
            catalog.write(catalogFile());
        catalog.close();
        FProgram = std::make_unique<TProgram>(benchEnvironment(FFolder.path()));
        FProgram->start();
        window().resize(1280, 800);
        window().show();
        window().findChild<QToolButton*>(QStringLiteral("sbLeatherSimulator"))->click();
        shops = window().findChild<QComboBox*>(QStringLiteral("cmbLeatherShop"));
        list = window().findChild<QListWidget*>(QStringLiteral("lbLeatherItems"));
        panel = window().findChild<TLeatherPanel*>();
        QApplication::processEvents();
    }

    TfrmTandrel& window() { return FProgram->window(); }
    TEditor& editor() { return FProgram->editor(); }

    // Handles what is waiting, the repaint among it: the window answers again.
    static void settle()
    {
        QApplication::processEvents();
        QApplication::processEvents();
    }

    // Until the thumbnails in view are there; the longest the window went without answering
    // meanwhile: the longest gap between the ticks of a 1 ms timer.
    double waitForThumbnails()
    {
        double longest = 0;
        QElapsedTimer since;
        since.start();
        QEventLoop loop;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
            longest = std::max(longest, double(since.nsecsElapsed()) / 1e6);
            since.restart();
            if (!panel->makingThumbnails())
                loop.quit();
        });
        tick.start(1);
        loop.exec();
        return longest;
    }

    // A closed template of 80 mm, selected, for the leathers to fill.
    void addTemplate()
    {
        auto shape = std::make_unique<TKV_Path>(0, 0xFF00FF00u, 1.0f, TStrokeDash::Solid, -1);
        shape->setShapeType(shapetype::Other);
        TPathData data;
        data.MoveTo({10, 10});
        data.LineTo({90, 10});
        data.LineTo({90, 90});
        data.LineTo({10, 90});
        data.ClosePath();
        shape->setData(data);
        shape->setStartPt({10, 10});
        shape->setEndPt({90, 90});
        shape->SetSelected(true);
        TDocumentEdit edit(editor().Document());
        edit.add(std::move(shape), 0);
        edit.commit();
        settle();
    }

    // The row brought into view, then clicked as the mouse does.
    void clickRow(int row)
    {
        list->scrollToItem(list->item(row));
        settle();
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, list->viewport()->mapToGlobal(at),
                          Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(list->viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, list->viewport()->mapToGlobal(at),
                            Qt::LeftButton, Qt::NoButton, {});
        QApplication::sendEvent(list->viewport(), &release);
    }

    QComboBox* shops = nullptr;
    QListWidget* list = nullptr;
    TLeatherPanel* panel = nullptr;

  private:
    QTemporaryDir FFolder;
    std::unique_ptr<TProgram> FProgram;
};

// Each run chooses the shop in a program just started, so that nothing of it is decoded yet.
void chooseShop(benchmark::State& state, int shop)
{
    double thumbnailsMs = 0, longestTurnMs = 0, heapMB = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto program = std::make_unique<TShopProgram>();
        const double heapBefore = heapInUseMB();
        state.ResumeTiming();
        QElapsedTimer all;
        all.start();
        program->shops->setCurrentIndex(shop);
        TShopProgram::settle();
        state.PauseTiming();
        longestTurnMs = std::max(longestTurnMs, program->waitForThumbnails());
        thumbnailsMs = std::max(thumbnailsMs, double(all.nsecsElapsed()) / 1e6);
        heapMB = std::max(heapMB, heapInUseMB() - heapBefore);
        if (program->list->count() != 1 + (shop == 1 ? kLeathers : 1))
            state.SkipWithError("the shop's leathers are not listed");
        program.reset();
        state.ResumeTiming();
    }
    state.counters["thumbnails in view ms"] = thumbnailsMs;
    state.counters["longest turn ms"] = longestTurnMs;
    state.counters["heap MB"] = heapMB;
}

void BM_ChooseShopOfLargeTextures(benchmark::State& state)
{
    chooseShop(state, 1);
}
BENCHMARK(BM_ChooseShopOfLargeTextures)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ChooseShopOfOneLeather(benchmark::State& state)
{
    chooseShop(state, 0);
}
BENCHMARK(BM_ChooseShopOfOneLeather)->Unit(benchmark::kMillisecond)->Iterations(3);

// The program with the large shop chosen and a selected template; made once, ended before the
// application.
std::unique_ptr<TShopProgram>& madeFillProgram()
{
    static std::unique_ptr<TShopProgram> program;
    return program;
}

TShopProgram& fillProgram()
{
    std::unique_ptr<TShopProgram>& program = madeFillProgram();
    if (!program) {
        program = std::make_unique<TShopProgram>();
        program->shops->setCurrentIndex(1);
        program->waitForThumbnails();
        program->addTemplate();
    }
    return *program;
}

// A leather not used before at each run: its texture is decoded for the fill.
void BM_FillTemplateWithLeather(benchmark::State& state)
{
    TShopProgram& program = fillProgram();
    int row = 0;
    for (auto _ : state) {
        state.PauseTiming();
        row = row % kLeathers + 1;
        program.list->scrollToItem(program.list->item(row));
        TShopProgram::settle();
        program.waitForThumbnails();
        state.ResumeTiming();
        program.clickRow(row);
        TShopProgram::settle();
        program.window().canvas()->repaint();
    }
}
BENCHMARK(BM_FillTemplateWithLeather)->Unit(benchmark::kMillisecond)->Iterations(10);

// The same repaint with the leather's texture kept.
void BM_RepaintFilledTemplate(benchmark::State& state)
{
    TShopProgram& program = fillProgram();
    for (auto _ : state)
        program.window().canvas()->repaint();
}
BENCHMARK(BM_RepaintFilledTemplate)->Unit(benchmark::kMillisecond);

class TShopReporter : public TTimingReporter {
  public:
    void printTable() const override
    {
        const auto ms = [this](const char* name) {
            return numbertext::fixed(timeOf(name), 1).toStdString();
        };
        std::cout << "\nshop of " << kLeathers << " textures of " << kSide << " x " << kSide
                  << ", through the window               ms     goal\n"
                  << "choosing it, to a window that answers again       "
                  << ms("BM_ChooseShopOfLargeTextures") << "   <= 1000\n"
                  << "choosing a shop of one leather                    "
                  << ms("BM_ChooseShopOfOneLeather") << "\n"
                  << "filling an 80 mm template with one of its leathers "
                  << ms("BM_FillTemplateWithLeather") << "   <= 300\n"
                  << "the same repaint with the texture kept            "
                  << ms("BM_RepaintFilledTemplate") << std::endl;
    }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TShopReporter reporter;
    const int result = reporter.runBenchmarks(argc, argv);
    madeFillProgram().reset();
    return result;
}
