#pragma once

class TfrmTandrel;

// Puts the SVG and DXF exchange into the main window before its start: "Export As SVG...",
// "Export As DXF..." with their options dialog, and "Import SVG File". Lives as long as the
// window.
void connectSvgExchangeToWindow(TfrmTandrel& window);
