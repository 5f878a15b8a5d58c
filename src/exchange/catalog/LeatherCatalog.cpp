/*
 * Ties the catalog in memory to its file, the user's dialogs and the lists that show shops.
 * Loading reads the file, tells the listeners, and on damage logs the problems, tries to keep a
 * copy and warns once. Whether that copy succeeded decides if saving may later overwrite the file.
 * Importing leaves the decision to the dictionary, which asks back through a callback, and then
 * reports the outcome and refreshes the views.
 */
#include "exchange/catalog/LeatherCatalog.h"

#include "editor/Editor.h"
#include "editor/EditorHost.h"
#include "editor/settings/AppDataFolders.h"
#include "model/log/DebugLog.h"
#include "platform/AtomicFile.h"
#include "platform/DamagedCopy.h"
#include "platform/ProblemLines.h"
#include "platform/Version.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The catalog file is written with the version of the program that writes it.
QString catalogAppVersion()
{
    return QString::fromLatin1(kAppVersion);
}

} // namespace

QString TLeatherCatalog::filePath() const
{
    return QDir(FEditor.Folders().FAppDataPath).filePath(TKV_CatalogDict::fileName());
}

void TLeatherCatalog::loadCatalogShops()
{
    const QString path = filePath();
    if (!QFileInfo::exists(path))
        return;
    const TCatalogLoadResult result = FDict.loadShops(path);
    // Runs for a damaged file too, so the lists already show what could be read when the warning
    // opens.
    shopsChanged();
    if (!result.Damaged)
        return;
    for (const QString& problem : result.Problems)
        FEditor.Debug().debugOut(problem);
    QString error;
    const std::optional<QString> copyPath = keepDamagedCopy(path, kMaxDamagedCopyBytes, &error);
    const bool copied = copyPath.has_value();
    // Without a copy the file on disk is the only full record, and saveCatalogShops() then returns
    // before writing.
    FSaveBlocked = !copied;
    QString text = FEditor.translate(
        QStringLiteral("CatalogDamaged"),
        QStringLiteral("The leather catalog could not be read whole. What could be read was "
                       "loaded; the rest was left out:\n%1"));
    text = text.arg(shownProblemLines(result.Problems));
    if (copied)
        text += QStringLiteral("\n\n") +
                FEditor
                    .translate(QStringLiteral("CatalogDamagedCopy"),
                               QStringLiteral("A copy of the file was kept as \"%1\"."))
                    .arg(QDir::toNativeSeparators(*copyPath));
    else
        text += QStringLiteral("\n\n") +
                FEditor
                    .translate(QStringLiteral("CatalogDamagedKept"),
                               QStringLiteral("No copy could be made (%1), so the file will not "
                                              "be written over when the program ends."))
                    .arg(error);
    FEditor.Host().messageDlg(text, TMsgDlgType::Warning, TMsgDlgBtn::OK);
}

void TLeatherCatalog::saveCatalogShops()
{
    if (FSaveBlocked)
        return;
    // Nothing to write and nothing there: no empty file is made.
    const QString path = filePath();
    // An empty catalog is still written over an existing file; otherwise shops that were removed
    // would be back at the next start.
    if (FDict.shops().empty() && !QFileInfo::exists(path))
        return;
    QString error;
    if (!FDict.saveShops(path, catalogAppVersion(), &error))
        FEditor.Host().messageDlg(
            FEditor
                .translate(QStringLiteral("CatalogNotSaved"),
                           QStringLiteral("The leather catalog could not be saved:\n%1"))
                .arg(error),
            TMsgDlgType::Error, TMsgDlgBtn::OK);
}

TCatalogInstall TLeatherCatalog::importCatalogShop(const QByteArray& text, QString* error,
                                                   TCatalogProblems* problems)
{
    // Both values go into one arg call, so a shop name that itself contains "%2" is not taken for
    // the placeholder of the count.
    const auto confirm = [this](const TKV_CatalogShop& own, const TKV_CatalogShop&, int lost) {
        const QString question =
            FEditor
                .translate(QStringLiteral("CatalogReplaceOwnShop"),
                           QStringLiteral("Your catalog \"%1\" holds %2 leather(s) that the "
                                          "imported catalog lacks. Replace it with the imported "
                                          "catalog and lose them?"))
                .arg(own.FName, QString::number(lost));
        // Any answer but Yes counts as a refusal.
        return FEditor.Host().messageDlg(question, TMsgDlgType::Confirmation,
                                         TMsgDlgBtn::Yes | TMsgDlgBtn::No) == TMsgDlgBtn::Yes;
    };
    TCatalogImport result = FDict.importCatalogShop(text, confirm);
    if (error)
        *error = result.Error;
    // Filled only after an installation; with any other result the caller's object keeps what it
    // held, whereas the error text is overwritten each time.
    if (problems && result.Result == TCatalogInstall::Installed)
        *problems = result.Problems;
    if (result.Result == TCatalogInstall::AlreadyInstalled) {
        FEditor.Host().messageDlg(QStringLiteral("The latest catalog for ") + result.ShopName +
                                      QStringLiteral(" is already installed."),
                                  TMsgDlgType::Information, TMsgDlgBtn::OK);
    } else if (result.Result == TCatalogInstall::Installed) {
        // The result still owns the replaced shop here, so pointers the lists hold into it stay
        // valid while they refill.
        shopsChanged();
        // The lists no longer show the replaced shop: it goes now.
        result.Replaced.reset();
        FEditor.repaintCanvas();
    }
    return result.Result;
}

void TLeatherCatalog::shopsChanged() const
{
    // Listeners run in the order they were added. One must not add another during its call, since
    // growing the vector would invalidate this loop.
    for (const auto& listener : FShopsListeners)
        listener();
}
