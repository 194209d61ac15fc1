#include "millesimi.h"

#include "platform/numbers.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>

namespace vemiro
{

namespace
{

// Step 1: virtual surfaces truncated to cents, false at the first incomplete room.
bool computeVirtualSurfaces(registrocondominio& reg, int units, double& total)
{
    const std::array<const RoomValues*, 8> entries = {
        &reg.superficielocale,   &reg.destinazionelocale, &reg.pianolocale,
        &reg.orientamentolocale, &reg.prospettolocale,    &reg.luminositalocale,
        &reg.funzionalitalocale, &reg.volumelocale};
    std::array<RoomValues::Row, 8> rows;
    total = 0;
    for (int i = 1; i <= units; ++i) {
        double& unitSurface = reg.superficievirtualecondomino[i];
        unitSurface = 0;
        const int rooms = reg.roomsInUse(i);
        for (std::size_t e = 0; e < entries.size(); ++e)
            rows[e] = entries[e]->row(i, rooms);
        for (int j = 1; j <= rooms; ++j) {
            // Surface first, then the coefficients in their order.
            double product = 1;
            for (const RoomValues::Row& row : rows) {
                if (row.isBlank(j))
                    return false;
                product *= row.number(j);
            }
            // Snapped first, so that 8,2 m² stays 8,20 and does not become 8,19.
            const double virtualSurface = floorSnapped(product * 100) / 100;
            reg.superficievirtuale.setNumber(i, j, virtualSurface);
            unitSurface += virtualSurface;
        }
        total += unitSurface;
    }
    return true;
}

// Thousandths rounded half up, with the same snap.
double roundedShare(double part, double total)
{
    return floorSnapped(part * 1000000 / total + 0.5) / 1000;
}

// Step 2: property millesimi of units and rooms; a zero total leaves them as they were.
void computePropertyMillesimi(registrocondominio& reg, int units, double total)
{
    if (total == 0)
        return;
    for (int i = 1; i <= units; ++i) {
        const double unitSurface = reg.superficievirtualecondomino[i];
        const int rooms = reg.roomsInUse(i);
        if (unitSurface == 0 || rooms == 0)
            continue;
        reg.millesimi[i] = Value(roundedShare(unitSurface, total));
        const RoomValues::Row surfaces = reg.superficievirtuale.row(i, rooms);
        for (int j = 1; j <= rooms; ++j)
            reg.millesimiparziali.setNumber(i, j, roundedShare(surfaces.number(j), total));
    }
}

// Step 4: floor totals, floors compared as texts ("1" and "01" are different floors).
void computeFloorTotals(registrocondominio& reg, int units)
{
    QHash<QString, double> totals;
    totals.reserve(units);
    for (int k = 1; k <= units; ++k)
        totals[reg.pianocondomino[k].toText()] += reg.millesimi[k].toNumberOr0();
    for (int i = 1; i <= units; ++i)
        reg.totalepiano[i] = totals.value(reg.pianocondomino[i].toText());
}

// The weight of a floor: the absolute value of its Italian reading, 0 when unreadable.
double floorWeight(const QString& floor)
{
    return std::fabs(parseItalian(floor).value_or(0));
}

// Whether a total written in Italian form reads back as 0 by its leading number: "0,5" and
// "-0,7" do, "1,5" does not, nor does a tiny total written with an exponent ("1e-20").
bool readsAsZeroInItalianForm(double total)
{
    if (std::fabs(total) >= 1)
        return false; // its integer part is not 0
    return leadingNumber(italianText(total)) == 0;
}

// Step 5: the floor weights summed once per run of consecutive units on one floor.
double floorWeightSum(const registrocondominio& reg, int units)
{
    double sum = 0;
    QString previous;
    for (int i = 1; i <= units; ++i) {
        const QString floor = reg.pianocondomino[i].toText();
        const bool lastBeingTyped = i == units && floor.isEmpty();
        if (!lastBeingTyped && floor != previous)
            sum += floorWeight(floor);
        previous = floor;
    }
    return sum;
}

// Step 6: floor-use and stairs millesimi, never rounded.
void computeUseAndStairs(registrocondominio& reg, int units, double weightSum)
{
    for (int i = 1; i <= units; ++i) {
        const QString floor = reg.pianocondomino[i].toText();
        const double property = reg.millesimi[i].toNumberOr0();
        double& use = reg.millesimiuso[i];
        if (leadingNumber(floor) == 0 || weightSum == 0) {
            use = 0;
        } else {
            const double floorTotal = reg.totalepiano[i];
            // A total that reads as 0 in Italian form (strictly between -1 and 1) keeps the
            // previous value; it also keeps the division away from zero.
            if (!readsAsZeroInItalianForm(floorTotal))
                use = property * ((floorWeight(floor) / weightSum * 1000) / floorTotal);
        }
        reg.millesimiscale[i] = (property + use) / 2;
    }
}

} // namespace

int contacondomini(registrocondominio& reg)
{
    int count = 0;
    for (int i = 1; i <= registrocondominio::maxcondomini; ++i)
        if (!reg.nomecondomino[i].isBlank())
            ++count;
    reg.numerocondomini = count;
    return count;
}

int contalocali(registrocondominio& reg, int unit)
{
    int count = 0;
    for (int j = 1; j <= registrocondominio::maxlocali; ++j)
        if (!reg.nomelocale.isBlank(unit, j))
            ++count;
    reg.numerolocali[unit] = Value(count);
    return count;
}

bool calcolamillesimi(registrocondominio& reg)
{
    const int units = reg.unitsInUse();
    double total = 0;
    if (!computeVirtualSurfaces(reg, units, total))
        return false;
    computePropertyMillesimi(reg, units, total);
    computeFloorTotals(reg, units);
    computeUseAndStairs(reg, units, floorWeightSum(reg, units));
    return true;
}

QString roomFrameCaption(const registrocondominio& reg, int unit)
{
    const Value& property = reg.millesimi[unit];
    QString millesimiText;
    if (property.isBlank())
        millesimiText = numberText(0);
    else if (const auto number = property.toNumber())
        millesimiText = numberText(*number);
    else
        millesimiText = property.toText();
    return QStringLiteral("Condomino n.") + numberText(unit) + QStringLiteral(": ") +
           reg.nomecondomino[unit].toText() + QStringLiteral(" - ") +
           QStringLiteral("numero locali: ") + numberText(reg.numerolocali[unit].toCount()) +
           QStringLiteral(" - millesimi totali: ") + millesimiText;
}

} // namespace vemiro
