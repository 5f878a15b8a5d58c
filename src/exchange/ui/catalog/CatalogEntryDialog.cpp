/*
 * Asks for the name, web page and memo of a catalog entry, with one reusable dialog for shops and
 * one for brands. TCatalogEntryDialogs picks the dialog by kind and passes the call on; the dialog
 * copies the values into its fields when editing and copies them out on OK.
 */
#include "exchange/ui/catalog/CatalogEntryDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

TCatalogEntryDialog::TCatalogEntryDialog(TCatalogEntryKind kind, QWidget* parent)
    : TTranslatedDialog(parent)
{
    // The kind changes just the object name, the title and the label of the first row; fields and
    // behaviour are shared.
    const bool shop = kind == TCatalogEntryKind::Shop;
    setObjectName(shop ? QStringLiteral("frmCatalogShop") : QStringLiteral("frmCatalogGroup"));
    setWindowTitle(shop ? QStringLiteral("New Catalog") : QStringLiteral("Catalog Group"));
    auto* form = new QFormLayout(this);
    edName = new QLineEdit(this);
    edName->setObjectName(QStringLiteral("edName"));
    edURL = new QLineEdit(this);
    edURL->setObjectName(QStringLiteral("edURL"));
    memoMemo = new QPlainTextEdit(this);
    memoMemo->setObjectName(QStringLiteral("memoMemo"));
    form->addRow(shop ? QStringLiteral("Catalog Name:") : QStringLiteral("Catalog Group Name:"),
                 edName);
    form->addRow(QStringLiteral("URL:"), edURL);
    form->addRow(QStringLiteral("Memo:"), memoMemo);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(480, 320);
}

bool TCatalogEntryDialog::execute(bool adding, TCatalogEntryValues& values)
{
    // When adding, the incoming values are ignored. The fields may hold texts from an earlier
    // edit: after editing shop "A", adding a shop starts with "A" in the name field.
    if (!adding) {
        edName->setText(values.Name);
        edURL->setText(values.URL);
        memoMemo->setPlainText(values.Memo);
    }
    // The dialog is reused, so without this the focus could start where the last run left it.
    edName->setFocus();
    if (exec() != QDialog::Accepted)
        return false;
    // The texts are handed over as typed, without trimming, and an empty name is passed on too.
    values.Name = edName->text();
    values.URL = edURL->text();
    values.Memo = memoMemo->toPlainText();
    return true;
}

TCatalogEntryDialogs::TCatalogEntryDialogs(QWidget* parent, const TTranslate& translate)
    : FShop(new TCatalogEntryDialog(TCatalogEntryKind::Shop, parent)),
      FBrand(new TCatalogEntryDialog(TCatalogEntryKind::Brand, parent))
{
    FShop->setTranslate(translate);
    FBrand->setTranslate(translate);
}

bool TCatalogEntryDialogs::execute(TCatalogEntryKind kind, bool adding, TCatalogEntryValues& values)
{
    // Any kind other than Shop goes to the brand dialog.
    return (kind == TCatalogEntryKind::Shop ? FShop : FBrand)->execute(adding, values);
}
