// Writing and reading the JSON records of every shape of a large drawing, as saving and loading a
// project does.
#include "support/GeneratedShapes.h"

#include "model/irons/PrickingIron.h"
#include "model/irons/PrickingIronJson.h"
#include "platform/JsonRead.h"
#include "platform/JsonWriter.h"

#include <QJsonArray>
#include <QJsonObject>
#include <benchmark/benchmark.h>

namespace {

constexpr int kShapes = 10000;

TPrickingIron& diamondIron()
{
    static TPrickingIron iron;
    iron.setBladeType(bladetype::Diamond);
    iron.setPitch(3.85f);
    return iron;
}

// The drawing's shapes; its holes become stitching holes with an iron, so that their records
// carry every hole member.
const std::vector<std::unique_ptr<TKV_Path>>& shapes()
{
    static const std::vector<std::unique_ptr<TKV_Path>> built = [] {
        const std::vector<GeneratedShape> drawing = generateWalletDrawing(kShapes);
        std::vector<std::unique_ptr<TKV_Path>> list = buildShapes(drawing);
        for (size_t i = 0; i < drawing.size(); ++i) {
            if (drawing[i].kind != GeneratedShape::Hole)
                continue;
            TKV_Path& hole = *list[i];
            hole.setShapeType(shapetype::Hole);
            hole.setCenter(drawing[i].center);
            hole.setPrickingIron(&diamondIron());
            hole.setStitchIn(drawing[i].center);
            hole.setStitchOut(drawing[i].center);
        }
        return list;
    }();
    return built;
}

QByteArray writeAll()
{
    TJsonWriter out;
    out.beginArray();
    for (const auto& shape : shapes())
        shape->toJson(out);
    out.endArray();
    return out.finish(true);
}

void BM_WriteShapeRecords(benchmark::State& state)
{
    size_t bytes = 0;
    for (auto _ : state) {
        const QByteArray file = writeAll();
        bytes += size_t(file.size());
        benchmark::DoNotOptimize(file.constData());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kShapes);
    state.SetBytesProcessed(int64_t(bytes));
}
BENCHMARK(BM_WriteShapeRecords)->Unit(benchmark::kMillisecond);

// Fills new shapes from parsed records; false when a record is refused.
bool loadAll(const QJsonArray& records)
{
    for (const QJsonValue& record : records) {
        TKV_Path shape(-1, alphacolor::Black, 1.0f, TStrokeDash::Solid, -1);
        std::optional<TIronRef> storedIron;
        if (!shape.loadJson(record.toObject(), storedIron))
            return false;
        benchmark::DoNotOptimize(shape.Data().Count());
    }
    return true;
}

// Parsing the text and filling the shapes, as loading a project does.
void BM_ParseAndReadShapeRecords(benchmark::State& state)
{
    const QByteArray file = writeAll();
    for (auto _ : state) {
        const std::optional<QJsonDocument> doc = parseJsonDocument(file, nullptr);
        if (!doc || !loadAll(doc->array()))
            state.SkipWithError("the records did not read back");
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kShapes);
    state.SetBytesProcessed(int64_t(state.iterations()) * file.size());
}
BENCHMARK(BM_ParseAndReadShapeRecords)->Unit(benchmark::kMillisecond);

// Filling the shapes alone, from records parsed once.
void BM_ReadShapeRecords(benchmark::State& state)
{
    const QJsonArray records = parseJsonDocument(writeAll(), nullptr)->array();
    for (auto _ : state) {
        if (!loadAll(records))
            state.SkipWithError("the records did not read back");
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kShapes);
}
BENCHMARK(BM_ReadShapeRecords)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
