#pragma once

#include "seriespese.h"

#include <QString>

#include <optional>

namespace vemiro
{

// The columns of the expense window's grid that a calculation type uses, and the button that
// ticks every unit; the distribution enables these and disables the others.
struct ColonneAbilitate {
    bool Check1 = true;
    bool perc = true;
    bool mill = true;
    bool pian = true;
    bool risc = true;
    bool unterz = true;
    bool dueterz = true;
    bool tutti = true;

    bool operator==(const ColonneAbilitate&) const = default;
};

// The columns of a criterion 1..6; 0 (nothing computed) enables every column.
ColonneAbilitate colonneabilitate(int criterio);

// Why a distribution could not write the shares. Nothing is ever divided by zero or written as
// a share that is not a number: such a run writes no share and reports the reason here, for the
// data check to show.
struct GuastoRipartizione {
    enum class Tipo {
        importo,       // the amount is not a number
        valore,        // a quantity of `unita` is not a number (campo names it)
        percentuali,   // the agreed percentages add up to more than 100
        millesimi,     // type 1 or 2: the participating units' millesimi add up to 0
        riscaldamento, // types 3, 4: the participating units' quantities add up to 0
        dueterzi,      // type 6: the covered millesimi add up to 0
        troppogrande,  // a sum or a share is too large to be computed (an absurd amount)
    };
    Tipo tipo;
    int unita = 0; // the unit concerned, 0 when none
    QString campo; // for valore: what is not a number ("i millesimi", ...)

    bool operator==(const GuastoRipartizione&) const = default;
};

// The message the data check shows for a fault, lines joined by CR.
QString messaggioguasto(const GuastoRipartizione& guasto);

// What one run did.
struct EsitoRipartizione {
    bool calcolata = false; // false: the amount box was empty and nothing was computed
    int criterio = 0;       // 1..6, 0 when nothing was computed
    ColonneAbilitate colonne;
    // The unit whose agreed percentage was cleared because the running total passed 100, 0 if
    // none; the window then shows the distribution's message.
    int percentualecancellata = 0;
    std::optional<GuastoRipartizione> guasto;
};

// The message shown when the agreed percentages pass 100.
QString messaggiopercentuale();

// Computes every unit's share of the expense whose amount box holds `importo`, by the series'
// calculation type, over units 1..N of the register: writes `quota` (as "##,##0.00" text), and
// where the rules say so a cleared `percentuale` (type 2) and blank heating quantities set to 0
// (types 3, 4). A unit the run does not write keeps its share, formatted again.
EsitoRipartizione ripartizione(seriespese& s, const registrocondominio& reg,
                               const QString& importo);

// Whether the shares held are those a run on the amount `importo` and the present data writes:
// not so with the amount box empty, a run that meets a fault or writes no share for a unit, or
// data changed with no run after it. Changes nothing.
bool quoteattuali(const seriespese& s, const registrocondominio& reg, const QString& importo);

// The fault a run would meet on the present data, changing nothing; none when the amount box
// is empty.
std::optional<GuastoRipartizione>
guastoripartizione(const seriespese& s, const registrocondominio& reg, const QString& importo);

} // namespace vemiro
