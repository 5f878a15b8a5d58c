// The built-in phrases at start-up: reading the embedded table and filling the lookup. Both run
// before the main window shows, so together they should stay within a few milliseconds.
#include "localization/BuiltInTable.h"

#include <benchmark/benchmark.h>

namespace {

// Reading the whole table as the translation-file reader does (once per run).
void BM_ParseBuiltInTable(benchmark::State& state)
{
    const QByteArray text = builtInTableText();
    for (auto _ : state) {
        TTranslationFileResult file = parseTranslationFile(text);
        benchmark::DoNotOptimize(file.table);
    }
}
BENCHMARK(BM_ParseBuiltInTable)->Unit(benchmark::kMillisecond);

// Creating the lookup with every built-in phrase (start-up, and after an import that yields
// nothing).
void BM_FillLookupWithBuiltInTable(benchmark::State& state)
{
    loadBuiltInTable(*std::make_unique<TMultiLang>()); // the table is read once per run
    for (auto _ : state) {
        TMultiLang lookup{loadBuiltInTable};
        benchmark::DoNotOptimize(lookup.isSupported(QStringLiteral("ja")));
    }
}
BENCHMARK(BM_FillLookupWithBuiltInTable)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
