#pragma once

#include "editor/ui/TranslatedDialog.h"
#include "exchange/svg/ExportChoices.h"

class QCheckBox;
class QDoubleSpinBox;
class QRadioButton;

// The options of the SVG and DXF export. One instance for the whole run; it shows the choices it
// is given and hands back what the user set. The controls carry their component names as object
// names, which are also their translation keys.
class TfrmSVGExportOptions : public TTranslatedDialog, public IExportOptionsDialog {
    Q_OBJECT
  public:
    explicit TfrmSVGExportOptions(QWidget* parent = nullptr);

    // Shows the dialog modally under the caption; true with the choices changed on Export.
    bool execute(const QString& caption, TExportChoices& choices) override;

    void setChoices(const TExportChoices& choices);
    TExportChoices choices() const;

  private:
    QRadioButton* rbHole_AsIs = nullptr;
    QRadioButton* rbHole_AsDot = nullptr;
    QDoubleSpinBox* nbSVGDotRadius = nullptr;
    QCheckBox* chkSVG_Out_Text = nullptr;
    QCheckBox* chkSVG_Out_Template = nullptr;
    QCheckBox* chkSVGOPT_ExportOnlySelected = nullptr;
    QCheckBox* chkSVGOPT_DoNotExportHiddenLineType = nullptr;
    QCheckBox* chkDXFExportFlipY = nullptr;
    QCheckBox* chkSVGOPT_DoNotOutputStrokeDash = nullptr;
};
