// Importing a folder that holds named pipes beside its part files.
#include "RepositoryFixture.h"
#include "common/NamedPipes.h"

namespace {

using RepositoryImport = RepositoryFixture;

// A pipe would keep the copy waiting for a writer: pipes, and links to them, are passed over and
// the files beside them come in.
TEST_F(RepositoryImport, PassesOverPipesAndTakesTheFiles)
{
    QTemporaryDir other;
    const auto in = [&other](const char* name) {
        return QDir(other.path()).filePath(QLatin1String(name));
    };
    auto part = makePart(QStringLiteral("theirs"));
    {
        QFile file(QDir(other.path()).filePath(partfile::fileNameOf(*part)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(partfile::bytesOf(*part, QStringLiteral("2.0.8")));
    }
    const QStringList pipes{in("repository_index.txt"),
                            in("{00000000-0000-0000-0000-00000000000A}.kvdr"), in("elsewhere")};
    for (const QString& pipe : pipes)
        ASSERT_TRUE(testsupport::makeNamedPipe(pipe));
    ASSERT_TRUE(QFile::link(in("elsewhere"), in("{00000000-0000-0000-0000-00000000000B}.kvdr")));
    const testsupport::TPipeOpenWatch watch(pipes);

    auto repository = open();
    QString error;
    TTemplateRepository::TImportSkips skips;
    EXPECT_EQ(repository->importRepositoryFolder(other.path(), &error, &skips), 1);
    EXPECT_EQ(names(repository->root()), QStringList{QStringLiteral("theirs")});
    EXPECT_FALSE(exists(QStringLiteral("repository_index.txt")));
    EXPECT_EQ(skips.notFiles.size(), 4);

    // A folder of nothing but pipes and links to them or to a device imports nothing, and says
    // which entries it passed over.
    QFile::remove(QDir(other.path()).filePath(partfile::fileNameOf(*part)));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), in("null.kvdr")));
    skips = {};
    EXPECT_EQ(repository->importRepositoryFolder(other.path(), &error, &skips), 0);
    skips.notFiles.sort();
    EXPECT_EQ(skips.notFiles, (QStringList{"elsewhere", "null.kvdr", "repository_index.txt",
                                           "{00000000-0000-0000-0000-00000000000A}.kvdr",
                                           "{00000000-0000-0000-0000-00000000000B}.kvdr"}));
    EXPECT_EQ(repository->parts().size(), 1u);
    EXPECT_FALSE(watch.opened());
}

} // namespace
