#include "drafting/ui/MoveOrCopyDialog.h"

#include "editor/ui/ExpressionNumberBox.h"

#include <QAbstractButton>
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

void setCaption(QWidget* widget, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(text);
}

} // namespace

TfrmMoveOrCopy::TfrmMoveOrCopy(TTranslate translate, QWidget* parent)
    : QDialog(parent), FTranslate(std::move(translate))
{
    setObjectName(kMoveOrCopyKey);
    setWindowTitle(kMoveOrCopyCaption);
    auto* grid = new QGridLayout(this);
    const auto addLabel = [this, grid](const char* name, const char* english, int row) {
        auto* label = new QLabel(QString::fromLatin1(english), this);
        label->setObjectName(QString::fromLatin1(name));
        grid->addWidget(label, row, 0);
        FCaptions.emplace_back(label, QString::fromLatin1(english));
    };
    addLabel("lblMC_moveto_x", "Move to (X direction): ", 0);
    nbDistanceX = addDistanceBox("nbDistanceX");
    grid->addWidget(nbDistanceX, 0, 1);
    addLabel("lblMC_moveto_y", "Move to (Y direction): ", 1);
    nbDistanceY = addDistanceBox("nbDistanceY");
    grid->addWidget(nbDistanceY, 1, 1);

    const QString copyText = QStringLiteral("Keep the original shapes and create a copy.");
    chkCopyInsteadOfMove = new QCheckBox(copyText, this);
    chkCopyInsteadOfMove->setObjectName(QStringLiteral("chkCopyInsteadOfMove"));
    grid->addWidget(chkCopyInsteadOfMove, 2, 0, 1, 2);
    FCaptions.emplace_back(chkCopyInsteadOfMove, copyText);

    const QString resetText = QStringLiteral("Reset values");
    btnMOC_reset_values = new QPushButton(resetText, this);
    btnMOC_reset_values->setObjectName(QStringLiteral("btnMOC_reset_values"));
    btnMOC_reset_values->setAutoDefault(false);
    grid->addWidget(btnMOC_reset_values, 3, 0);
    FCaptions.emplace_back(btnMOC_reset_values, resetText);
    connect(btnMOC_reset_values, &QPushButton::clicked, this, [this] {
        nbDistanceX->setValue(0);
        nbDistanceY->setValue(0);
    });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    grid->addWidget(buttons, 4, 0, 1, 2);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setFixedSize(sizeHint());
}

TExpressionNumberBox* TfrmMoveOrCopy::addDistanceBox(const char* name)
{
    auto* box = new TExpressionNumberBox(QString::fromLatin1(name), -movecopy::kMaxDistance,
                                         movecopy::kMaxDistance, kStep, kDistanceDecimals, this);
    box->selectAllOnClick();
    // An emptied box shows 0 at once.
    QLineEdit* edit = box->findChild<QLineEdit*>();
    connect(edit, &QLineEdit::textEdited, box, [edit](const QString& text) {
        if (text.isEmpty()) {
            edit->setText(QStringLiteral("0"));
            edit->selectAll();
        }
    });
    return box;
}

void TfrmMoveOrCopy::translateForm()
{
    if (!FTranslate)
        return;
    setWindowTitle(FTranslate(kMoveOrCopyKey, kMoveOrCopyCaption));
    for (const auto& [widget, english] : FCaptions)
        setCaption(widget, FTranslate(widget->objectName(), english));
}

bool TfrmMoveOrCopy::execute(TMoveCopyValues& values)
{
    translateForm();
    nbDistanceX->setValue(values.nbDistanceX);
    nbDistanceY->setValue(values.nbDistanceY);
    chkCopyInsteadOfMove->setChecked(values.chkCopyInsteadOfMove);
    if (parentWidget())
        move(parentWidget()->geometry().center() - rect().center());
    if (exec() != QDialog::Accepted)
        return false;
    values.nbDistanceX = nbDistanceX->value();
    values.nbDistanceY = nbDistanceY->value();
    values.chkCopyInsteadOfMove = chkCopyInsteadOfMove->isChecked();
    return true;
}
