// Saving and ending the program on a disk that is full: no file of the user's is cut short, the
// drawing stays changed, and the user is told which file was kept as it was.
#include "app/ModalAnswerer.h"
#include "app/ProgramFixture.h"
#include "common/SmallDisk.h"
#include "common/TestSupport.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/status/StatusInfo.h"
#include "exchange/project/ProjectFiles.h"
#include "exchange/project/ProjectWriter.h"
#include "model/drawing/ShapeList.h"
#include "model/shape/KV_Path.h"

#include <QAction>
#include <QDirIterator>
#include <map>

namespace {

using testsupport::readFile;

class FullDiskProgram : public ProgramFixture {
  protected:
    void SetUp() override
    {
        if (!disk.mounted())
            GTEST_SKIP() << disk.whyNot().toStdString();
        // A first run leaves the settings and the libraries, for the run on the full disk to keep.
        startProgram();
        m_program.reset();
        for (const QString& name : libraryFiles())
            ASSERT_TRUE(QFileInfo::exists(inAppData(name))) << name.toStdString();
    }
    void TearDown() override { m_program.reset(); }

    static QStringList libraryFiles()
    {
        return {QStringLiteral("kv_options.ini"), QStringLiteral("prickingirons.kvdp"),
                QStringLiteral("repository/repository_index.txt"),
                QStringLiteral("repository/repository_tree.json")};
    }
    QString inAppData(const QString& name) const { return QDir(appDataPath()).filePath(name); }

    // Every file of the user folder with its bytes.
    std::map<QString, QByteArray> userFiles() const
    {
        std::map<QString, QByteArray> files;
        QDirIterator it(m_dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (it.fileName() != QLatin1String("filler"))
                files[path] = readFile(path);
        }
        return files;
    }

    QString writeProject()
    {
        TShapeList drawing;
        auto line = std::make_unique<TKV_Path>(0, 0xFFFFFFFFu, 0.3f, TStrokeDash::Solid, 1);
        line->drawLinePath({0.0f, 0.0f}, {40.0f, 0.0f});
        drawing.add(std::move(line), 0);
        TBackdropList backdrops;
        QByteArray bytes;
        EXPECT_TRUE(projectFileBytes(drawing, backdrops, bytes, nullptr));
        const QString path = QDir(m_dir.path()).filePath(QStringLiteral("wallet.kvd"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        return path;
    }

    void addLine()
    {
        auto line = std::make_unique<TKV_Path>(0, 0xFFFFFFFFu, 0.3f, TStrokeDash::Solid, -1);
        line->drawLinePath({0.0f, 10.0f}, {40.0f, 10.0f});
        TDocumentEdit edit(editor().Document());
        edit.add(std::move(line), 0);
        edit.commit();
    }

    static QString keptText(const QString& path)
    {
        return QStringLiteral("Cannot write the file \"%1\". There is no space left on the disk. "
                              "The file was kept as it was.")
            .arg(path);
    }

    testsupport::TSmallDisk disk{2048, m_dir.path()};
    // Lives until the program has ended, since its end may show messages.
    TModalAnswerer answerer;
};

TEST_F(FullDiskProgram, SaveKeepsTheFileAndTheChangesAndSaysWhy)
{
    const QString project = writeProject();
    const QByteArray before = readFile(project);
    TEditorEnvironment env;
    env.arguments = {project};
    startProgram(env);
    addLine();
    ASSERT_TRUE(disk.fill());

    window().action(QStringLiteral("actSaveProject"))->trigger();
    m_program->projectFiles().waitForSaves();
    EXPECT_EQ(readFile(project), before);
    EXPECT_TRUE(editor().Document().IsChanged());
    EXPECT_FALSE(editor().Status().labels().lblStatus.startsWith(QStringLiteral("Saved")));
    EXPECT_EQ(answerer.said, QStringList{keptText(project)});

    // Closing still asks whether to save the changes (and Cancel keeps the window).
    EXPECT_FALSE(editor().FormCloseQuery());
    ASSERT_EQ(answerer.said.size(), 2);
    EXPECT_TRUE(answerer.said[1].contains(QStringLiteral("save the changes")));
}

class FullDiskEnd : public FullDiskProgram, public ::testing::WithParamInterface<bool> {};

// Whether the user closes the window or the program ends without it (the session ends): the
// settings and library files stay whole, and each one is named.
TEST_P(FullDiskEnd, KeepsTheSettingsAndLibrariesWholeAndNamesThem)
{
    startProgram();
    const std::map<QString, QByteArray> before = userFiles();
    ASSERT_TRUE(disk.fill());
    if (GetParam())
        window().close();
    else
        m_program.reset();

    EXPECT_TRUE(userFiles() == before);
    const QString said = answerer.said.join(QLatin1Char('\n'));
    for (const QString& name : libraryFiles())
        EXPECT_TRUE(said.contains(keptText(inAppData(name)))) << said.toStdString();
}

INSTANTIATE_TEST_SUITE_P(ClosedOrEnded, FullDiskEnd, ::testing::Bool());

} // namespace
