#pragma once

#include <QDate>
#include <optional>

namespace vemiro
{

// Today's date as the program sees it; tests fix it so that printouts and stamps are known.
QDate today();
// Fixes today's date; nothing restores the system's clock.
void setToday(std::optional<QDate> date);

} // namespace vemiro
