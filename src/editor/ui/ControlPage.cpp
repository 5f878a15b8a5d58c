/*
 * Ties the controls of a side panel page to fields of the editor's control values. Each add method
 * creates a control, connects its change signal to a write of the field, and stores a refresher
 * that copies the field back into the control. Fields are named by pointers to members and looked
 * up through the editor at each use, so the page keeps no values of its own. FRefreshing separates
 * the two directions. The page has to be bound before any control can be added or refreshed.
 */
#include "editor/ui/ControlPage.h"

#include "editor/Editor.h"
#include "editor/EditorControls.h"
#include "editor/tools/PanelRanges.h"
#include "editor/ui/ExpressionNumberBox.h"
#include "editor/ui/GuardedCall.h"
#include "editor/ui/NamedWidgets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kDecimals = 2;

} // namespace

TControlPage::TControlPage(const QString& pageName, const QString& caption, QWidget* parent)
    : TSidePanel(parent)
{
    setObjectName(pageName);
    setWindowTitle(caption);
}

void TControlPage::bind(TEditor& editor)
{
    FEditor = &editor;
    auto* column = new QVBoxLayout(this);
    FRows = new QGridLayout;
    FRows->setColumnStretch(1, 1);
    column->addLayout(FRows);
    column->addStretch(1);
    // Needs FEditor and FRows, both set above. As a virtual call it couldn't reach the derived
    // page from the constructor, so the rows are built here, followed by a first refresh that
    // fills them.
    buildRows();
    refresh();
}

void TControlPage::refresh()
{
    // Setting a control emits the same signal as a user's change. Without the flag, a refresh
    // would write shown values back into the fields and repaint the canvas for each control that
    // changes.
    FRefreshing = true;
    for (const auto& refresher : FRefreshers)
        refresher();
    // Runs after all refreshers, since a page may derive these states from controls that must
    // already show their new values.
    updateDependentStates();
    FRefreshing = false;
}

void TControlPage::changed()
{
    // Callers store the new field value first, so the repaint already works with it.
    updateDependentStates();
    FEditor->repaintOverlays();
}

QCheckBox* TControlPage::addCheckBox(int row, const QString& name, const QString& caption,
                                     TBoolField field)
{
    auto* box = newNamed<QCheckBox>(name, caption, this);
    FRows->addWidget(box, row, 0);
    connectGuarded(box, &QCheckBox::toggled, this, FEditor->Host(), [this, field](bool on) {
        if (FRefreshing)
            return;
        FEditor->Controls().*field = on;
        changed();
    });
    // Captures the field as a pointer to member, so it reads the value current at each refresh,
    // not the one at creation.
    FRefreshers.push_back([this, box, field] { box->setChecked(FEditor->Controls().*field); });
    return box;
}

QRadioButton* TControlPage::addRadioButton(int row, QButtonGroup* group, const QString& name,
                                           const QString& caption, TBoolField field)
{
    auto* button = newNamed<QRadioButton>(name, caption, this);
    group->addButton(button);
    FRows->addWidget(button, row, 0);
    // The button turned off by its sibling reports too, so every field of the group follows.
    connectGuarded(button, &QRadioButton::toggled, this, FEditor->Host(), [this, field](bool on) {
        if (FRefreshing)
            return;
        FEditor->Controls().*field = on;
        changed();
    });
    FRefreshers.push_back(
        [this, button, field] { button->setChecked(FEditor->Controls().*field); });
    return button;
}

TExpressionNumberBox* TControlPage::addNumberBox(int row, const QString& name,
                                                 const TNumberRange& range, TNumberField field,
                                                 QAbstractButton* ticks)
{
    auto* box = new TExpressionNumberBox(name, range.Min, range.Max, range.Step, kDecimals, this);
    box->selectAllOnClick();
    FRows->addWidget(box, row, 1);
    connectGuarded(box, &QDoubleSpinBox::valueChanged, this, FEditor->Host(),
                   [this, field](double value) {
                       if (FRefreshing)
                           return;
                       FEditor->Controls().*field = value;
                       changed();
                   });
    // Enter or leaving the box commits the typed text: the editor evaluates and clamps it, and
    // Enter in some boxes also resizes the selected shapes.
    box->setCommitHandler([this, name](const QString& text, bool entered) {
        // Stays empty if the guarded call ends before assigning it, and the box then receives no
        // value.
        std::optional<double> value;
        runGuarded(FEditor->Host(), [&] {
            // Enter and leaving the box take different editor calls; the box's name tells the
            // editor which number is meant.
            value = entered ? FEditor->nbLineLengthKeyDown(name, text)
                            : FEditor->commitNumberBox(name, text);
        });
        return value;
    });
    if (ticks) {
        // Typing a value means it is to be used: its check box or radio button is checked.
        connect(box->findChild<QLineEdit*>(), &QLineEdit::textEdited, ticks,
                [ticks] { ticks->setChecked(true); });
    }
    FRefreshers.push_back([this, box, field] { box->setValue(FEditor->Controls().*field); });
    return box;
}

QLabel* TControlPage::addLabel(int row, int column, const QString& name, const QString& caption)
{
    auto* label = newNamed<QLabel>(name, caption, this);
    FRows->addWidget(label, row, column);
    return label;
}
