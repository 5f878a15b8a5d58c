#pragma once

#include <QString>

// The documents dialog: the release notes, the licence terms and the donation page, each shown
// modally in Japanese for "ja" and in English for every other code.
class IDocumentsDialog {
  public:
    virtual ~IDocumentsDialog() = default;
    virtual void showReadMe(const QString& langId) = 0;
    // As an agreement the user accepts (true) or declines; otherwise shown for reading, and true.
    virtual bool showLicense(const QString& langId, bool requireAgreement) = 0;
    virtual void showDonation(const QString& langId) = 0;
};

// Start-up: the first run of a version other than `lastVersion` (the version of the last run, from
// the settings) shows the release notes. True: the program goes on (the licence terms are not
// asked at start-up). Without a dialog nothing is shown.
bool showStartupDocuments(const QString& lastVersion, const QString& langId,
                          IDocumentsDialog* dialog);
