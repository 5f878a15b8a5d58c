// The arithmetic typed into number boxes.
#include "FuzzSupport.h"

#include "model/expressions/ExpressionParser.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(fuzzsupport::bytesOf(data, size));
    const TExpressionParser parser(QLatin1Char('.'), 2);
    const TExpressionResult<double> value = parser.ParseExpressionToFloat(text);
    // A result is a value or a reason, never both nor neither.
    if (value.ok() == !value.error.isEmpty())
        std::abort();
    parser.ParseExpressionToString(text);
    return 0;
}
