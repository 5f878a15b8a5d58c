/*
 * Runs the template repository for the editor: it unpacks the embedded archives, loads parts and
 * folder tree, carries out the menu commands and writes the index and tree back. An editor must be
 * attached first, and loadRepository then creates the repository together with the edit object
 * that refers to it; until that has happened the menu commands return without doing anything.
 * Problems with files are gathered as text and shown through the editor's host, while the window
 * is looked up through the editor's dialogs each time a command needs it.
 */
#include "exchange/repository/RepositoryService.h"

#include "editor/Editor.h"
#include "editor/EditorHost.h"
#include "editor/WaitCursor.h"
#include "editor/pallets/PalletList.h"
#include "editor/pallets/Pallets.h"
#include "editor/selection/Selection.h"
#include "editor/settings/AppDataFolders.h"
#include "editor/settings/KV_Options.h"
#include "exchange/archives/ArchiveExtraction.h"
#include "exchange/archives/EmbeddedArchives.h"
#include "exchange/repository/PartPlacement.h"
#include "exchange/repository/RepositoryWindowPort.h"
#include "exchange/repository/TemplateFromShapes.h"
#include "model/shape/KV_Path.h"
#include "platform/ProblemLines.h"
#include "platform/Version.h"

TRepositoryService::TRepositoryService(TPrickingIronLibrary* irons) : FIrons(irons) {}

TRepositoryService::~TRepositoryService() = default;

void TRepositoryService::tellProblems(const QStringList& problems)
{
    // An empty list shows nothing, so callers can pass their result on without testing it first.
    if (problems.isEmpty())
        return;
    FEditor->Host().messageDlg(
        FEditor
            ->translate(
                QStringLiteral("RepositoryProblems"),
                QStringLiteral("Some files of the template repository could not be read:\n%1"))
            .arg(problems.join(u'\n')),
        TMsgDlgType::Warning, TMsgDlgBtn::OK);
}

void TRepositoryService::tellError(const QString& error)
{
    if (!error.isEmpty())
        FEditor->Host().messageDlg(error, TMsgDlgType::Error, TMsgDlgBtn::OK);
}

void TRepositoryService::loadRepository()
{
    // Folders, options and pen all come from the editor; without one the repository stays null,
    // and the commands test for that.
    if (!FEditor)
        return;
    const TAppDataFolders& folders = FEditor->Folders();
    QStringList problems;
    // A failed archive does not stop the start: its failed files and its overall error join one
    // list, and loading goes on with what is on disk.
    const auto unpack = [&problems](const QByteArray& archive, const QString& folder) {
        const TExtractResult result = extractZipArchive(archive, folder);
        problems << result.failed;
        if (!result.ok)
            problems << result.error;
    };
    unpack(embeddedarchives::repositoryArchive(), folders.FAppDataPath);
    if (FEditor->Options().FLastVersion != QLatin1String(kAppVersion))
        unpack(embeddedarchives::demoArchive(), folders.FAppDataPath);

    TTemplateRepository::TShapeDefaults defaults;
    // The pen is read when the callback runs, not here, so a new shape gets the colour, thickness
    // and dash current at that moment.
    defaults.newShape = [this] {
        const TDrawPen pen = FEditor->Pallets().pen();
        return std::make_unique<TKV_Path>(-1, pen.Color, pen.Thickness, pen.Dash, -1);
    };
    defaults.palletOf = [this](const TKV_Path& part) {
        return FEditor->PalletList().findPalletOfShape(part);
    };
    FRepository =
        std::make_unique<TTemplateRepository>(folders.FRepositoryPath, FIrons, std::move(defaults));
    // The edit object keeps a reference to this very repository, so it has to be rebuilt whenever
    // FRepository is replaced.
    FEdits = std::make_unique<TRepositoryEdits>(*FRepository);
    // Parts come before the tree, because the folders name their parts by GUID and can only be
    // filled from parts already loaded.
    FRepository->loadRepository();
    FRepository->loadRepositoryTree();
    // Joined to the unpacking problems, so that the user gets a single message for the whole
    // start.
    problems << FRepository->takeProblems();
    tellProblems(problems);
}

