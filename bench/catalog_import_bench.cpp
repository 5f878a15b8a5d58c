// Importing a hostile catalog exchange file and reading it as the catalog file at start-up: one
// shop of 40 leathers whose textures are the same 1.7 KB zipped PNG declaring 5792 x 5792 pixels
// (a blank image, encoded once). Each decoded texture would take 128 MB; run the program under
// /usr/bin/time -v with a filter to see the peak memory of one case.
#include "support/TimingReporter.h"

#include "exchange/catalog/CatalogDict.h"
#include "platform/Base64Lines.h"
#include "platform/ZipArchive.h"

#include <QBuffer>
#include <QDateTime>
#include <QGuiApplication>
#include <QImage>
#include <iostream>

namespace {

constexpr int kLeathers = 40;
constexpr int kSide = 5792;

// The zipped texture text of a blank image of kSide x kSide pixels. The program would not
// store so large a texture, so the archive is made here.
QString bombTexture()
{
    QImage blank(kSide, kSide, QImage::Format_ARGB32);
    blank.fill(0xFFFFFFFFu);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    blank.save(&buffer, "PNG");
    return toBase64Lines(
        *zipSingleEntry(QStringLiteral("image.bmp"), png, QDateTime::currentDateTime(), nullptr));
}

// The exchange text and the catalog file text of the shop, made once.
struct TBombFiles {
    QByteArray Exchange;
    QByteArray ShopsFile;

    TBombFiles()
    {
        const QString texture = bombTexture();
        auto shop = std::make_unique<TKV_CatalogShop>();
        shop->FName = QStringLiteral("Bomb shop");
        shop->FVersion = 1;
        auto brand = std::make_unique<TKV_CatalogGroup>();
        brand->FName = QStringLiteral("Brand");
        QByteArray leathers;
        for (int i = 0; i < kLeathers; ++i) {
            auto leather = std::make_unique<TKV_Catalog>();
            leather->FName = QStringLiteral("Leather %1").arg(i);
            brand->Items.push_back(std::move(leather));
        }
        shop->Items.push_back(std::move(brand));
        // The texture text goes in as written by the program; no image is decoded here.
        QByteArray exchange = TKV_CatalogDict::exchangeFileBytes(*shop, QStringLiteral("2.4.2"));
        const QByteArray withTexture =
            "\"Memo\":\"\",\"zipbmp\":\"" + texture.toLatin1().replace("\r\n", "\\r\\n") + "\"}";
        exchange.replace("\"Memo\":\"\"}", withTexture);
        Exchange = exchange;
        ShopsFile = exchange;
        ShopsFile.replace("\"file_type\":\"Tandrel_Catalog_Data\"",
                          "\"file_type\":\"Tandrel_CatalogShops\"");
        ShopsFile.replace(",\"shop\":{", ",\"Shops\":[{");
        ShopsFile.replace("}\r\n", "]}\r\n");
        std::cout << "catalog of " << kLeathers << " textures of " << kSide << " x " << kSide
                  << " pixels: " << Exchange.size() << " bytes" << std::endl;
    }
};

const TBombFiles& files()
{
    static const TBombFiles made;
    return made;
}

void BM_ImportTextureBomb(benchmark::State& state)
{
    files();
    for (auto _ : state) {
        TKV_CatalogDict dict;
        if (dict.importCatalogShop(files().Exchange).Result != TCatalogInstall::Installed ||
            dict.shops().front()->Items.front()->Items.size() != size_t(kLeathers))
            state.SkipWithError("the leathers did not stay in the catalog");
    }
}
BENCHMARK(BM_ImportTextureBomb)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_StartWithTextureBomb(benchmark::State& state)
{
    files();
    for (auto _ : state) {
        TKV_CatalogDict dict;
        if (dict.loadShopsFromBytes(files().ShopsFile).ShopsLoaded != 1 ||
            dict.shops().front()->Items.front()->Items.size() != size_t(kLeathers))
            state.SkipWithError("the leathers did not stay in the catalog");
    }
}
BENCHMARK(BM_StartWithTextureBomb)->Unit(benchmark::kMillisecond)->Iterations(1);

class TBombReporter : public TTimingReporter {
  public:
    void printTable() const override
    {
        std::cout << "\n"
                  << kLeathers << " texture bombs   import ms   start ms   (goal: below 2000)\n"
                  << std::string(17, ' ') << timeOf("BM_ImportTextureBomb") << "   "
                  << timeOf("BM_StartWithTextureBomb") << std::endl;
    }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    TBombReporter reporter;
    return reporter.runBenchmarks(argc, argv);
}
