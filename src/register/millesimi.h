#pragma once

#include "frame/registrocondominio.h"

#include <QString>

#include <optional>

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

// A room's virtual surface in whole cents: the product of its surface and coefficients times 100,
// truncated, a value within floating-point noise of the next cent taken for it. Nothing when the
// product overflowed or is too large for the register's sums (beyond 10^12 m²).
std::optional<long long> virtualSurfaceCents(double product);

// Whether a room's surface or coefficients read as a number too large for a double, or multiply
// to a virtual surface beyond range: such a room counts as 0 m² and the data check names it.
bool roomBeyondRange(const registrocondominio& reg, int unit, int room);

// The caption of the room frame for a unit: its number, owner, room count and millesimi.
QString roomFrameCaption(const registrocondominio& reg, int unit);

} // namespace vemiro
