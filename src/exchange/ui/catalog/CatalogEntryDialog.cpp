#include "exchange/ui/catalog/CatalogEntryDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

TCatalogEntryDialog::TCatalogEntryDialog(QWidget* parent) : TTranslatedDialog(parent)
{
    setObjectName(QStringLiteral("frmCatalogShop"));
    auto* form = new QFormLayout(this);
    FNameLabel = new QLabel(this);
    edName = new QLineEdit(this);
    edName->setObjectName(QStringLiteral("edName"));
    edURL = new QLineEdit(this);
    edURL->setObjectName(QStringLiteral("edURL"));
    memoMemo = new QPlainTextEdit(this);
    memoMemo->setObjectName(QStringLiteral("memoMemo"));
    form->addRow(FNameLabel, edName);
    form->addRow(QStringLiteral("URL:"), edURL);
    form->addRow(QStringLiteral("Memo:"), memoMemo);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(480, 320);
}

bool TCatalogEntryDialog::execute(TCatalogEntryKind kind, bool adding,
                                  TCatalogEntryValues& values)
{
    const bool shop = kind == TCatalogEntryKind::Shop;
    setWindowTitle(shop ? QStringLiteral("New Catalog") : QStringLiteral("Catalog Group"));
    FNameLabel->setText(shop ? QStringLiteral("Catalog Name:")
                             : QStringLiteral("Catalog Group Name:"));
    if (!adding) {
        edName->setText(values.Name);
        edURL->setText(values.URL);
        memoMemo->setPlainText(values.Memo);
    }
    edName->setFocus();
    if (exec() != QDialog::Accepted)
        return false;
    values.Name = edName->text();
    values.URL = edURL->text();
    values.Memo = memoMemo->toPlainText();
    return true;
}
