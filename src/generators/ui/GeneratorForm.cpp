/*
 * Base for generator dialogs, offering helpers that create named, caption-marked controls. The row
 * helpers fill a two-column grid from the top through the shared counter FRow, while buttons are
 * left for the derived form to place.
 */
#include "generators/ui/GeneratorForm.h"

#include "editor/ui/ExpressionNumberBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

TGeneratorForm::TGeneratorForm(const QString& formName, const QString& caption, QWidget* parent)
    : TTranslatedDialog(parent), FFormName(formName), FCaption(caption)
{
    setObjectName(formName);
    setWindowTitle(caption);
    // Passing this makes the grid the dialog's own layout, which derived forms may also fill
    // directly.
    FGrid = new QGridLayout(this);
}

TExpressionNumberBox* TGeneratorForm::addNumberRow(const char* labelName, const char* english,
                                                   const char* boxName, double min, double max,
                                                   int decimals)
{
    auto* label = new QLabel(QString::fromLatin1(english), this);
    label->setObjectName(QString::fromLatin1(labelName));
    markCaption(label);
    auto* box = new TExpressionNumberBox(QString::fromLatin1(boxName), min, max, 1, decimals, this);
    box->selectAllOnClick();
    FGrid->addWidget(label, FRow, 0);
    FGrid->addWidget(box, FRow, 1);
    ++FRow;
    return box;
}

QCheckBox* TGeneratorForm::addCheckRow(const char* name, const char* english)
{
    auto* box = new QCheckBox(QString::fromLatin1(english), this);
    box->setObjectName(QString::fromLatin1(name));
    markCaption(box);
    // Spans both columns and advances FRow, as addNumberRow does, so calls appear in order.
    FGrid->addWidget(box, FRow++, 0, 1, 2);
    return box;
}

QPushButton* TGeneratorForm::addButton(const char* name, const char* english)
{
    auto* button = new QPushButton(QString::fromLatin1(english), this);
    button->setObjectName(QString::fromLatin1(name));
    // Keeps Enter, typed in a number box, from pressing the button.
    button->setAutoDefault(false);
    markCaption(button);
    return button;
}

void TGeneratorForm::translateTitle(const TTranslate& translate)
{
    // Looks up from the stored caption, so repeated calls never translate a translation. An empty
    // translator leaves the title alone.
    if (translate)
        setWindowTitle(translate(FFormName, FCaption));
}
