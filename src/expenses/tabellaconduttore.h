#pragma once

#include "platform/value.h"

#include <QString>

#include <array>

namespace vemiro
{

// The fixed table of how 74 kinds of condominium expense fall on landlord and tenant.
struct tabellaconduttore {
    static constexpr int numerovoci = 74;
    template <class T> using Voci = std::array<T, numerovoci + 1>; // place 0 is never used

    // Fills the four columns from the program's data: the tenant's share is 100, 90 or empty;
    // the landlord's is what the tenant does not pay, an empty tenant share counting as 0.
    tabellaconduttore();

    Voci<QString> tipologia;
    Voci<QString> spesa;
    Voci<Value> percentualeconduttore;
    Voci<Value> percentualelocatore;
};

} // namespace vemiro
