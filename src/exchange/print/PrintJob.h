#pragma once

#include "platform/PointF.h"

class TCanvas;
class TEditor;
class TPrintLayout;

// A printer document being written, sheet by sheet.
class IPrintDevice {
  public:
    virtual ~IPrintDevice() = default;
    // Starts the document and its first sheet; false when the printer cannot start.
    virtual bool begin() = 0;
    // Starts the next sheet; false when it could not be started.
    virtual bool newSheet() = 0;
    // The canvas of the current sheet, covering the whole paper in printer pixels.
    virtual TCanvas& canvas() = 0;
    // The printer's resolution in pixels per mm, across and down.
    virtual TPointF pixelsPerMm() const = 0;
    // Ends the document; false when it could not be finished.
    virtual bool end() = 0;
};

enum class TPrintOutcome {
    Printed,
    // No page is switched on for printing; nothing was started.
    NothingToPrint,
    // The document or a sheet could not be started; the job stopped there.
    Failed,
};

struct TPrintResult {
    TPrintOutcome Outcome = TPrintOutcome::NothingToPrint;
    int Sheets = 0;
};

// Prints every page switched on for printing, in page order, one sheet each.
TPrintResult printPages(const TEditor& editor, const TPrintLayout& layout, IPrintDevice& device);
