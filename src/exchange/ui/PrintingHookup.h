#pragma once

class TPrinting;
class TfrmTandrel;

// Puts printing into the main window before its start: "Print" and "Export As PDF", the print
// job behind the print timer, the page outlines on the canvas, and the printer with its
// dialogs and the print preview. Lives as long as the window; a new or loaded project hides the
// page outlines through the printing returned (hidePrintAreas).
TPrinting& connectPrintingToWindow(TfrmTandrel& window);
