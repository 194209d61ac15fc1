#pragma once

#include "frame/registrocondominio.h"

#include <QString>

namespace vemiro
{

// Recounts the units: N is the number of non-empty owner names among places 1 to 500.
int contacondomini(registrocondominio& reg);

// Recounts the rooms of a unit: the non-empty room names among its places 1 to 50.
int contalocali(registrocondominio& reg, int unit);

// Recomputes the virtual surfaces, the property, floor-use and stairs millesimi of units 1 to N.
// Returns false when it stopped at a room lacking its surface or a coefficient: the rooms before
// it have their virtual surfaces updated and nothing else changed.
bool calcolamillesimi(registrocondominio& reg);

// The caption of the room frame for a unit: its number, owner, room count and millesimi.
QString roomFrameCaption(const registrocondominio& reg, int unit);

} // namespace vemiro
