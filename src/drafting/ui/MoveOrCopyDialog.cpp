/*
 * Asks for an X and a Y distance and whether to copy instead of move. The constructor builds the
 * controls once; each execute() then loads the caller's values, centres the dialog over its
 * parent, runs it modally and writes the controls back only after OK. The reset button changes
 * just the two distances and leaves the check box and the dialog as they are.
 */
#include "drafting/ui/MoveOrCopyDialog.h"

#include "editor/ui/ExpressionNumberBox.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kMoveOrCopyKey = QStringLiteral("frmMoveOrCopy");
const QString kMoveOrCopyCaption = QStringLiteral("Move or copy to a set distance");
constexpr int kDistanceDecimals = 2;
constexpr double kStep = 1;

} // namespace

TfrmMoveOrCopy::TfrmMoveOrCopy(TTranslate translate, QWidget* parent) : TTranslatedDialog(parent)
{
    setTranslate(std::move(translate));
    setObjectName(kMoveOrCopyKey);
    setWindowTitle(kMoveOrCopyCaption);
    translateTitle();
    auto* grid = new QGridLayout(this);
    const auto addLabel = [this, grid](const char* name, const char* english, int row) {
        auto* label = new QLabel(QString::fromLatin1(english), this);
        label->setObjectName(QString::fromLatin1(name));
        grid->addWidget(label, row, 0);
    };
    addLabel("lblMC_moveto_x", "Move to (X direction): ", 0);
    nbDistanceX = addDistanceBox("nbDistanceX");
    grid->addWidget(nbDistanceX, 0, 1);
    addLabel("lblMC_moveto_y", "Move to (Y direction): ", 1);
    nbDistanceY = addDistanceBox("nbDistanceY");
    grid->addWidget(nbDistanceY, 1, 1);

    chkCopyInsteadOfMove =
        new QCheckBox(QStringLiteral("Keep the original shapes and create a copy."), this);
    chkCopyInsteadOfMove->setObjectName(QStringLiteral("chkCopyInsteadOfMove"));
    grid->addWidget(chkCopyInsteadOfMove, 2, 0, 1, 2);

    btnMOC_reset_values = new QPushButton(QStringLiteral("Reset values"), this);
    btnMOC_reset_values->setObjectName(QStringLiteral("btnMOC_reset_values"));
    // Push buttons in a dialog are auto-default, so without this Enter could press the reset
    // button instead of OK.
    btnMOC_reset_values->setAutoDefault(false);
    grid->addWidget(btnMOC_reset_values, 3, 0);
    connect(btnMOC_reset_values, &QPushButton::clicked, this, [this] {
        nbDistanceX->setValue(0);
        nbDistanceY->setValue(0);
    });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    grid->addWidget(buttons, 4, 0, 1, 2);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // As large as its captions need in the language it shows, and no larger.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    // Lays the grid out now, so that the dialog has its fixed size before execute() first centres
    // it by rect().
    grid->activate();
}

TExpressionNumberBox* TfrmMoveOrCopy::addDistanceBox(const char* name)
{
    // The range is symmetric because a negative distance moves the other way along the axis.
    auto* box = new TExpressionNumberBox(QString::fromLatin1(name), -movecopy::kMaxDistance,
                                         movecopy::kMaxDistance, kStep, kDistanceDecimals, this);
    box->selectAllOnClick();
    // An emptied box shows 0 at once.
    QLineEdit* edit = box->findChild<QLineEdit*>();
    // textEdited fires for the user's typing but not for setText(), so writing the 0 does not call
    // this handler again. The 0 is left selected, so the next digit typed replaces it: 5 gives 5,
    // not 05.
    connect(edit, &QLineEdit::textEdited, box, [edit](const QString& text) {
        if (text.isEmpty()) {
            edit->setText(QStringLiteral("0"));
            edit->selectAll();
        }
    });
    return box;
}

bool TfrmMoveOrCopy::execute(TMoveCopyValues& values)
{
    nbDistanceX->setValue(values.nbDistanceX);
    nbDistanceY->setValue(values.nbDistanceY);
    chkCopyInsteadOfMove->setChecked(values.chkCopyInsteadOfMove);
    // A parent of 800 x 600 at (100, 100) has its centre at (499, 399); a dialog of 300 x 200 has
    // its own at (149, 99), so its top left corner goes to (350, 300).
    if (parentWidget())
        move(parentWidget()->geometry().center() - rect().center());
    if (exec() != QDialog::Accepted)
        return false;
    values.nbDistanceX = nbDistanceX->value();
    values.nbDistanceY = nbDistanceY->value();
    values.chkCopyInsteadOfMove = chkCopyInsteadOfMove->isChecked();
    return true;
}
