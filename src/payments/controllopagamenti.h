#pragma once

#include "expenses/seriespese.h"

#include <QString>

#include <optional>

namespace vemiro
{

// What the payments window's data check and guidance line read of the window itself.
struct StatoFinestraPagamenti {
    QString spesatotale;         // the amount label's text
    QString tipospesa;           // the description label's text
    QString dataspesa;           // the date label's text
    QString gestione;            // the management kind variable: "", "preventivi" or "spese"
    bool gestionescelta = false; // one of the two kind options is selected
};

// The first fault of the check: its message (lines joined by CR) and its icon.
struct ErrorePagamenti {
    QString messaggio;
    int icona;

    bool operator==(const ErrorePagamenti&) const = default;
};

// A date as the check accepts it, typed or stamped: day/month/year of a real calendar day, one
// or two digits for day and month, four for the year ("05/03/2026", "5/3/2026").
bool datavalida(const QString& text);

// The data check, its rules in their fixed order; nothing when every rule passes. The last
// rule, in the actual expenses only, refuses a payment or reminder date that is not a date.
std::optional<ErrorePagamenti> controllapagamenti(const StatoFinestraPagamenti& finestra,
                                                  const seriespese& s,
                                                  const registrocondominio& reg);

// The guidance line's next text; nothing where the line keeps the text it has.
std::optional<QString> aggiornapassopagamenti(const StatoFinestraPagamenti& finestra,
                                              const registrocondominio& reg);

} // namespace vemiro
