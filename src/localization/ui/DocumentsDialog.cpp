/*
 * Builds one dialog whose pages hold the release notes, the licence terms and the donation
 * choices, and switches between them. The constructor makes the pages once, with the notes and
 * terms in both languages, and the show methods pick one by its object name through setView, which
 * also sets the title and the two buttons. The donation page has a stack of its own, turned by
 * showDonationPage. FLangID, stored by each show method, is read later when a copy button words
 * its message. The show methods prepare the window and do not open it.
 */
#include "localization/ui/DocumentsDialog.h"

#include "editor/EditorHost.h"
#include "editor/ui/NamedWidgets.h"
#include "localization/WebAddresses.h"
#include "localization/ui/DocumentTexts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The match is exact: a code such as "ja-JP" does not count as Japanese and gets the English
// texts.
bool isJapanese(const QString& langId)
{
    return langId == QLatin1String("ja");
}

QWidget* newMemoPage(const char* name, const QString& text)
{
    // Made without a parent; the stack it is added to becomes its owner.
    auto* memo = new QPlainTextEdit(text);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QFont font = memo->font();
    font.setPointSize(14);
    memo->setFont(font);
    return memo;
}

// A label showing an address as a link that opens through the host; without an address it says
// so and opens nothing.
QLabel* newLinkLabel(const char* name, const QString& address, IEditorHost& host)
{
    auto* label = new QLabel;
    label->setObjectName(QString::fromLatin1(name));
    if (address.isEmpty()) {
        label->setEnabled(false);
        return label;
    }
    // The address serves as link target and as visible text, so one arg call fills both places.
    // Escaping keeps a quote or an ampersand in it from ending the link early.
    label->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(address.toHtmlEscaped()));
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The label as context ends the connection when it is destroyed; the host is held by reference
    // and must outlive the label.
    QObject::connect(label, &QLabel::linkActivated, label,
                     [&host](const QString& link) { host.openURL(link); });
    return label;
}

} // namespace

