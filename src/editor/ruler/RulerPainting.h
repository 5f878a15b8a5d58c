#pragma once

#include <memory>

class TCanvas;
class TEditor;
class TRulerRoute;

// Paints the measuring ruler while it is shown: a millimetre scale from its fixed start towards
// the cursor (or lying loose at the cursor), the straight distance beside the cursor, and, when
// the route network has a vertex at the cursor, the length of the shortest route along the
// drawing with the route itself.
void drawRuler(const TEditor& editor, TCanvas& canvas, TRulerRoute& route);
