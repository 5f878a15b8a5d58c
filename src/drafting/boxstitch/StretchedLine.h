#pragma once

#include "drafting/boxstitch/LengthAdjust.h"
#include "platform/PointF.h"

class TEditor;
class TPrickingIrons;
struct TStitchControls;

// "Stretch selected curves to linear shape": the holes along the selected shapes (the whole
// closed outline when the first of them belongs to one) are copied, at their distances along
// the walk from the shape nearest to `mouse`, onto a new straight line 10 mm below the drawing,
// stretched as the "Leather Length Compensation" dialog says and centred on the line. The first
// and last new holes turn light green and red, and so do the first and last holes walked, so the
// ends can be matched. The line and the new holes end up selected; one undo step. Nothing when
// the dialog is cancelled, no iron is chosen or nothing is selected.
void actExtractAsBoxStitchLineExecute(TEditor& editor, TPrickingIrons& irons,
                                      TStitchControls& controls, TLengthAdjustValues& values,
                                      const TPointF& mouse);