// The host is stored as a reference, so it has to live longer than this dialog. The show methods
// find pages by the object names given here, so a renamed page needs the new name there too.
TfrmDocuments::TfrmDocuments(IEditorHost& host, QWidget* parent) : QDialog(parent), FHost(host)
{
    setObjectName(QStringLiteral("frmDocuments"));
    resize(720, 560);
    auto* column = new QVBoxLayout(this);
    // Page controls without tab headers: the views switch their pages themselves.
    tabDocuments = new QStackedWidget(this);
    tabDocuments->setObjectName(QStringLiteral("tabDocuments"));
    // A stack shows its first page, here the Japanese notes, until another one is selected.
    tabDocuments->addWidget(newMemoPage("tabReadMe_ja", releaseNotesJapanese()));
    tabDocuments->addWidget(newMemoPage("tabLicense_ja", licenseTermsJapanese()));
    tabDocuments->addWidget(newMemoPage("tabReadMe_en", releaseNotesEnglish()));
    tabDocuments->addWidget(newMemoPage("tabLicense_en", licenseTermsEnglish()));
    tabDocuments->addWidget(buildDonationPage());
    column->addWidget(tabDocuments, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnRM_OK = new QPushButton(QStringLiteral("Close"), this);
    btnRM_OK->setObjectName(QStringLiteral("btnRM_OK"));
    // Enter presses this button, which reads Agree when the licence view asks for agreement.
    btnRM_OK->setDefault(true);
    btnRM_Cancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnRM_Cancel->setObjectName(QStringLiteral("btnRM_Cancel"));
    connect(btnRM_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnRM_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(btnRM_OK);
    buttons->addWidget(btnRM_Cancel);
    column->addLayout(buttons);
}

// Builds the choice rows at the top and the stack of pages below them. The buttons refer to their
// pages by name and search at the click, so they can be connected before the pages exist.
QWidget* TfrmDocuments::buildDonationPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tabDonation"));
    auto* column = new QVBoxLayout(page);

    auto* header = new QWidget(page);
    header->setObjectName(QStringLiteral("Panel2"));
    // addChoiceRow adds to its parent's layout, so the header needs this one before the first row
    // goes in.
    auto* headerColumn = new QVBoxLayout(header);
    QLabel* request = newNamed<QLabel>(
        QStringLiteral("lblDC_Donation"),
        QStringLiteral(
            "If Tandrel helps your work, you can support its development with a donation."),
        header);
    request->setWordWrap(true);
    headerColumn->addWidget(request);

    // Created before the rows and pages, since addAddressPage and the blocks below add their pages
    // to it.
    TabControl_Donation = new QStackedWidget(page);
    TabControl_Donation->setObjectName(QStringLiteral("TabControl_Donation"));

    // Gift cards (offered in Japanese only).
    pnlGift = addChoiceRow(header, "pnlGift", "lblGift", QStringLiteral("Gift card:"));
    btnAmazonGift = newNamed<QPushButton>(QStringLiteral("btnAmazonGift"),
                                          QStringLiteral("Gift card"), pnlGift);
    pnlGift->layout()->addWidget(btnAmazonGift);
    connect(btnAmazonGift, &QPushButton::clicked, this,
            [this] { showDonationPage(QStringLiteral("tabDN_Amazon")); });
    {
        auto* gift = new QWidget;
        gift->setObjectName(QStringLiteral("tabDN_Amazon"));
        auto* giftColumn = new QVBoxLayout(gift);
        giftColumn->addWidget(newLinkLabel("lblGiftCardShop", WebAddresses::kGiftCardShop, FHost));
        giftColumn->addWidget(
            newNamed<QLabel>(QStringLiteral("lblSendTo"), QStringLiteral("Send to:"), gift));
        auto* mail = new QLineEdit(WebAddresses::kDonationMail, gift);
        mail->setObjectName(QStringLiteral("edDN_EmailAddress"));
        mail->setReadOnly(true);
        giftColumn->addWidget(mail);
        auto* copy = newNamed<QPushButton>(QStringLiteral("btnCopyEmailAddress"),
                                           QStringLiteral("Copy"), gift);
        copy->setEnabled(!mail->text().isEmpty());
        // The message is Japanese in every language: the gift card is a Japanese choice.
        connect(copy, &QPushButton::clicked, this, [this, mail] {
            // The field is a descendant of the dialog, so the captured pointer holds for as long
            // as the dialog takes clicks.
            QGuiApplication::clipboard()->setText(mail->text());
            FHost.messageDlg(QStringLiteral("Emailアドレスをコピーしました"),
                             TMsgDlgType::Information, TMsgDlgBtn::OK);
        });
        giftColumn->addWidget(copy);
        giftColumn->addStretch(1);
        // This is the first page in the stack and so the current one until showDonationPage
        // selects another.
        TabControl_Donation->addWidget(gift);
    }

    // Crypto currencies.
    QWidget* crypto = addChoiceRow(header, "pnlCrypto", "lblCrypto", QStringLiteral("Crypto:"));
    // Each button is tied to a page that addAddressPage makes further down. The page names here
    // and there have to match, or the button does nothing.
    const struct {
        const char *button, *caption, *page;
    } coins[] = {{"Button3", "Bitcoin", "tabDN_BTC"},
                 {"Button4", "Ethereum", "tabDN_ETH"},
                 {"btnRipple", "Ripple", "tabDN_XRP"},
                 {"btnXLM", "Stellar", "tabDN_XLM"}};
    for (const auto& coin : coins) {
        auto* button = new QPushButton(QString::fromLatin1(coin.caption), crypto);
        button->setObjectName(QString::fromLatin1(coin.button));
        crypto->layout()->addWidget(button);
        // The lambda takes a copy, because the loop variable and the array are gone by the time of
        // a click.
        const QString pageName = QString::fromLatin1(coin.page);
        connect(button, &QPushButton::clicked, this,
                [this, pageName] { showDonationPage(pageName); });
    }

    // Online donation service.
    QWidget* online =
        addChoiceRow(header, "pnlDonateOnline", "lblDonateOnline", QStringLiteral("Online:"));
    auto* onlineButton = new QPushButton(QStringLiteral("Donate online"), online);
    onlineButton->setObjectName(QStringLiteral("btnDonateOnline"));
    online->layout()->addWidget(onlineButton);
    connect(onlineButton, &QPushButton::clicked, this,
            [this] { showDonationPage(QStringLiteral("tabDN_Online")); });
    {
        auto* onlinePage = new QWidget;
        onlinePage->setObjectName(QStringLiteral("tabDN_Online"));
        auto* onlineColumn = new QVBoxLayout(onlinePage);
        QLabel* description = newNamed<QLabel>(
            QStringLiteral("lblDescriptionDonateOnline"),
            QStringLiteral("Donate with a card through an online donation service."), onlinePage);
        description->setWordWrap(true);
        onlineColumn->addWidget(description);
        onlineColumn->addWidget(
            newLinkLabel("lblDonateOnlineLink", WebAddresses::kOnlineDonation, FHost));
        onlineColumn->addStretch(1);
        TabControl_Donation->addWidget(onlinePage);
    }

    addAddressPage("tabDN_BTC", QStringLiteral("Bitcoin (Native Segwit)"), "edCrypto_BTC",
                   WebAddresses::kBitcoin, "btnCopyBTC",
                   QStringLiteral("Copied BTC address (Native Segwit) to clipboard."),
                   QStringLiteral("BTCアドレス(Native Segwit)をクリップボードにコピーしました"));
    addAddressPage("tabDN_ETH", QStringLiteral("Ethereum (ERC20)"), "edCrypto_ETH",
                   WebAddresses::kEthereum, "btnCopyETH",
                   QStringLiteral("Copied ETH address (ERC20) to clipboard."),
                   QStringLiteral("ETHアドレス(ERC20)をクリップボードにコピーしました"));
    addAddressPage("tabDN_XRP", QStringLiteral("Ripple"), "edCrypto_XRP", WebAddresses::kRipple,
                   "btnCopyXRP", QStringLiteral("Copied XRP address to clipboard."),
                   QStringLiteral("XRPアドレスをクリップボードにコピーしました"));
    addAddressPage("tabDN_XLM", QStringLiteral("Stellar"), "edCrypto_XLM", WebAddresses::kStellar,
                   "btnCopyXLM", QStringLiteral("Copied XLM address to clipboard."),
                   QStringLiteral("XLMアドレスをクリップボードにコピーしました"));

    // The neutral page that showDonation selects, so that no receiver is shown before the user
    // makes a choice.
    auto* howTo = new QWidget;
    howTo->setObjectName(QStringLiteral("tabDONATION_Default"));
    auto* howToColumn = new QVBoxLayout(howTo);
    howToColumn->addWidget(newNamed<QLabel>(QStringLiteral("lblDONATION_HowTo"),
                                            QStringLiteral("Please select from the above options."),
                                            howTo));
    howToColumn->addStretch(1);
    TabControl_Donation->addWidget(howTo);

    column->addWidget(header);
    column->addWidget(TabControl_Donation, 1);
    return page;
}

// Adds a named row with a label to parent and returns it; the caller puts its buttons into the
// row's layout, where they follow the label. parent must already have a layout, as it is used
// without a check.
QWidget* TfrmDocuments::addChoiceRow(QWidget* parent, const char* rowName, const char* labelName,
                                     const QString& caption)
{
    auto* row = new QWidget(parent);
    row->setObjectName(QString::fromLatin1(rowName));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(newNamed<QLabel>(QString::fromLatin1(labelName), caption, row));
    parent->layout()->addWidget(row);
    return row;
}

// Makes one page with a read-only address and a copy button and adds it to the donation stack. An
// empty address still gives a page, so the coin's button leads somewhere, but copying is disabled.
QWidget* TfrmDocuments::addAddressPage(const char* pageName, const QString& caption,
                                       const char* editName, const QString& address,
                                       const char* copyName, const QString& copiedEnglish,
                                       const QString& copiedJapanese)
{
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(pageName));
    auto* column = new QVBoxLayout(page);
    column->addWidget(new QLabel(caption, page));
    auto* edit = new QLineEdit(address, page);
    edit->setObjectName(QString::fromLatin1(editName));
    edit->setReadOnly(true);
    column->addWidget(edit);
    auto* copy = newNamed<QPushButton>(QString::fromLatin1(copyName), QStringLiteral("Copy"), page);
    // No address in this build: nothing to copy.
    copy->setEnabled(!address.isEmpty());
    // FLangID is read at the click and not when the page is built, so the message follows the view
    // prepared last. Both texts are captured by value, since the parameters are gone by then.
    connect(copy, &QPushButton::clicked, this, [this, edit, copiedEnglish, copiedJapanese] {
        QGuiApplication::clipboard()->setText(edit->text());
        FHost.messageDlg(isJapanese(FLangID) ? copiedJapanese : copiedEnglish,
                         TMsgDlgType::Information, TMsgDlgBtn::OK);
    });
    column->addWidget(copy);
    column->addStretch(1);
    TabControl_Donation->addWidget(page);
    return page;
}

