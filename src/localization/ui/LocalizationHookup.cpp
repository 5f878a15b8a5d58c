#include "localization/ui/LocalizationHookup.h"

#include "editor/StartupDocuments.h"
#include "editor/language/Language.h"
#include "editor/ui/Captions.h"
#include "editor/ui/MainWindow.h"
#include "localization/LanguageMenuItems.h"
#include "localization/Localization.h"
#include "localization/ui/AboutBox.h"
#include "localization/ui/DocumentsDialog.h"

#include <QAction>
#include <QMenu>
#include <QObject>
#include <vector>

namespace {

// The layer controls and the commands whose captions are their hints.
constexpr std::pair<const char*, const char*> kLayerHints[] = {
    {"chkHighlightActiveLayer", "actLayer_HighlightShapesOnCurrentLayer"},
    {"btnAddLayer", "actLayer_AddNewLayer"},
    {"btnDeleteLayer", "actLayer_DeleteLayer"},
};

// The documents dialog as the editor asks for it: made for one command, translated, prepared by
// the view it shows, shown modally and freed.
class TDocumentsPort : public IDocumentsDialog {
  public:
    explicit TDocumentsPort(TfrmTandrel& window) : FWindow(window) {}

    void showReadMe(const QString& langId) override
    {
        run([&](TfrmDocuments& dialog) { dialog.showReadMe(langId); });
    }
    bool showLicense(const QString& langId, bool requireAgreement) override
    {
        return run([&](TfrmDocuments& dialog) { dialog.showLicense(langId, requireAgreement); }) ||
               !requireAgreement;
    }
    void showDonation(const QString& langId) override
    {
        run([&](TfrmDocuments& dialog) { dialog.showDonation(langId); });
    }

  private:
    // Whether the user accepted the dialog that `prepare` set up.
    template <class TPrepare> bool run(TPrepare prepare)
    {
        TfrmDocuments dialog(FWindow, &FWindow);
        translateForm(dialog, editorTranslate(FWindow.editor()));
        prepare(dialog);
        return dialog.exec() == QDialog::Accepted;
    }

    TfrmTandrel& FWindow;
};

class TLocalizationHookup : public QObject {
  public:
    explicit TLocalizationHookup(TfrmTandrel& window)
        : QObject(&window), FWindow(window), FDocuments(window)
    {
        TEditor& editor = window.editor();
        FLocalization.connect(editor);
        FLocalization.setLanguagesChangedListener([this] { buildLanguageMenu(); });
        editor.Dialogs().connect<IDocumentsDialog>(&FDocuments);
        auto* about = new TfrmAbout(window, &window);
        editor.Dialogs().connect<IAboutBox>(about);
        // The editor lives as long as the window, and so does this listener.
        editor.Language().addListener([this] { languageChanged(); });
        QObject::connect(&window, &TfrmTandrel::started, this, [this] {
            buildLanguageMenu();
            markCurrentLanguage();
        });
    }

  private:
    // The language items, from the lookup, before the menu's fixed rows. No item is checked: the
    // next choice of a language checks it.
    void buildLanguageMenu()
    {
        QMenu* menu = FWindow.menu(QStringLiteral("miLanguage"));
        if (!menu)
            return;
        for (QAction* item : FLanguageItems) {
            menu->removeAction(item);
            delete item;
        }
        FLanguageItems.clear();
        QAction* fixedRows = menu->actions().value(0);
        for (const TLanguageMenuItem& language :
             languageMenuItems(FWindow.editor().Language().lookup())) {
            auto* item = new QAction(language.caption, menu);
            item->setData(language.code);
            item->setCheckable(true);
            const QString code = language.code;
            QObject::connect(item, &QAction::triggered, this, [this, item, code] {
                FWindow.runGuarded([this, code] { FLocalization.miSelectLangClick(code); });
                // A language without a code stays as it was.
                if (code.isEmpty())
                    item->setChecked(false);
            });
            menu->insertAction(fixedRows, item);
            FLanguageItems.push_back(item);
        }
    }

    // Checks the item of the current language; items without a code are left as they are.
    void markCurrentLanguage()
    {
        const QString& current = FWindow.editor().LangID();
        for (QAction* item : FLanguageItems) {
            const QString code = item->data().toString();
            if (!code.isEmpty())
                item->setChecked(code == current);
        }
    }

    void languageChanged()
    {
        markCurrentLanguage();
        // The layer controls' hints are the captions of the commands they run.
        const TEditor& editor = FWindow.editor();
        for (const auto& [control, action] : kLayerHints) {
            auto* widget = FWindow.findChild<QWidget*>(QLatin1String(control));
            const TEditorAction* entry = editor.Actions().find(QLatin1String(action));
            if (widget && entry)
                widget->setToolTip(editor.translate(entry->name, entry->caption));
        }
    }

    TfrmTandrel& FWindow;
    TLocalization FLocalization;
    TDocumentsPort FDocuments;
    std::vector<QAction*> FLanguageItems;
};

} // namespace

void connectLocalizationToWindow(TfrmTandrel& window)
{
    new TLocalizationHookup(window);
}
