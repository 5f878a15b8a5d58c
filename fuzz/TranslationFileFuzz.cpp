// Translation files.
#include "FuzzSupport.h"

#include "model/language/TranslationFile.h"

// The result is dropped; only a crash or sanitizer report is a finding.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    parseTranslationFile(fuzzsupport::bytesOf(data, size));
    return 0;
}
