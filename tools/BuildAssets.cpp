// Writes the built-in archives from the committed tables:
//   tandrel_assets <source dir>
// reads assets/repository/folders.tsv and parts.tsv, writes assets/repository/repository.zip and
// assets/demo/demo.zip. The output depends on the tables alone (fixed GUIDs and entry times), so
// running it again changes nothing unless a table changed.
#include "exchange/archives/BuiltInData.h"
#include "platform/AtomicFile.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>
#include <clocale>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QTextStream err(stderr);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        err << "usage: tandrel_assets <source dir>\n";
        return 2;
    }
    const QDir source(args[1]);
    QString error;
    const auto read = [&](const QString& name) {
        return readFileLimited(source.filePath(name), 4 * 1024 * 1024, &error);
    };
    const auto folders = read(QStringLiteral("assets/repository/folders.tsv"));
    const auto parts = read(QStringLiteral("assets/repository/parts.tsv"));
    std::optional<TBuiltInTables> tables;
    if (folders && parts)
        tables = readBuiltInTables(QString::fromUtf8(*folders), QString::fromUtf8(*parts), &error);
    std::optional<QByteArray> repository;
    std::optional<QByteArray> demo;
    if (tables) {
        repository = buildRepositoryArchive(*tables, &error);
        demo = buildDemoArchive(*tables, &error);
    }
    if (!repository || !demo ||
        !writeFileAtomically(source.filePath(QStringLiteral("assets/repository/repository.zip")),
                             *repository, &error) ||
        !writeFileAtomically(source.filePath(QStringLiteral("assets/demo/demo.zip")), *demo,
                             &error)) {
        err << error << '\n';
        return 1;
    }
    return 0;
}
