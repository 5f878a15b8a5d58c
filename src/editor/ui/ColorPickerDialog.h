#pragma once

#include "editor/ui/TranslatedDialog.h"
#include "platform/AlphaColor.h"

#include <optional>

class QDialogButtonBox;
class QLineEdit;
class QSpinBox;
class TColorChooser;

// "Color Picker": a small colour chooser with the chosen colour shown as hex text and as red,
// green and blue values. The hex box only shows the colour; it takes no typing.
class TfrmColorPicker : public TTranslatedDialog {
    Q_OBJECT
  public:
    explicit TfrmColorPicker(QWidget* parent = nullptr);

    // Starts at `start` and shows the dialog modally; the chosen colour on OK, nothing on
    // Cancel.
    std::optional<TAlphaColor> pickColor(TAlphaColor start);

    TAlphaColor color() const;
    void setColor(TAlphaColor color);

  private:
    void showColorValues();

    TColorChooser* ColorQuad1 = nullptr;
    QLineEdit* edColor = nullptr;
    QSpinBox* nbPickerR = nullptr;
    QSpinBox* nbPickerG = nullptr;
    QSpinBox* nbPickerB = nullptr;
    QDialogButtonBox* buttons = nullptr;
};
