#pragma once

#include "editor/ui/TranslatedDialog.h"
#include "exchange/catalog/CatalogDialogs.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

// "New Catalog" / "Catalog Group": the name, web page and description of a shop or brand. The
// fields keep what they last held.
class TCatalogEntryDialog : public TTranslatedDialog, public ICatalogEntryDialog {
    Q_OBJECT
  public:
    explicit TCatalogEntryDialog(QWidget* parent = nullptr);

    bool execute(TCatalogEntryKind kind, bool adding, TCatalogEntryValues& values) override;

  private:
    QLabel* FNameLabel = nullptr;
    QLineEdit* edName = nullptr;
    QLineEdit* edURL = nullptr;
    QPlainTextEdit* memoMemo = nullptr;
};
