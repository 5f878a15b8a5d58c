#include "editor/ui/MainWindow.h"
#include "editor/ui/CanvasWidget.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class MainWindowTest : public ::testing::Test {
  protected:
    TEditorEnvironment environment() const
    {
        TEditorEnvironment env;
        env.dataLocation = m_dir.path();
        env.systemLangID = QStringLiteral("en");
        env.installedFonts = [] { return QStringList{QStringLiteral("DejaVu Sans")}; };
        return env;
    }
    // Presses `button` in the next message box that opens; records its text.
    void answerNextMessage(QMessageBox::StandardButton button)
    {
        QTimer::singleShot(0, [this, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            m_questions << box->text();
            box->button(button)->click();
        });
    }

    QTemporaryDir m_dir;
    QStringList m_questions;
};

TEST_F(MainWindowTest, OpensWithCaptionMenusAndBlackCanvas)
{
    TfrmTandrel window(environment());
    window.start();
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Tandrel ver2.4.2"));
    EXPECT_FALSE(window.menuBar()->actions().isEmpty());
    ASSERT_NE(window.canvas(), nullptr);
    const QImage shot = window.canvas()->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() / 2), QColor(Qt::black));
    window.close();
}

TEST_F(MainWindowTest, ActionsCarryTheirShortcutsAndStates)
{
    TfrmTandrel window(environment());
    window.start();
    const struct {
        const char* name;
        const char* keys;
    } shortcuts[] = {{"actUndo", "Ctrl+Z"},        {"actRedo", "Ctrl+Shift+Z"},
                     {"actSaveProject", "Ctrl+S"}, {"actResetView", "Ctrl+R"},
                     {"actClose", "Alt+F4"},       {"actShowHidePrintAreas", "F7"}};
    for (const auto& s : shortcuts) {
        QAction* a = window.action(QString::fromLatin1(s.name));
        ASSERT_NE(a, nullptr) << s.name;
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(s.keys))) << s.name;
    }
    EXPECT_FALSE(window.action(QStringLiteral("actUndo"))->isEnabled());
    EXPECT_TRUE(window.action(QStringLiteral("actResetView"))->isEnabled());
    // Not part of this build yet: shown, but disabled.
    EXPECT_FALSE(window.action(QStringLiteral("actSaveProject"))->isEnabled());

    window.editor().takeUndoSnapshot();
    EXPECT_TRUE(window.action(QStringLiteral("actUndo"))->isEnabled());
}

TEST_F(MainWindowTest, ClosingAChangedDrawingAsksFirst)
{
    TfrmTandrel window(environment());
    window.start();
    window.show();
    window.editor().takeUndoSnapshot();

    answerNextMessage(QMessageBox::Cancel);
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(m_questions.size(), 1);
    EXPECT_EQ(m_questions.front(),
              QStringLiteral("Do you want to save the changes to the current project?"));

    answerNextMessage(QMessageBox::No);
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
    // Closing wrote the settings.
    EXPECT_TRUE(QFile::exists(m_dir.filePath(QStringLiteral("tandrel_app/kv_options.ini"))));
}

TEST(MainWindowLayout, PaletteColumnStandsApartUpTo1080Pixels)
{
    EXPECT_TRUE(TfrmTandrel::usesSeparatePaletteColumn(1080));
    EXPECT_FALSE(TfrmTandrel::usesSeparatePaletteColumn(1081));
}

} // namespace
