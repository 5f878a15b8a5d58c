#pragma once

#include "editor/ui/TranslatedDialog.h"
#include "exchange/catalog/CatalogDialogs.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

// "New Catalog" (a shop) or "Catalog Group" (a brand): the name, web page and description. Each
// kind is a dialog of its own, whose fields keep what they last held.
class TCatalogEntryDialog : public TTranslatedDialog {
    Q_OBJECT
  public:
    explicit TCatalogEntryDialog(TCatalogEntryKind kind, QWidget* parent = nullptr);

    // Adding shows what the dialog last held; editing shows `values`. True on OK, with the fields
    // as typed in `values`.
    bool execute(bool adding, TCatalogEntryValues& values);

  private:
    QLineEdit* edName = nullptr;
    QLineEdit* edURL = nullptr;
    QPlainTextEdit* memoMemo = nullptr;
};

// The shop dialog and the brand dialog behind the one port that the leather panel asks. Both are
// children of `parent` and show their captions in the language of `translate`.
class TCatalogEntryDialogs : public ICatalogEntryDialog {
  public:
    TCatalogEntryDialogs(QWidget* parent, const TTranslate& translate);

    bool execute(TCatalogEntryKind kind, bool adding, TCatalogEntryValues& values) override;

  private:
    TCatalogEntryDialog* FShop;
    TCatalogEntryDialog* FBrand;
};
