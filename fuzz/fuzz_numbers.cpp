// The number readers and formats on arbitrary bytes: readings are finite or nothing; the leading
// number ignores blanks; formatted numbers never show "inf", "nan" or "-0,00"; what a file would
// hold reads back; snapping to a whole number never moves a value half a unit or more.
#include "fuzzchecks.h"

#include "platform/cp1252.h"
#include "platform/value.h"

#include <cstring>

using namespace vemiro;
using namespace vemiro::fuzz;

namespace
{

void checkSnapping(double number)
{
    if (!(std::fabs(number) < 4.0e15))
        return; // not finite, or every value is whole
    const double snapped = snapToWhole(number);
    require(snapped == number ||
                (snapped == std::round(snapped) && std::fabs(snapped - number) < 0.5),
            "snapped less than half a unit", fileNumberText(number));
    const double floored = floorSnapped(number);
    require(floored == std::floor(number) ||
                (floored == std::floor(number) + 1 && floored - number < 0.5),
            "floored, or snapped up less than half a unit", fileNumberText(number));
}

} // namespace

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
    QString withoutBlanks = text;
    withoutBlanks.remove(u' ').remove(u'\t');
    require(leadingNumber(text) == leadingNumber(withoutBlanks), "blanks ignored", text);
    if (const std::optional<double> point = parsePointNumber(text))
        require(std::isfinite(*point), "point reading finite", text);
    require(std::isfinite(Value(text).toNumberOr0()), "value reading finite", text);
    // The first eight bytes as a double: infinities, not-a-numbers, subnormals and extremes.
    if (size >= sizeof(double)) {
        double number = 0;
        std::memcpy(&number, data, sizeof number);
        checkFormatting(number);
        checkSnapping(number);
    }
    return 0;
}
