#pragma once

#include <vector>

struct TCanvasClick;
class TEditor;
class TKV_Path;

// The shapes a left click selects, topmost first: those of the active layer (every layer with
// Alt), templates only where nothing else lies under the click.
std::vector<const TKV_Path*> findShapesUnderClick(TEditor& editor, const TCanvasClick& click);

// A left click that no tool used selects the shapes under the mouse, topmost first: their
// groups come with them, and the first becomes the first selection. With Ctrl each is toggled (a
// group that a toggle leaves goes whole); with Alt the shapes of every layer count. A click on
// nothing with the select tool deselects all. True: the click was handled.
bool selectByClick(TEditor& editor, const TCanvasClick& click);

// The click selection, and the middle click that deletes the selection, as the canvas's click
// handler.
void addClickSelection(TEditor& editor);
