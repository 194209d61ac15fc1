#pragma once

namespace vemiro
{

// Appends unit i's analytic piece to the current document: heading (after a page break when
// asked), information table, legend, rooms table with totals. The piece adds exactly three
// tables; k is its position in the document, so its rooms table is table 3k.
void tabellaanalitica(int i, bool pageBreak, int k);

// Every unit's piece, 1 to N in order, each after the first on a new page; returns N.
int tabelleanalitiche();

} // namespace vemiro
