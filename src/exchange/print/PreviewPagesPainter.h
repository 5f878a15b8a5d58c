#pragma once

class TCanvas;
class TPrintLayout;

// The pages over the preview's picture of the drawing, in preview pixels: each page's printable
// area tinted blue (red and crossed when it is not printed), a sketch of its check scale at its
// corner and its number in the middle.
void paintPreviewPages(TCanvas& canvas, const TPrintLayout& layout);