void TRepositoryService::saveRepository()
{
    if (!FRepository)
        return;
    // Both files are tried, so that each one that could not be written is named.
    QString indexError;
    QString treeError;
    const bool index = FRepository->saveRepositoryIndex(&indexError);
    const bool tree = FRepository->saveRepositoryTree(&treeError);
    // If only the index fails, the message holds just indexError; if both fail, it holds both, one
    // per line.
    if (!index || !tree) {
        QStringList errors;
        if (!index)
            errors << indexError;
        if (!tree)
            errors << treeError;
        tellError(FEditor
                      ->translate(QStringLiteral("RepositoryNotSaved"),
                                  QStringLiteral("The template repository could not be saved:\n%1"))
                      .arg(errors.join(QLatin1Char('\n'))));
    }
}

void TRepositoryService::saveIndexIfChanged()
{
    if (!FEdits || !FEdits->indexChanged())
        return;
    QString error;
    // The flag is cleared only after a successful write. After a failure it stays set, so the next
    // call tries again.
    if (FRepository->saveRepositoryIndex(&error))
        FEdits->clearIndexChanged();
    else
        tellError(error);
}

void TRepositoryService::btnOpenRepositoryClick()
{
    IRepositoryWindow* window = FEditor->Dialogs().find<IRepositoryWindow>();
    if (!window || !FRepository)
        return;
    // Done before the window is shown, so that it already finds the folder names in the current
    // language.
    translateFolders();
    window->showRepository(*this);
    saveIndexIfChanged();
}

void TRepositoryService::actImportRepositoryExecute()
{
    IRepositoryWindow* window = FEditor->Dialogs().find<IRepositoryWindow>();
    if (!window || !FRepository)
        return;
    // The window is hidden before the folder is asked for; an empty answer ends the command with
    // nothing imported.
    window->hideRepository();
    const QString folder = window->selectFolder(
        FEditor->translate(QStringLiteral("SelectFolder"), QStringLiteral("Select Folder")));
    if (folder.isEmpty())
        return;
    QString error;
    int copied = 0;
    TTemplateRepository::TImportSkips skips;
    {
        // The inner block ends the wait cursor before any message box opens.
        const TWaitCursor wait(FEditor->Host());
        copied = FRepository->importRepositoryFolder(folder, &error, &skips);
    }
    // Told before the count is looked at, so the details appear even when the import as a whole
    // failed.
    tellProblems(FRepository->takeProblems());
    tellError(error);
    // A negative count means failure and ends here without a summary. Zero goes on, since files
    // that were passed over still have to be named.
    if (copied < 0)
        return;
    QStringList passedOver;
    // The two-argument form of arg fills both places in one pass, so a file name that itself
    // contains "%2" is not filled in a second time.
    for (const auto& [file, name] : skips.alreadyHeld)
        passedOver << FEditor
                          ->translate(QStringLiteral("ImportAlreadyHeld"),
                                      QStringLiteral("\"%1\" was not imported: its template "
                                                     "\"%2\" is in the repository already."))
                          .arg(file, name);
    for (const QString& file : skips.notFiles)
        passedOver << FEditor
                          ->translate(QStringLiteral("ImportNotAFile"),
                                      QStringLiteral("\"%1\" was not imported: it is not a file "
                                                     "but a pipe, a device or a link to one."))
                          .arg(file);
    QString text;
    // A count of 1 gives "One template was imported successfully." and 3 gives "3 templates were
    // imported successfully."; the text is put together from separately translated pieces, so
    // their spaces matter.
    if (copied == 0)
        text = FEditor->translate(QStringLiteral("Nothing2Import"),
                                  QStringLiteral("There was nothing to imported."));
    else
        text = (copied == 1 ? FEditor->translate(QStringLiteral("OneTemplateWas"),
                                                 QStringLiteral("One template was "))
                            : QString::number(copied) +
                                  FEditor->translate(QStringLiteral("MultipleTemplateWere"),
                                                     QStringLiteral(" templates were "))) +
               FEditor->translate(QStringLiteral("ImportSuccess"),
                                  QStringLiteral("imported successfully."));
    // Files passed over are added below the summary and turn the message from information into a
    // warning, even if others were imported.
    if (!passedOver.isEmpty())
        text += QStringLiteral("\n\n") + shownProblemLines(passedOver);
    FEditor->Host().messageDlg(
        text, passedOver.isEmpty() ? TMsgDlgType::Information : TMsgDlgType::Warning,
        TMsgDlgBtn::OK);
}

