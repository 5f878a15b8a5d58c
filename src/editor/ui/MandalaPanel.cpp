#include "editor/ui/MandalaPanel.h"

#include "editor/Editor.h"
#include "editor/ui/ExpressionNumberBox.h"
#include "editor/ui/GuardedCall.h"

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

void TMandalaPanel::build()
{
    auto* form = new QFormLayout(this);
    const auto button = [this, form](const QString& name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        form->addRow(b);
        return b;
    };
    swMandalaMode = new QCheckBox(this);
    swMandalaMode->setObjectName(QStringLiteral("swMandalaMode"));
    form->addRow(QStringLiteral("Mandala Mode:"), swMandalaMode);
    nbMandala_NumSections =
        new TExpressionNumberBox(QStringLiteral("nbMandala_NumSections"), 2, 36, 1, 0, this);
    form->addRow(QStringLiteral("Number of sections:"), nbMandala_NumSections);
    nbMandala_Rotation =
        new TExpressionNumberBox(QStringLiteral("nbMandala_Rotation"), -180, 180, 1, 1, this);
    form->addRow(QStringLiteral("Angle:"), nbMandala_Rotation);
    edMandala_circle_template = new QLineEdit(this);
    edMandala_circle_template->setObjectName(QStringLiteral("edMandala_circle_template"));
    form->addRow(QStringLiteral("Circle Guide:"), edMandala_circle_template);
    chkMandala_RelativeDiameter = new QCheckBox(QStringLiteral("Relative Diameter"), this);
    chkMandala_RelativeDiameter->setObjectName(QStringLiteral("chkMandala_RelativeDiameter"));
    form->addRow(chkMandala_RelativeDiameter);
    nbMandala_circle_factor = new TExpressionNumberBox(QStringLiteral("nbMandala_circle_factor"),
                                                       0.1, 1000, 0.1, 2, this);
    form->addRow(QStringLiteral("Multiplier:"), nbMandala_circle_factor);
    QPushButton* centre =
        button(QStringLiteral("btnSetNewMandalaCenter"), QStringLiteral("Change Mandala center"));
    chkMandala_NoIntersectionCalc =
        new QCheckBox(QStringLiteral("Skip Intersection Calculation"), this);
    chkMandala_NoIntersectionCalc->setObjectName(QStringLiteral("chkMandala_NoIntersectionCalc"));
    form->addRow(chkMandala_NoIntersectionCalc);
    QPushButton* recalc = button(QStringLiteral("btnMandala_CalcIntersections"),
                                 QStringLiteral("Recalc Intersections"));
    QPushButton* clear = button(QStringLiteral("btnMandala_ClearIntersections"),
                                QStringLiteral("Clear Intersections"));

    TEditor& editor = *FEditor;
    TMandala& mandala = editor.Mandala();
    TEditorControls& c = editor.Controls();
    const auto guarded = [this](auto&& f) {
        return [this, f] {
            if (!FRefreshing)
                runGuarded(FEditor->Host(), f);
        };
    };
    connect(swMandalaMode, &QCheckBox::toggled, this, [this, &mandala](bool on) {
        if (!FRefreshing)
            runGuarded(FEditor->Host(), [&] { mandala.chkMandalaModeChange(on); });
    });
    connect(nbMandala_NumSections, &QDoubleSpinBox::valueChanged, this,
            guarded([this, &c, &mandala] {
                c.nbMandala_NumSections = nbMandala_NumSections->value();
                mandala.gridChanged();
            }));
    connect(nbMandala_Rotation, &QDoubleSpinBox::valueChanged, this, guarded([this, &c, &mandala] {
                c.nbMandala_Rotation = nbMandala_Rotation->value();
                mandala.gridChanged();
            }));
    const auto guidesChanged = guarded([this, &c, &mandala] {
        c.edMandala_circle_template = edMandala_circle_template->text();
        c.chkMandala_RelativeDiameter = chkMandala_RelativeDiameter->isChecked();
        c.nbMandala_circle_factor = nbMandala_circle_factor->value();
        mandala.edMandala_circle_templateChange();
    });
    connect(edMandala_circle_template, &QLineEdit::textChanged, this, guidesChanged);
    connect(chkMandala_RelativeDiameter, &QCheckBox::toggled, this, guidesChanged);
    connect(nbMandala_circle_factor, &QDoubleSpinBox::valueChanged, this, guidesChanged);
    connect(chkMandala_NoIntersectionCalc, &QCheckBox::toggled, this, guarded([this, &c] {
                c.chkMandala_NoIntersectionCalc = chkMandala_NoIntersectionCalc->isChecked();
            }));
    connect(centre, &QPushButton::clicked, this,
            guarded([&mandala] { mandala.btnSetNewMandalaCenterClick(); }));
    connect(recalc, &QPushButton::clicked, this,
            guarded([&mandala] { mandala.btnMandala_CalcIntersectionsClick(); }));
    connect(clear, &QPushButton::clicked, this,
            guarded([&mandala] { mandala.btnMandala_ClearIntersectionsClick(); }));
}

void TMandalaPanel::bind(TEditor& editor)
{
    FEditor = &editor;
    build();
    refresh();
}

void TMandalaPanel::refresh()
{
    if (!FEditor)
        return;
    FRefreshing = true;
    const TEditorControls& c = FEditor->Controls();
    swMandalaMode->setChecked(FEditor->Mandala().isMandalaMode());
    nbMandala_NumSections->setValue(c.nbMandala_NumSections);
    nbMandala_Rotation->setValue(c.nbMandala_Rotation);
    if (edMandala_circle_template->text() != c.edMandala_circle_template)
        edMandala_circle_template->setText(c.edMandala_circle_template);
    chkMandala_RelativeDiameter->setChecked(c.chkMandala_RelativeDiameter);
    nbMandala_circle_factor->setValue(c.nbMandala_circle_factor);
    chkMandala_NoIntersectionCalc->setChecked(c.chkMandala_NoIntersectionCalc);
    FRefreshing = false;
    // In front of the other right-hand pages while mandala work goes on.
    const bool inFront = FEditor->Mandala().isMandalaMode() ||
                         FEditor->Tools().isPressed(QStringLiteral("sbMandala"));
    auto* stack = qobject_cast<QStackedWidget*>(parentWidget());
    auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    if (inFront && tabs)
        tabs->setCurrentWidget(this);
}
