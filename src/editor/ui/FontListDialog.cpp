/*
 * Lets the user edit a list of font families as text and see the chosen one in a preview. The text
 * box leads: each change of its text runs memoFontListChange, which brings the combo box into line
 * and then refreshes the preview. Reset only replaces the text and relies on that same path.
 * execute fills the controls, runs the dialog and writes the list back only if it was accepted.
 */
#include "editor/ui/FontListDialog.h"

#include "editor/text/FontList.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr int kPreviewPointSize = 16;
const QColor kPreviewNone(0xFF808080u);
const QColor kPreviewChosen(0xFF000000u);

} // namespace

TfrmFontList::TfrmFontList(QWidget* parent) : TTranslatedDialog(parent)
{
    setObjectName(QStringLiteral("frmFontList"));
    setWindowTitle(QStringLiteral("Font List"));
    auto* grid = new QGridLayout(this);
    auto* lblFontList = new QLabel(QStringLiteral("Font List:"), this);
    lblFontList->setObjectName(QStringLiteral("lblFontList"));
    grid->addWidget(lblFontList, 0, 0);
    memoFontList = new QPlainTextEdit(this);
    memoFontList->setObjectName(QStringLiteral("memoFontList"));
    grid->addWidget(memoFontList, 1, 0, 2, 1);
    cmbFontList = new QComboBox(this);
    cmbFontList->setObjectName(QStringLiteral("cmbFontList"));
    grid->addWidget(cmbFontList, 1, 1);
    memoPreviewText = new QPlainTextEdit(this);
    memoPreviewText->setObjectName(QStringLiteral("memoPreviewText"));
    grid->addWidget(memoPreviewText, 2, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Named as the box-joint maker's Cancel, whose phrase it shares.
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnBJ_Cancel"));
    QPushButton* reset = buttons->addButton(QStringLiteral("Reset"), QDialogButtonBox::ResetRole);
    reset->setObjectName(QStringLiteral("btnReset"));
    grid->addWidget(buttons, 3, 0, 1, 2);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(reset, &QPushButton::clicked, this,
            [this] { memoFontList->setPlainText(FSystemFonts.join(QLatin1Char('\n'))); });
    connect(memoFontList, &QPlainTextEdit::textChanged, this, [this] { memoFontListChange(); });
    connect(cmbFontList, &QComboBox::currentIndexChanged, this, [this] { updatePreview(); });
    resize(640, 420);
}

bool TfrmFontList::execute(TFontListValues& values)
{
    // Kept for the Reset button, which may be pressed at any time while the dialog is open.
    FSystemFonts = values.systemFonts;
    memoFontList->setPlainText(values.fontList.join(QLatin1Char('\n')));
    // Filled only when empty, so text the user typed at an earlier opening is kept, while a box
    // that was cleared gets the given lines again.
    if (memoPreviewText->toPlainText().isEmpty())
        memoPreviewText->setPlainText(values.previewLines.join(QLatin1Char('\n')));
    updatePreview();
    if (exec() != QDialog::Accepted)
        return false;
    // The lines go back exactly as they stand, blank ones included; only the combo box leaves
    // those out.
    values.fontList = memoFontList->toPlainText().split(QLatin1Char('\n'));
    return true;
}

void TfrmFontList::memoFontListChange()
{
    const QStringList names =
        fontNamesFromLines(memoFontList->toPlainText().split(QLatin1Char('\n')));
    // Rows are renamed in place instead of being cleared and refilled, so the chosen index
    // survives each keystroke. With three names and the second chosen, typing in the first line
    // leaves the second chosen.
    for (int i = 0; i < names.size(); ++i) {
        if (i < cmbFontList->count())
            cmbFontList->setItemText(i, names.at(i));
        else
            cmbFontList->addItem(names.at(i));
    }
    while (cmbFontList->count() > names.size())
        cmbFontList->removeItem(cmbFontList->count() - 1);
    // A list with names has one chosen; an empty list leaves the index at -1.
    if (cmbFontList->count() > 0 && cmbFontList->currentIndex() < 0)
        cmbFontList->setCurrentIndex(0);
    // Called directly because renaming the chosen row does not change the index, so
    // currentIndexChanged would not report it.
    updatePreview();
}

void TfrmFontList::updatePreview()
{
    QPalette palette = memoPreviewText->palette();
    const bool chosen = cmbFontList->currentIndex() >= 0;
    palette.setColor(QPalette::Text, chosen ? kPreviewChosen : kPreviewNone);
    memoPreviewText->setPalette(palette);
    // Starts from the font in use, so with nothing chosen the last family stays and only the text
    // turns grey.
    QFont font = memoPreviewText->font();
    if (chosen)
        font.setFamily(cmbFontList->currentText());
    font.setPointSize(kPreviewPointSize);
    memoPreviewText->setFont(font);
}
