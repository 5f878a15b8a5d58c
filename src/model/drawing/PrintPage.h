#pragma once

#include "platform/PointF.h"

// One print page of a drawing.
struct TPrintPage {
    // Position of the page's printable area in print-preview pixels, relative to the top-left
    // point of the drawing's boundary.
    TPointF Offset;
    // The page is selected for printing.
    bool Target = true;
    // Corner of the page's check scale: 0 bottom right, 1 bottom left, 2 top left, 3 top right,
    // 4 none.
    int ScalePos = 0;
};
