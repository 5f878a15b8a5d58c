// GUID text of shape, catalog and repository records: what parses is the stored form.
#include "FuzzSupport.h"

#include "platform/Guid.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(fuzzsupport::bytesOf(data, size));
    const std::optional<QUuid> id = guidtext::parse(text);
    if (id.has_value() != guidtext::isValid(text))
        std::abort();
    if (id && guidtext::toText(*id) != text.toUpper())
        std::abort();
    return 0;
}
