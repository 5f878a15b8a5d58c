// Start-up and shut-down of the editor: the order in which the working state is built and
// saved.
#include "editor/Editor.h"

#include "editor/EditorControls.h"
#include "editor/EditorHost.h"
#include "editor/EditorServices.h"
#include "editor/StartupDocuments.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentReplace.h"
#include "editor/language/Language.h"
#include "editor/layers/LayerModes.h"
#include "editor/mandala/Mandala.h"
#include "editor/pallets/Pallets.h"
#include "editor/settings/AppDataFolders.h"
#include "editor/settings/SettingsFile.h"
#include "editor/settings/StartupChoices.h"
#include "editor/text/FontList.h"
#include "editor/tools/SelectTool.h"
#include "editor/view/DisplayToggles.h"
#include "editor/view/ViewTransform.h"
#include "platform/Random.h"

#include <QDir>
#include <QFontDatabase>

// An installedFonts hook in the environment takes the place of Qt's font database; either list
// passes through systemFontFamilies.
QStringList TEditor::installedFontFamilies() const
{
    return systemFontFamilies(FEnvironment.installedFonts ? FEnvironment.installedFonts()
                                                          : QFontDatabase::families());
}

// Builds the working state in dependency order: phrases and folders, palette defaults and view,
// stored settings, language, default font, and then the document with its first content. FDocument
// is null until it is made near the end, so nothing called before that may rely on it.
void TEditor::FormCreate()
{
    FControls->btnRecalcIntersectionsVisible = false;
    FControls->rbArc_3_points = true;
    FControls->sbMandalaVisible = true;

    // Comes first because the folder message just below already calls translate.
    FLanguage->createLookup(FEnvironment.builtInPhrases);
    FRandomStr = QString::number(TRandom::instance().random(10000));

    QString failedFolder;
    *FFolders = initAppDataPath(FEnvironment.dataLocation, &failedFolder);
    if (!failedFolder.isEmpty()) {
        // The program still works; only what it keeps between runs is lost.
        FHost.messageDlg(translate(QStringLiteral("DataFolderNotCreated"),
                                   QStringLiteral("The folder for settings and libraries could not "
                                                  "be created:\n%1\n\nSettings, pricking irons "
                                                  "and template parts will not be kept after this "
                                                  "run."))
                             .arg(QDir::toNativeSeparators(failedFolder)),
                         TMsgDlgType::Error, TMsgDlgBtn::OK);
    }
    updateCaption(QString());

    // The defaults must go in before loadOptions, which is handed these same entries; the other
    // way round they would overwrite what the user had stored.
    FPallets->list().setDefaultPallets(true);
    FView->resetViewTransform();

    if (FLibraries)
        FLibraries->loadPrickingIrons();
    // Pressing runs the tool's activate and the switch listener, here still without a document and
    // with the stored settings unread.
    FTools.press(TSelectTool::toolName());

    const QString iniPath = QDir(FFolders->FAppDataPath).filePath(QLatin1String(kSettingsFileName));
    loadOptions(iniPath, *FOptions, *FControls, FPallets->list().entries(),
                [this] { FControls->cmbFontNames = installedFontFamilies(); });
    // The pen and the canvas colours are taken once the stored palette entries are read, so that
    // they hold what the user left (stitching holes take entry #37).
    FPallets->takePenFromSelectedPallet();
    FDisplay->takeBackgroundColors();
    // Fallback for when the callback given to loadOptions did not run or found no fonts. The
    // default font and its index below are both chosen from this list.
    if (FControls->cmbFontNames.isEmpty())
        FControls->cmbFontNames = installedFontFamilies();
    FControls->pnlOpenDemoAtStartupVisible = FOptions->FLoadDemoProjectAtStartup;
    // The pinned side bar and the callout panel exclude each other: exactly one of the two is
    // visible after start-up.
    FControls->pnlRightVisible = FControls->chkPinSideBar;
    FControls->CalloutPanel1Visible = !FControls->chkPinSideBar;

    // A language set in the environment wins over the one the system reports.
    const QString systemLangID =
        FEnvironment.systemLangID.isEmpty() ? getSystemLangID() : FEnvironment.systemLangID;
    setLanguage(chooseStartupLanguage(FOptions->FLangID, systemLangID, [this](const QString& code) {
        return FLanguage->lookup().isSupported(code);
    }));
    // Runs after setLanguage because the choice depends on LangID(). A font already stored in the
    // settings is kept.
    if (FOptions->FDefaultFont.isEmpty())
        FOptions->FDefaultFont = chooseDefaultFont(LangID(), FControls->cmbFontNames);
    FControls->cmbFontNamesIndex =
        defaultFontIndex(FOptions->FDefaultFont, FControls->cmbFontNames);

    if (FLibraries)
        FLibraries->loadCatalog();

    // The callback looks the caption up for the language code it is given, not for the current
    // one, and falls back to "Layer" so that a missing phrase never gives an empty caption.
    FDocument = std::make_unique<TDocument>(
        [this](const QString& langId) {
            const QString caption =
                FLanguage->lookup().getTranslation(langId, QStringLiteral("lblLayerCaption"));
            return caption.isEmpty() ? QStringLiteral("Layer") : caption;
        },
        LangID());
    // From here the document reports to the editor; FormDestroy undoes this link.
    FDocument->setObserver(this);
    FDocument->setMandalaCopies(FMandala.get());

    if (FLibraries)
        FLibraries->loadRepository();

    // The first document: the project named on the command line, else a leftover autosave file,
    // else an empty drawing as the first undo entry. The window may show before it is loaded.
    FHost.startupStateBuilt();
    // Stays true only if a project was really loaded; both the empty drawing and the demo depend
    // on it. The autosave file is tried only when the command line gave nothing.
    bool opened = false;
    if (FProjectFiles) {
        opened = FProjectFiles->loadFileFromCommandLine(FEnvironment.arguments) ||
                 FProjectFiles->recoverAutoSaveFile();
    }
    if (!opened)
        TDocumentReplace(*FDocument, TDocumentReplace::startup()).finish();
    // The returned value is not used, and a missing dialog only means that no notes are shown.
    showStartupDocuments(FOptions->FLastVersion, LangID(), FDialogs.find<IDocumentsDialog>());

    FLayers->updateLayerList();
    FControls->pnlTutorialVisible = true;
    FHost.refreshControls();
    FHost.updateActionStates();

    // The demo would replace a project the user asked for or one brought back from a crash.
    if (FOptions->FLoadDemoProjectAtStartup && !opened && FProjectFiles)
        FProjectFiles->openDemoProject();
}

