// Start-up with leftover autosave files and with a project on the command line.
#include "editor/document/Document.h"
#include "exchange/project/ProjectFixture.h"
#include "model/drawing/ShapeList.h"

#include <QLockFile>

namespace {

class Recovery : public ProjectFixture {
  protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        ASSERT_TRUE(QDir().mkpath(folderApp()));
    }
    QString folderApp() const { return pathIn(QStringLiteral("tandrel_app")); }
    QString inApp(const QString& name) const { return QDir(folderApp()).filePath(name); }
    // A project file whose one layer has the given name.
    static QByteArray projectNamed(const QString& layerName)
    {
        return QStringLiteral(R"({"meta":{"file_type":"Tandrel","version":"2.4.2"},"layers":[)"
                              R"({"id":0,"chk":"-1","nam":"%1","indp":"0"}],"shapes":[]})")
            .arg(layerName)
            .toUtf8();
    }
    QString firstLayerName() const { return editor->PathList().Layers().front().Name; }
};

TEST_F(Recovery, TheFirstLeftoverComesBackUnnamedAndChangedTheOtherWaits)
{
    ASSERT_TRUE(writeBytes(inApp(QStringLiteral("autosave_12.tmp")), projectNamed("twelve")));
    ASSERT_TRUE(writeBytes(inApp(QStringLiteral("autosave_345.tmp")), projectNamed("three")));
    start();
    EXPECT_EQ(firstLayerName(), QStringLiteral("twelve"));
    EXPECT_TRUE(editor->Document().Filename().isEmpty());
    EXPECT_TRUE(editor->Document().IsChanged());
    EXPECT_FALSE(QFile::exists(inApp(QStringLiteral("autosave_12.tmp"))));
    EXPECT_FALSE(QFile::exists(inApp(QStringLiteral("delete_anytime_12.tmp"))));
    EXPECT_TRUE(QFile::exists(inApp(QStringLiteral("autosave_345.tmp"))));

    // The next start brings back the other one.
    TearDown();
    host.answers.clear();
    start();
    EXPECT_EQ(firstLayerName(), QStringLiteral("three"));
    EXPECT_TRUE(listAutoSaveFiles(folderApp()).isEmpty());
}

TEST_F(Recovery, AFileThatARunningInstanceHoldsIsLeftAlone)
{
    ASSERT_TRUE(writeBytes(inApp(QStringLiteral("autosave_12.tmp")), projectNamed("live")));
    QLockFile liveLock(inApp(QStringLiteral("autosave_12.tmp.lock")));
    ASSERT_TRUE(liveLock.tryLock(0));
    start();
    EXPECT_NE(firstLayerName(), QStringLiteral("live"));
    EXPECT_FALSE(editor->Document().IsChanged());
    EXPECT_TRUE(QFile::exists(inApp(QStringLiteral("autosave_12.tmp"))));
}

TEST_F(Recovery, AFileThatDoesNotLoadIsKept)
{
    ASSERT_TRUE(writeBytes(inApp(QStringLiteral("autosave_7.tmp")), "{\"layers\":[{\"id\":"));
    start();
    EXPECT_EQ(editor->PathList().Count(), 0);
    EXPECT_TRUE(QFile::exists(inApp(QStringLiteral("delete_anytime_7.tmp"))));
    ASSERT_EQ(host.messages.size(), 2);
    EXPECT_EQ(host.messages[0], QStringLiteral("Not a Tandrel file or the file is corrupted."));
    EXPECT_TRUE(host.messages[1].contains(inApp(QStringLiteral("delete_anytime_7.tmp"))));
}

TEST_F(Recovery, AProjectOnTheCommandLineComesFirst)
{
    ASSERT_TRUE(writeBytes(inApp(QStringLiteral("autosave_12.tmp")), projectNamed("leftover")));
    const QString project = pathIn(QStringLiteral("asked.kvd"));
    ASSERT_TRUE(writeBytes(project, projectNamed("asked")));
    start({project});
    EXPECT_EQ(firstLayerName(), QStringLiteral("asked"));
    EXPECT_EQ(editor->Document().Filename(), project);
    EXPECT_FALSE(editor->Document().IsChanged());
    EXPECT_TRUE(QFile::exists(inApp(QStringLiteral("autosave_12.tmp"))));

    // Also a rejected command-line file leaves the leftover for later.
    TearDown();
    ASSERT_TRUE(writeBytes(project, "not a project"));
    start({project});
    EXPECT_EQ(editor->PathList().Count(), 0);
    EXPECT_TRUE(editor->Document().Filename().isEmpty());
    EXPECT_TRUE(QFile::exists(inApp(QStringLiteral("autosave_12.tmp"))));
}

} // namespace
