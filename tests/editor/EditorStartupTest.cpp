#include "editor/Editor.h"
#include "editor/EditorControls.h"
#include "editor/EditorServices.h"
#include "editor/FakeEditorHost.h"
#include "editor/StartedEditor.h"
#include "editor/document/Document.h"
#include "editor/pallets/Pallets.h"
#include "editor/settings/KV_Options.h"
#include "editor/settings/SettingsFile.h"
#include "editor/settings/StartupChoices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Services that log their calls and answer the start-up questions as told.
class TScriptedServices : public IProjectFiles, public ILibraryStore {
  public:
    QStringList calls;
    bool commandLineLoads = false;
    bool autosaveFound = false;
    bool saveSucceeds = true;

    bool loadFileFromCommandLine(const QStringList& arguments) override
    {
        calls << QStringLiteral("commandLine:") + arguments.join(QLatin1Char(','));
        return commandLineLoads;
    }
    bool recoverAutoSaveFile() override
    {
        calls << QStringLiteral("recover");
        return autosaveFound;
    }
    bool saveProject() override
    {
        calls << QStringLiteral("save");
        return saveSucceeds;
    }
    void openDemoProject() override { calls << QStringLiteral("demo"); }
    void loadPrickingIrons() override { calls << QStringLiteral("loadIrons"); }
    void loadCatalog() override { calls << QStringLiteral("loadCatalog"); }
    void loadRepository() override { calls << QStringLiteral("loadRepository"); }
    void saveCatalog() override { calls << QStringLiteral("saveCatalog"); }
    void saveRepository() override { calls << QStringLiteral("saveRepository"); }
    void savePrickingIrons() override { calls << QStringLiteral("saveIrons"); }
};

class EditorStartupTest : public ::testing::Test {
  protected:
    TEditorEnvironment environment(const QStringList& arguments = {}) const
    {
        TEditorEnvironment env;
        env.dataLocation = m_dir.path();
        env.arguments = arguments;
        env.systemLangID = QStringLiteral("xx");
        env.installedFonts = [] { return QStringList{QStringLiteral("DejaVu Sans")}; };
        env.builtInPhrases = [](TMultiLang& lang) {
            lang.addTranslation(QStringLiteral("en"), QStringLiteral("lblLayerCaption"),
                                QStringLiteral("Layer"));
            lang.addTranslation(QStringLiteral("ja"), QStringLiteral("lblLayerCaption"),
                                QStringLiteral("レイヤー"));
        };
        return env;
    }
    QString appDataPath() const { return m_dir.filePath(QStringLiteral("tandrel_app")); }
    QString iniPath() const
    {
        return QDir(appDataPath()).filePath(QStringLiteral("kv_options.ini"));
    }

    QTemporaryDir m_dir;
    TFakeEditorHost m_host;
    TScriptedServices m_services;
};

TEST_F(EditorStartupTest, FirstStartBuildsTheWorkingStateInOrder)
{
    TEditor editor(m_host, environment({QStringLiteral("wallet.kvd")}));
    editor.setServices(&m_services, &m_services);
    editor.FormCreate();

    EXPECT_TRUE(QDir(appDataPath()).exists());
    EXPECT_TRUE(QDir(appDataPath()).exists(QStringLiteral("repository")));
    EXPECT_EQ(m_host.caption, QStringLiteral("Tandrel ver2.4.2"));
    EXPECT_EQ(m_services.calls, (QStringList{"loadIrons", "loadCatalog", "loadRepository",
                                             "commandLine:wallet.kvd", "recover", "demo"}));
    // The empty drawing is the first undo entry and counts as unchanged.
    EXPECT_EQ(editor.Document().undoCount(), 1);
    EXPECT_FALSE(editor.Document().canUndo());
    EXPECT_FALSE(editor.Document().IsChanged());
    EXPECT_EQ(editor.PathList().LayerName(0), QStringLiteral("Layer 1"));
    EXPECT_EQ(editor.LangID(), QStringLiteral("en")); // "xx" is not in the table
    EXPECT_EQ(editor.Options().FDefaultFont, QStringLiteral("Arial"));
    EXPECT_EQ(editor.Controls().cmbFontNamesIndex, 0);
    EXPECT_TRUE(editor.Controls().pnlTutorialVisible);
    EXPECT_TRUE(editor.Controls().pnlOpenDemoAtStartupVisible);
    EXPECT_FALSE(editor.Controls().btnRecalcIntersectionsVisible);
    EXPECT_EQ(editor.Tools().pressed().name(), QStringLiteral("sbSelect"));
    EXPECT_TRUE(m_host.messages.isEmpty());
}

