#include "clock.h"

namespace vemiro
{

namespace
{
std::optional<QDate> fixedToday;
}

QDate today()
{
    return fixedToday ? *fixedToday : QDate::currentDate();
}

void setToday(std::optional<QDate> date)
{
    fixedToday = date;
}

} // namespace vemiro
