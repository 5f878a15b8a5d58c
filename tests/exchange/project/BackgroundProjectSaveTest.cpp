// Save and Save As written in the background while the user goes on drawing.
#include "editor/document/Document.h"
#include "editor/status/StatusInfo.h"
#include "exchange/project/ProjectFixture.h"
#include "exchange/project/ProjectWriter.h"
#include "model/drawing/ShapeList.h"

#include <QImage>

namespace {

class BackgroundProjectSave : public ProjectFixture {
  protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        start();
    }

    TPrickingIron& iron()
    {
        return irons.findPrickingIronGroup(QStringLiteral("D"), true, 0)->PrickingIron();
    }

    // A line, two holes of the library's iron, a tool's temporary mark and a tracing image whose
    // stored form has not been built yet.
    void drawWallet()
    {
        addLine({0, 0}, {40, 0});
        for (int i = 0; i < 2; ++i) {
            auto hole = std::make_unique<TKV_Path>(36, 0xFFFF0000u, 0.1f, TStrokeDash::Solid, -1);
            hole->setShapeType(shapetype::Hole);
            hole->setAsDiamondHole({float(4 * i), 5}, &iron(), false, 0, 1);
            TDocumentEdit edit(editor->Document());
            edit.add(std::move(hole), 0);
            edit.commit();
        }
        auto mark = std::make_unique<TKV_Path>(0, 0xFFFFFFFFu, 1.0f, TStrokeDash::Solid, -1);
        mark->drawLinePath({0, 9}, {10, 9});
        TDocumentEdit(editor->Document()).addTransient(std::move(mark), 0);

        QImage image(48, 32, QImage::Format_ARGB32);
        image.fill(0xFF336699u);
        auto backdrop = std::make_unique<TBackdrop>();
        backdrop->setBitmap(image);
        ASSERT_TRUE(backdrop->setDPI(150));
        backdrop->setFullPath(QStringLiteral("trace.png"));
        files->Backdrops().push_back(std::move(backdrop));
    }

    // The bytes the writer makes of the drawing and backdrops as they are now, on this thread.
    QByteArray bytesNow()
    {
        const TDocument& document = editor->Document();
        QByteArray bytes;
        QString error;
        EXPECT_TRUE(projectFileBytes(
            document.PathList(), files->Backdrops(), bytes, &error,
            [&document](const TKV_Path& shape) { return document.isTransient(shape); }))
            << error.toStdString();
        return bytes;
    }

    // Starts the action's save and returns at once, as the window does.
    void start(const char* action) { editor->Actions().execute(QLatin1String(action)); }
    using ProjectFixture::start;
};

TEST_F(BackgroundProjectSave, WritesTheBytesOfTheDrawingAndKeepsTheStoredImage)
{
    drawWallet();
    const QString path = pathIn(QStringLiteral("wallet.kvd"));
    editor->Document().setFilename(path);
    start("actSaveProject");
    files->waitForSaves();

    // The image stored for the file was handed back, so both writers give the same bytes.
    ASSERT_FALSE(files->Backdrops().front()->Base64ZippedBitmap().isEmpty());
    EXPECT_EQ(testsupport::readFile(path), bytesNow());
    EXPECT_FALSE(editor->Document().IsChanged());
    EXPECT_EQ(editor->Status().labels().lblStatus, QStringLiteral("Saved ") + path);
    EXPECT_EQ(host.waitCursorDepth, 0);
}