// Turns the donation stack to the named page; a name it does not hold leaves the present page in
// place.
void TfrmDocuments::showDonationPage(const QString& pageName)
{
    if (auto* page = TabControl_Donation->findChild<QWidget*>(pageName))
        TabControl_Donation->setCurrentWidget(page);
}

// Sets page, title and buttons in one step for the show methods. A page name that is not found
// leaves the old page under the new title. The search covers the stack's descendants at any depth,
// so a page name must not be used again inside the donation page.
void TfrmDocuments::setView(const QString& pageName, const QString& caption, const QString& okText,
                            const QString& cancelText, bool cancelEnabled)
{
    if (auto* page = tabDocuments->findChild<QWidget*>(pageName))
        tabDocuments->setCurrentWidget(page);
    setWindowTitle(caption);
    btnRM_OK->setText(okText);
    btnRM_Cancel->setText(cancelText);
    btnRM_Cancel->setEnabled(cancelEnabled);
}

void TfrmDocuments::showReadMe(const QString& langId)
{
    FLangID = langId;
    // There is nothing to refuse in release notes, so Cancel is disabled in both languages.
    if (isJapanese(langId))
        setView(QStringLiteral("tabReadMe_ja"), QStringLiteral("リリースノート"),
                QStringLiteral("閉じる"), QStringLiteral("キャンセル"), false);
    else
        setView(QStringLiteral("tabReadMe_en"), QStringLiteral("Release Notes"),
                QStringLiteral("Close"), QStringLiteral("Cancel"), false);
}