// The drawing has to be dealt with here, since FormDestroy writes only settings and libraries.
bool TEditor::FormCloseQuery()
{
    return confirmSaveProject();
}

void TEditor::FormDestroy()
{
    // A second call does nothing. Without a document FormCreate did not get through, and saving
    // then could replace the stored settings with values that were never read from them.
    if (FDestroyed || !FDocument)
        return;
    // Set before saving, because writeSettings may open a message box and a call arriving
    // meanwhile must not save again.
    FDestroyed = true;
    writeSettings();
    if (FLibraries) {
        FLibraries->saveCatalog();
        FLibraries->saveRepository();
        FLibraries->savePrickingIrons();
    }
    FDocument->setObserver(nullptr);
}

// Writes to the same path that FormCreate read. A failure is shown to the user but not returned,
// so FormDestroy goes on to save the libraries.
void TEditor::writeSettings()
{
    const QString iniPath = QDir(FFolders->FAppDataPath).filePath(QLatin1String(kSettingsFileName));
    QString error;
    const auto& pallets = FPallets->list().entries();
    if (!saveOptions(iniPath, *FOptions, *FControls, pallets, LangID(), &error)) {
        FHost.messageDlg(translate(QStringLiteral("SettingsNotSaved"),
                                   QStringLiteral("The settings could not be saved:\n%1"))
                             .arg(error),
                         TMsgDlgType::Error, TMsgDlgBtn::OK);
    }
}
