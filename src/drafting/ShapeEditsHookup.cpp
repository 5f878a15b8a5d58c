/*
 * Gathers the trimming, corner and offset hookups behind one call for TDrafting::connect().
 */
#include "drafting/ShapeEditsHookup.h"

#include "drafting/corners/CornerHookup.h"
#include "drafting/offsets/OffsetHookup.h"
#include "drafting/trim/TrimHookup.h"

void connectShapeEdits(TEditor& editor)
{
    connectTrimming(editor);
    connectCorners(editor);
    connectOffsets(editor);
}
