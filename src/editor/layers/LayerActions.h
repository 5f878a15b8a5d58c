#pragma once

class TEditor;

// Connects the layer area to the editor at its construction: the layer actions with their
// commands, enabled tests and keys, the Layer menu and the layer panel's popup menu "pmLayers".
void connectLayers(TEditor& editor);
