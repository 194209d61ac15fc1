#pragma once

#include "frame/registrocondominio.h"
#include "register/millesimi.h"

#include <QString>

namespace vemiro::testing
{

// The register as a computation that kept nothing from earlier runs leaves it: a copy without the
// computation's per-unit records, recomputed. The computation gives the same tables when run
// again on the same entries, so a register brought up to date keystroke by keystroke must equal
// it; a unit kept from a stale record shows as a difference.
inline registrocondominio recomputedFromScratch(const registrocondominio& reg)
{
    registrocondominio fresh = reg;
    fresh.derivations = registrocondominio().derivations;
    calcolamillesimi(fresh);
    return fresh;
}

// The first computed value in which two registers differ, named; empty when they agree.
inline QString firstComputedDifference(const registrocondominio& a, const registrocondominio& b)
{
    auto unit = [](const char* what, int i) {
        return QStringLiteral("%1 of unit %2").arg(what).arg(i);
    };
    for (int i = 1; i <= registrocondominio::maxcondomini; ++i) {
        if (a.millesimi[i] != b.millesimi[i])
            return unit("millesimi", i);
        // Bit for bit: infinities compare equal, and nothing computed is ever not a number.
        const std::pair<const char*, UnitValues<double> registrocondominio::*> tables[] = {
            {"superficievirtualecondomino", &registrocondominio::superficievirtualecondomino},
            {"totalepiano", &registrocondominio::totalepiano},
            {"millesimiuso", &registrocondominio::millesimiuso},
            {"millesimiscale", &registrocondominio::millesimiscale}};
        for (const auto& [name, table] : tables) {
            if ((a.*table)[i] != (b.*table)[i])
                return unit(name, i);
        }
        for (int j = 1; j <= registrocondominio::maxlocali; ++j) {
            if (a.superficievirtuale(i, j) != b.superficievirtuale(i, j))
                return unit("superficievirtuale", i) + QStringLiteral(" room %1").arg(j);
            if (a.millesimiparziali(i, j) != b.millesimiparziali(i, j))
                return unit("millesimiparziali", i) + QStringLiteral(" room %1").arg(j);
        }
    }
    return {};
}

} // namespace vemiro::testing
