#pragma once

#include <QString>
#include <algorithm>
#include <cmath>
#include <optional>

namespace vemiro
{

// Italian reading of a typed text: ',' is the decimal separator, '.' in the integer part is a
// thousands mark and is skipped ("1.200" -> 1200, "12.5" -> 125). Blanks around are allowed.
// Nothing when the text is blank or is not a number ("1,2,3", "12a").
std::optional<double> parseItalian(const QString& text);

// A whole text read as a number with '.' as decimal separator, as the data files write bare
// numbers ("523.14", ".5", "-3", "1e+20"). Nothing when it is not one, or when its value is too
// large for a double.
std::optional<double> parsePointNumber(const QString& text);

// The number a text begins with, '.' as decimal separator, 0 when it begins with none; blanks
// (spaces and tabs) are ignored wherever they stand ("1,5" -> 1, "3a" -> 3, "15 0" -> 150,
// "abc" -> 0).
double leadingNumber(const QString& text);

// No number is ever written with the system's locale: the texts below are built by this layer
// alone, and a value that is not finite gives the empty text rather than "inf" or "nan".

// A number written into a caption, message, cell or file name: one leading blank when not
// negative, '-' otherwise, '.' as decimal separator, no zero before the point (" 3", "-3", " .5").
QString numberText(double number);

// The same without the leading blank, as the data files write numbers ("3", "-3", ".5"). At most
// 15 significant digits; a value so near the largest number that its 15 digits rounded would
// read back as infinite is cut, not rounded, to them.
QString fileNumberText(double number);

// A number shown in Italian form without grouping ("523,14", "0,5", "-3").
QString italianText(double number);

// The display formats of the program.
enum class NumberFormat {
    Money,       // "##,##0.00"
    Millesimi,   // "##0.000"
    Surface,     // "###0.00"
    Coefficient, // "0.00"
};

// Formats a number: its shortest decimal form (at most 15 significant digits) rounded half
// away from zero to the format's decimals; decimal comma; '.' groups thousands in Money only.
// Never "-0,00"; a value that is not finite gives the empty text.
QString formatNumber(double number, NumberFormat format);

// Formats a stored value: numbers and readable texts as formatNumber, other texts unchanged.
QString formatValue(const class Value& value, NumberFormat format);

// Whether a text has the form of an Italian number (as parseItalian takes it) whose value is too
// large for a double, so that it cannot be read ("1e400", 309 digits).
bool isBeyondRange(const QString& text);

// Whole numbers as plain digits, '-' when negative ("12", "-3"): counts, row and floor numbers.
QString digitsText(long long number);

// How far from a whole number a value may lie and still be taken for it: floating-point noise
// of a few thousand units in the last place, never more (at 10^6 a relative 1e-9 would already
// be a whole thousandth).
inline constexpr double wholeNumberNoise = 1e-12;

// Whether a value lying `distance` from a whole number is within that noise of it. Never half a
// unit or more: the relative noise reaches half a unit at 5 * 10^11 and a whole one at 10^12,
// where it would move a value that is already whole.
inline bool isNoiseFromWhole(double number, double distance)
{
    return distance < 0.5 && distance <= wholeNumberNoise * std::max(1.0, std::fabs(number));
}

// Snaps a value within floating-point noise of a whole number onto it, so that 8.2 * 100 is 820.
double snapToWhole(double number);

// The greatest whole number not above the snapped value. Runs for every room on every keystroke
// of the register window, so it is worked out here without the library's round().
inline double floorSnapped(double number)
{
    if (!(std::fabs(number) < 4.0e15))
        return std::floor(number); // not finite, or already whole
    double below = double(static_cast<long long>(number));
    if (below > number)
        below -= 1;
    // A value a hair under the next whole number snaps up onto it.
    return isNoiseFromWhole(number, (below + 1) - number) ? below + 1 : below;
}

} // namespace vemiro
