#include "millesimi.h"

#include "platform/numbers.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace vemiro
{

namespace
{

// The largest virtual surface of a room, in cents (10^12 m²): 25,000 rooms of it still add up
// within 64 bits, with room to double the sum as the thousandths need.
constexpr long long maxRoomCents = 100'000'000'000'000;
static_assert(maxRoomCents * registrocondominio::maxcondomini * registrocondominio::maxlocali <=
              std::numeric_limits<long long>::max() / 2);

// The stamps of the tables a unit's virtual surfaces are derived from, in the order of
// UnitDerivation::stamps.
decltype(UnitDerivation::stamps) derivationStamps(const registrocondominio& reg, int unit)
{
    decltype(UnitDerivation::stamps) stamps;
    const auto factors = roomFactorFields();
    for (std::size_t e = 0; e < factors.size(); ++e)
        stamps[e] = (reg.*factors[e].values).stamp(unit);
    stamps[factors.size()] = reg.superficievirtuale.stamp(unit);
    return stamps;
}

// One unit's virtual surfaces truncated to cents, written into the register; false at its first
// incomplete room, with the rooms before it written.
bool deriveUnit(registrocondominio& reg, int unit, int rooms, UnitDerivation& derived)
{
    const auto factors = roomFactorFields();
    std::array<RoomValues::Row, roomFactorCount> rows;
    for (std::size_t e = 0; e < factors.size(); ++e)
        rows[e] = (reg.*factors[e].values).row(unit, rooms);
    derived.rooms = -1; // not derived until every room is
    derived.sharesWritten = false;
    derived.roomCents.resize(rooms + 1);
    long long unitCents = 0;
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
        reg.superficievirtuale.setNumber(unit, j, double(roomCents) / 100);
        derived.roomCents[j] = roomCents;
        unitCents += roomCents;
    }
    derived.cents = unitCents;
    derived.rooms = rooms;
    derived.stamps = derivationStamps(reg, unit);
    return true;
}

// Step 1: virtual surfaces truncated to cents, false at the first incomplete room. A unit whose
// entries did not change since it was last derived keeps what was derived.
bool computeVirtualSurfaces(registrocondominio& reg, int units, long long& total)
{
    total = 0;
    for (int i = 1; i <= units; ++i) {
        UnitDerivation& derived = reg.derivations[i];
        const int rooms = reg.roomsInUse(i);
        if (derived.rooms != rooms || derived.stamps != derivationStamps(reg, i)) {
            if (!deriveUnit(reg, i, rooms, derived))
                return false;
        }
        reg.superficievirtualecondomino[i] = double(derived.cents) / 100;
        total += derived.cents;
    }
    return true;
}

// Step 2: property millesimi of units and rooms; a zero total leaves them as they were. The
// rooms of a unit derived before keep their millesimi while the total is the one they were
// written for.
void computePropertyMillesimi(registrocondominio& reg, int units, long long total)
{
    if (total == 0)
        return;
    const ThousandthsOf share(total);
    for (int i = 1; i <= units; ++i) {
        UnitDerivation& derived = reg.derivations[i];
        const int rooms = derived.rooms;
        if (derived.cents == 0 || rooms == 0)
            continue;
        reg.millesimi[i] = Value(share(derived.cents));
        if (derived.sharesWritten && derived.sharesTotal == total &&
            derived.sharesStamp == reg.millesimiparziali.stamp(i))
            continue;
        for (int j = 1; j <= rooms; ++j)
            reg.millesimiparziali.setNumber(i, j, share(derived.roomCents[j]));
        derived.sharesTotal = total;
        derived.sharesStamp = reg.millesimiparziali.stamp(i);
        derived.sharesWritten = true;
    }
}

// The weight of a floor: the absolute value of its Italian reading, 0 when unreadable.
double floorWeight(const QString& floor)
{
    return std::fabs(parseItalian(floor).value_or(0));
}

// The floors of units 1 to N, floors compared as texts ("1" and "01" are different floors). Units
// on one floor form a group that reads its floor once: floors are mostly entered in runs, so a
// unit on its predecessor's floor joins its group without a look-up.
struct Floors {
    std::vector<QString> text;       // by unit
    std::vector<int> group;          // by unit
    std::vector<double> weight;      // by group
    std::vector<bool> leadingIsZero; // by group: its leading number is 0

    Floors(const registrocondominio& reg, int units) : text(units + 1), group(units + 1)
    {
        QHash<QString, int> groups;
        for (int i = 1; i <= units; ++i) {
            text[i] = reg.pianocondomino[i].toText();
            if (i > 1 && text[i] == text[i - 1]) {
                group[i] = group[i - 1];
                continue;
            }
            const int next = int(weight.size());
            group[i] = groups.value(text[i], next);
            if (group[i] == next) {
                groups.insert(text[i], next);
                weight.push_back(floorWeight(text[i]));
                leadingIsZero.push_back(leadingNumber(text[i]) == 0);
            }
        }
    }
};

// Step 4: floor totals, each summed over its units in order.
void computeFloorTotals(registrocondominio& reg, int units, const Floors& floors)
{
    std::vector<double> totals(floors.weight.size(), 0.0);
    for (int k = 1; k <= units; ++k)
        totals[floors.group[k]] += reg.millesimi[k].toNumberOr0();
    for (int i = 1; i <= units; ++i)
        reg.totalepiano[i] = totals[floors.group[i]];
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
double floorWeightSum(int units, const Floors& floors)
{
    double sum = 0;
    for (int i = 1; i <= units; ++i) {
        const QString& floor = floors.text[i];
        const bool lastBeingTyped = i == units && floor.isEmpty();
        // Unit 1's previous floor counts as empty.
        const bool samePrevious = i > 1 ? floor == floors.text[i - 1] : floor.isEmpty();
        if (!lastBeingTyped && !samePrevious)
            sum += floors.weight[floors.group[i]];
    }
    return sum;
}

// Step 6: floor-use and stairs millesimi, never rounded.
void computeUseAndStairs(registrocondominio& reg, int units, const Floors& floors, double weightSum)
{
    for (int i = 1; i <= units; ++i) {
        const int group = floors.group[i];
        const double property = reg.millesimi[i].toNumberOr0();
        double& use = reg.millesimiuso[i];
        if (floors.leadingIsZero[group] || weightSum == 0) {
            use = 0;
        } else {
            const double floorTotal = reg.totalepiano[i];
            // A total that reads as 0 in Italian form (strictly between -1 and 1) keeps the
            // previous value; it also keeps the division away from zero.
            if (!readsAsZeroInItalianForm(floorTotal))
                use = property * ((floors.weight[group] / weightSum * 1000) / floorTotal);
            // Overflowed sums or products count as unreadable values do: 0.
            if (!std::isfinite(use))
                use = 0;
        }
        reg.millesimiscale[i] = (property + use) / 2;
    }
}

} // namespace

ThousandthsOf::ThousandthsOf(long long total)
    : total_(total), divisor_(total < 0 ? -2 * total : 2 * total),
      inverse_(divisor_ ? 1.0 / double(divisor_) : 0),
      fast_(total != 0 && total > -maxFastTotal && total < maxFastTotal)
{
    Q_ASSERT(total != 0);
    Q_ASSERT(total >= -std::numeric_limits<long long>::max() / 2 &&
             total <= std::numeric_limits<long long>::max() / 2);
}

double ThousandthsOf::exact(long long part) const
{
    __int128 numerator = __int128(part) * 2'000'000 + total_;
    __int128 denominator = __int128(total_) * 2;
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    __int128 quotient = numerator / denominator;
    if (numerator % denominator != 0 && numerator < 0)
        --quotient; // toward minus infinity
    return double(quotient) / 1000;
}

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
    long long total = 0;
    if (!computeVirtualSurfaces(reg, units, total))
        return false;
    computePropertyMillesimi(reg, units, total);
    const Floors floors(reg, units);
    computeFloorTotals(reg, units, floors);
    computeUseAndStairs(reg, units, floors, floorWeightSum(units, floors));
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
