/*
 * Drives the program through its "+" buttons in a fixed sequence to check that the two entry
 * dialogs remember their contents separately. Each step clicks a button, and a timer callback
 * queued beforehand reads the modal dialog's fields, overwrites them and closes it. The steps
 * share one running program, so each expected text depends on the steps before it.
 */
#include "app/ProgramFixture.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>
#include <optional>

namespace {

struct TEntryTexts {
    QString name, url, memo;
    bool operator==(const TEntryTexts&) const = default;
};

// GoogleTest finds this by name and prints the fields when a comparison fails.
void PrintTo(const TEntryTexts& texts, std::ostream* os)
{
    *os << '{' << texts.name.toStdString() << ", " << texts.url.toStdString() << ", "
        << texts.memo.toStdString() << '}';
}

using CatalogEntryDialogsTest = ProgramFixture;

// The shop's and the brand's "+" each open a dialog that shows what that dialog last held, never
// what was typed into the other one, whether it was cancelled or taken.
TEST_F(CatalogEntryDialogsTest, EachDialogShowsOnlyItsOwnLastContents)
{
    startProgram();
    // Step 2 expects "ShopTyped" although step 1 was cancelled, and step 3 expects an empty brand
    // dialog after two shop dialogs.
    const struct {
        const char* button;
        TEntryTexts shown;
        TEntryTexts typed;
        bool ok;
    } steps[] = {
        {"sbLeather_addShop", {}, {"ShopTyped", "", ""}, false},
        {"sbLeather_addShop",
         {"ShopTyped", "", ""},
         {"Shop A", "https://a.example", "memo A"},
         true},
        {"sbLeather_addBrand", {}, {"Brand B", "https://b.example", "memo B"}, true},
        {"sbLeather_addShop", {"Shop A", "https://a.example", "memo A"}, {"Shop C", "", ""}, false},
        {"sbLeather_addBrand", {"Brand B", "https://b.example", "memo B"}, {}, false},
    };
    for (const auto& step : steps) {
        auto* button = window().findChild<QToolButton*>(QLatin1String(step.button));
        ASSERT_TRUE(button && button->isEnabled()) << step.button;
        std::optional<TEntryTexts> shown;
        // Queued before the click because click() does not return while the modal dialog runs; its
        // event loop fires the callback, so the captured locals are still alive.
        QTimer::singleShot(0, &window(), [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("edName"));
            auto* url = dialog->findChild<QLineEdit*>(QStringLiteral("edURL"));
            auto* memo = dialog->findChild<QPlainTextEdit*>(QStringLiteral("memoMemo"));
            shown = TEntryTexts{name->text(), url->text(), memo->toPlainText()};
            name->setText(step.typed.name);
            url->setText(step.typed.url);
            memo->setPlainText(step.typed.memo);
            if (step.ok)
                dialog->accept();
            else
                dialog->reject();
        });
        button->click();
        ASSERT_TRUE(shown.has_value()) << step.button << " opened no dialog";
        EXPECT_EQ(*shown, step.shown) << step.button;
    }
}

} // namespace
