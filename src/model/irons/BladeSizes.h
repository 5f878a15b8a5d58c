#pragma once

#include <QString>

// The blade size proposed for a newly chosen blade letter: width and height in millimetres, slant
// in degrees. D 0.8 x 2.2 at 32, F 0.25 x 2.0 at 45, L 0.3 x 2.0 at 0, R 1.2 x 1.2 at 0; any
// other text 1.0 x 1.0 at 0.
void getDefaultBladeSize(const QString& bladeType, float& width, float& height, float& angle);
