#pragma once

#include "fileavviso.h"

#include "frame/registrocondominio.h"

namespace vemiro
{

// Writes the meeting notice of every owner of the register into the current document, through
// one paragraph added at its end: `copie` (1 or 2) identical notices per owner in a row, a page
// break between two notices.
void scriviavvisi(const Avviso& avviso, int copie, const registrocondominio& reg);

} // namespace vemiro
