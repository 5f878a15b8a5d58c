#pragma once

#include "exchange/svg/ExportChoices.h"

class TEditor;

// "Export As SVG..." and "Export As DXF...": the options dialog (IExportOptionsDialog in the
// editor's dialog ports), the save dialog, the export and its message. Keeps the dialog's choices
// for the whole run; five of them are stored in the settings as soon as the dialog closes with
// Export. A file that cannot be written is reported with its name and the reason, and the file
// that was there stays as it was.
class TExportCommand {
  public:
    TExportCommand() = default;
    TExportCommand(const TExportCommand&) = delete;
    TExportCommand& operator=(const TExportCommand&) = delete;

    // Gives the editor's export actions their commands (adding them to the File menu).
    void connect(TEditor& editor);

    void actExportAsSVGExecute() { run(TExportFormat::SVG); }
    void actExportAsDXFExecute() { run(TExportFormat::DXF); }

    const TExportChoices& Choices() const { return FChoices; }

  private:
    void run(TExportFormat format);
    void nothingToExport() const;

    TEditor* FEditor = nullptr;
    TExportChoices FChoices;
};
