/*
 * Builds the box-joint form and keeps its controls, their enabled state and the preview in step.
 * User changes arrive through guarded connections and end in remake, which derives everything from
 * the controls and passes one TBoxJointValues to the preview. FShowing is the shared switch that
 * silences remake while code sets several controls in a row. showValues and readDialogValues
 * translate between the value struct and the controls, and execute wraps them around the modal
 * run.
 */
#include "generators/ui/BoxJointDialog.h"

#include "editor/ui/ExpressionNumberBox.h"
#include "editor/ui/GuardedCall.h"
#include "generators/ui/BoxJointPreview.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr double kMaxSize = 10000;

// Gives the box a grid layout as it is created; numberRow and radioRow depend on that.
QGroupBox* groupBox(QWidget* parent, const char* name, const char* english)
{
    auto* box = new QGroupBox(QString::fromLatin1(english), parent);
    box->setObjectName(QString::fromLatin1(name));
    markCaption(box);
    new QGridLayout(box);
    return box;
}

TExpressionNumberBox* numberRow(QGroupBox* group, const char* labelName, const char* english,
                                const char* boxName, double min, double max, int decimals)
{
    // The cast holds only for groups made by groupBox, whose layout is a QGridLayout.
    auto* grid = static_cast<QGridLayout*>(group->layout());
    // Appends below the last row. An empty QGridLayout already reports one row, so the first entry
    // goes into row 1 and row 0 stays empty.
    const int row = grid->rowCount();
    auto* label = new QLabel(QString::fromLatin1(english), group);
    label->setObjectName(QString::fromLatin1(labelName));
    markCaption(label);
    auto* box =
        new TExpressionNumberBox(QString::fromLatin1(boxName), min, max, 1, decimals, group);
    box->selectAllOnClick();
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1);
    return box;
}

// Appends a button across both columns. It sets no exclusivity; the constructor does that with
// button groups.
QRadioButton* radioRow(QGroupBox* group, const char* name, const char* english)
{
    auto* grid = static_cast<QGridLayout*>(group->layout());
    auto* button = new QRadioButton(QString::fromLatin1(english), group);
    button->setObjectName(QString::fromLatin1(name));
    markCaption(button);
    grid->addWidget(button, grid->rowCount(), 0, 1, 2);
    return button;
}

} // namespace

