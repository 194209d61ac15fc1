#include "value.h"

#include "numbers.h"

#include <cmath>

namespace vemiro
{

QString Value::toText() const
{
    if (const QString* text = textIf())
        return *text;
    if (const double* number = numberIf())
        return italianText(*number);
    return {};
}

std::optional<double> Value::toNumber() const
{
    if (const double* number = numberIf())
        return *number;
    if (const QString* text = textIf())
        return parseItalian(*text);
    return std::nullopt;
}

int Value::toCount() const
{
    const double number = toNumberOr0();
    if (!std::isfinite(number) || std::fabs(number) > 1e9)
        return 0;
    return int(std::trunc(number));
}

} // namespace vemiro
