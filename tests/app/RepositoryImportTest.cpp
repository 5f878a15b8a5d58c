// Import Repository Template through the window: what the message says and what the repository
// window then shows.
#include "app/ModalAnswerer.h"
#include "app/ProgramFixture.h"
#include "common/NamedPipes.h"

#include <QAction>
#include <QTreeWidget>

namespace {

class RepositoryImportTest : public ProgramFixture {
  protected:
    QString repositoryPath() const
    {
        return QDir(appDataPath()).filePath(QStringLiteral("repository"));
    }
    // The entries the repository window shows at its top level.
    QStringList shownAtTop()
    {
        window().action(QStringLiteral("btnOpenRepository"))->trigger();
        auto* tree = window().findChild<QTreeWidget*>(QStringLiteral("tvRepository"));
        QStringList shown;
        for (int i = 0; tree && i < tree->topLevelItemCount(); ++i)
            shown << tree->topLevelItem(i)->text(0);
        return shown;
    }
    QStringList import(const QString& folder)
    {
        TModalAnswerer answers(folder);
        window().action(QStringLiteral("actImportRepository"))->trigger();
        return answers.said;
    }
};

// A folder of nothing but a link to a pipe and one to a device: the user is told why nothing came
// in, naming the files, and the pipe is never opened.
TEST_F(RepositoryImportTest, AFolderOfPipesSaysWhyNothingWasImported)
{
    startProgram();
    const QStringList before = shownAtTop();
    QTemporaryDir other;
    const QDir in(other.path());
    const QString pipe = QDir(m_dir.path()).filePath(QStringLiteral("pipe"));
    ASSERT_TRUE(testsupport::makeNamedPipe(pipe));
    ASSERT_TRUE(QFile::link(pipe, in.filePath(QStringLiteral("part.kvdr"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), in.filePath(QStringLiteral("zero.kvdr"))));
    const testsupport::TPipeOpenWatch watch({pipe});

    const QStringList said = import(other.path());
    ASSERT_EQ(said.size(), 1) << said.join(u'\n').toStdString();
    EXPECT_TRUE(said[0].startsWith(QStringLiteral("There was nothing to imported.")));
    for (const char* file : {"part.kvdr", "zero.kvdr"})
        EXPECT_TRUE(said[0].contains(
            QStringLiteral("\"%1\" was not imported: it is not a file").arg(QLatin1String(file))))
            << said[0].toStdString();
    EXPECT_EQ(shownAtTop(), before);
    EXPECT_FALSE(watch.opened());
}

// A part file whose template the repository holds already, under another file name, is not
// reported as imported: the message says it was there already, and the window's entries are the
// same; a new part beside it is counted and shown at the top level.
TEST_F(RepositoryImportTest, APartHeldAlreadyIsSaidToBeThereAndANewOneShows)
{
    startProgram();
    const QStringList before = shownAtTop();
    const QStringList partFiles =
        QDir(repositoryPath()).entryList({QStringLiteral("*.kvdr")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(partFiles.isEmpty());
    QTemporaryDir other;
    const QDir in(other.path());
    ASSERT_TRUE(QFile::copy(QDir(repositoryPath()).filePath(partFiles[0]),
                            in.filePath(QStringLiteral("my saved copy.kvdr"))));

    QStringList said = import(other.path());
    ASSERT_EQ(said.size(), 1) << said.join(u'\n').toStdString();
    EXPECT_TRUE(said[0].startsWith(QStringLiteral("There was nothing to imported.")))
        << said[0].toStdString();
    EXPECT_TRUE(said[0].contains(QStringLiteral("\"my saved copy.kvdr\" was not imported: its "
                                                "template \"")))
        << said[0].toStdString();
    EXPECT_TRUE(said[0].contains(QStringLiteral("is in the repository already.")));
    EXPECT_EQ(shownAtTop(), before);
    EXPECT_FALSE(
        QFile::exists(QDir(repositoryPath()).filePath(QStringLiteral("my saved copy.kvdr"))));

    // A new part: one template, and its entry at the top level.
    QByteArray bytes = [&] {
        QFile file(in.filePath(QStringLiteral("my saved copy.kvdr")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    const qsizetype guidAt = bytes.indexOf("\"guid\":\"{") + 9;
    ASSERT_GT(guidAt, 9);
    bytes.replace(guidAt, 36, "0A1B2C3D-0000-4000-8000-00000000ABCD");
    const qsizetype nameAt = bytes.indexOf("\"nm\":\"") + 6;
    bytes.replace(nameAt, bytes.indexOf('"', nameAt) - nameAt, "Brand new part");
    {
        QFile file(in.filePath(QStringLiteral("new part.kvdr")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    said = import(other.path());
    ASSERT_EQ(said.size(), 1) << said.join(u'\n').toStdString();
    EXPECT_TRUE(said[0].startsWith(QStringLiteral("One template was imported successfully.")))
        << said[0].toStdString();
    EXPECT_EQ(shownAtTop(), before + QStringList{QStringLiteral("Brand new part")});
}

} // namespace
