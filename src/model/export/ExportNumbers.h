#pragma once

#include "platform/NumberText.h"

#include <QString>
#include <cmath>

// Number text of the SVG and DXF writers. It remembers whether any value was not finite, so a
// writer can drop what it built instead of letting "0.000" stand in for a lost coordinate.
class TExportNumbers {
  public:
    // The value with a fixed number of decimals ("%.3f" style).
    QString fixed(double value, int decimals)
    {
        if (!std::isfinite(value))
            FAllFinite = false;
        return numbertext::fixed(value, decimals);
    }
    QString mm(double value) { return fixed(value, 3); }

    bool allFinite() const { return FAllFinite; }

  private:
    bool FAllFinite = true;
};

// Logs that a shape was left out of an export because one of its numbers is not finite.
void reportNonFiniteExport(int shapeId, const char* format);
