#include "app/ProgramFixture.h"
#include "drafting/boxstitch/LengthAdjust.h"
#include "drafting/dialogs/MoveCopyDialog.h"
#include "drafting/dialogs/ShapeSizeDialog.h"
#include "drafting/holes/PrickingIronToolboxPort.h"
#include "drafting/irons/PrickingIronLibrary.h"
#include "editor/StartupDocuments.h"
#include "editor/language/Language.h"
#include "editor/ui/Captions.h"
#include "exchange/catalog/CatalogDialogs.h"
#include "exchange/print/Printing.h"
#include "exchange/svg/ExportChoices.h"
#include "generators/boxjoint/BoxJointCommand.h"
#include "generators/jigsaw/JigsawCommand.h"
#include "generators/watchband/WatchBand.h"
#include "localization/BuiltInTable.h"

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace {

// One dialog of the program and how to open it: by its command, or through the dialog port that
// its command asks for where the command needs a drawing first.
struct TDialogRow {
    const char* form; // the dialog's object name
    std::function<void(TEditor&, TfrmTandrel&)> open;
};

template <class TPort> TPort& port(TEditor& editor)
{
    TPort* found = editor.Dialogs().find<TPort>();
    EXPECT_TRUE(found);
    return *found;
}

void runAction(TEditor& editor, const char* name)
{
    EXPECT_TRUE(editor.Actions().execute(QLatin1String(name))) << name;
}

TShapeSizeValues sizePage(TShapeSizePage page)
{
    TShapeSizeValues values;
    values.page = page;
    return values;
}

// Every dialog that is translated right before it shows (the shape-size dialog once per page).
const TDialogRow kDialogs[] = {
    {"frmOptions", [](TEditor& e, TfrmTandrel&) { runAction(e, "actOpenOptions"); }},
    {"frmEditPallet",
     [](TEditor&, TfrmTandrel& w) {
         w.findChild<QPushButton*>(QStringLiteral("btnEditPalette"))->click();
     }},
    {"frmFontList", [](TEditor& e, TfrmTandrel&) { runAction(e, "actEditFontList"); }},
    {"frmChangeStitchingHoleType",
     [](TEditor& e, TfrmTandrel&) {
         TPrickingIronLibrary library;
         port<IPrickingIronToolbox>(e).execute(library);
     }},
    {"frmChangeShapeSize",
     [](TEditor& e, TfrmTandrel&) {
         TShapeSizeValues values = sizePage(TShapeSizePage::LineLength);
         port<IShapeSizeDialog>(e).execute(values);
     }},
    {"frmChangeShapeSize",
     [](TEditor& e, TfrmTandrel&) {
         TShapeSizeValues values = sizePage(TShapeSizePage::LineAngle);
         port<IShapeSizeDialog>(e).execute(values);
     }},
    {"frmChangeShapeSize",
     [](TEditor& e, TfrmTandrel&) {
         TShapeSizeValues values = sizePage(TShapeSizePage::Ellipse);
         port<IShapeSizeDialog>(e).execute(values);
     }},
    {"frmChangeShapeSize",
     [](TEditor& e, TfrmTandrel&) {
         TShapeSizeValues values = sizePage(TShapeSizePage::Arc);
         port<IShapeSizeDialog>(e).execute(values);
     }},
    {"frmMoveOrCopy",
     [](TEditor& e, TfrmTandrel&) {
         TMoveCopyValues values;
         port<IMoveCopyDialog>(e).execute(values);
     }},
    {"frmSVGExportOptions",
     [](TEditor& e, TfrmTandrel&) {
         TExportChoices choices;
         port<IExportOptionsDialog>(e).execute(QStringLiteral("SVG Export Options"), choices);
     }},
    {"frmLengthAdjustDialog",
     [](TEditor& e, TfrmTandrel&) {
         TLengthAdjustValues values;
         port<ILengthAdjustDialog>(e).execute(values);
     }},
    {"frmDocuments",
     [](TEditor& e, TfrmTandrel&) { port<IDocumentsDialog>(e).showDonation(e.LangID()); }},
    {"frmPartsRepository", [](TEditor& e, TfrmTandrel&) { runAction(e, "btnOpenRepository"); }},
    {"frmPreview", [](TEditor& e, TfrmTandrel&) { e.Timers().fire(TPrinting::printTimerName()); }},
    {"frmCatalogItem",
     [](TEditor& e, TfrmTandrel&) {
         TCatalogItemValues values;
         port<ICatalogItemDialog>(e).execute(true, values);
     }},
    {"frmCatalogShop",
     [](TEditor& e, TfrmTandrel&) {
         TCatalogEntryValues values;
         port<ICatalogEntryDialog>(e).execute(TCatalogEntryKind::Shop, true, values);
     }},
    {"frmCatalogGroup",
     [](TEditor& e, TfrmTandrel&) {
         TCatalogEntryValues values;
         port<ICatalogEntryDialog>(e).execute(TCatalogEntryKind::Brand, true, values);
     }},
    {"frmBoxJoint", [](TEditor& e, TfrmTandrel&) { runAction(e, "actBoxJoint"); }},
    {"frmLetterStampSimulator",
     [](TEditor& e, TfrmTandrel&) { runAction(e, "actLetterStampSimulator"); }},
    {"frmWatchWizard",
     [](TEditor& e, TfrmTandrel&) {
         TWatchWizardValues values;
         port<IWatchWizardDialog>(e).execute(values);
     }},
    {"frmJigsaw", [](TEditor& e, TfrmTandrel&) { runAction(e, "actJigSaw"); }},
};

// The size a caption control needs to show its text whole: a wrapped label its height at its
// width, a group box its title, the others their size hint.
QSize neededSize(const QWidget& widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(&widget); label && label->wordWrap())
        return QSize(0, label->heightForWidth(label->width()));
    if (qobject_cast<const QGroupBox*>(&widget))
        return widget.minimumSizeHint();
    return widget.sizeHint();
}

