// The number readers and formats on arbitrary bytes: readings are finite or nothing; formatted
// numbers never show "inf", "nan" or "-0,00"; what a file would hold reads back.
#include "fuzzchecks.h"

#include "platform/cp1252.h"
#include "platform/value.h"

#include <cstring>

using namespace vemiro;
using namespace vemiro::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = fromCp1252(bytesOf(data, size));
    const std::optional<double> italian = parseItalian(text);
    if (italian) {
        require(std::isfinite(*italian), "Italian reading finite", text);
        checkFormatting(*italian);
    }
    require(!(italian && isBeyondRange(text)), "read and beyond range at once", text);
    require(std::isfinite(leadingNumber(text)), "leading number finite", text);
    if (const std::optional<double> point = parsePointNumber(text))
        require(std::isfinite(*point), "point reading finite", text);
    require(std::isfinite(Value(text).toNumberOr0()), "value reading finite", text);
    // The first eight bytes as a double: infinities, not-a-numbers, subnormals and extremes.
    if (size >= sizeof(double)) {
        double number = 0;
        std::memcpy(&number, data, sizeof number);
        checkFormatting(number);
    }
    return 0;
}
