#pragma once

class TCanvas;
class TDrawPallet;

// A palette swatch on a canvas of the swatch's size: the background of the entry's mode, a
// line across the middle in the entry's pen (thickness times `lineFactor`), a red frame when
// the entry is selected and a cross over the swatch when it is hidden.
void paintPalletSwatch(TCanvas& canvas, const TDrawPallet& pallet, float lineFactor);

// The sample of the line-type editor: lines, a triangle, a circle, a ladder of shortening lines
// and a Bezier curve in the entry's pen, on the background of the entry's mode so that every
// colour shows as it will on the canvas.
void paintPalletSample(TCanvas& canvas, const TDrawPallet& pallet);
