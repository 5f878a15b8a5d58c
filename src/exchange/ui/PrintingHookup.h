#pragma once

class TfrmTandrel;

// Puts printing into the main window before its start: "Print" and "Export As PDF", the print
// job behind the window's print timer, the page outlines on the canvas, and the printer with its
// dialogs and the print preview. Lives as long as the window.
void connectPrintingToWindow(TfrmTandrel& window);
