#pragma once

#include "platform/AlphaColor.h"

// Canvas colours and sizes that go with the dark or light background: the measuring ruler,
// the selection, dots, the ruler's route and the offset preview.
struct TStrokeDefs {
    TAlphaColor RulerColor = 0xFFFFA500;
    TAlphaColor RulerTextColor = 0xFFFFFFFF;
    TAlphaColor SelectionColor = 0xFFFF5500;
    float SelectionThickness = 2.0f;
    float DotRadius = 0.45f;
    float RulerThickness = 1.0f;
    TAlphaColor RulerPathColor = 0xFF0000FF;
    TAlphaColor OffsetTempColor = 0xFFFF00FF;

    bool operator==(const TStrokeDefs&) const = default;
};

// The set of the dark (true) or light background; a default TStrokeDefs is the dark set.
TStrokeDefs strokeDefsFor(bool dark);