TEST_F(EditorStartupTest, DemoOpensOnlyOverTheEmptyDrawingStartUpMade)
{
    struct Case {
        bool commandLine, autosave, demoFlag, demoOpens;
    };
    const Case cases[] = {
        {false, false, true, true},
        {true, false, true, false},
        {false, true, true, false},
        {false, false, false, false},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        TEditorEnvironment env = environment();
        env.dataLocation = dir.path();
        if (!c.demoFlag) {
            QDir().mkpath(dir.filePath(QStringLiteral("tandrel_app")));
            QFile ini(dir.filePath(QStringLiteral("tandrel_app/kv_options.ini")));
            ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
            ini.write("[Demo]\r\nLoadAtStartup=0\r\n");
        }
        TScriptedServices services;
        services.commandLineLoads = c.commandLine;
        services.autosaveFound = c.autosave;
        TFakeEditorHost host;
        TEditor editor(host, env);
        editor.setServices(&services, &services);
        editor.FormCreate();
        EXPECT_EQ(services.calls.contains(QStringLiteral("demo")), c.demoOpens)
            << c.commandLine << c.autosave << c.demoFlag;
        // A loaded or recovered document brought its own first snapshot.
        EXPECT_EQ(editor.Document().undoCount(), c.commandLine || c.autosave ? 0 : 1);
    }
}

TEST_F(EditorStartupTest, ShutDownWritesTheSettingsAndASecondStartReadsThemBack)
{
    {
        TEditor editor(m_host, environment());
        editor.setServices(&m_services, &m_services);
        editor.FormCreate();
        editor.Options().FUseAutoSave = true;
        editor.PalletList().at(0)->setColor_BlackMode(0xFF123456u);
        editor.Controls().chkOpenDemoAtStartup = false;
        m_services.calls.clear();
        editor.FormDestroy();
        EXPECT_EQ(m_services.calls, (QStringList{"saveCatalog", "saveRepository", "saveIrons"}));
    }
    ASSERT_TRUE(QFile::exists(iniPath()));

    TFakeEditorHost host;
    TEditor editor(host, environment());
    editor.FormCreate();
    EXPECT_TRUE(editor.Options().FUseAutoSave);
    EXPECT_EQ(editor.Options().FLangID, QStringLiteral("en"));
    // The pen follows the stored entry #1, not the built-in one.
    EXPECT_EQ(editor.Pallets().pen().Color, 0xFF123456u);
    EXPECT_FALSE(editor.Controls().chkOpenDemoAtStartup);
}

TEST_F(EditorStartupTest, StoredLanguageNamesNewLayers)
{
    QDir().mkpath(appDataPath());
    QFile ini(iniPath());
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[General]\r\nLangID=ja\r\n");
    ini.close();

    TEditor editor(m_host, environment());
    editor.FormCreate();
    EXPECT_EQ(editor.LangID(), QStringLiteral("ja"));
    EXPECT_EQ(editor.PathList().LayerName(0), QStringLiteral("レイヤー 1"));
    EXPECT_EQ(editor.Options().FDefaultFont, QStringLiteral("メイリオ"));
    // Not installed: the combo selects its first item.
    EXPECT_EQ(editor.Controls().cmbFontNamesIndex, 0);
}

TEST_F(EditorStartupTest, AFolderThatCannotBeMadeIsReportedAndStartUpGoesOn)
{
    // A file where the folder should be.
    QFile blocker(appDataPath());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    TEditor editor(m_host, environment());
    editor.FormCreate();
    ASSERT_EQ(m_host.messages.size(), 1);
    EXPECT_TRUE(m_host.messages.front().contains(QStringLiteral("tandrel_app")));
    EXPECT_TRUE(editor.IsCreated());
    EXPECT_EQ(editor.Document().undoCount(), 1);
}

