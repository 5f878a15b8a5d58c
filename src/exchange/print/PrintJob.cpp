/*
 * Drives the device through one document: begin for the first page switched on, newSheet for each
 * later one, and a single end.
 */
#include "exchange/print/PrintJob.h"

#include "exchange/print/PrintLayout.h"
#include "exchange/print/PrintPagePainter.h"
#include "model/drawing/ShapeList.h"

TPrintResult printPages(const TEditor& editor, const TPrintLayout& layout, IPrintDevice& device)
{
    TPrintResult result;
    const TShapeList* drawing = layout.Project();
    if (!drawing)
        return result;
    const auto& pages = drawing->PrintPages();
    for (int i = 0; i < int(pages.size()); ++i) {
        if (!pages[std::size_t(i)].Target)
            continue;
        // Sheets counts the sheets started so far, so zero also means that the document is not
        // open yet.
        const bool started = result.Sheets == 0 ? device.begin() : device.newSheet();
        if (!started) {
            // After a failed begin there is no document to end; after a failed newSheet there is.
            if (result.Sheets > 0)
                device.end();
            result.Outcome = TPrintOutcome::Failed;
            return result;
        }
        ++result.Sheets;
        paintPrintPage(editor, layout, i, device.canvas(), device.pixelsPerMm());
    }
    if (result.Sheets == 0)
        return result;
    result.Outcome = device.end() ? TPrintOutcome::Printed : TPrintOutcome::Failed;
    return result;
}
