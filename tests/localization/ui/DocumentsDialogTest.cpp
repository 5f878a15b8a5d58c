/*
 * Checks the documents dialog and the about box as widgets, with a fake host and no main window. A
 * test calls one of the show methods, finds the controls by their object names and compares page,
 * captions and enabled state. Page and captions are Japanese for "ja" and English for the other
 * languages tried; the text of the donation page can also be translated from outside before it is
 * shown. The object names are part of what the tests rely on, so renaming a widget means changing
 * them too.
 */
#include "localization/ui/DocumentsDialog.h"
#include "editor/FakeEditorHost.h"
#include "editor/ui/Captions.h"
#include "localization/ui/AboutBox.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <gtest/gtest.h>
#include <vector>

namespace {

// What a user sees of the dialog in one view, gathered so that a table row can state it as one
// value.
struct TView {
    QString page, caption, ok, cancel;
    bool cancelEnabled;
};

// Reads the current view back from the widgets. The dialog must contain all three under these
// object names.
TView viewOf(const TfrmDocuments& dialog)
{
    // The donation page has a stacked widget of its own, TabControl_Donation, so the type alone
    // would not single out the outer one.
    const auto* pages = dialog.findChild<QStackedWidget*>(QStringLiteral("tabDocuments"));
    const auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("btnRM_OK"));
    const auto* cancel = dialog.findChild<QPushButton*>(QStringLiteral("btnRM_Cancel"));
    return {pages->currentWidget()->objectName(), dialog.windowTitle(), ok->text(), cancel->text(),
            cancel->isEnabled()};
}

TEST(DocumentsDialog, EachViewShowsItsPageAndCaptionsInJapaneseOrEnglish)
{
    struct Case {
        const char* what;
        // A function and not a pointer to a method, because showLicense takes a second argument.
        std::function<void(TfrmDocuments&)> show;
        TView expected;
    };
    // German gets the English page and captions. Only a license shown as an agreement offers a
    // choice: the buttons then read Agree and Disagree and Cancel is enabled. In the other views
    // OK reads Close, and Cancel keeps its plain caption and is disabled.
    const Case cases[] = {
        {"readme ja",
         [](TfrmDocuments& d) { d.showReadMe("ja"); },
         {"tabReadMe_ja", "リリースノート", "閉じる", "キャンセル", false}},
        {"readme en",
         [](TfrmDocuments& d) { d.showReadMe("en"); },
         {"tabReadMe_en", "Release Notes", "Close", "Cancel", false}},
        {"readme de",
         [](TfrmDocuments& d) { d.showReadMe("de"); },
         {"tabReadMe_en", "Release Notes", "Close", "Cancel", false}},
        {"license from the menu, ja",
         [](TfrmDocuments& d) { d.showLicense("ja", false); },
         {"tabLicense_ja", "ライセンス同意書", "閉じる", "キャンセル", false}},
        {"license as agreement, ja",
         [](TfrmDocuments& d) { d.showLicense("ja", true); },
         {"tabLicense_ja", "ライセンス同意書", "同意する", "同意しない", true}},
        {"license from the menu, de",
         [](TfrmDocuments& d) { d.showLicense("de", false); },
         {"tabLicense_en", "License Agreement", "Close", "Cancel", false}},
        {"license as agreement, en",
         [](TfrmDocuments& d) { d.showLicense("en", true); },
         {"tabLicense_en", "License Agreement", "Agree", "Disagree", true}},
        {"donation ja",
         [](TfrmDocuments& d) { d.showDonation("ja"); },
         {"tabDonation", "寄付について", "閉じる", "キャンセル", false}},
        {"donation de",
         [](TfrmDocuments& d) { d.showDonation("de"); },
         {"tabDonation", "About Donations", "Close", "Cancel", false}},
    };
    TFakeEditorHost host;
    for (const Case& c : cases) {
        // A new dialog for each case, so that captions or an enabled Cancel left by an earlier
        // view cannot affect the next.
        TfrmDocuments dialog(host);
        c.show(dialog);
        const TView shown = viewOf(dialog);
        // The fields are compared one by one, so that a failure tells which of them differs.
        EXPECT_EQ(shown.page, c.expected.page) << c.what;
        EXPECT_EQ(shown.caption, c.expected.caption) << c.what;
        EXPECT_EQ(shown.ok, c.expected.ok) << c.what;
        EXPECT_EQ(shown.cancel, c.expected.cancel) << c.what;
        EXPECT_EQ(shown.cancelEnabled, c.expected.cancelEnabled) << c.what;
    }
}

