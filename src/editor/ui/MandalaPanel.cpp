/*
 * Keeps the mandala page's widgets and the editor's stored control values in step in both
 * directions. bind() stores the editor, then build() creates and connects the widgets, then
 * refresh() loads the stored values into them. On a user's edit the handler copies the widget's
 * value into TEditorControls and then tells TMandala, in that order, because the notification
 * carries no value of its own. FRefreshing separates the two directions: while refresh() fills the
 * widgets, their change handlers do nothing.
 */
#include "editor/ui/MandalaPanel.h"

#include "editor/Editor.h"
#include "editor/EditorControls.h"
#include "editor/mandala/Mandala.h"
#include "editor/ui/ExpressionNumberBox.h"
#include "editor/ui/GuardedCall.h"
#include "editor/ui/NamedWidgets.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>

TMandalaPanel::TMandalaPanel(QWidget* parent) : TSidePanel(parent)
{
    setObjectName(QStringLiteral("tabTop_Mandara"));
    setWindowTitle(QStringLiteral("Mandala"));
}

// Needs FEditor to be set and runs once per panel: a widget takes one layout, so a second call
// could not install its form.
void TMandalaPanel::build()
{
    auto* form = new QFormLayout(this);
    // Puts a push button on a row of its own and returns it, so that its click can be connected
    // further down.
    const auto button = [this, form](const QString& name, const QString& caption) {
        auto* b = newNamed<QPushButton>(name, caption, this);
        form->addRow(b);
        return b;
    };
    swMandalaMode = new QCheckBox(this);
    swMandalaMode->setObjectName(QStringLiteral("swMandalaMode"));
    form->addRow(QStringLiteral("Mandala Mode:"), swMandalaMode);
    // The numbers are minimum, maximum, step and decimals: whole sections from 2 to 36. The box
    // clamps what refresh() gives it, so a stored 1 would show as 2, and the stored value would
    // stay 1 until the user edits the box.
    nbMandala_NumSections =
        new TExpressionNumberBox(QStringLiteral("nbMandala_NumSections"), 2, 36, 1, 0, this);
    form->addRow(QStringLiteral("Number of sections:"), nbMandala_NumSections);
    nbMandala_Rotation =
        new TExpressionNumberBox(QStringLiteral("nbMandala_Rotation"), -180, 180, 1, 1, this);
    form->addRow(QStringLiteral("Angle:"), nbMandala_Rotation);
    edMandala_circle_template = new QLineEdit(this);
    edMandala_circle_template->setObjectName(QStringLiteral("edMandala_circle_template"));
    form->addRow(QStringLiteral("Circle Guide:"), edMandala_circle_template);
    chkMandala_RelativeDiameter = newNamed<QCheckBox>(QStringLiteral("chkMandala_RelativeDiameter"),
                                                      QStringLiteral("Relative Diameter"), this);
    form->addRow(chkMandala_RelativeDiameter);
    // The minimum of 0.1 keeps the multiplier above zero. Two decimals are finer than the 0.1
    // step, so 1.25 can be typed though the arrows do not reach it from 1.
    nbMandala_circle_factor = new TExpressionNumberBox(QStringLiteral("nbMandala_circle_factor"),
                                                       0.1, 1000, 0.1, 2, this);
    form->addRow(QStringLiteral("Multiplier:"), nbMandala_circle_factor);
    QPushButton* centre =
        button(QStringLiteral("btnSetNewMandalaCenter"), QStringLiteral("Change Mandala center"));
    chkMandala_NoIntersectionCalc =
        newNamed<QCheckBox>(QStringLiteral("chkMandala_NoIntersectionCalc"),
                            QStringLiteral("Skip Intersection Calculation"), this);
    form->addRow(chkMandala_NoIntersectionCalc);
    QPushButton* recalc = button(QStringLiteral("btnMandala_CalcIntersections"),
                                 QStringLiteral("Recalc Intersections"));
    QPushButton* clear = button(QStringLiteral("btnMandala_ClearIntersections"),
                                QStringLiteral("Clear Intersections"));

    // The handlers capture these references, which name the editor's own objects and not locals of
    // build(). They stay usable after build() returns for as long as the editor lives.
    TEditor& editor = *FEditor;
    TMandala& mandala = editor.Mandala();
    TEditorControls& c = editor.Controls();
    // Each handler runs inside the guard, and not while the panel shows the control values.
    const auto connectChange = [this](auto* sender, auto signal, auto&& handler) {
        // The handler is copied into the connection, since it runs long after build() has ended.
        // FRefreshing is read at the time of the signal, not of the connection.
        connectGuarded(sender, signal, this, FEditor->Host(), [this, handler] {
            if (!FRefreshing)
                handler();
        });
    };
    // The mode is handed over as an argument and has no copy in the control values; refresh()
    // reads it back from the mandala itself.
    connectChange(swMandalaMode, &QCheckBox::toggled,
                  [this, &mandala] { mandala.chkMandalaModeChange(swMandalaMode->isChecked()); });
    connectChange(nbMandala_NumSections, &QDoubleSpinBox::valueChanged, [this, &c, &mandala] {
        c.nbMandala_NumSections = nbMandala_NumSections->value();
        mandala.gridChanged();
    });
    connectChange(nbMandala_Rotation, &QDoubleSpinBox::valueChanged, [this, &c, &mandala] {
        c.nbMandala_Rotation = nbMandala_Rotation->value();
        mandala.gridChanged();
    });
    // Three widgets share this handler. A change in one of them stores all three values, so the
    // widgets must agree with the stored values whenever it runs.
    const auto guidesChanged = [this, &c, &mandala] {
        c.edMandala_circle_template = edMandala_circle_template->text();
        c.chkMandala_RelativeDiameter = chkMandala_RelativeDiameter->isChecked();
        c.nbMandala_circle_factor = nbMandala_circle_factor->value();
        mandala.edMandala_circle_templateChange();
    };
    connectChange(edMandala_circle_template, &QLineEdit::textChanged, guidesChanged);
    connectChange(chkMandala_RelativeDiameter, &QCheckBox::toggled, guidesChanged);
    connectChange(nbMandala_circle_factor, &QDoubleSpinBox::valueChanged, guidesChanged);
    // Only stores the flag. Ticking the box does not call the mandala, so it starts no
    // recalculation by itself.
    connectChange(chkMandala_NoIntersectionCalc, &QCheckBox::toggled, [this, &c] {
        c.chkMandala_NoIntersectionCalc = chkMandala_NoIntersectionCalc->isChecked();
    });
    connectChange(centre, &QPushButton::clicked,
                  [&mandala] { mandala.btnSetNewMandalaCenterClick(); });
    connectChange(recalc, &QPushButton::clicked,
                  [&mandala] { mandala.btnMandala_CalcIntersectionsClick(); });
    connectChange(clear, &QPushButton::clicked,
                  [&mandala] { mandala.btnMandala_ClearIntersectionsClick(); });
}

