#pragma once

#include "platform/required.h"

#include <QChar>
#include <QString>

namespace vemiro
{

// What a printout needs of the window that runs it: its yellow guidance line `passo`, which
// names the printout's progress. Every main window offers one (finestraprincipale::lineaguida).
struct GuidanceLine {
    Required<QString()> passo;                   // the guidance line's text
    Required<void(const QString&)> impostapasso; // writes the guidance line
};
static_assert(RequiresEveryElement<GuidanceLine>);

} // namespace vemiro

// The opening and finishing steps every printout shares.
namespace vemiro::printoutsteps
{

inline const QChar paragraphEnd(13);
inline const QChar pageBreak(12);

// Writes the loading text into `passo` and opens a new, empty document in "Century Gothic".
// Returns the text `passo` had, for finish().
QString begin(const GuidanceLine& window, const QString& loading);

// Hands the document to the desktop under a name made of `document`. When that worked `passo`
// gets `success` (an empty `success` leaves `passo` as it is) and true is returned; after a
// failure, already shown to the user, `passo` gets back `previous`.
bool finish(const GuidanceLine& window, const QString& previous, const QString& document,
            const QString& success);

} // namespace vemiro::printoutsteps
