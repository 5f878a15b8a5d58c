/*
 * Starts the main window with the drafting part connected to an empty data folder, drives its
 * controls and then looks at the file left behind. The test's store passes load and save requests
 * on to the drafting object's iron library, using the editor's data folder and language. Inside
 * the inner block the window is alive and its widgets are compared with the editor's and the
 * drafting object's state, in both directions; once the block has closed, the saved library is
 * read from disk.
 */
#include "drafting/ui/DraftingWindow.h"
#include "common/TestSupport.h"
#include "drafting/Drafting.h"
#include "drafting/pricking/StitchTool.h"
#include "editor/EditorControls.h"
#include "editor/EditorHost.h"
#include "editor/EditorServices.h"
#include "editor/settings/AppDataFolders.h"
#include "editor/settings/KV_Options.h"
#include "editor/ui/MainWindow.h"

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// The iron library as the program's library service hands it to the editor.
class TIronStore : public ILibraryStore {
  public:
    explicit TIronStore(TDrafting& drafting) : FDrafting(drafting) {}
    // Set once the window exists, because the store is built first. Loading and saving irons both
    // dereference it, so it must be set before start().
    TEditor* editor = nullptr;

    void loadPrickingIrons() override
    {
        FDrafting.PrickingIrons().load(editor->Folders().FAppDataPath, editor->LangID(), nullptr);
    }
    void savePrickingIrons() override
    {
        FDrafting.PrickingIrons().save(editor->Folders().FAppDataPath, nullptr);
    }
    void loadCatalog() override {}
    void loadRepository() override {}
    void saveCatalog() override {}
    void saveRepository() override {}

  private:
    TDrafting& FDrafting;
};

TEST(DraftingWindow, StartShowsTheIronsAndTheEndSavesThem)
{
    // The folder, the drafting object and the store are declared outside the block so that they
    // outlive the window, which still uses them while it shuts down.
    QTemporaryDir dir;
    TDrafting drafting;
    TIronStore store(drafting);
    {
        TEditorEnvironment env;
        env.dataLocation = dir.path();
        env.systemLangID = QStringLiteral("en");
        env.installedFonts = [] { return QStringList{QStringLiteral("DejaVu Sans")}; };
        TfrmTandrel window(env);
        store.editor = &window.editor();
        window.editor().setLibraryStore(&store);
        connectDraftingToWindow(window, drafting);
        window.start();

        auto* tree = window.findChild<QTreeWidget*>(QStringLiteral("tvPrickingIrons"));
        ASSERT_NE(tree, nullptr);
        EXPECT_EQ(tree->topLevelItemCount(), 14);
        ASSERT_NE(tree->currentItem(), nullptr);
        EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("Diamond 4mm(1)"));
        auto* pitch = window.findChild<QDoubleSpinBox*>(QStringLiteral("nbFixedPitchLen"));
        ASSERT_NE(pitch, nullptr);
        EXPECT_DOUBLE_EQ(pitch->value(), 4.0);
        // Automatic pitch unless the settings say otherwise; the box is editable with a fixed one.
        auto* fixed = window.findChild<QRadioButton*>(QStringLiteral("rbFixedPitch"));
        ASSERT_NE(fixed, nullptr);
        EXPECT_FALSE(fixed->isChecked());
        EXPECT_FALSE(pitch->isEnabled());
        // Checking the radio button must do three things: enable the pitch box, set the editor's
        // fixed flag and clear its automatic one.
        fixed->setChecked(true);
        EXPECT_TRUE(pitch->isEnabled());
        EXPECT_TRUE(window.editor().Controls().rbFixedPitch);
        EXPECT_FALSE(window.editor().Controls().rbAutoPitchAdjust);

        auto* rightTabs = window.findChild<QTabWidget*>(QStringLiteral("tabRight"));
        ASSERT_NE(rightTabs, nullptr);
        // isHidden() reports the widget's own state, so the check does not depend on whether the
        // window is on the screen.
        EXPECT_TRUE(rightTabs->isHidden()) << "shown only with the stitching tool";
        window.editor().sbToolsClick(TStitchTool::toolName());
        EXPECT_EQ(window.editor().Controls().tabConTop, QStringLiteral("tabTop_Pricking"));
        EXPECT_FALSE(rightTabs->isHidden());
        ASSERT_NE(rightTabs->currentWidget(), nullptr);
        EXPECT_EQ(rightTabs->currentWidget()->objectName(), QStringLiteral("TabPrickingIrons"))
            << "the irons are in front, ready to choose";
        // A page the user picks stays in front while the tool stays pressed.
        rightTabs->setCurrentIndex(rightTabs->indexOf(tree->parentWidget()) == 0 ? 1 : 0);
        // The page now in front is not the irons' one: index 1 if theirs is 0, otherwise index 0.
        // A refresh with the tool unchanged must not bring the irons back.
        QWidget* picked = rightTabs->currentWidget();
        window.editor().Host().refreshControls();
        EXPECT_EQ(rightTabs->currentWidget(), picked);
        auto* reduce = window.findChild<QCheckBox*>(QStringLiteral("chkReduceOneBlade"));
        ASSERT_NE(reduce, nullptr);
        reduce->setChecked(true);
        EXPECT_TRUE(drafting.Controls().chkReduceOneBlade);

        // The pattern boxes and F6 follow each other.
        auto* show = window.findChild<QCheckBox*>(QStringLiteral("chkShowStitchPattern"));
        ASSERT_NE(show, nullptr);
        // The checks are made relative to the starting value, so they hold for either default. The
        // click on the box flips the option, and the action flips it back, which the box must then
        // show.
        const bool shown = window.editor().Options().FShowStitchPattern;
        EXPECT_EQ(show->isChecked(), shown);
        show->setChecked(!shown);
        EXPECT_EQ(window.editor().Options().FShowStitchPattern, !shown);
        window.editor().actShowHideStitchingSimulatorExecute();
        EXPECT_EQ(show->isChecked(), shown);
        auto* odd = window.findChild<QCheckBox*>(QStringLiteral("chkShowOddStitches"));
        ASSERT_NE(odd, nullptr);
        odd->setChecked(false);
        EXPECT_FALSE(window.editor().Controls().chkShowOddStitches);
    }
    // Read after the block, when the window and its editor are gone. The file begins with the
    // UTF-8 byte order mark, followed by the JSON text.
    const QByteArray file = testsupport::readFile(
        QDir(dir.path()).filePath(QStringLiteral("tandrel_app/prickingirons.kvdp")));
    EXPECT_TRUE(file.startsWith("\xEF\xBB\xBF{\"meta\":"));
    EXPECT_TRUE(file.contains("\"nm\":\"Round 5mm\""));
}

} // namespace