void TRepositoryService::miToPartsClick()
{
    if (!FRepository)
        return;
    if (IRepositoryWindow* window = FEditor->Dialogs().find<IRepositoryWindow>())
        window->hideRepository();
    QString name;
    // Cancelling and confirming an empty name both end the command before the selection is
    // touched.
    if (!FEditor->Host().inputQuery(
            FEditor->translate(QStringLiteral("regSelPartsToRepo"),
                               QStringLiteral("Register selected shapes as a repository template")),
            FEditor->translate(QStringLiteral("regSelPartsToRepoBody"),
                               QStringLiteral("Register name:")),
            name) ||
        name.isEmpty())
        return;
    const std::vector<const TKV_Path*> selected =
        FEditor->Selection().getSelectedShapes(false, false);
    if (selected.empty())
        return;
    // Pen and pallet index are read once, before the conversion, so each path the callback makes
    // gets the same values.
    const TDrawPen pen = FEditor->Pallets().pen();
    const int pallet = FEditor->PalletList().getSelectedPalletIndex();
    std::unique_ptr<TKV_Path> part = convertShapesToTemplate(
        selected,
        [&pen, pallet] {
            return std::make_unique<TKV_Path>(pallet, pen.Color, pen.Thickness, pen.Dash, -1);
        },
        true);
    FEditor->Selection().deselectAll();
    // Name and selected mark are set while the part is still owned here; registerPart receives it
    // by move, so the pointer must not be used afterwards.
    part->setName(name);
    part->SetSelected(true);
    QString error;
    FRepository->registerPart(std::move(part), &error);
    tellError(error);
    FEditor->Host().messageDlg(
        QStringLiteral("\"") + name + QStringLiteral("\"") +
            FEditor->translate(QStringLiteral("templatereg"),
                               QStringLiteral(" has been registered successfully.")),
        TMsgDlgType::Information, TMsgDlgBtn::OK);
    FEditor->repaintCanvas();
}

TKV_Path* TRepositoryService::addPartToCanvas(const TKV_Path& part, const TPointF& rp,
                                              const TPointF& vector)
{
    // The leading :: reaches the free function. Without it the lookup would stop at this member of
    // the same name, which takes no editor.
    return ::addPartToCanvas(*FEditor, part, rp, vector);
}

// Overwrites FName of the built-in folders that are still in the tree. The folder's ID doubles as
// the key of its translation, so changing an ID here would break both the search and the
// translated name. A folder that is no longer found is passed over.
void TRepositoryService::translateFolders()
{
    if (!FRepository || !FEditor)
        return;
    static const char* const kBuiltInFolders[][2] = {
        {"{A3B49CF4-19B4-4E58-BE20-355B76F5C40E}", "Coins and Bills"},
        {"{8799D1DF-5129-42A9-9673-0C0D46F81C82}", "Japanese Yen"},
        {"{2AB4D730-B592-4640-8F68-952CFBE6BED0}", "Documents"},
        {"{7A088D31-0A73-4EEB-9D54-9EE015CA53A1}", "Studs"},
        {"{C66BDC6B-5091-47BE-AC26-9D3E41B31335}", "Circles/Ovals"},
        {"{9FAD8492-B9CE-470B-8224-3FE4B521450C}", "Square"},
    };
    for (const auto& folder : kBuiltInFolders) {
        const QString id = QLatin1String(folder[0]);
        if (TRepositoryTreeItem* item = FRepository->root().findTreeItemByID(id))
            item->FName = FEditor->translate(id, QLatin1String(folder[1]));
    }
}
