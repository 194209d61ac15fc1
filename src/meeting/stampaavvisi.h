#pragma once

#include "fileavviso.h"

#include "frame/registrocondominio.h"

namespace vemiro
{

// The left indent of the addressee block, in twips: where 80 blanks of 12-point Century Gothic
// used to push it, at the right of the page, in an envelope's window.
inline constexpr int rientrodestinatario = 5320;

// Writes the meeting notice of every owner of the register into the current document, through
// one paragraph added at its end: `copie` (1 or 2) identical notices per owner in a row, a page
// break between two notices.
void scriviavvisi(const Avviso& avviso, int copie, const registrocondominio& reg);

} // namespace vemiro