TfrmBoxJoint::TfrmBoxJoint(IEditorHost& host, TTranslate translate, QWidget* parent)
    : TGeneratorForm(QStringLiteral("frmBoxJoint"), QStringLiteral("Box Joint Maker"), parent),
      FTranslate(std::move(translate))
{
    // Uses the member because the parameter has already been moved from.
    setTranslate(FTranslate);
    auto* controls = new QVBoxLayout;
    QGroupBox* sizes = groupBox(this, "gbBJ_Dimensions", "Box Dimensions (Outer)");
    nbBJ_BoxWidth =
        numberRow(sizes, "lblBJ_BoxWidth", "Box Width:", "nbBJ_BoxWidth", 1, kMaxSize, 2);
    nbBJ_BoxHeight =
        numberRow(sizes, "lblBJ_BoxHeight", "Box Height:", "nbBJ_BoxHeight", 1, kMaxSize, 2);
    nbBJ_BoxDepth =
        numberRow(sizes, "lblBJ_BoxDepth", "Box Depth:", "nbBJ_BoxDepth", 1, kMaxSize, 2);
    nbBJ_PinWidth =
        numberRow(sizes, "lblBJ_PinWidth", "Pin Width:", "nbBJ_PinWidth", 1, kMaxSize, 2);
    nbBJ_PinOverhang = numberRow(sizes, "lblBJ_PinOverhang", "Pin Overhanging:", "nbBJ_PinOverhang",
                                 0, kMaxSize, 2);
    nbBJ_BottomOffset =
        numberRow(sizes, "lblBJ_BottomOffset", "Bottom Offset:", "nbBJ_BottomOffset", 0, 10, 2);
    controls->addWidget(sizes);

    QGroupBox* boards = groupBox(this, "gbBJ_BoardThickness", "Board Thickness and Kerf");
    // Label, box name and FThickness share one index: 0 is the bottom, 5 the top. The values
    // struct uses the same order, so a change here must be made for the struct and the preview
    // names too.
    const char* const labels[][2] = {{"lblBJ_Bottom", "Bottom:"}, {"lblBJ_Right", "Right:"},
                                     {"lblBJ_Front", "Front:"},   {"lblBJ_Back", "Back:"},
                                     {"lblBJ_Left", "Left:"},     {"lblBJ_Top", "Top:"}};
    const char* const boxNames[] = {"nbBJ_Thickness_1", "nbBJ_Thickness_2", "nbBJ_Thickness_3",
                                    "nbBJ_Thickness_4", "nbBJ_Thickness_5", "nbBJ_Thickness_6"};
    for (size_t i = 0; i < 6; ++i)
        FThickness[i] =
            numberRow(boards, labels[i][0], labels[i][1], boxNames[i], 0.1, kMaxSize, 2);
    chkBJ_IsSameThickness = new QCheckBox(QStringLiteral("Same thickness"), boards);
    chkBJ_IsSameThickness->setObjectName(QStringLiteral("chkBJ_IsSameThickness"));
    markCaption(chkBJ_IsSameThickness);
    auto* boardRows = static_cast<QGridLayout*>(boards->layout());
    boardRows->addWidget(chkBJ_IsSameThickness, boardRows->rowCount(), 0, 1, 2);
    nbBJ_Kerf =
        numberRow(boards, "lblBJ_KerfCompensation", "Laser Kerf Loss:", "nbBJ_Kerf", 0, 5, 3);
    controls->addWidget(boards);

    QGroupBox* lid = groupBox(this, "gbBJ_LidOptions", "Lid Options");
    rbBJ_ClosedBox = radioRow(lid, "rbBJ_ClosedBox", "Closed Box");
    rbBJ_OpenBox = radioRow(lid, "rbBJ_OpenBox", "Open Top Box");
    rbBJ_NoLid = radioRow(lid, "rbBJ_NoLid", "No Lid");
    rbBJ_WithLid = radioRow(lid, "rbBJ_WithLid", "With Lid");
    rbBJ_WithSlidingLid = radioRow(lid, "rbBJ_WithSlidingLid", "With Sliding Lid");
    // Qt makes radio buttons with the same parent exclude each other, so without these groups the
    // five buttons would allow one choice in total. Two groups let the box kind and the lid kind
    // be chosen independently.
    auto* boxKind = new QButtonGroup(this);
    boxKind->addButton(rbBJ_ClosedBox);
    boxKind->addButton(rbBJ_OpenBox);
    auto* lidKind = new QButtonGroup(this);
    for (QRadioButton* b : {rbBJ_NoLid, rbBJ_WithLid, rbBJ_WithSlidingLid}) {
        lidKind->addButton(b);
        b->setContentsMargins(16, 0, 0, 0);
    }
    nbBJ_GrooveOffset = numberRow(lid, "lblBJ_LidTopOffset",
                                  "Slide Groove Offset from Top:", "nbBJ_GrooveOffset", 0, 5, 2);
    nbBJ_GrooveDepth =
        numberRow(lid, "lblBJ_GrooveDepth", "Slide Lid Groove Depth:", "nbBJ_GrooveDepth", 0, 5, 2);
    controls->addWidget(lid);

    QPushButton* make = addButton("btnBJ_MakePattern", "Make Pattern");
    QPushButton* cancel = addButton("btnBJ_Cancel", "Cancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(make);
    buttons->addWidget(cancel);
    controls->addLayout(buttons);
    connect(make, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Created before the signals are connected, since remake draws into it.
    pbBoxJoint = new TBoxJointPreview(FTranslate, this);
    FGrid->addLayout(controls, 0, 0);
    FGrid->addWidget(pbBoxJoint, 0, 1);
    FGrid->setColumnStretch(1, 1);

    // The first thickness box is missing from this list because it has its own handler, which may
    // have to copy its value to the other five first.
    const auto changed = [this] { remake(); };
    for (TExpressionNumberBox* box :
         {nbBJ_BoxWidth, nbBJ_BoxHeight, nbBJ_BoxDepth, nbBJ_PinWidth, nbBJ_PinOverhang,
          nbBJ_BottomOffset, FThickness[1], FThickness[2], FThickness[3], FThickness[4],
          FThickness[5], nbBJ_Kerf, nbBJ_GrooveOffset, nbBJ_GrooveDepth})
        connectGuarded(box, &QDoubleSpinBox::valueChanged, this, host, changed);
    connectGuarded(FThickness[0], &QDoubleSpinBox::valueChanged, this, host, [this] {
        // Each setValue below fires the handler of its box. With FShowing set those calls return
        // at once, so the preview is made once, after all six values agree, and not five more
        // times with mixed ones.
        if (chkBJ_IsSameThickness->isChecked() && !FShowing) {
            FShowing = true;
            for (size_t i = 1; i < 6; ++i)
                FThickness[i]->setValue(FThickness[0]->value());
            FShowing = false;
        }
        remake();
    });
    connectGuarded(chkBJ_IsSameThickness, &QCheckBox::toggled, this, host, [this](bool same) {
        // Ticking the box brings the other five into line straight away. Unticking leaves their
        // values and only lets remake unlock them.
        if (same && !FShowing) {
            FShowing = true;
            for (size_t i = 1; i < 6; ++i)
                FThickness[i]->setValue(FThickness[0]->value());
            FShowing = false;
        }
        remake();
    });
    for (QRadioButton* b :
         {rbBJ_ClosedBox, rbBJ_OpenBox, rbBJ_NoLid, rbBJ_WithLid, rbBJ_WithSlidingLid})
        connectGuarded(b, &QRadioButton::toggled, this, host, changed);
    // Comes last: it touches every control and finishes with the first remake, so all of them must
    // exist by now.
    showValues(TBoxJointValues());
}

// Returns what the controls hold, which can differ from what was put in, as a QDoubleSpinBox
// rounds to its decimals and clamps to its range: a bottom offset of 12 comes back as 10.
TBoxJointValues TfrmBoxJoint::readDialogValues() const
{
    TBoxJointValues v;
    v.nbBJ_BoxWidth = nbBJ_BoxWidth->value();
    v.nbBJ_BoxHeight = nbBJ_BoxHeight->value();
    v.nbBJ_BoxDepth = nbBJ_BoxDepth->value();
    v.nbBJ_PinWidth = nbBJ_PinWidth->value();
    v.nbBJ_PinOverhang = nbBJ_PinOverhang->value();
    v.nbBJ_BottomOffset = nbBJ_BottomOffset->value();
    for (size_t i = 0; i < 6; ++i)
        v.nbBJ_Thickness[i] = FThickness[i]->value();
    v.chkBJ_IsSameThickness = chkBJ_IsSameThickness->isChecked();
    v.nbBJ_Kerf = nbBJ_Kerf->value();
    // Closed is tested first because the lid buttons keep their check mark while disabled. A
    // closed box with "With Lid" still marked must read as Closed.
    if (rbBJ_ClosedBox->isChecked())
        v.Lid = TBoxLid::Closed;
    else if (rbBJ_WithLid->isChecked())
        v.Lid = TBoxLid::WithLid;
    else if (rbBJ_WithSlidingLid->isChecked())
        v.Lid = TBoxLid::SlidingLid;
    else
        v.Lid = TBoxLid::NoLid;
    v.nbBJ_GrooveOffset = nbBJ_GrooveOffset->value();
    v.nbBJ_GrooveDepth = nbBJ_GrooveDepth->value();
    return v;
}

// Loads a whole set of values with the handlers silenced, then refreshes once. While FShowing is
// set the "Same thickness" copying is off as well, so six different thicknesses are shown as given
// even if the flag is on.
void TfrmBoxJoint::showValues(const TBoxJointValues& v)
{
    FShowing = true;
    nbBJ_BoxWidth->setValue(v.nbBJ_BoxWidth);
    nbBJ_BoxHeight->setValue(v.nbBJ_BoxHeight);
    nbBJ_BoxDepth->setValue(v.nbBJ_BoxDepth);
    nbBJ_PinWidth->setValue(v.nbBJ_PinWidth);
    nbBJ_PinOverhang->setValue(v.nbBJ_PinOverhang);
    nbBJ_BottomOffset->setValue(v.nbBJ_BottomOffset);
    for (size_t i = 0; i < 6; ++i)
        FThickness[i]->setValue(v.nbBJ_Thickness[i]);
    chkBJ_IsSameThickness->setChecked(v.chkBJ_IsSameThickness);
    nbBJ_Kerf->setValue(v.nbBJ_Kerf);
    // An exclusive group ignores unchecking its current button, so a change happens only through
    // the button that receives true. Just one does in each group for every kind of lid.
    rbBJ_ClosedBox->setChecked(v.Lid == TBoxLid::Closed);
    rbBJ_OpenBox->setChecked(v.Lid != TBoxLid::Closed);
    // A closed box also marks "No Lid", so the lid group has a definite choice ready when the user
    // switches to an open box.
    rbBJ_NoLid->setChecked(v.Lid == TBoxLid::NoLid || v.Lid == TBoxLid::Closed);
    rbBJ_WithLid->setChecked(v.Lid == TBoxLid::WithLid);
    rbBJ_WithSlidingLid->setChecked(v.Lid == TBoxLid::SlidingLid);
    nbBJ_GrooveOffset->setValue(v.nbBJ_GrooveOffset);
    nbBJ_GrooveDepth->setValue(v.nbBJ_GrooveDepth);
    // Must be cleared before remake, which otherwise returns without doing anything.
    FShowing = false;
    remake();
}

void TfrmBoxJoint::remake()
{
    if (FShowing)
        return;
    // Lid choices count only for an open box, and the groove fields only for an open box with the
    // sliding lid. Disabled fields keep their numbers and are still read into the values.
    const bool open = rbBJ_OpenBox->isChecked();
    for (QRadioButton* b : {rbBJ_NoLid, rbBJ_WithLid, rbBJ_WithSlidingLid})
        b->setEnabled(open);
    const bool sliding = open && rbBJ_WithSlidingLid->isChecked();
    nbBJ_GrooveOffset->setEnabled(sliding);
    nbBJ_GrooveDepth->setEnabled(sliding);
    const bool same = chkBJ_IsSameThickness->isChecked();
    for (size_t i = 1; i < 6; ++i)
        FThickness[i]->setEnabled(!same);
    pbBoxJoint->showBox(readDialogValues());
}

// Runs the dialog modally, starting from the caller's values. They are overwritten only on
// acceptance, so cancelling leaves them untouched.
bool TfrmBoxJoint::execute(const QString& caption, TBoxJointValues& values)
{
    translateTitle(FTranslate);
    // Set after translateTitle so that the caller's caption is the one that stays.
    setWindowTitle(caption);
    showValues(values);
    if (exec() != QDialog::Accepted)
        return false;
    values = readDialogValues();
    return true;
}
