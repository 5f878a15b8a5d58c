#include "editor/document/Document.h"
#include "exchange/backdrops/BackdropsFixture.h"

namespace {

// A backdrop placed, turned and rescaled is saved with its image and comes back the same, its
// entry named by the file name alone.
TEST_F(BackdropsFixture, ProjectKeepsBackdrops)
{
    ASSERT_NE(
        backdrops->addBackdropFromFile(QString(), imageFile(QStringLiteral("photo.png"), {30, 20})),
        nullptr);
    typeBoxes(0, QStringLiteral("1050"), QStringLiteral("-7.25"), QStringLiteral("-30"),
              QStringLiteral("72"));
    const QString project = pathIn(QStringLiteral("bag.kvd"));
    host.fileNames.push_back(project);
    ASSERT_TRUE(files->saveProjectAs());
    QFile::remove(pathIn(QStringLiteral("photo.png")));

    backdrops->clearBackdrops();
    ASSERT_EQ(files->loadProject(project), TLoadOutcome::Complete);

    ASSERT_EQ(count(), 1u);
    const TBackdrop& loaded = backdrop(0);
    EXPECT_EQ(loaded.LeftTop(), TPointF(1050.0f, -7.25f));
    EXPECT_EQ(loaded.Angle(), -30.0f);
    EXPECT_EQ(loaded.Dpi(), 72.0f);
    EXPECT_NEAR(loaded.Width(), 30 / 72.0 * 25.4, 0.001);
    EXPECT_EQ(loaded.Bitmap().size(), QSize(30, 20));
    EXPECT_EQ(loaded.Bitmap().pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(loaded.FullPath(), QStringLiteral("photo.png"));
    EXPECT_EQ(backdrops->ItemIndex(), 0);
    EXPECT_FALSE(editor->Document().IsChanged());
}

// A record that only names its image reads the file (beside the project when the named folder
// is gone) and places it as the record says; a named file that is nowhere is told and skipped.
TEST_F(BackdropsFixture, ProjectRecordsNamingImageFilesReadThem)
{
    imageFile(QStringLiteral("photo.png"));
    const QByteArray record =
        R"({"fullpath":"C:\\old\\photo.png","topleft":[5.0,6.0],"angle":"30.0","dpi":"150.0",)"
        R"("w":"50.8","h":"33.866667"})";
    const QByteArray gone =
        R"({"fullpath":"C:\\old\\gone.png","topleft":[0.0,0.0],"angle":"0.0","dpi":"300.0",)"
        R"("w":"1.0","h":"1.0"})";
    const QString project = pathIn(QStringLiteral("named.kvd"));
    ASSERT_TRUE(writeBytes(project, R"({"meta":{"file_type":"Tandrel","version":"2.4.2"},)"
                                    R"("layers":[],"shapes":[],"backdrops":[)" +
                                        record + "," + gone + "]}"));

    EXPECT_EQ(files->loadProject(project), TLoadOutcome::Complete);

    ASSERT_EQ(count(), 1u);
    EXPECT_EQ(backdrop(0).LeftTop(), TPointF(5.0f, 6.0f));
    EXPECT_EQ(backdrop(0).Angle(), 30.0f);
    EXPECT_EQ(backdrop(0).Dpi(), 150.0f);
    EXPECT_EQ(backdrop(0).Bitmap().size(), QSize(300, 200));
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_TRUE(host.messages.front().startsWith(QStringLiteral("File not found: ")));
    EXPECT_TRUE(host.messages.front().endsWith(QStringLiteral("gone.png")));
}

} // namespace
