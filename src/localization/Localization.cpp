/*
 * Fills the language and Help menus and carries out the commands behind them. connect stores the
 * editor and registers the commands as small functions, which look up dialogs and the current
 * language when they run and not at registration. An import goes from the file dialog to the
 * editor's lookup and ends in an error message or a call to the listener. The other methods use
 * FEditor without a check, so connect has to come first.
 */
#include "localization/Localization.h"

#include "editor/Editor.h"
#include "editor/EditorHost.h"
#include "editor/StartupDocuments.h"
#include "editor/WaitCursor.h"
#include "editor/language/Language.h"
#include "localization/WebAddresses.h"
#include "platform/Version.h"

namespace {

const QString kLanguageMenu = QStringLiteral("miLanguage");
const QString kHelpMenu = QStringLiteral("miHelp");

// The help commands that open a web page, with their English captions.
constexpr std::pair<const char*, const char*> kWebPageCommands[] = {
    {"actVisitWebsite", "Check Updates On Website"},
    {"actVisitTwitter", "Visit X(Twitter)"},
    {"actVisitYouTube", "Watch Tutorial Videos"},
    {"actHowToUseMandala", "How to use Mandala Mode"},
    {"actViewHotKeyList", "Hot Keys & Shortcut Keys"},
    {"actVisitFAQ", "Read Frequentry Asked Questions (FAQ)"},
    {"actViewReleaseNotes", "View Release Notes"},
};

} // namespace

// The functions registered here hold the editor by reference, and some hold this object, so both
// must live as long as the commands can be called.
void TLocalization::connect(TEditor& editor)
{
    FEditor = &editor;
    TActionRegistry& actions = editor.Actions();
    TMenuRegistry& menus = editor.Menus();

    // The menu's caption names the language menu in any language, so it has no phrase.
    menus.addMenu(kLanguageMenu, QStringLiteral("言語(Language)"));
    menus.addRow(kLanguageMenu, QString());
    actions.addOrBind({.name = QStringLiteral("miBecomeATranslator"),
                       .caption = QStringLiteral("Become a Translator..."),
                       .execute = [&editor] { editor.Host().openURL(WebAddresses::kTranslators); },
                       .enabled = [] { return !WebAddresses::kTranslators.isEmpty(); }});
    menus.addRow(kLanguageMenu, QStringLiteral("miBecomeATranslator"));
    actions.addOrBind({.name = QStringLiteral("actImportTranslationFile"),
                       .caption = QStringLiteral("Import Translation TSV File..."),
                       .execute = [this] { actImportTranslationFileExecute(); }});
    menus.addRow(kLanguageMenu, QStringLiteral("actImportTranslationFile"));

    for (const auto& [name, caption] : kWebPageCommands) {
        // The commands keep their own copy of this name; a reference to it would dangle once the
        // loop moves on.
        const QString action = QString::fromLatin1(name);
        actions.addOrBind(
            {.name = action,
             .caption = QString::fromLatin1(caption),
             .execute = [this, action] { openHelpPage(action); },
             .enabled = [&editor,
                         action] { return !helpPageAddress(action, editor.LangID()).isEmpty(); }});
    }
    // Searching on each call lets a dialog that is added to the ports after connect still be
    // found. Until there is one, the three document commands are disabled.
    const auto documents = [&editor] { return editor.Dialogs().find<IDocumentsDialog>(); };
    actions.addOrBind({.name = QStringLiteral("actShowLicenseAgreement"),
                       .caption = QStringLiteral("Show License Agreement"),
                       .execute =
                           [&editor, documents] {
                               // Looked up again, because the enabled check and this call are
                               // separate moments. False asks for no agreement: the terms are only
                               // shown for reading.
                               if (IDocumentsDialog* dialog = documents())
                                   dialog->showLicense(editor.LangID(), false);
                           },
                       .enabled = [documents] { return documents() != nullptr; }});
    actions.addOrBind({.name = QStringLiteral("actShowReleaseNote"),
                       .caption = QStringLiteral("Show Release Notes"),
                       .execute =
                           [&editor, documents] {
                               if (IDocumentsDialog* dialog = documents())
                                   dialog->showReadMe(editor.LangID());
                           },
                       .enabled = [documents] { return documents() != nullptr; }});
    actions.addOrBind({.name = QStringLiteral("actShowDonation"),
                       .caption = QStringLiteral("Make A Donation"),
                       .execute =
                           [&editor, documents] {
                               if (IDocumentsDialog* dialog = documents())
                                   dialog->showDonation(editor.LangID());
                           },
                       .enabled =
                           [documents] {
                               // Both are needed: a dialog to show and at least one address that a
                               // gift can go to.
                               return documents() != nullptr &&
                                      WebAddresses::hasDonationReceivers();
                           }});
    // The same late lookup as for the documents, so a missing about box only disables its command.
    const auto about = [&editor] { return editor.Dialogs().find<IAboutBox>(); };
    actions.addOrBind({.name = QStringLiteral("actShowAbout"),
                       .caption = QStringLiteral("&About Tandrel..."),
                       .execute =
                           [about] {
                               if (IAboutBox* box = about())
                                   box->showAbout(QStringLiteral("ver") +
                                                  QLatin1String(kAppVersion));
                           },
                       .enabled = [about] { return about() != nullptr; }});

    // clang-format off
    const char* const helpRows[] = {
        "actVisitWebsite", "actVisitTwitter", "actVisitYouTube", "actOpenDemoProject", "",
        "actHowToUseMandala", "",
        "actViewHotKeyList", "actVisitFAQ", "actViewReleaseNotes", "",
        "actShowLicenseAgreement", "actShowReleaseNote", "",
        "actShowDonation", "actShowAbout"};
    // clang-format on
    for (const char* row : helpRows)
        menus.addRow(kHelpMenu, QString::fromLatin1(row));
}

void TLocalization::miSelectLangClick(const QString& code)
{
    if (!code.isEmpty())
        FEditor->setLanguage(code);
}

void TLocalization::actImportTranslationFileExecute()
{
    IEditorHost& host = FEditor->Host();
    const QString fileName = host.openFileName(
        {.Title = FEditor->translate(QStringLiteral("actImportTranslationFile"),
                                     QStringLiteral("Import Translation TSV File")),
         .Filter = QStringLiteral("Tandrel Translation TSV File (*.tsv)"),
         .DefaultSuffix = QStringLiteral("tsv"),
         .InitialPath = QString()});
    // An empty name means that no file was chosen; the command ends before the lookup is touched.
    if (fileName.isEmpty())
        return;
    // Declared outside the block so that the result outlives the wait cursor object, which is
    // destroyed before the message box or the listener runs.
    QString error;
    {
        TWaitCursor wait(host);
        error = FEditor->Language().lookup().importTSV(fileName);
    }
    // An empty error text means success. The listener is optional and is called on success only.
    if (!error.isEmpty())
        host.messageDlg(error, TMsgDlgType::Error, TMsgDlgBtn::OK);
    else if (FLanguagesChanged)
        FLanguagesChanged();
}

void TLocalization::openHelpPage(const QString& actionName)
{
    // The address is worked out again here, because this method is public and can be called
    // whatever the command's enabled state. An unknown command or an address left empty gives an
    // empty string, and then nothing opens.
    const QString address = helpPageAddress(actionName, FEditor->LangID());
    if (!address.isEmpty())
        FEditor->Host().openURL(address);
}