TEST_F(BackgroundProjectSave, EditsWhileItIsWrittenAreNotInTheFile)
{
    drawWallet();
    const QString path = pathIn(QStringLiteral("wallet.kvd"));
    editor->Document().setFilename(path);
    const QByteArray before = bytesNow();
    start("actSaveProject");

    // The user goes on: moves the line, adds one, renames the layer, edits the holes' iron and
    // moves and replaces the tracing image.
    {
        TDocumentEdit edit(editor->Document());
        edit.change(editor->PathList().at(0)->ID())->drawLinePath({0, 3}, {50, 3});
        edit.setLayerName(0, QStringLiteral("Front"));
        edit.commit();
    }
    addLine({0, 20}, {10, 20});
    iron().setPitch(5.0f);
    TBackdrop& backdrop = *files->Backdrops().front();
    backdrop.setLeftTop({7, 7});
    backdrop.setBitmap(QImage(16, 16, QImage::Format_ARGB32));

    files->waitForSaves();
    EXPECT_EQ(testsupport::readFile(path), before);
    EXPECT_EQ(editor->Status().labels().lblStatus, QStringLiteral("Saved ") + path);
    EXPECT_TRUE(editor->Document().IsChanged());

    // Saved again, the file holds the edits.
    start("actSaveProject");
    files->waitForSaves();
    EXPECT_EQ(testsupport::readFile(path), bytesNow());
    EXPECT_TRUE(bytesNow().contains(R"("p":"5.0")"));
    EXPECT_FALSE(editor->Document().IsChanged());
}

TEST_F(BackgroundProjectSave, AFailureIsToldAndLeavesTheDrawingAsChangedAsItIs)
{
    struct Case {
        const char* what;
        bool changedBefore;
        bool editedMeanwhile;
        bool writable;
        bool changedAfter;
    };
    const Case cases[] = {
        {"written", true, false, true, false},
        {"written, edited meanwhile", true, true, true, true},
        {"failed", true, false, false, true},
        {"failed, unchanged before", false, false, false, false},
        {"failed, edited meanwhile", false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = c.writable ? pathIn(QStringLiteral("bag.kvd"))
                                        : pathIn(QStringLiteral("no-such-folder/bag.kvd"));
        editor->Document().setFilename(path);
        addLine({0, 0}, {10, 0});
        editor->setChanged(c.changedBefore);
        editor->Status().setStatusText(QString());
        host.messages.clear();

        start("actSaveProject");
        if (c.editedMeanwhile)
            addLine({0, 5}, {10, 5});
        files->waitForSaves();

        EXPECT_EQ(editor->Document().IsChanged(), c.changedAfter);
        EXPECT_EQ(editor->Document().Filename(), path);
        if (c.writable) {
            EXPECT_TRUE(host.messages.isEmpty());
            EXPECT_EQ(editor->Status().labels().lblStatus, QStringLiteral("Saved ") + path);
        } else {
            ASSERT_EQ(host.messages.size(), 1);
            EXPECT_TRUE(host.messages.first().contains(QStringLiteral("bag.kvd")));
            EXPECT_TRUE(editor->Status().labels().lblStatus.isEmpty());
        }
    }

    // Save As into a folder that is not there: the project keeps its old name.
    editor->Document().setFilename(pathIn(QStringLiteral("bag.kvd")));
    host.messages.clear();
    host.fileNames = {pathIn(QStringLiteral("no-such-folder/copy.kvd"))};
    start("actSaveProjectAs");
    files->waitForSaves();
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_TRUE(host.messages.first().contains(QStringLiteral("copy.kvd")));
    EXPECT_EQ(editor->Document().Filename(), pathIn(QStringLiteral("bag.kvd")));
    EXPECT_TRUE(editor->Document().IsChanged());
}

TEST_F(BackgroundProjectSave, TheCloseQuestionWaitsForARunningSave)
{
    const QString path = pathIn(QStringLiteral("no-such-folder/bag.kvd"));
    editor->Document().setFilename(path);
    addLine({0, 0}, {10, 0});
    start("actSaveProject");
    // The save fails: the question is asked although the drawing counted as saved meanwhile.
    host.answers = {TMsgDlgBtn::OK, TMsgDlgBtn::Cancel};
    EXPECT_FALSE(editor->FormCloseQuery());
    ASSERT_EQ(host.messages.size(), 2);
    EXPECT_EQ(host.messages.last(),
              QStringLiteral("Do you want to save the changes to the current project?"));
}

} // namespace
