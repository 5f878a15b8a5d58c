// The update check's version page: the latest marker and the catalog lines with their fields.
#include "FuzzSupport.h"

#include "exchange/update/UpdatePage.h"
#include "platform/Guid.h"
#include "platform/NumberText.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::startQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString page = QString::fromUtf8(fuzzsupport::bytesOf(data, size));
    // The marker is parsed as a 64-bit number, and the bound is the largest int: 2147483647 is
    // converted, 2147483648 is skipped.
    if (const std::optional<QString> marker = updatepage::latestMarker(page))
        if (const std::optional<qint64> code = numbertext::parseInteger(*marker))
            if (*code <= 2147483647)
                updatepage::codeToVersion(int(*code));
    for (const updatepage::TCatalogLine& line : updatepage::catalogLines(page)) {
        guidtext::parse(line.Guid);
        numbertext::parseInteger(line.Version);
    }
    // Runs on every page, with or without a marker, on at most its first 40 characters.
    updatepage::versionToCode(page.left(40));
    return 0;
}