class DialogLanguagesTest : public ProgramFixture {
  protected:
    void SetUp() override
    {
        TEditorEnvironment env;
        env.builtInPhrases = loadBuiltInTable;
        startProgram(env);
    }

    // The problems of one open dialog in the current language: named captions that do not show
    // their phrase, and captions that do not fit into their control.
    QStringList problemsOf(QWidget& dialog)
    {
        QStringList problems;
        const TMultiLang& lookup = editor().Language().lookup();
        const QString code = editor().LangID();
        for (QWidget* widget : dialog.findChildren<QWidget*>()) {
            if (!isCaptionControl(*widget))
                continue;
            const QString shown = captionOf(*widget);
            const QString name = widget->objectName();
            const QString phrase = name.isEmpty() ? QString() : lookup.getTranslation(code, name);
            if (!phrase.isEmpty() && !showsValues(*widget)) {
                const QString expected =
                    qobject_cast<QLabel*>(widget) ? phrase : mnemonicCaption(phrase);
                if (shown != expected)
                    problems << QStringLiteral("%1 shows \"%2\", its phrase is \"%3\"")
                                    .arg(name, shown, expected);
            }
            if (!widget->isVisibleTo(&dialog) || shown.isEmpty())
                continue;
            const QSize needed = neededSize(*widget);
            if (needed.width() > widget->width() || needed.height() > widget->height())
                problems << QStringLiteral("%1 \"%2\" needs %3 x %4, has %5 x %6")
                                .arg(name.isEmpty() ? QStringLiteral("(unnamed)") : name, shown)
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(widget->width())
                                .arg(widget->height());
        }
        return problems;
    }

    // Opens the dialog of `row` as its command does, checks it while it shows and closes it.
    void checkDialog(const TDialogRow& row)
    {
        const QString form = QLatin1String(row.form);
        bool checked = false;
        const auto check = [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog) {
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (top->isVisible() && top->objectName() == form)
                        dialog = top;
            }
            if (!dialog || dialog->objectName() != form)
                return;
            checked = true;
            for (const QString& problem : problemsOf(*dialog))
                ADD_FAILURE() << editor().LangID().toStdString() << ", " << row.form << ": "
                              << problem.toStdString();
            if (auto* modal = qobject_cast<QDialog*>(dialog); modal && modal->isModal())
                modal->reject();
            else
                dialog->hide();
        };
        // A modal dialog is checked from its own event loop; a modeless one once it shows.
        QTimer whileShown;
        whileShown.setSingleShot(true);
        QObject::connect(&whileShown, &QTimer::timeout, check);
        whileShown.start(0);
        row.open(editor(), window());
        whileShown.stop();
        if (!checked)
            check();
        EXPECT_TRUE(checked) << editor().LangID().toStdString() << ": " << row.form
                             << " did not show";
    }
};

// In every language, each dialog shows the phrase of every named label, button, check box, radio
// button and group box that has one, also after a switch from another language, and every caption
// fits into its control at the size the dialog opens with.
TEST_F(DialogLanguagesTest, EveryDialogShowsItsPhrasesWholeInEveryLanguage)
{
    for (const char* code :
         {"de", "ja", "en", "am", "es", "fr", "it", "pl", "pb", "ro", "ru", "tr", "zh-cn"}) {
        editor().setLanguage(QLatin1String(code));
        for (const TDialogRow& row : kDialogs)
            checkDialog(row);
    }
}

} // namespace
