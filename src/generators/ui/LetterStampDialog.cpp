/*
 * Runs the letter stamp dialog on two stacked pages: one plans a text with a chosen font set, the
 * other edits the stamps of one set. execute lends a planner to the dialog for one modal run, and
 * the button handlers read and change the sets through it. The row number in the set box is used
 * as the set's index in the planner, so showSets must refill the box when sets are added or
 * removed. Adding, editing, renaming, deleting and importing save to the planner's file at once,
 * not when the dialog closes.
 */
#include "generators/ui/LetterStampDialog.h"

#include "editor/EditorHost.h"
#include "editor/ui/ExpressionNumberBox.h"
#include "editor/ui/GuardedCall.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The grid has at least this many rows; a set with more stamps gets a row for each.
constexpr int kGridRows = 200;
const QString kFileFilter = QStringLiteral("Letter stamp file for Tandrel (*.kvls)");
const QString kFileSuffix = QStringLiteral("kvls");

QLabel* captionLabel(QWidget* parent, const char* name, const char* english)
{
    auto* label = new QLabel(QString::fromLatin1(english), parent);
    label->setObjectName(QString::fromLatin1(name));
    markCaption(label);
    return label;
}

// A cell that was never filled has no item, and item() then returns null; such a cell reads as
// empty text, just like a blank one.
QString cellText(const QTableWidget* grid, int row, int column)
{
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text().trimmed() : QString();
}

} // namespace

TfrmLetterStampSimulator::TfrmLetterStampSimulator(IEditorHost& host, TTranslate translate,
                                                   QWidget* parent)
    : TTranslatedDialog(parent), FHost(host), FTranslate(std::move(translate))
{
    // execute passes this object name to the translate function as the key of the window title.
    setObjectName(QStringLiteral("frmLetterStampSimulator"));
    setWindowTitle(QStringLiteral("Letter Stamp Simulator"));
    setTranslate(FTranslate);
    resize(720, 560);
    auto* layout = new QVBoxLayout(this);
    FPages = new QStackedWidget(this);
    layout->addWidget(FPages);
    auto* mainPage = new QWidget(FPages);
    mainPage->setObjectName(QStringLiteral("tabLS_Main"));
    auto* editPage = new QWidget(FPages);
    editPage->setObjectName(QStringLiteral("tabLS_EditFont"));
    // The order of adding fixes the page numbers used with setCurrentIndex: 0 is the main page and
    // 1 the edit page.
    FPages->addWidget(mainPage);
    FPages->addWidget(editPage);
    buildMainPage(mainPage);
    buildEditPage(editPage);
}

// Falls back to the English text when the dialog was given no translate function. Both literals
// are read as Latin-1, so UTF-8 characters beyond ASCII would come out wrong.
QString TfrmLetterStampSimulator::phrase(const char* key, const char* english) const
{
    const QString text = QString::fromLatin1(english);
    return FTranslate ? FTranslate(QString::fromLatin1(key), text) : text;
}

QPushButton* TfrmLetterStampSimulator::makeButton(QWidget* parent, const char* name,
                                                  const char* english)
{
    auto* button = new QPushButton(QString::fromLatin1(english), parent);
    button->setObjectName(QString::fromLatin1(name));
    // Push buttons in a QDialog are auto-default, so without this Enter in a number box could
    // press one of them.
    button->setAutoDefault(false);
    markCaption(button);
    return button;
}

// Searches all descendants, so it finds buttons on either page. The names must stay unique and
// match those used for wiring and in updateButtons, because an unknown name gives null.
QPushButton* TfrmLetterStampSimulator::button(const QString& name) const
{
    return findChild<QPushButton*>(name);
}

