#pragma once

#include <QString>

// The two file formats of the drawing's export.
enum class TExportFormat { SVG, DXF };

// What the export options dialog shows and the export reads. The export keeps one set for the
// whole run, so the check boxes keep their state between exports; five of them are settings.
struct TExportChoices {
    bool holesAsDots = true;            // stitching holes as dots (a setting)
    float dotDiameter = 1.0f;           // mm (twice the dot-radius setting)
    bool withTextShapes = false;        // text shapes and dimension lines (a setting)
    bool withTemplates = true;          // template paths (a setting)
    bool onlySelected = false;          // only the selected shapes
    bool skipHiddenLineTypes = true;    // leave out the shapes of hidden line types
    bool dxfInvertY = true;             // DXF y axis pointing up (a setting)
    bool noStrokeDash = true;           // no dash arrays in SVG
};

// The export options dialog: shows the choices under the caption; true with the changed choices
// on Export, false (choices as they were) on Cancel.
class IExportOptionsDialog {
  public:
    virtual ~IExportOptionsDialog() = default;
    virtual bool execute(const QString& caption, TExportChoices& choices) = 0;
};
