#pragma once

#include "seriespese.h"

#include <QString>

#include <optional>

namespace vemiro
{

// What the expense window's data check and guidance line read of the window itself.
struct StatoFinestraSpese {
    QString spesatotale;         // the amount box's text
    QString tipospesa;           // the description box's text
    QString dataspesa;           // the date box's text
    QString gestione;            // the management kind variable: "", "preventivi" or "spese"
    bool gestionescelta = false; // one of the two management options is selected
    int tiposcelto = 0;          // the selected calculation type option 1..6, 0 when none
};

// The first fault of the data check: its message (lines joined by CR) and its icon.
struct ErroreSpese {
    QString messaggio;
    int icona;

    bool operator==(const ErroreSpese&) const = default;
};

// The data check, its rules in their fixed order; nothing when every rule passes. After the
// rules on what is missing, it reports why the distribution could not write the shares (a
// quantity that is not a number, a zero sum), so that no expense is saved without its shares.
std::optional<ErroreSpese> controllaspese(const StatoFinestraSpese& finestra, const seriespese& s,
                                          const registrocondominio& reg);

// The message of a passing check.
QString messaggiodaticorretti();

// The guidance line: the next step the user has to take.
QString aggiornapassospese(const StatoFinestraSpese& finestra, const seriespese& s,
                           const registrocondominio& reg);

} // namespace vemiro