// Lays out the main page and attaches its handlers. They read FPlanner when they run, not when
// they are connected, since it is null until execute sets it.
void TfrmLetterStampSimulator::buildMainPage(QWidget* page)
{
    auto* grid = new QGridLayout(page);
    grid->addWidget(captionLabel(page, "lblLS_StampText", "Stamp Text: "), 0, 0);
    memoText = new QPlainTextEdit(page);
    memoText->setObjectName(QStringLiteral("memoText"));
    grid->addWidget(memoText, 0, 1, 1, 3);
    grid->addWidget(captionLabel(page, "lblLS_StampHeight", "Stamp Height (mm): "), 1, 0);
    nbLS_LetterHeight =
        new TExpressionNumberBox(QStringLiteral("nbLS_LetterHeight"), 0, 100, 0.1, 1, page);
    nbLS_LetterHeight->setValue(7);
    grid->addWidget(nbLS_LetterHeight, 1, 1);
    grid->addWidget(captionLabel(page, "lblLS_GapBetweenLines", "Gap Between Lines: "), 1, 2);
    nbLS_LineGap = new TExpressionNumberBox(QStringLiteral("nbLS_LineGap"), 0, 100, 0.1, 1, page);
    grid->addWidget(nbLS_LineGap, 1, 3);
    grid->addWidget(captionLabel(page, "lblLS_FontSet", "Font Set Name: "), 2, 0);
    cmbLS_FontSet = new QComboBox(page);
    cmbLS_FontSet->setObjectName(QStringLiteral("cmbLS_FontSet"));
    grid->addWidget(cmbLS_FontSet, 2, 1, 1, 3);

    auto* buttons = new QHBoxLayout;
    // Each pair is an object name and an English caption; the handlers below find their buttons by
    // these names.
    const char* const rows[][2] = {
        {"btnLS_AddFont", "Add"},    {"btnLS_DeleteFont", "Delete"},
        {"btnLS_EditFont", "Edit"},  {"btnLS_Rename", "Rename"},
        {"btnLS_Export", "Export"},  {"btnLS_Import", "Import"},
        {"btnLS_Calc", "Calculate"}, {"btnLS_MakePlaceholder", "Create Frame"}};
    for (const auto& row : rows)
        buttons->addWidget(makeButton(page, row[0], row[1]));
    grid->addLayout(buttons, 3, 0, 1, 4);
    memoUsage = new QPlainTextEdit(page);
    memoUsage->setObjectName(QStringLiteral("memoUsage"));
    memoUsage->setReadOnly(true);
    grid->addWidget(memoUsage, 4, 0, 1, 4);
    grid->setRowStretch(4, 1);

    // The buttons must exist before this is called, because each is looked up by name.
    const auto guarded = [this](const char* name, auto handler) {
        connectGuarded(button(QString::fromLatin1(name)), &QPushButton::clicked, this, FHost,
                       std::move(handler));
    };
    // Shows the stamp text in the font of the chosen set. Without a planner or a set for the
    // current index, the font stays as it is.
    connectGuarded(cmbLS_FontSet, &QComboBox::currentIndexChanged, this, FHost, [this] {
        if (const TLS_FontSet* set =
                FPlanner ? FPlanner->set(cmbLS_FontSet->currentIndex()) : nullptr) {
            QFont font = memoText->font();
            font.setFamily(set->FFontFace);
            memoText->setFont(font);
        }
    });
    guarded("btnLS_AddFont", [this] {
        // -1 tells saveSet that the planner has no such set yet, so it must ask for a name and add
        // one.
        FEditingFontSet = -1;
        // The font name goes in before clearGrid, which takes the grid's font from this field.
        edFontName->setText(QStringLiteral("Arial"));
        clearGrid(kGridRows);
        const QStringList letters = defaultGridLetters();
        for (int row = 0; row < letters.size(); ++row)
            sgrid->setItem(row, 0, new QTableWidgetItem(letters[row]));
        // Filling cells with setItem sends itemChanged, which marks the set as modified. The mark
        // is cleared here so that Close asks only about the user's own edits.
        FIsModified = false;
        FPages->setCurrentIndex(1);
    });
    guarded("btnLS_EditFont", [this] {
        const TLS_FontSet* set = FPlanner->set(cmbLS_FontSet->currentIndex());
        if (!set)
            return;
        FEditingFontSet = cmbLS_FontSet->currentIndex();
        edFontName->setText(set->FFontFace);
        const std::vector<TStampGridRow> rows = gridRowsOf(*set);
        // A set that gives 30 rows still gets a grid of 200, and one that gives 250 gets 250, so
        // the loop below stays inside the grid.
        clearGrid(std::max(kGridRows, int(rows.size())));
        for (size_t i = 0; i < rows.size(); ++i) {
            // These items replace the default cells put in by clearGrid; the table owns its items
            // and deletes the replaced ones.
            sgrid->setItem(int(i), 0, new QTableWidgetItem(rows[i].letter));
            sgrid->setItem(int(i), 1, new QTableWidgetItem(rows[i].quantity));
            sgrid->setItem(int(i), 2, new QTableWidgetItem(rows[i].width));
        }
        FIsModified = false;
        FPages->setCurrentIndex(1);
    });
    guarded("btnLS_Rename", [this] {
        const int index = cmbLS_FontSet->currentIndex();
        const TLS_FontSet* set = FPlanner->set(index);
        QString name;
        // Cancelling, an empty name and an unchanged name all end here, so confirming the old name
        // does not lead to the message about a taken name.
        if (!set || !askFontSetName(set->FName, name))
            return;
        if (!FPlanner->renameFontSet(index, name)) {
            FHost.messageDlg(phrase("LS_NameTaken", "A font set of this name exists already."),
                             TMsgDlgType::Error, TMsgDlgBtn::OK);
            return;
        }
        // Changing the text in place keeps the selection and the order, so the box needs no
        // refill.
        cmbLS_FontSet->setItemText(index, name);
        saveFile(FPlanner->filename());
    });
    guarded("btnLS_DeleteFont", [this] {
        const int index = cmbLS_FontSet->currentIndex();
        // The index is -1 when the box is empty.
        if (index < 0)
            return;
        if (FHost.messageDlg(phrase("LS_ok2delete", "Do you want to delete this font set?"),
                             TMsgDlgType::Confirmation,
                             TMsgDlgBtn::Yes | TMsgDlgBtn::No) != TMsgDlgBtn::Yes)
            return;
        FPlanner->deleteFontSet(index);
        saveFile(FPlanner->filename());
        // The box is refilled so that its row numbers match the planner's sets again, and the
        // first remaining set is selected.
        showSets(0);
    });
    guarded("btnLS_Export", [this] {
        TFileDialogOptions options;
        options.Filter = kFileFilter;
        options.DefaultSuffix = kFileSuffix;
        options.InitialPath = QStringLiteral("letter_stamp_export_from_tandrel_app");
        const QString path = FHost.saveFileName(options);
        // An empty path means that no file was chosen. Export shares saveFile with the automatic
        // saves, so the height and gap on screen go into the exported file too.
        if (!path.isEmpty())
            saveFile(path);
    });
    guarded("btnLS_Import", [this] {
        TFileDialogOptions options;
        options.Filter = kFileFilter;
        options.DefaultSuffix = kFileSuffix;
        const QString path = FHost.openFileName(options);
        if (path.isEmpty())
            return;
        // The boxes are refilled from the planner after the load. Without this step, a height or
        // gap that the load leaves alone would jump back to an older value.
        FPlanner->setLetterHeight(nbLS_LetterHeight->value());
        FPlanner->setLineGap(nbLS_LineGap->value());
        QString unread;
        if (!FPlanner->loadAllFontSets(path, nullptr, &unread)) {
            FHost.messageDlg(phrase("LS_NotAStampFile", "This is not a letter stamp file."),
                             TMsgDlgType::Error, TMsgDlgBtn::OK);
            return;
        }
        // Unread values only cause a warning; the import goes on with what could be read. Both
        // texts are passed in one arg call, so a "%2" inside the path is not taken for a place
        // marker.
        if (!unread.isEmpty())
            FHost.messageDlg(
                phrase("LS_ImportValuesUnread", "Some values in \"%1\" could not be read:\n%2")
                    .arg(QDir::toNativeSeparators(path), unread),
                TMsgDlgType::Warning, TMsgDlgBtn::OK);
        nbLS_LetterHeight->setValue(FPlanner->LetterHeight());
        nbLS_LineGap->setValue(FPlanner->LineGap());
        // An empty box has index -1, which becomes 0 here, so the first imported set is selected.
        showSets(std::max(0, cmbLS_FontSet->currentIndex()));
        saveFile(FPlanner->filename());
    });
    guarded("btnLS_Calc", [this] {
        FPlanner->setLetterHeight(nbLS_LetterHeight->value());
        FPlanner->setLineGap(nbLS_LineGap->value());
        const std::optional<TStampUsage> usage =
            FPlanner->calculate(cmbLS_FontSet->currentIndex(), memoText->toPlainText());
        // Without a result the earlier report stays on screen.
        if (!usage)
            return;
        memoUsage->setPlainText(usage->report.join(u'\n'));
        // The calculation can change what CanCreateFrame returns, so Create Frame has to be
        // enabled or disabled anew.
        updateButtons();
    });
    guarded("btnLS_MakePlaceholder", [this] {
        // execute returns nothing, so the request for a frame is left as a flag in the planner for
        // the caller to find.
        FPlanner->setFrameCreate(true);
        accept();
    });
}

