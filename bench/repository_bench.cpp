// Loading a template repository of 2,000 parts in 200 folders as at start-up (index, part files,
// folder tree), beside the bare reading of the same files' bytes.
#include "support/TimingReporter.h"

#include "exchange/repository/PartFile.h"
#include "exchange/repository/TemplateRepository.h"
#include "model/shape/KV_Path.h"
#include "platform/AtomicFile.h"
#include "platform/Guid.h"
#include "platform/JsonWriter.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <iomanip>
#include <iostream>

namespace {

constexpr int kParts = 2000;
constexpr int kFolders = 200;

// Makes the blank part that the folder's writer fills in, and is also handed to the repository
// under test.
std::unique_ptr<TKV_Path> benchPart()
{
    return std::make_unique<TKV_Path>(-1, 0xFF000000u, 0.5f, TStrokeDash::Solid, -1);
}

// A repository folder written once: parts of a card outline each, ten to a folder, with the
// index and the tree as the program writes them.
struct TRepositoryFolder {
    QTemporaryDir dir;

    // The parts and the tree live only while the constructor runs; the files in the temporary
    // folder are what remains. The tree's folders hold plain pointers into the parts, so the parts
    // must outlive the writing of the tree.
    TRepositoryFolder()
    {
        TRepositoryTreeItem::TParts parts;
        QByteArray index;
        for (int i = 0; i < kParts; ++i) {
            auto part = benchPart();
            TPathData data;
            // The width and the line's end vary with the index: part 9 is 87.6 wide and its line
            // ends at (9, 10).
            data.AddEllipse({0, 0, 85.6f + float(i % 7), 53.98f});
            data.MoveTo({0, 0});
            data.LineTo({float(i % 50), 10});
            part->setData(data);
            part->setName(QStringLiteral("part %1").arg(i));
            writeFileAtomically(QDir(dir.path()).filePath(partfile::fileNameOf(*part)),
                                partfile::bytesOf(*part, QStringLiteral("2.4.2")), nullptr);
            index += guidtext::toText(part->GUID()).toLatin1() + "\r\n";
            // The move comes last because it empties the local pointer, which the file name, the
            // file's bytes and the index line still need.
            parts.push_back(std::move(part));
        }
        TRepositoryTreeItem root(&parts);
        for (int f = 0; f < kFolders; ++f) {
            auto folder = std::make_unique<TRepositoryTreeItem>(&parts);
            folder->FName = QStringLiteral("folder %1").arg(f);
            // Folder 3 takes parts 30 to 39. The part count must stay a multiple of the folder
            // count, or the remaining parts would land in no folder.
            for (int k = 0; k < kParts / kFolders; ++k)
                folder->FShapes.push_back(parts[size_t(f * (kParts / kFolders) + k)].get());
            root.FTreeItems.push_back(std::move(folder));
        }
        TJsonWriter tree;
        root.toJson(tree);
        writeFileAtomically(QDir(dir.path()).filePath(QStringLiteral("repository_index.txt")),
                            index, nullptr);
        writeFileAtomically(QDir(dir.path()).filePath(QStringLiteral("repository_tree.json")),
                            tree.finish(false), nullptr);
    }
};

// The first call writes the files, and the temporary folder is removed when the program ends.
TRepositoryFolder& folder()
{
    static TRepositoryFolder written;
    return written;
}

void BM_LoadRepository(benchmark::State& state)
{
    // Called ahead of the loop so that writing the files is not timed.
    folder();
    for (auto _ : state) {
        // A new repository for each iteration makes every load start from nothing; building and
        // destroying it count in the time.
        TTemplateRepository repository(folder().dir.path(), nullptr, {benchPart, {}});
        repository.loadRepository();
        repository.loadRepositoryTree();
        if (repository.parts().size() != size_t(kParts) ||
            repository.root().FTreeItems.size() != size_t(kFolders))
            state.SkipWithError("the repository did not load whole");
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kParts);
}
BENCHMARK(BM_LoadRepository)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// What any loader must do at least: list the folder and read every file.
void BM_BareRead(benchmark::State& state)
{
    folder();
    for (auto _ : state) {
        const QDir dir(folder().dir.path());
        qint64 total = 0;
        // The listing takes in the index and the tree as well as the part files, so the bytes read
        // cover all that the load has to read.
        for (const QString& name : dir.entryList(QDir::Files)) {
            QFile file(dir.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                total += file.readAll().size();
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_BareRead)->Unit(benchmark::kMillisecond)->MinTime(2.0);

class TRepositoryReporter : public TTimingReporter {
  public:
    void printTable() const override
    {
        const double load = timeOf("BM_LoadRepository");
        const double read = timeOf("BM_BareRead");
        // Both times are needed for the difference and the ratio, and a zero read time would be a
        // divisor. With a load of 150 ms and a read of 60 ms the row shows 90.0 and 2.50.
        if (load <= 0 || read <= 0)
            return;
        std::cout << "\nrepository of " << kParts << " parts in " << kFolders
                  << " folders   load ms   bare read ms   load - read ms (goal: below 100)"
                  << "   load / read\n"
                  << std::fixed << std::setprecision(1) << std::setw(43) << load << std::setw(15)
                  << read << std::setw(16) << load - read << std::setw(35) << std::setprecision(2)
                  << load / read << "\n";
    }
};

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin when the application object is built, so this must be set
    // before it; offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    TRepositoryReporter reporter;
    return reporter.runBenchmarks(argc, argv);
}
