#pragma once

#include <QString>

class IDownloader;
class TEditor;
class TLeatherCatalog;

// The online update check: fetches the version page, installs the shop catalogs it names that
// are new or newer than the installed ones, and offers the download page of a newer program
// version. Every failure ends the check silently; catalogs installed before it stay.
class TUpdateCheck {
  public:
    static constexpr qint64 kMaxPageBytes = 1024 * 1024;
    static constexpr qint64 kMaxCatalogBytes = 256 * 1024 * 1024;
    static QString timerName() { return QStringLiteral("timerCheckUpdate"); }

    // `pageAddress` empty: the check asks nothing of anyone.
    TUpdateCheck(TEditor& editor, TLeatherCatalog& catalog, IDownloader& downloader,
                 QString pageAddress);

    // The timer's run: the whole check. A run that starts while one is under way does nothing.
    void timerCheckUpdateTimer();
    bool isRunning() const { return FRunning; }
    // The program's version code (20402 for 2.4.2).
    int ownVersionCode() const;
    // Installs the catalogs the page names that are new or newer. False when an error ended the
    // update (an invalid GUID, a failed download or install).
    bool updateShopCatalogs(const QString& page);

  private:
    TEditor& FEditor;
    TLeatherCatalog& FCatalog;
    IDownloader& FDownloader;
    QString FPageAddress;
    bool FRunning = false;
};

// Adds the check's timer to the editor's timers: a first check 3 s after the start, then one a
// day.
void connectUpdateCheck(TEditor& editor, TUpdateCheck& check);