// Builds the page that edits one set. The edits live only in the name field and the grid until
// saveSet hands them to the planner, so leaving with Close needs nothing undone.
void TfrmLetterStampSimulator::buildEditPage(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(captionLabel(page, "lblLS_FontFace", "Font Name:"));
    edFontName = new QLineEdit(page);
    edFontName->setObjectName(QStringLiteral("edFontName"));
    nameRow->addWidget(edFontName);
    layout->addLayout(nameRow);
    sgrid = new QTableWidget(page);
    sgrid->setObjectName(QStringLiteral("sgrid"));
    sgrid->setColumnCount(3);
    layout->addWidget(sgrid, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (const auto& row :
         {std::pair{"btnLS_Save", "Save"}, std::pair{"btnLS_SaveAs", "Save As..."},
          std::pair{"btnLS_Close", "Close"}})
        buttons->addWidget(makeButton(page, row.first, row.second));
    layout->addLayout(buttons);

    // textEdited is sent for the user's typing but not for setText; clearGrid sets the grid's font
    // in that other case.
    connect(edFontName, &QLineEdit::textEdited, this, [this](const QString& text) {
        QFont font = sgrid->font();
        font.setFamily(text);
        sgrid->setFont(font);
    });
    // This also runs when code fills cells, so such code must block the grid's signals or reset
    // the flag afterwards.
    connect(sgrid, &QTableWidget::itemChanged, this, [this] { FIsModified = true; });
    connectGuarded(button(QStringLiteral("btnLS_Save")), &QPushButton::clicked, this, FHost,
                   [this] { saveSet(false); });
    connectGuarded(button(QStringLiteral("btnLS_SaveAs")), &QPushButton::clicked, this, FHost,
                   [this] { saveSet(true); });
    connectGuarded(
        button(QStringLiteral("btnLS_Close")), &QPushButton::clicked, this, FHost, [this] {
            // Only a clear Yes drops the changes; with another answer the page stays open and
            // keeps them.
            if (FIsModified &&
                FHost.messageDlg(phrase("LS_ok2close", "Font set is changed. Do you want to leave "
                                                       "without saving the changes?"),
                                 TMsgDlgType::Confirmation,
                                 TMsgDlgBtn::Yes | TMsgDlgBtn::No) != TMsgDlgBtn::Yes)
                return;
            FPages->setCurrentIndex(0);
        });
}

// Resets the grid to the given number of default rows and clears the modified mark. The font name
// field must already hold the name of the set about to be shown.
void TfrmLetterStampSimulator::clearGrid(int rows)
{
    // Blocks itemChanged while the default cells are put in, as they are not edits by the user.
    const QSignalBlocker quiet(sgrid);
    sgrid->clearContents();
    sgrid->setRowCount(rows);
    sgrid->setHorizontalHeaderLabels(
        {QStringLiteral("Letter"), QStringLiteral("Qty."), QStringLiteral("Width (mm)")});
    for (int row = 0; row < rows; ++row) {
        // The letter cell gets no item, while quantity and width start with readable numbers, so a
        // new row needs only its letter and the values that differ.
        sgrid->setItem(row, 1, new QTableWidgetItem(QStringLiteral("0")));
        sgrid->setItem(row, 2, new QTableWidgetItem(QStringLiteral("3.0")));
    }
    QFont font = sgrid->font();
    font.setFamily(edFontName->text());
    sgrid->setFont(font);
    FIsModified = false;
}

// Returns each grid row in order, the blank ones too. An untouched grid gives 200 entries, and a
// row without a letter reads as an empty text, "0" and "3.0".
std::vector<TStampGridRow> TfrmLetterStampSimulator::gridRows() const
{
    std::vector<TStampGridRow> rows;
    for (int row = 0; row < sgrid->rowCount(); ++row)
        rows.push_back({cellText(sgrid, row, 0), cellText(sgrid, row, 1), cellText(sgrid, row, 2)});
    return rows;
}

// Returns true only for a name that was confirmed, is not empty after trimming and differs from
// current. saveSet passes an empty current, so a new set can take whatever non-empty name is
// typed. name may be changed even when the result is false.
bool TfrmLetterStampSimulator::askFontSetName(const QString& current, QString& name)
{
    name = current;
    if (!FHost.inputQuery(phrase("LS_FontsetNameCaption", "Font set name"),
                          phrase("LS_FontsetNameQ", "Please input the font set name:"), name))
        return false;
    name = name.trimmed();
    return !name.isEmpty() && name != current;
}

// Hands the height and gap on screen to the planner before writing, so the file matches the boxes.
// A failure is shown to the user here, so callers need not report it.
bool TfrmLetterStampSimulator::saveFile(const QString& path)
{
    FPlanner->setLetterHeight(nbLS_LetterHeight->value());
    FPlanner->setLineGap(nbLS_LineGap->value());
    QString error;
    if (FPlanner->saveAllFontSets(path, &error)) {
        FIsModified = false;
        return true;
    }
    FHost.messageDlg(error, TMsgDlgType::Error, TMsgDlgBtn::OK);
    return false;
}

// Stores the grid in the edited set, or in a newly added one, then saves the file and returns to
// the main page.
void TfrmLetterStampSimulator::saveSet(bool saveAs)
{
    // Every row is read before anything changes, so a bad cell leaves the set as it was.
    const std::vector<TStampGridRow> rows = gridRows();
    QString error;
    // This call serves only as a check; setStampsFromGrid is given the same rows below.
    if (!stampsFromGrid(rows, &error)) {
        FHost.messageDlg(error, TMsgDlgType::Error, TMsgDlgBtn::OK);
        return;
    }
    int index = FEditingFontSet;
    // Save on set 2 keeps index 2, while Save As on it, or Save with index -1, asks for a name and
    // adds a set.
    if (index < 0 || saveAs) {
        QString name;
        if (!askFontSetName(QString(), name))
            return;
        index = FPlanner->addFontSet(name);
        // A negative index means that the set was not added; the grid stays open so the user can
        // try another name.
        if (index < 0) {
            FHost.messageDlg(phrase("LS_NameTaken", "A font set of this name exists already."),
                             TMsgDlgType::Error, TMsgDlgBtn::OK);
            return;
        }
        FEditingFontSet = index;
    }
    FPlanner->setStampsFromGrid(index, edFontName->text(), rows, &error);
    saveFile(FPlanner->filename());
    showSets(index);
    // showSets fills the box with its signals blocked, so the handler that sets the text's font
    // does not run and the font is set here.
    QFont font = memoText->font();
    font.setFamily(edFontName->text());
    memoText->setFont(font);
    FPages->setCurrentIndex(0);
}

// Refills the set box from the planner, which must be set, and selects the given row or the
// nearest one that exists.
void TfrmLetterStampSimulator::showSets(int selected)
{
    // clear and the first addItem change the current index, so without the blocker the font
    // handler would run on a half-filled box.
    const QSignalBlocker quiet(cmbLS_FontSet);
    cmbLS_FontSet->clear();
    for (const TLS_FontSet& set : FPlanner->sets())
        cmbLS_FontSet->addItem(set.FName);
    // With three sets left, a selected value of 5 becomes row 2; with none, the index stays -1.
    if (cmbLS_FontSet->count() > 0)
        cmbLS_FontSet->setCurrentIndex(std::min(selected, cmbLS_FontSet->count() - 1));
    updateButtons();
}

// Delete, Edit, Rename and Calculate need a selected set. Add, Import and Export are left alone,
// so they also work with an empty box.
void TfrmLetterStampSimulator::updateButtons()
{
    const bool hasSet = cmbLS_FontSet->currentIndex() >= 0;
    for (const char* name : {"btnLS_DeleteFont", "btnLS_EditFont", "btnLS_Rename", "btnLS_Calc"})
        button(QString::fromLatin1(name))->setEnabled(hasSet);
    button(QStringLiteral("btnLS_MakePlaceholder"))
        ->setEnabled(FPlanner && FPlanner->CanCreateFrame());
}

void TfrmLetterStampSimulator::execute(TLetterStampPlanner& planner)
{
    // The planner is borrowed from the caller. It must be set before showSets, which reads its
    // sets, and is cleared at the end so that no pointer to it outlives the call.
    FPlanner = &planner;
    if (FTranslate)
        setWindowTitle(FTranslate(objectName(), QStringLiteral("Letter Stamp Simulator")));
    nbLS_LetterHeight->setValue(planner.LetterHeight());
    nbLS_LineGap->setValue(planner.LineGap());
    showSets(0);
    // The dialog is reused and may have been closed on the edit page last time.
    FPages->setCurrentIndex(0);
    exec();
    // The height and gap go back to the planner however the dialog was closed.
    planner.setLetterHeight(nbLS_LetterHeight->value());
    planner.setLineGap(nbLS_LineGap->value());
    FPlanner = nullptr;
}
