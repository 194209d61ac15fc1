#pragma once

#include "frame/printoutsteps.h"
#include "registerprintouts.h"

#include <QString>

// The opening the register printouts add to the shared steps.
namespace vemiro::printoutsteps
{

// With no units shows "non vi sono dati da stampare" and returns true.
bool noData();

// The opening of a register printout: with no units the message alone (false); otherwise the
// paging of the register window when it holds more than five units, then the shared opening
// (loading text in `passo`, a new document). `previous` keeps the text `passo` had, for finish().
bool begin(const PrintoutWindow& window, const QString& loading, QString& previous);

} // namespace vemiro::printoutsteps
