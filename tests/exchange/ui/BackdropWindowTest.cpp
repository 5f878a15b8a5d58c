#include "editor/paint/CanvasPainter.h"
#include "editor/ui/CanvasWidget.h"
#include "editor/ui/MainWindow.h"
#include "editor/view/ViewTransform.h"
#include "exchange/backdrops/BackdropTool.h"
#include "exchange/project/ProjectFiles.h"
#include "exchange/ui/BackdropsWindow.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The main window with the project files and the tracing images connected as the program does,
// a red image file in its folder, and the tracing tool pressed.
class BackdropWindowTest : public ::testing::Test {
  protected:
    BackdropWindowTest()
    {
        TEditorEnvironment env;
        env.dataLocation = m_dir.path();
        env.systemLangID = QStringLiteral("en");
        env.installedFonts = [] { return QStringList{QStringLiteral("DejaVu Sans")}; };
        m_window = std::make_unique<TfrmTandrel>(env);
        m_files = std::make_unique<TProjectFiles>(m_window->editor(), nullptr);
        connectBackdropsToWindow(*m_window, *m_files);
        m_window->start();
        m_window->resize(1000, 700);
        m_window->show();

        QImage red(300, 300, QImage::Format_RGB32);
        red.fill(Qt::red);
        const QString path = m_dir.filePath(QStringLiteral("red.png"));
        EXPECT_TRUE(red.save(path));
        m_window->editor().sbToolsClick(TBackdropTool::toolName());
    }

    ~BackdropWindowTest() override
    {
        // As in the program: the project files go first, the window after them.
        m_files.reset();
        m_window.reset();
    }

    TEditor& editor() { return m_window->editor(); }

    QTemporaryDir m_dir;
    std::unique_ptr<TfrmTandrel> m_window;
    std::unique_ptr<TProjectFiles> m_files;
};

// A drag of a tracing image paints the canvas at every move, but the layers above the image
// (grid and shapes) only when it starts and ends.
TEST_F(BackdropWindowTest, DragRepaintsOnlyTheImage)
{
    // Placed through a project record that names the file, as a loaded project does.
    const QString project = m_dir.filePath(QStringLiteral("p.kvd"));
    QFile file(project);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"meta":{},"layers":[],"shapes":[],"backdrops":[{"fullpath":"red.png",)"
               R"("topleft":[0.0,0.0],"angle":"0.0","dpi":"300.0","w":"25.4","h":"25.4"}]})");
    file.close();
    ASSERT_EQ(m_files->loadProject(project), TLoadOutcome::Complete);
    ASSERT_EQ(m_files->Backdrops().size(), 1u);
    editor().View().setScale({4.0f, 4.0f});
    editor().View().setOffset({0.0f, 0.0f});

    int abovePaints = 0;
    editor().Painter().addStep(paintrank::Shapes + 1,
                               [&abovePaints](TCanvas&, const TPaintTarget&) { ++abovePaints; });
    TCanvasWidget* canvas = m_window->canvas();
    canvas->grab();
    editor().pboxMouseDown(TMouseButton::Left, {}, 50, 50);
    canvas->grab();
    const int atStart = abovePaints;
    for (int step = 1; step <= 4; ++step) {
        editor().pboxMouseMove({}, 50.0f + 10 * step, 50);
        const QImage shot = canvas->grab().toImage();
        // The image follows the mouse under the cached layers (between grid lines, below the
        // scale bar).
        EXPECT_NEAR(shot.pixelColor(10 * step + 3, 70).red(), 204, 2) << step;
        EXPECT_EQ(shot.pixelColor(10 * step - 3, 70).red(), 0) << step;
    }
    EXPECT_EQ(abovePaints, atStart);
    editor().pboxMouseUp(TMouseButton::Left, {}, 90, 50);
    canvas->grab();
    EXPECT_EQ(m_files->Backdrops().front()->LeftTop(), TPointF(10.0f, 0.0f));
    EXPECT_GT(abovePaints, atStart);

    // The boxes of the Tracing tab show the place after the drag, and typing moves it.
    auto* x = m_window->findChild<QDoubleSpinBox*>(QStringLiteral("nbBackdropX"));
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->value(), 10.0);
    auto* dpi = m_window->findChild<QDoubleSpinBox*>(QStringLiteral("nbBackdropDpi"));
    ASSERT_NE(dpi, nullptr);
    dpi->setValue(150);
    EXPECT_NEAR(m_files->Backdrops().front()->Width(), 50.8f, 0.01f);
    auto* combo = m_window->findChild<QComboBox*>(QStringLiteral("cmbBackdrop"));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentText(), QStringLiteral("red.png"));
}

} // namespace
