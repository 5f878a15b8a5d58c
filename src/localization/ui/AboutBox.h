#pragma once

#include "localization/Localization.h"

#include <QDialog>

class IEditorHost;
class QLabel;

// The about box: the program's name and version, a notice line and its links. A tool window that
// the main window keeps for the whole run; it shows without blocking the window and stays until
// its OK button is pressed. A link without an address in this build is shown disabled.
class TfrmAbout : public QDialog, public IAboutBox {
    Q_OBJECT
  public:
    TfrmAbout(IEditorHost& host, QWidget* parent);

    // Sets the version label ("ver2.4.2") and shows the box, centred on the main window.
    void showAbout(const QString& versionText) override;

  private:
    IEditorHost& FHost;
    QLabel* lblVersion = nullptr;
};
