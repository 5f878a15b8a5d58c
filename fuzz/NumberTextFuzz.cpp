// Number text as files and boxes hold it: a number read is written in a form that reads back
// to the same value.
#include "FuzzSupport.h"

#include "platform/NumberText.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(fuzzsupport::bytesOf(data, size));
    if (const std::optional<double> value = numbertext::parse(text)) {
        if (!std::isfinite(*value))
            std::abort();
        const float single = float(*value);
        if (std::isfinite(single)) {
            if (numbertext::parse(numbertext::fileText(single)) != double(single))
                std::abort();
            const std::optional<double> back = numbertext::parse(numbertext::shortest(single));
            if (!back || float(*back) != single)
                std::abort();
        }
        numbertext::general15(*value);
        numbertext::fixed(*value, 2);
    }
    if (const std::optional<qint64> whole = numbertext::parseInteger(text))
        if (numbertext::parseInteger(QString::number(*whole)) != whole)
            std::abort();
    return 0;
}