void TMandalaPanel::bind(TEditor& editor)
{
    FEditor = &editor;
    build();
    refresh();
}

void TMandalaPanel::refresh()
{
    // Before bind() the widget pointers are null as well, so there is nothing to fill.
    if (!FEditor)
        return;
    // Must come before the first setter, because setters emit change signals. Say the stored
    // multiplier is 2 and the box shows 1: setting a new circle text would run guidesChanged,
    // which would write the box's 1 over the stored 2 before it was ever shown.
    FRefreshing = true;
    const TEditorControls& c = FEditor->Controls();
    swMandalaMode->setChecked(FEditor->Mandala().isMandalaMode());
    nbMandala_NumSections->setValue(c.nbMandala_NumSections);
    nbMandala_Rotation->setValue(c.nbMandala_Rotation);
    // setText() moves the cursor to the end even for equal text, which would disturb a user who is
    // typing in the middle of the line when a refresh arrives.
    if (edMandala_circle_template->text() != c.edMandala_circle_template)
        edMandala_circle_template->setText(c.edMandala_circle_template);
    chkMandala_RelativeDiameter->setChecked(c.chkMandala_RelativeDiameter);
    nbMandala_circle_factor->setValue(c.nbMandala_circle_factor);
    chkMandala_NoIntersectionCalc->setChecked(c.chkMandala_NoIntersectionCalc);
    FRefreshing = false;
    // In front of the other right-hand pages while mandala work goes on.
    const bool inFront = FEditor->Mandala().isMandalaMode() ||
                         FEditor->Tools().isPressed(QStringLiteral("sbMandala"));
    // QTabWidget keeps its pages in an inner QStackedWidget, so the tab widget is two parents up.
    // When the panel sits elsewhere, tabs is null and the page switch is skipped.
    auto* stack = qobject_cast<QStackedWidget*>(parentWidget());
    auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    if (inFront && tabs)
        tabs->setCurrentWidget(this);
}
