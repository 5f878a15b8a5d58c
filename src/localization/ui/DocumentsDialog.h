#pragma once

#include <QDialog>
#include <QString>

class IEditorHost;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QWidget;

// The documents dialog: the release notes, the licence terms (also as an agreement) and the
// donation page, one at a time, with OK and Cancel below. Each show operation only prepares the
// dialog; the caller shows it modally. The views set their own caption and buttons in Japanese for
// "ja" and in English for every other code, over the captions the caller's translation gave.
class TfrmDocuments : public QDialog {
    Q_OBJECT
  public:
    // Messages of the copy buttons go through the host.
    explicit TfrmDocuments(IEditorHost& host, QWidget* parent = nullptr);

    void showReadMe(const QString& langId);
    void showLicense(const QString& langId, bool requireAgreement);
    void showDonation(const QString& langId);

    // The language given to the last show operation.
    const QString& LangID() const { return FLangID; }

  private:
    QWidget* buildDonationPage();
    // A row of the donation page's choices: a label and its buttons.
    QWidget* addChoiceRow(QWidget* parent, const char* rowName, const char* labelName,
                          const QString& caption);
    // A page of TabControl_Donation with a label, a read-only address and its copy button.
    QWidget* addAddressPage(const char* pageName, const QString& caption, const char* editName,
                            const QString& address, const char* copyName,
                            const QString& copiedEnglish, const QString& copiedJapanese);
    // Shows the page of TabControl_Donation with that object name.
    void showDonationPage(const QString& pageName);
    void setView(const QString& pageName, const QString& caption, const QString& okText,
                 const QString& cancelText, bool cancelEnabled);

    IEditorHost& FHost;
    QString FLangID;
    QStackedWidget* tabDocuments = nullptr;
    QStackedWidget* TabControl_Donation = nullptr;
    QPushButton* btnRM_OK = nullptr;
    QPushButton* btnRM_Cancel = nullptr;
    QWidget* pnlGift = nullptr;
    QPushButton* btnAmazonGift = nullptr;
};