TEST_F(EditorStartupTest, CloseQueryAsksOnlyForAChangedDrawing)
{
    struct Case {
        TMsgDlgBtn answer;
        bool saveSucceeds;
        bool mayClose;
        bool autosaveFileGone;
    };
    const Case cases[] = {
        {TMsgDlgBtn::Cancel, true, false, false},
        {TMsgDlgBtn::No, true, true, true},
        {TMsgDlgBtn::Yes, true, true, true},
        {TMsgDlgBtn::Yes, false, false, false},
    };
    for (const Case& c : cases) {
        TFakeEditorHost host;
        TScriptedServices services;
        services.saveSucceeds = c.saveSucceeds;
        TEditor editor(host, environment());
        editor.setServices(&services, &services);
        editor.FormCreate();

        EXPECT_TRUE(editor.FormCloseQuery()) << "unchanged: no question";
        EXPECT_TRUE(host.messages.isEmpty());

        recordStep(editor);
        QFile autosave(editor.getAutoSaveFileName());
        ASSERT_TRUE(autosave.open(QIODevice::WriteOnly));
        autosave.close();
        host.answers.push_back(c.answer);
        EXPECT_EQ(editor.FormCloseQuery(), c.mayClose);
        ASSERT_EQ(host.messages.size(), 1);
        EXPECT_EQ(host.messages.front(),
                  QStringLiteral("Do you want to save the changes to the current project?"));
        EXPECT_EQ(!QFile::exists(editor.getAutoSaveFileName()), c.autosaveFileGone);
        QFile::remove(editor.getAutoSaveFileName());
    }
}

TEST_F(EditorStartupTest, UndoAndRedoActionsFollowTheHistory)
{
    TEditor editor(m_host, environment());
    editor.FormCreate();
    const TActionRegistry& actions = editor.Actions();
    EXPECT_FALSE(actions.isEnabled(QStringLiteral("actUndo")));

    auto line = std::make_unique<TKV_Path>(0, 0xFFFFFFFFu, 1.5f, TStrokeDash::Solid, -1);
    line->drawLinePath({0, 0}, {10, 0});
    addThroughEdit(editor, std::move(line));
    EXPECT_TRUE(actions.isEnabled(QStringLiteral("actUndo")));
    EXPECT_TRUE(actions.execute(QStringLiteral("actUndo")));
    EXPECT_EQ(editor.PathList().Count(), 0);
    EXPECT_TRUE(actions.isEnabled(QStringLiteral("actRedo")));
    EXPECT_TRUE(actions.execute(QStringLiteral("actRedo")));
    EXPECT_EQ(editor.PathList().Count(), 1);
    EXPECT_EQ(m_host.waitCursorDepth, 0);
    // Commands of later subsystems are listed with their keys but cannot run yet.
    ASSERT_NE(actions.find(QStringLiteral("actSaveProject")), nullptr);
    EXPECT_EQ(actions.find(QStringLiteral("actSaveProject"))->shortcut, QStringLiteral("Ctrl+S"));
    EXPECT_FALSE(actions.execute(QStringLiteral("actSaveProject")));
}

TEST(StartupChoices, LanguageAndFont)
{
    const auto supported = [](const QString& code) {
        return code == QLatin1String("en") || code == QLatin1String("ja") ||
               code == QLatin1String("de") || code == QLatin1String("am");
    };
    struct LangCase {
        const char *stored, *system, *chosen;
    };
    const LangCase langCases[] = {
        {"ja", "de", "ja"},
        {"", "de", "de"},
        {"zz", "de", "de"},
        {"zz", "fr", "en"},
        {"", "", "en"},
        // An Amharic system ("am_ET") does not get the table's Armenian; a stored "am" does.
        {"", "am", "en"},
        {"am", "de", "am"},
    };
    for (const LangCase& c : langCases) {
        EXPECT_EQ(chooseStartupLanguage(QString::fromLatin1(c.stored),
                                        QString::fromLatin1(c.system), supported),
                  QString::fromLatin1(c.chosen))
            << c.stored << " / " << c.system;
    }

    const QStringList withHelvetica{QStringLiteral("Arial"), QStringLiteral("Helvetica")};
    EXPECT_EQ(chooseDefaultFont(QStringLiteral("ja"), withHelvetica), QStringLiteral("メイリオ"));
    EXPECT_EQ(chooseDefaultFont(QStringLiteral("en"), withHelvetica), QStringLiteral("Helvetica"));
    EXPECT_EQ(chooseDefaultFont(QStringLiteral("de"), {QStringLiteral("Arial")}),
              QStringLiteral("Arial"));
    EXPECT_EQ(defaultFontIndex(QStringLiteral("Helvetica"), withHelvetica), 1);
    EXPECT_EQ(defaultFontIndex(QStringLiteral("Missing"), withHelvetica), 0);
    EXPECT_EQ(defaultFontIndex(QStringLiteral("Arial"), {}), -1);
}

} // namespace
