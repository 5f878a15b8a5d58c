/*
 * Shows a colour chooser in a modal dialog together with the hex text and channel values of its
 * colour. The chooser holds the only copy of the colour; the other boxes are refilled from it by
 * showColorValues, after a mouse pick through the signal and after setColor by a direct call. The
 * dialog can be used again, since pickColor sets a new start colour each time.
 */
#include "editor/ui/ColorPickerDialog.h"

#include "editor/paint/ColorHex.h"
#include "editor/ui/ColorChooser.h"
#include "editor/ui/ColorValueBoxes.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

TfrmColorPicker::TfrmColorPicker(QWidget* parent) : TTranslatedDialog(parent)
{
    setObjectName(QStringLiteral("frmColorPicker"));
    setWindowTitle(tr("Color Picker"));
    auto* page = new QVBoxLayout(this);

    ColorQuad1 = new TColorChooser(this);
    page->addWidget(ColorQuad1);

    auto* values = new QHBoxLayout;
    edColor = new QLineEdit;
    edColor->setObjectName(QStringLiteral("edColor"));
    edColor->setReadOnly(true);
    edColor->setMaximumWidth(80);
    values->addWidget(edColor);
    nbPickerR = addColorChannelBox(values, QStringLiteral("nbPickerR"), QStringLiteral("R"));
    nbPickerG = addColorChannelBox(values, QStringLiteral("nbPickerG"), QStringLiteral("G"));
    nbPickerB = addColorChannelBox(values, QStringLiteral("nbPickerB"), QStringLiteral("B"));
    values->addStretch();
    page->addLayout(values);

    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    page->addWidget(buttons);

    connect(ColorQuad1, &TColorChooser::colorChanged, this, [this] { showColorValues(); });
    // Comes last because it uses the chooser and all four value boxes, which must exist by now.
    showColorValues();
}

std::optional<TAlphaColor> TfrmColorPicker::pickColor(TAlphaColor start)
{
    setColor(start);
    // On Cancel the chooser still holds the last colour picked, but the caller gets nothing.
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return color();
}

TAlphaColor TfrmColorPicker::color() const
{
    return ColorQuad1->color();
}

void TfrmColorPicker::setColor(TAlphaColor color)
{
    ColorQuad1->setColor(color);
    // TColorChooser::setColor emits no colorChanged, so the boxes would keep the previous colour
    // without this call.
    showColorValues();
}

void TfrmColorPicker::showColorValues()
{
    const TAlphaColor c = ColorQuad1->color();
    edColor->setText(colorToHex(c));
    nbPickerR->setValue(alphacolor::red(c));
    nbPickerG->setValue(alphacolor::green(c));
    nbPickerB->setValue(alphacolor::blue(c));
}
