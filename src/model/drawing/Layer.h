#pragma once

#include <QString>

// One layer of a drawing. Shapes name their layer by id (TKV_Path::LayerID).
struct TLayer {
    int ID = 0;
    QString Name;
    bool Visible = true;
    // Shapes of an independent layer meet only shapes of the same layer.
    bool Independent = false;
};
