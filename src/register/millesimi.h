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

// Thousandths of parts of one total, parts and total in whole cents, rounded half up exactly:
// floor(part * 10^6 / total + 1/2) / 1000. Made once for a total and used for every room.
// It needs a total other than 0 whose double fits in 64 bits: the register's sums fit, and the
// computation skips a zero total.
class ThousandthsOf
{
public:
    explicit ThousandthsOf(long long total);

    // The share is floor(n / d) with n = part * 2 * 10^6 + total and d = 2 * total. Within the
    // fast range n and d stay below 2^53, so a floating-point quotient lands within a unit or two
    // of the true one; the result is exact because it is then corrected on the remainder, which
    // is computed in 64-bit integers. Over 25,000 rooms a 128-bit division each is too slow for a
    // keystroke.
    double operator()(long long part) const
    {
        if (!fast_ || part <= -maxFastPart || part >= maxFastPart)
            return exact(part);
        long long n = part * 2'000'000 + total_;
        if (total_ < 0)
            n = -n;
        // The estimate is off by a few at most; the remainder is exact.
        long long q = static_cast<long long>(double(n) * inverse_);
        long long r = n - q * divisor_;
        while (r < 0) {
            --q;
            r += divisor_;
        }
        while (r >= divisor_) {
            ++q;
            r -= divisor_;
        }
        return double(q) / 1000;
    }

private:
    // Below these |n| < 6 * 10^15 and d < 4 * 10^15: no overflow, and both below 2^53.
    static constexpr long long maxFastPart = 2'000'000'000;
    static constexpr long long maxFastTotal = 2'000'000'000'000'000;

    double exact(long long part) const;

    long long total_;
    long long divisor_;
    double inverse_;
    bool fast_;
};

// Whether a room's surface or coefficients read as a number too large for a double, or multiply
// to a virtual surface beyond range: such a room counts as 0 m² and the data check names it.
bool roomBeyondRange(const registrocondominio& reg, int unit, int room);

// The caption of the room frame for a unit: its number, owner, room count and millesimi.
QString roomFrameCaption(const registrocondominio& reg, int unit);

} // namespace vemiro
