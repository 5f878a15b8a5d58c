/*
 * Connects the text controls to the editor's control values in both directions. A change by the
 * user is written into Controls() first and then announced to Text(), whose handlers take no
 * arguments. refresh goes the other way and blocks the widgets' signals, so that nothing comes
 * back as an edit. bind must run before refresh or focusTextBox, since it sets FEditor and creates
 * the widgets.
 */
#include "editor/ui/TextPage.h"

#include "editor/Editor.h"
#include "editor/EditorControls.h"
#include "editor/text/TextEditing.h"
#include "editor/text/TextRanges.h"
#include "editor/ui/ExpressionNumberBox.h"
#include "editor/ui/GuardedCall.h"
#include "editor/ui/NamedWidgets.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

TTextPage::TTextPage(QWidget* parent) : TSidePanel(parent)
{
    setObjectName(QStringLiteral("tabTop_Text"));
    setWindowTitle(QStringLiteral("Text"));
}

// Makes a number box that edits the Controls() member given by `field`, so one function serves all
// four values. It needs FEditor and the form layout, which bind sets up first.
TExpressionNumberBox* TTextPage::addNumberBox(const QString& name, const QString& caption,
                                              double min, double max, double step, int decimals,
                                              double TEditorControls::*field)
{
    auto* box = new TExpressionNumberBox(name, min, max, step, decimals, this);
    box->setToolTip(caption);
    box->setKeyboardTracking(false);
    box->selectAllOnClick();
    connectGuarded(box, &QDoubleSpinBox::valueChanged, this, FEditor->Host(),
                   [this, field](double value) {
                       FEditor->Controls().*field = value;
                       layoutChanged();
                   });
    static_cast<QFormLayout*>(layout())->addRow(caption, box);
    FNumberBoxes.emplace_back(box, field);
    return box;
}

void TTextPage::bind(TEditor& editor)
{
    FEditor = &editor;
    IEditorHost& host = editor.Host();
    auto* form = new QFormLayout(this);

    auto* textRow = new QHBoxLayout;
    edText = new QLineEdit(this);
    edText->setObjectName(QStringLiteral("edText"));
    edText->installEventFilter(this);
    textRow->addWidget(edText, 1);
    btnCancelTextEditing = newNamed<QPushButton>(QStringLiteral("btnCancelTextEditing"),
                                                 QStringLiteral("Cancel"), this);
    textRow->addWidget(btnCancelTextEditing);
    form->addRow(textRow);
    connectGuarded(edText, &QLineEdit::returnPressed, this, host, [this] { commitText(true); });
    // Enter raises returnPressed and then editingFinished; the second call commits nothing if the
    // text stored by the first still matches the box.
    connectGuarded(edText, &QLineEdit::editingFinished, this, host, [this] { commitText(false); });
    connectGuarded(btnCancelTextEditing, &QPushButton::clicked, this, host, [this] {
        FEditor->Text().cancelTextEditing();
        FEditor->repaintCanvas();
    });

    cmbFontNames = new QComboBox(this);
    cmbFontNames->setObjectName(QStringLiteral("cmbFontNames"));
    // Long family names must not widen the side panel (and narrow the canvas).
    cmbFontNames->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbFontNames->setMinimumContentsLength(14);
    form->addRow(QStringLiteral("Font:"), cmbFontNames);
    connectGuarded(cmbFontNames, &QComboBox::currentIndexChanged, this, host, [this](int index) {
        FEditor->Controls().cmbFontNamesIndex = index;
        layoutChanged();
    });

    using textrange::FontSize, textrange::Rotation, textrange::Tracking, textrange::Radius;
    addNumberBox(QStringLiteral("nbFontSize"), QStringLiteral("Size:"), FontSize.Min, FontSize.Max,
                 FontSize.Step, 1, &TEditorControls::nbFontSize);
    addNumberBox(QStringLiteral("nbTextRotation"), QStringLiteral("Rotation:"), Rotation.Min,
                 Rotation.Max, Rotation.Step, 1, &TEditorControls::nbTextRotation);
    addNumberBox(QStringLiteral("nbTextTracking"), QStringLiteral("Text Stretch"), Tracking.Min,
                 Tracking.Max, Tracking.Step, 2, &TEditorControls::nbTextTracking);
    addNumberBox(QStringLiteral("nbTextRadius"), QStringLiteral("Text Radius"), Radius.Min,
                 Radius.Max, Radius.Step, 1, &TEditorControls::nbTextRadius);
    refresh();
}

void TTextPage::refresh()
{
    const TEditorControls& c = FEditor->Controls();
    // The widgets show the values without reporting them back as changes.
    {
        const QSignalBlocker blocker(edText);
        // Setting an equal text would still move the cursor and drop the selection.
        if (edText->text() != c.edText)
            edText->setText(c.edText);
    }
    // The box and Controls() agree by now, so if disabling the box takes its focus away, the
    // editingFinished that follows finds nothing to commit.
    edText->setEnabled(c.edTextEnabled);
    btnCancelTextEditing->setEnabled(c.edTextEnabled);
    {
        const QSignalBlocker blocker(cmbFontNames);
        QStringList shown;
        for (int i = 0; i < cmbFontNames->count(); ++i)
            shown << cmbFontNames->itemText(i);
        // Refilled only when the names differ; the index is set afterwards because clear resets
        // it.
        if (shown != c.cmbFontNames) {
            cmbFontNames->clear();
            cmbFontNames->addItems(c.cmbFontNames);
        }
        cmbFontNames->setCurrentIndex(c.cmbFontNamesIndex);
    }
    for (const auto& [box, field] : FNumberBoxes) {
        const QSignalBlocker blocker(box);
        // The box rounds to its decimals and limits to its range, but with signals blocked the
        // stored value stays: 12.34 shows as 12.3 in a box of one decimal.
        box->setValue(c.*field);
    }
}

void TTextPage::focusTextBox()
{
    edText->setFocus(Qt::OtherFocusReason);
}

// Stores the typed text, then lets the editor take it from there. FCommitting drops a nested call,
// such as one raised if the editor's handling makes the box lose its focus.
void TTextPage::commitText(bool always)
{
    // Enter commits; leaving the box commits what was typed since.
    if (FCommitting || (!always && edText->text() == FEditor->Controls().edText))
        return;
    FCommitting = true;
    runGuarded(FEditor->Host(), [this] {
        FEditor->Controls().edText = edText->text();
        FEditor->Text().edTextChange();
    });
    FCommitting = false;
}

// Shared by the font list and the four number boxes, whatever the handler's name says; the callers
// have stored the new value already.
void TTextPage::layoutChanged()
{
    FEditor->Text().nbFontSizeChange();
}

// The filter sees a focus event before the box does, so on leaving the box edTextExit runs first
// and commitText(false), through editingFinished, after it. The event is passed on in either case,
// so the box still handles it.
bool TTextPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edText && FEditor) {
        if (event->type() == QEvent::FocusIn)
            runGuarded(FEditor->Host(), [this] { FEditor->Text().edTextEnter(); });
        else if (event->type() == QEvent::FocusOut)
            runGuarded(FEditor->Host(), [this] { FEditor->Text().edTextExit(); });
    }
    return TSidePanel::eventFilter(watched, event);
}
