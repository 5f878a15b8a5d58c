// The built-in phrases at start-up: reading the embedded table and filling the lookup. Both run
// before the main window shows, so together they should stay within a few milliseconds.
// And Import Translation TSV File with hostile files under the 16 MB limit: each is read or
// refused within 3 s and 300 MB, with the cost of its phrases rather than of its columns.
#include "localization/BuiltInTable.h"
#include "localization/LanguageMenuItems.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <charconv>
#include <fstream>
#include <malloc.h>
#include <string>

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

// A line of `count` language codes: "x<TAB>two-letter-codes<TAB>l0<TAB>l1 ...".
QByteArray languageCodesRow(int count)
{
    QByteArray row = "x\ttwo-letter-codes";
    for (int i = 0; i < count; ++i)
        row += "\tl" + QByteArray::number(i);
    return row + "\n";
}

// The hostile files, each under the 16 MB limit.
enum TFileKind {
    kCodes400000,  // one line of 400,000 codes (3 MB)
    kCodes1500000, // one line of 1,500,000 codes (12.4 MB)
    kFull1000,     // 1,000 languages, each row a one-letter phrase in all of them (15.8 MB)
    kMost1000,     // 1,000 languages and as many one-letter phrases as a file may hold (2 MB)
    kMostLong,     // 13 languages and as many phrases as a file may hold, 16 MB of them
};

QByteArray hostileFile(TFileKind kind)
{
    constexpr qsizetype kLimit = 16 * 1024 * 1024 - 4096;
    constexpr int kMostPhrases = 1000000;
    const auto rows = [](int languages, int keys, const QByteArray& phrase) {
        QByteArray text = languageCodesRow(languages);
        QByteArray cells;
        for (int i = 0; i < languages; ++i)
            cells += "\t" + phrase;
        for (int key = 0; key < keys; ++key) {
            const QByteArray row = "x\tk" + QByteArray::number(key) + cells + "\n";
            if (text.size() + row.size() > kLimit)
                break;
            text += row;
        }
        return text;
    };
    switch (kind) {
    case kCodes400000:
        return languageCodesRow(400000);
    case kCodes1500000:
        return languageCodesRow(1500000);
    case kFull1000:
        return rows(1000, 1 << 30, "a");
    case kMost1000:
        return rows(1000, kMostPhrases / 1000 - 1, "a");
    case kMostLong:
        return rows(13, kMostPhrases / 13 - 1, QByteArray(12, 'a'));
    }
    return {};
}

// A figure of this process from /proc/self/status ("VmRSS", "VmHWM"), in bytes.
double statusBytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) != 0)
            continue;
        const auto digits = line.find_first_of("0123456789");
        long long kilobytes = 0;
        if (digits != std::string::npos)
            std::from_chars(line.data() + digits, line.data() + line.size(), kilobytes);
        return double(kilobytes) * 1024;
    }
    return 0;
}

// The import command's work: reading the file into the lookup, then the language menu's items.
// Counters: whether the file was read, the languages it made, the menu's items, and the peak of
// resident memory above what the process held before (the kernel's peak is reset first).
//
// Figures (release build, 8 cores, three runs each; "before": every declared code read as a
// language, each line and field copied into lists, no bound on phrases):
//   file                              before                         now
//   400,000 codes (3 MB)              4.4 s, 1,041 MB, 400,000 langs 23 ms, 9 MB, refused (line 1)
//   1,500,000 codes (12.4 MB)         19.5 s, 3,885 MB, 1.5 M langs  86 ms, 35 MB, refused (line 1)
//   1,000 langs x 7,700 keys (16 MB)  6.8 s, 842 MB                  957 ms, 143 MB, refused
//   1,000 langs x 999 keys (2 MB)     -                              738 ms, 101 MB
//   13 langs x 76,922 keys (13 MB)    -                              976 ms, 168 MB
// ("before" is the whole process's peak, "now" the peak above what the process held.)
void BM_ImportHostileTranslationFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hostile.tsv"));
    {
        QFile file(path);
        const QByteArray text = hostileFile(TFileKind(state.range(0)));
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
            state.SkipWithError("cannot write the file");
            return;
        }
        state.counters["MB"] = double(text.size()) / (1024 * 1024);
    }
    malloc_trim(0); // what earlier runs freed goes back to the system first
    std::ofstream("/proc/self/clear_refs") << "5";
    const double before = statusBytes("VmRSS");
    bool read = false;
    qsizetype languages = 0;
    std::size_t items = 0;
    for (auto _ : state) {
        TMultiLang lookup;
        read = lookup.importTSV(path).isEmpty();
        items = languageMenuItems(lookup).size();
        languages = lookup.languageIDs().size();
    }
    state.counters["read"] = read;
    state.counters["languages"] = double(languages);
    state.counters["items"] = double(items);
    state.counters["peak MB"] = (statusBytes("VmHWM") - before) / (1024 * 1024);
}
BENCHMARK(BM_ImportHostileTranslationFile)
    ->DenseRange(kCodes400000, kMostLong)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

BENCHMARK_MAIN();
