/*
 * Offers the dimension settings as a side page and keeps them in step with two stores: the
 * editor's shared controls, and the dimension tool's own controls for the four check boxes. bind
 * creates the widgets, connects them and loads the stored values. After that, a user's edit runs
 * changed, which writes all the widgets out and repaints, while refresh carries the stored values
 * back into the widgets. FRefreshing marks that second direction, so that loading isn't mistaken
 * for editing.
 */
#include "drafting/ui/DimensionPage.h"

#include "drafting/dimensions/DimensionTool.h"
#include "editor/Editor.h"
#include "editor/EditorControls.h"
#include "editor/ui/ExpressionNumberBox.h"
#include "editor/ui/GuardedCall.h"
#include "editor/ui/NamedWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>

namespace {

constexpr int kLineTypeCount = 39;

QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption,
                    const QString& hint)
{
    auto* box = newNamed<QCheckBox>(name, caption, parent);
    box->setToolTip(hint);
    return box;
}

} // namespace

// Only the name and title are set here. The widgets wait for bind, since their connections need
// the editor's host.
TDimensionPage::TDimensionPage(TDimensionTool& tool, QWidget* parent)
    : TSidePanel(parent), FTool(tool)
{
    setObjectName(QStringLiteral("tabTop_Dimension"));
    setWindowTitle(QStringLiteral("Dimension"));
}

// Meant to be called once per page, as it creates the layout and the widgets each time it runs.
void TDimensionPage::bind(TEditor& editor)
{
    FEditor = &editor;
    auto* form = new QFormLayout(this);
    cmbDim_Pallet = new QComboBox(this);
    cmbDim_Pallet->setObjectName(QStringLiteral("cmbDim_Pallet"));
    // Captions count from 1 but the stored value is the index, so "Line Type #1" is kept as 0 and
    // "Line Type #39" as 38.
    for (int i = 1; i <= kLineTypeCount; ++i)
        cmbDim_Pallet->addItem(QStringLiteral("Line Type #%1").arg(i));
    form->addRow(cmbDim_Pallet);
    // The numbers are minimum, maximum, step and decimals: the gap runs from 0.01 to 1000 in steps
    // of 0.1, shown with two decimals.
    nbDim_Gap = new TExpressionNumberBox(QStringLiteral("nbDim_Gap"), 0.01, 1000, 0.1, 2, this);
    form->addRow(QStringLiteral("Gap:"), nbDim_Gap);
    nbDMS_FontSize =
        new TExpressionNumberBox(QStringLiteral("nbDMS_FontSize"), 0.5, 200, 0.5, 1, this);
    form->addRow(QStringLiteral("Font Size:"), nbDMS_FontSize);
    // With no decimals and a step of 1, the box takes only the whole numbers 0 to 3.
    nbDMS_Precision = new TExpressionNumberBox(QStringLiteral("nbDMS_Precision"), 0, 3, 1, 0, this);
    form->addRow(QStringLiteral("Precision:"), nbDMS_Precision);
    chkDms_SingleLine = checkBox(this, QStringLiteral("chkDms_SingleLine"),
                                 QStringLiteral("Single Line"), QStringLiteral("hotkey: S"));
    chkDms_TextInside = checkBox(this, QStringLiteral("chkDms_TextInside"),
                                 QStringLiteral("Text Inside"), QStringLiteral("hotkey: I"));
    chkDms_TextReverse = checkBox(this, QStringLiteral("chkDms_TextReverse"),
                                  QStringLiteral("Reverse Text"), QStringLiteral("hotkey: R"));
    chkDms_ArrowOnly = checkBox(this, QStringLiteral("chkDms_ArrowOnly"),
                                QStringLiteral("Arrow Only"), QStringLiteral("hotkey: W"));
    for (QCheckBox* box :
         {chkDms_SingleLine, chkDms_TextInside, chkDms_TextReverse, chkDms_ArrowOnly}) {
        form->addRow(box);
        connectGuarded(box, &QCheckBox::toggled, this, editor.Host(), [this] { changed(); });
    }
    // Connected after the list is filled: adding the first item moves the current index to 0, and
    // that signal would make changed overwrite the stored settings with the widgets' starting
    // values.
    connectGuarded(cmbDim_Pallet, &QComboBox::currentIndexChanged, this, editor.Host(),
                   [this] { changed(); });
    for (TExpressionNumberBox* box : {nbDim_Gap, nbDMS_FontSize, nbDMS_Precision})
        connectGuarded(box, &QDoubleSpinBox::valueChanged, this, editor.Host(),
                       [this] { changed(); });
    refresh();
}

// Shared by all the widgets. It doesn't know which one was edited, so it writes out every value
// each time.
void TDimensionPage::changed()
{
    // During a refresh some widgets still show old values. Without this test the first one set
    // would trigger a write of all the rest, replacing stored values that refresh hasn't loaded
    // yet.
    if (FRefreshing || !FEditor)
        return;
    TEditorControls& c = FEditor->Controls();
    c.cmbDim_Pallet = cmbDim_Pallet->currentIndex();
    c.nbDim_Gap = nbDim_Gap->value();
    c.nbDMS_FontSize = nbDMS_FontSize->value();
    c.nbDMS_Precision = nbDMS_Precision->value();
    TDimensionControls& d = FTool.Controls();
    d.chkDms_SingleLine = chkDms_SingleLine->isChecked();
    d.chkDms_TextInside = chkDms_TextInside->isChecked();
    d.chkDms_TextReverse = chkDms_TextReverse->isChecked();
    d.chkDms_ArrowOnly = chkDms_ArrowOnly->isChecked();
    // Text Inside can be set only while Single Line is on. Disabling the box leaves its check
    // mark, so the choice is still there when Single Line is turned on again.
    chkDms_TextInside->setEnabled(d.chkDms_SingleLine);
    FEditor->repaintCanvas();
}

void TDimensionPage::refresh()
{
    // Before bind the editor pointer is null and so are the widgets, so there's nothing to fill.
    if (!FEditor)
        return;
    FRefreshing = true;
    const TEditorControls& c = FEditor->Controls();
    cmbDim_Pallet->setCurrentIndex(c.cmbDim_Pallet);
    nbDim_Gap->setValue(c.nbDim_Gap);
    nbDMS_FontSize->setValue(c.nbDMS_FontSize);
    nbDMS_Precision->setValue(c.nbDMS_Precision);
    const TDimensionControls& d = FTool.Controls();
    chkDms_SingleLine->setChecked(d.chkDms_SingleLine);
    chkDms_TextInside->setChecked(d.chkDms_TextInside);
    // changed returns early during a refresh, so the enabled state has to be set here as well.
    chkDms_TextInside->setEnabled(d.chkDms_SingleLine);
    chkDms_TextReverse->setChecked(d.chkDms_TextReverse);
    chkDms_ArrowOnly->setChecked(d.chkDms_ArrowOnly);
    FRefreshing = false;
}
