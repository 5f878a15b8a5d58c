// Path text as shape records and imported outlines carry it: read, written back, flattened.
#include "FuzzSupport.h"

#include "platform/PathData.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TPathData path;
    path.SetData(QString::fromUtf8(fuzzsupport::bytesOf(data, size)));
    // What was read is written in a form that reads back to the same elements.
    TPathData again;
    if (!again.SetData(path.Data()) || again.Count() != path.Count())
        std::abort();
    path.GetBounds();
    path.Flatten(0.05f);
    path.GetBounds();
    return 0;
}
