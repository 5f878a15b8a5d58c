#pragma once

#include <QPointF>

class TCanvas;

// The ring about the clicked point of the centre-line and marking previews: a yellow circle of
// 5 pixels radius; the canvas is left with the dotted yellow stroke, 2 pixels thick, that the
// rest of the preview uses.
void paintOriginRing(TCanvas& canvas, const QPointF& centre);
