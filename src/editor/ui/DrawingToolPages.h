#pragma once

class TfrmTandrel;

// The side panel's pages of the drawing tools: "tabTop_Line", "tabTop_Rect", "tabTop_Ellipse"
// and "tabTop_Arc", after the home page "tabTop_Home" that tools without a page show.
void addDrawingToolPages(TfrmTandrel& window);
