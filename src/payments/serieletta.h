#pragma once

#include "expenses/filespesa.h"

#include <optional>
#include <vector>

namespace vemiro
{

// Files 1..k of a series, read whole once for one command. Reading stops at the first file
// that is missing or cannot be read.
struct SerieLetta {
    std::vector<SpesaLetta> spese; // spese[e - 1] is expense e
    // The first number not read: its file is missing (no error) or unreadable (error).
    std::optional<int> nonletta;
    std::optional<FileError> errore;

    int lette() const { return int(spese.size()); }
    const SpesaLetta& spesa(int e) const { return spese[size_t(e - 1)]; }
};

SerieLetta leggiserie(const ArchivioSpese& archivio, int fino);

// The message that stops a command when file `numero` of a series it needs is missing or
// cannot be read.
QString messaggiofilemancante(const ArchivioSpese& archivio, const SerieLetta& serie);

// Whether an expense has shares to show and print: one without an amount has nothing to
// distribute, whatever its file holds as shares, and adds nothing to the units' totals.
inline bool conquote(const Value& importospesa)
{
    return !importospesa.isBlank();
}

// The running totals of a series through an expense: the overall total of the amounts and
// each unit's total of its shares.
struct TotaliProgressivi {
    double totanno = 0;
    std::vector<double> unita = std::vector<double>(seriespese::maxcondomini + 1, 0.0);

    // Adds expense `spesa`: its amount by its Italian reading to the overall total (a blank or
    // unreadable one as 0), and every unit's share to the unit's total when the amount reads as
    // a number other than 0, small ("0,90") and negative (a refund) ones included.
    void aggiungi(const SpesaLetta& spesa);
};

// The overall total as the window shows it: Italian decimal comma, no grouping ("170,5").
QString testototale(double totale);
// A unit's running total as the grid shows it: nothing when the unit has none.
QString testototaleunita(const Value& totale);

// Loads expenses 1..n of a read series into the state in turn, each as its own number, as
// reading them one after the other does: afterwards the state holds expense n, and every unit
// of expense n (units 1..N) gets its running total through n. Needs n <= serie.lette().
TotaliProgressivi caricaserie(const SerieLetta& serie, int n, seriespese& s,
                              registrocondominio& reg);

// Sets the running totals of units 1..N of the state.
void impostatotali(const TotaliProgressivi& totali, int units, seriespese& s);

} // namespace vemiro
