#include "millesimi.h"

#include "platform/numbers.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace vemiro
{

namespace
{

// The largest virtual surface of a room, in cents (10^12 m²): 25,000 rooms of it still add up
// within 64 bits.
constexpr long long maxRoomCents = 100'000'000'000'000;

// Virtual surfaces in whole cents: each unit's sum S(i) and the building's total T.
struct Cents {
    std::vector<long long> unit;
    long long total = 0;
};

// Step 1: virtual surfaces truncated to cents, false at the first incomplete room.
bool computeVirtualSurfaces(registrocondominio& reg, int units, Cents& cents)
{
    const auto factors = roomFactorFields();
    std::array<RoomValues::Row, roomFactorCount> rows;
    cents.unit.assign(units + 1, 0);
    cents.total = 0;
    for (int i = 1; i <= units; ++i) {
        long long& unitCents = cents.unit[i];
        const int rooms = reg.roomsInUse(i);
        for (std::size_t e = 0; e < factors.size(); ++e)
            rows[e] = (reg.*factors[e].values).row(i, rooms);
        for (int j = 1; j <= rooms; ++j) {
            // Surface first, then the coefficients in their order.
            double product = 1;
            for (const RoomValues::Row& row : rows) {
                if (row.isBlank(j))
                    return false;
                product *= row.number(j);
            }
            // Beyond range the room counts as an unreadable entry would: 0.
            const long long roomCents = virtualSurfaceCents(product).value_or(0);
            reg.superficievirtuale.setNumber(i, j, double(roomCents) / 100);
            unitCents += roomCents;
        }
        reg.superficievirtualecondomino[i] = double(unitCents) / 100;
        cents.total += unitCents;
    }
    return true;
}

// Thousandths of part / total rounded half up, exactly: floor((part * 10^6 + total / 2) / total).
double roundedShare(long long part, long long total)
{
    __int128 numerator = __int128(part) * 2'000'000 + total;
    __int128 denominator = __int128(total) * 2;
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    __int128 quotient = numerator / denominator;
    if (numerator % denominator != 0 && numerator < 0)
        --quotient; // toward minus infinity
    return double(quotient) / 1000;
}

// Step 2: property millesimi of units and rooms; a zero total leaves them as they were.
void computePropertyMillesimi(registrocondominio& reg, int units, const Cents& cents)
{
    if (cents.total == 0)
        return;
    for (int i = 1; i <= units; ++i) {
        const int rooms = reg.roomsInUse(i);
        if (cents.unit[i] == 0 || rooms == 0)
            continue;
        reg.millesimi[i] = Value(roundedShare(cents.unit[i], cents.total));
        const RoomValues::Row surfaces = reg.superficievirtuale.row(i, rooms);
        for (int j = 1; j <= rooms; ++j) {
            // Virtual surfaces are whole cents by construction.
            const long long roomCents = std::llround(surfaces.number(j) * 100);
            reg.millesimiparziali.setNumber(i, j, roundedShare(roomCents, cents.total));
        }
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
            // Overflowed sums or products count as unreadable values do: 0.
            if (!std::isfinite(use))
                use = 0;
        }
        reg.millesimiscale[i] = (property + use) / 2;
    }
}

} // namespace

std::optional<long long> virtualSurfaceCents(double product)
{
    const double cents = floorSnapped(product * 100);
    if (!(std::fabs(cents) <= double(maxRoomCents)))
        return std::nullopt; // overflowed, not a number, or beyond what the sums can hold
    return static_cast<long long>(cents);
}

bool roomBeyondRange(const registrocondominio& reg, int unit, int room)
{
    double product = 1;
    for (const RoomField& field : roomFactorFields()) {
        const Value& value = (reg.*field.values)(unit, room);
        if (isBeyondRange(value.toText()))
            return true;
        product *= (reg.*field.values).number(unit, room);
    }
    return !virtualSurfaceCents(product);
}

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
    Cents cents;
    if (!computeVirtualSurfaces(reg, units, cents))
        return false;
    computePropertyMillesimi(reg, units, cents);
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
