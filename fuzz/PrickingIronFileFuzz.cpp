// The pricking-iron file of the per-user folder: read into a library and written again.
#include "FuzzSupport.h"

#include "drafting/irons/PrickingIronFile.h"
#include "drafting/irons/PrickingIronLibrary.h"

#include <QStringList>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::startQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path =
        fuzzsupport::writeScratchFile(data, size, QString::fromLatin1(kPrickingIronFileName));
    TPrickingIronLibrary library;
    QStringList problems;
    loadPrickingIrons(library, path, &problems);
    prickingIronFileBytes(library);
    return 0;
}
