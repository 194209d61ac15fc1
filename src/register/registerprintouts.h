#pragma once

#include "frame/printoutsteps.h"

namespace vemiro
{

// What the register printouts need of the register window `dati`. The window wires its
// commands in a few lines:
//
//     PrintoutWindow window{lineaguida(), [this] { scorricondomini(); }};
//     stampa_Click:           stampadaticondomini(window, condominostampa);
//     stamp_Click(Index):     condominostampa = rigacondomino + Index - 1; then stampa_Click
//     acquisizionedati_Click: stampamodelloacquisizione(window);
//     tabella_Click:          stampatabellamillesimi(window);
//     stampatutto_Click:      stampacompleta(window);
//
// Each printout builds a new document and hands it to the desktop. The success text goes to
// `passo` only when the document was written and opened; after a failure (already shown to
// the user) `passo` gets back the text it had before.
struct PrintoutWindow : GuidanceLine {
    Required<void()> scorricondomini; // pages the unit grid (N > 5 only)
};
static_assert(RequiresEveryElement<PrintoutWindow>);

// Every unit's analytic table, or unit `condominostampa` alone when it is 1 or more; leaves
// `condominostampa` at 0 however it ends. With no units only a message is shown.
void stampadaticondomini(const PrintoutWindow& window, int& condominostampa);

// The blank data-collection form with the coefficient scales; needs no register.
void stampamodelloacquisizione(const PrintoutWindow& window);

// The millesimal table alone.
void stampatabellamillesimi(const PrintoutWindow& window);

// Every unit's analytic table followed by the millesimal table, in one document.
void stampacompleta(const PrintoutWindow& window);

} // namespace vemiro
