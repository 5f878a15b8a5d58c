/*
 * Ties the leather catalog to the main window: the simulator, its side panel, the dialogs that
 * edit entries and items, and the update check with its downloader. One object owned by the window
 * holds the parts together and watches the window for closing. The dialogs are registered with the
 * editor by interface, and the simulator is handed back to the caller by reference, valid as long
 * as that object lives.
 */
#include "exchange/ui/catalog/LeatherCatalogHookup.h"

#include "editor/ui/Captions.h"
#include "editor/ui/MainWindow.h"
#include "exchange/catalog/LeatherSimulator.h"
#include "exchange/update/UpdateCheck.h"
#include "exchange/ui/catalog/CatalogEntryDialog.h"
#include "exchange/ui/catalog/CatalogItemDialog.h"
#include "exchange/ui/catalog/LeatherPanel.h"
#include "exchange/ui/update/NetworkDownloader.h"

#include <QEvent>
#include <QObject>

#ifndef TANDREL_UPDATE_PAGE_URL
#define TANDREL_UPDATE_PAGE_URL ""
#endif

namespace {

// The catalog, its panel, dialogs and update check, owned by the window.
class TLeatherCatalogHookup : public QObject {
  public:
    explicit TLeatherCatalogHookup(TfrmTandrel& window)
        : QObject(&window), FSimulator(window.editor()),
          FCheck(window.editor(), FSimulator.Catalog(), FDownloader,
                 QStringLiteral(TANDREL_UPDATE_PAGE_URL)),
          FEntryDialogs(&window, editorTranslate(window.editor()))
    {
        TEditor& editor = window.editor();
        const TTranslate translate = editorTranslate(editor);
        connectLeatherSimulator(editor, FSimulator);
        editor.Dialogs().connect<ICatalogEntryDialog>(&FEntryDialogs);
        auto* itemDialog = new TCatalogItemDialog(editor.Host(), &window);
        itemDialog->setTranslate(translate);
        editor.Dialogs().connect<ICatalogItemDialog>(itemDialog);
        window.addSidePanel(new TLeatherPanel(FSimulator.Panel()));
        connectUpdateCheck(editor, FCheck);
        // Needed for eventFilter() below to see the window's close event.
        window.installEventFilter(this);
    }

    TLeatherSimulator& simulator() { return FSimulator; }

  protected:
    // A download under way ends as soon as the window starts closing.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The event is passed on rather than consumed, so aborting the download does not hold up
        // the closing.
        if (event->type() == QEvent::Close && FCheck.isRunning())
            FDownloader.abort();
        return QObject::eventFilter(watched, event);
    }

  private:
    // The order of these members matters: FCheck is built from the simulator's catalog and the
    // downloader, so both must be declared before it. They are destroyed in reverse, so FCheck
    // goes before what it was given.
    TLeatherSimulator FSimulator;
    TNetworkDownloader FDownloader;
    TUpdateCheck FCheck;
    TCatalogEntryDialogs FEntryDialogs;
};

} // namespace

TLeatherSimulator& connectLeatherCatalogToWindow(TfrmTandrel& window)
{
    return (new TLeatherCatalogHookup(window))->simulator();
}
