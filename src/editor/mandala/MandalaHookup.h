#pragma once

class TEditor;

// Connects mandala mode to the editor: its tools, the guides (overlay pass) and the snap marker
// repeated in every section, "actMirrorMandalaItem" (Ctrl+Y), the grid taken over from a set
// member selected by a click, and the placing of the centre with the mouse.
void connectMandala(TEditor& editor);
