#pragma once

#include "registerprintouts.h"

#include <QString>

// Steps the register printouts share.
namespace vemiro::printoutsteps
{

inline const QChar paragraphEnd(13);
inline const QChar pageBreak(12);

// With no units shows "non vi sono dati da stampare" and returns true.
bool noData();

// The opening of a register printout: with no units the message alone (false); otherwise the
// paging of the register window when it holds more than five units, the loading text in `passo`
// and a new document. `previous` keeps the text `passo` had, for finish().
bool begin(const PrintoutWindow& window, const QString& loading, QString& previous);

// Hands the document to the desktop and writes the success text only when that worked;
// otherwise `passo` gets back `previous`.
void finish(const PrintoutWindow& window, const QString& previous, const QString& document,
            const QString& success);

} // namespace vemiro::printoutsteps
