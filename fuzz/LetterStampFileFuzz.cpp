// The letter-stamp sets file: read into the planner (as at every opening and import) and written
// again, with a calculation over every set.
#include "FuzzSupport.h"

#include "generators/letterstamps/LetterStampPlanner.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::startQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzzsupport::writeScratchFile(data, size, TLetterStampPlanner::kFileName);
    TLetterStampPlanner planner;
    if (!planner.loadAllFontSets(path))
        return 0;
    TLetterStampFile file;
    file.letterHeight = planner.LetterHeight();
    file.gap = planner.LineGap();
    file.sets = planner.sets();
    writeLetterStampFile(file);
    for (int i = 0; i < int(planner.sets().size()); ++i)
        planner.calculate(i, QStringLiteral("Ab c\n\nxyz 012"));
    return 0;
}