// The gift-card choice exists only in Japanese; the donation page starts on its "how to" page and
// is translated by the command.
TEST(DocumentsDialog, DonationPageOffersTheGiftCardOnlyInJapanese)
{
    TFakeEditorHost host;
    for (const char* language : {"ja", "en", "de"}) {
        TfrmDocuments dialog(host);
        // Translates a single key and hands back the English text for the rest, as a lookup with
        // gaps would.
        const TTranslate german = [](const QString& key, const QString& english) {
            return key == QLatin1String("lblDONATION_HowTo")
                       ? QStringLiteral("Bitte oben eine Möglichkeit wählen.")
                       : english;
        };
        if (QLatin1String(language) == QLatin1String("de"))
            translateForm(dialog, german);
        // The translation has already been applied, and showing the page must not put the English
        // text back; the check of howTo at the end would notice it.
        dialog.showDonation(language);
        const bool japanese = QLatin1String(language) == QLatin1String("ja");
        // isHidden tells about the panel itself, while isVisible would also be false as long as a
        // parent is not shown.
        EXPECT_EQ(dialog.findChild<QWidget*>("pnlGift")->isHidden(), !japanese) << language;
        EXPECT_EQ(dialog.findChild<QPushButton*>("btnAmazonGift")->isEnabled(), japanese);
        const auto* donationPages = dialog.findChild<QStackedWidget*>("TabControl_Donation");
        EXPECT_EQ(donationPages->currentWidget()->objectName(),
                  QStringLiteral("tabDONATION_Default"));
        const QString howTo = dialog.findChild<QLabel*>("lblDONATION_HowTo")->text();
        if (QLatin1String(language) == QLatin1String("de"))
            EXPECT_EQ(howTo, QStringLiteral("Bitte oben eine Möglichkeit wählen."));
        else
            EXPECT_EQ(howTo, QStringLiteral("Please select from the above options."));
    }
}

// This build has no receiving addresses: choosing a currency shows an empty address whose copy
// button is disabled.
TEST(DocumentsDialog, ChoicesSwitchPagesAndEmptyAddressesCannotBeCopied)
{
    TFakeEditorHost host;
    TfrmDocuments dialog(host);
    dialog.showDonation("en");
    const auto* donationPages = dialog.findChild<QStackedWidget*>("TabControl_Donation");
    // Ties a choice button to the page it opens and to the copy button on that page. Some button
    // names give no hint of this: Button3 leads to tabDN_BTC.
    const struct {
        const char *button, *page, *copy;
    } choices[] = {{"Button3", "tabDN_BTC", "btnCopyBTC"},
                   {"Button4", "tabDN_ETH", "btnCopyETH"},
                   {"btnRipple", "tabDN_XRP", "btnCopyXRP"},
                   {"btnXLM", "tabDN_XLM", "btnCopyXLM"}};
    // The four choices share one dialog, so each has to switch away from the page the previous one
    // left open.
    for (const auto& choice : choices) {
        dialog.findChild<QPushButton*>(choice.button)->click();
        EXPECT_EQ(donationPages->currentWidget()->objectName(), QLatin1String(choice.page));
        EXPECT_FALSE(dialog.findChild<QPushButton*>(choice.copy)->isEnabled()) << choice.copy;
    }
    // An empty address is no error: the copy button is disabled and no message appears.
    EXPECT_TRUE(host.messages.isEmpty());
}

// The release notes name what this version does, the template repository and the leather catalog
// among it, in both languages.
TEST(DocumentsDialog, ReleaseNotesListTheRepositoryAndTheLeatherCatalog)
{
    // Lists key words and not sentences, so the notes can be reworded as long as they still
    // mention these features.
    const struct {
        const char* lang;
        const char* page;
        std::vector<const char*> features;
    } notes[] = {
        {"en", "tabReadMe_en", {"pricking iron", "SVG", "template repository", "leather catalog"}},
        {"ja", "tabReadMe_ja", {"菱目", "SVG", "テンプレートリポジトリ", "革カタログ"}},
    };
    TFakeEditorHost host;
    for (const auto& note : notes) {
        TfrmDocuments dialog(host);
        dialog.showReadMe(QLatin1String(note.lang));
        // The page of the stacked widget is the text box itself, so the page's name finds the text
        // directly.
        const auto* memo = dialog.findChild<QPlainTextEdit*>(QLatin1String(note.page));
        ASSERT_TRUE(memo) << note.page;
        for (const char* feature : note.features)
            EXPECT_TRUE(
                memo->toPlainText().contains(QString::fromUtf8(feature), Qt::CaseInsensitive))
                << note.lang << ": " << feature;
    }
}

TEST(AboutBox, ShowsTheVersionWithoutBlockingAndHidesOnOK)
{
    TFakeEditorHost host;
    // This parent is never shown. The about box can still become visible, because it is a window
    // of its own.
    QWidget window;
    // Declared after its parent and so destroyed first, which removes it from the parent's
    // children. In the other order the parent would delete an object that lives on the stack.
    TfrmAbout about(host, &window);
    about.showAbout(QStringLiteral("ver2.4.2"));
    EXPECT_TRUE(about.isVisible());
    EXPECT_FALSE(about.isModal());
    // Qt::Tool is made of several bits, those of Qt::Dialog among them, and testFlag asks for all
    // of them, so a plain dialog would not pass.
    EXPECT_TRUE(about.windowFlags().testFlag(Qt::Tool));
    EXPECT_EQ(about.findChild<QLabel*>("lblVersion")->text(), QStringLiteral("ver2.4.2"));
    // The click only has to hide the box; the object stays usable afterwards.
    about.findChild<QPushButton*>("Button1")->click();
    EXPECT_FALSE(about.isVisible());
}

} // namespace