// With requireAgreement the buttons read Agree and Disagree and both are enabled; without it they
// read Close and Cancel, and Cancel is disabled. The flag changes nothing else here.
void TfrmDocuments::showLicense(const QString& langId, bool requireAgreement)
{
    FLangID = langId;
    if (isJapanese(langId))
        setView(QStringLiteral("tabLicense_ja"), QStringLiteral("ライセンス同意書"),
                requireAgreement ? QStringLiteral("同意する") : QStringLiteral("閉じる"),
                requireAgreement ? QStringLiteral("同意しない") : QStringLiteral("キャンセル"),
                requireAgreement);
    else
        setView(QStringLiteral("tabLicense_en"), QStringLiteral("License Agreement"),
                requireAgreement ? QStringLiteral("Agree") : QStringLiteral("Close"),
                requireAgreement ? QStringLiteral("Disagree") : QStringLiteral("Cancel"),
                requireAgreement);
}

void TfrmDocuments::showDonation(const QString& langId)
{
    FLangID = langId;
    const bool japanese = isJapanese(langId);
    setView(QStringLiteral("tabDonation"),
            japanese ? QStringLiteral("寄付について") : QStringLiteral("About Donations"),
            japanese ? QStringLiteral("閉じる") : QStringLiteral("Close"),
            japanese ? QStringLiteral("キャンセル") : QStringLiteral("Cancel"), false);
    // The dialog is reused, so without this a page chosen last time would still be showing.
    showDonationPage(QStringLiteral("tabDONATION_Default"));
    // The gift-card choice exists only in Japanese.
    btnAmazonGift->setEnabled(japanese);
    // Set on each call, so a later call with "ja" brings the row back.
    pnlGift->setVisible(japanese);
}
