/*
 * Starts from the dark defaults and replaces three colours for a light background.
 */
#include "editor/paint/StrokeDefs.h"

TStrokeDefs strokeDefsFor(bool dark)
{
    TStrokeDefs defs;
    if (!dark) {
        defs.RulerColor = 0xFFFF8C00;
        defs.RulerTextColor = 0xFF333333;
        defs.OffsetTempColor = 0xFFBB00BB;
    }
    return defs;
}
