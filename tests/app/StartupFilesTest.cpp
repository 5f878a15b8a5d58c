// What stands in the user folder in place of a file the start-up reads.
#include "app/ModalAnswerer.h"
#include "app/ProgramFixture.h"
#include "common/NamedPipes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>

namespace {

struct PipeCase {
    const char* file; // in the user folder
    bool link;        // a link to a pipe rather than the pipe itself
};

class StartupPipe : public ProgramFixture, public ::testing::WithParamInterface<PipeCase> {};

// A pipe (or a link to one) is never opened, since its reader would wait for a writer for ever:
// the program starts, shows its window, says what it could not read and ends.
TEST_P(StartupPipe, IsNotOpenedAndTheWindowShows)
{
    const QString path = QDir(appDataPath()).filePath(QLatin1String(GetParam().file));
    const QString pipe =
        GetParam().link ? QDir(appDataPath()).filePath(QStringLiteral("elsewhere")) : path;
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    ASSERT_TRUE(testsupport::makeNamedPipe(pipe));
    if (GetParam().link) {
        ASSERT_TRUE(QFile::link(pipe, path));
    }
    // The settings of an earlier run cannot be written where the pipe stands.
    ranBefore = !path.endsWith(QLatin1String(kSettingsFileName));

    const testsupport::TPipeOpenWatch watch({pipe});
    TModalAnswerer answerer;
    startProgram();
    window().show();
    QApplication::processEvents();
    EXPECT_TRUE(window().isVisible());
    m_program.reset();
    EXPECT_FALSE(watch.opened());
    // The user is told, at the start or at the end, in plain words.
    EXPECT_TRUE(answerer.said.join(u'\n').contains(
        QStringLiteral("it is not a file but a folder, a pipe or a device")))
        << answerer.said.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    EachFileReadAtStart, StartupPipe,
    ::testing::Values(PipeCase{"kv_options.ini", false}, PipeCase{"kv_options.ini", true},
                      PipeCase{"prickingirons.kvdp", false}, PipeCase{"catalog_shops.json", false},
                      PipeCase{"catalog_shops.json", true},
                      PipeCase{"repository/repository_index.txt", false},
                      PipeCase{"repository/repository_tree.json", false},
                      PipeCase{"repository/{98ACE00D-EC14-49FF-B88F-A0BD12668419}.kvdr", true},
                      PipeCase{"autosave_1.tmp", true}));

} // namespace
