#include "numbers.h"

#include "value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace vemiro
{

namespace
{

// The shortest decimal form with at most 15 significant digits ("0.1", "156.0775", "1e+20").
QString shortestDecimal(double number)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15g", number);
    return QString::fromLatin1(buffer);
}

bool isAsciiDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// Reads [sign]digits[mark digits][E[sign]digits] from pos into a plain C number ('.' decimal).
// With skipDotsBeforeMark, a '.' before the decimal mark is a thousands mark and is skipped.
// Returns the end position, or -1 when no digit was found. Runs on every keystroke of the
// register window, so it works on a small local buffer instead of building strings.
qsizetype scanNumber(const QString& text, qsizetype pos, QChar mark, bool skipDotsBeforeMark,
                     std::string& normalized)
{
    normalized.clear();
    const qsizetype size = text.size();
    if (pos < size && (text[pos] == u'-' || text[pos] == u'+')) {
        if (text[pos] == u'-')
            normalized += '-';
        ++pos;
    }
    bool digits = false;
    while (pos < size && (isAsciiDigit(text[pos]) || (skipDotsBeforeMark && text[pos] == u'.'))) {
        if (text[pos] != u'.') {
            normalized += char(text[pos].unicode());
            digits = true;
        }
        ++pos;
    }
    if (pos < size && text[pos] == mark) {
        normalized += '.';
        ++pos;
        while (pos < size && isAsciiDigit(text[pos])) {
            normalized += char(text[pos++].unicode());
            digits = true;
        }
    }
    if (!digits)
        return -1;
    if (pos < size && (text[pos] == u'E' || text[pos] == u'e')) {
        qsizetype exp = pos + 1;
        std::string expText = "e";
        if (exp < size && (text[exp] == u'-' || text[exp] == u'+'))
            expText += char(text[exp++].unicode());
        bool expDigits = false;
        while (exp < size && isAsciiDigit(text[exp])) {
            expText += char(text[exp++].unicode());
            expDigits = true;
        }
        if (expDigits) {
            normalized += expText;
            pos = exp;
        }
    }
    return pos;
}

double toDouble(const std::string& normalized)
{
    double number = 0;
    const char* begin = normalized.data();
    const char* end = begin + normalized.size();
    const auto result = std::from_chars(begin, end, number);
    if (result.ec == std::errc::result_out_of_range)
        return std::strtod(normalized.c_str(), nullptr); // inf, or 0 for an underflow
    return number;
}

// The shortest decimal form of a non-negative number written without exponent ("0.000015").
QString plainDecimal(double number)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", number);
    // Mantissa digits and exponent of the 15-significant-digit form, trailing zeros dropped.
    const QString text = QString::fromLatin1(buffer);
    const qsizetype e = text.indexOf(u'e');
    QString mantissa = text.left(e).remove(u'.');
    const int exponent = text.mid(e + 1).toInt();
    while (mantissa.size() > 1 && mantissa.endsWith(u'0'))
        mantissa.chop(1);
    if (exponent < 0)
        return QStringLiteral("0.") + QString(-exponent - 1, u'0') + mantissa;
    if (mantissa.size() <= exponent + 1)
        return mantissa + QString(exponent + 1 - mantissa.size(), u'0');
    return mantissa.left(exponent + 1) + u'.' + mantissa.mid(exponent + 1);
}

} // namespace

std::optional<double> parseItalian(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].isSpace())
        ++begin;
    while (end > begin && text[end - 1].isSpace())
        --end;
    if (begin == end)
        return std::nullopt;
    std::string normalized;
    const QString trimmed =
        (begin == 0 && end == text.size()) ? text : text.mid(begin, end - begin);
    if (scanNumber(trimmed, 0, u',', true, normalized) != trimmed.size())
        return std::nullopt;
    const double number = toDouble(normalized);
    if (!std::isfinite(number))
        return std::nullopt;
    return number;
}

double leadingNumber(const QString& text)
{
    qsizetype pos = 0;
    while (pos < text.size() && (text[pos] == u' ' || text[pos] == u'\t'))
        ++pos;
    std::string normalized;
    if (scanNumber(text, pos, u'.', false, normalized) < 0)
        return 0.0;
    const double number = toDouble(normalized);
    return std::isfinite(number) ? number : 0.0;
}

QString fileNumberText(double number)
{
    if (number == 0.0)
        return QStringLiteral("0");
    QString text = shortestDecimal(number);
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    return text;
}

QString numberText(double number)
{
    const QString text = fileNumberText(number);
    return text.startsWith(u'-') ? text : u' ' + text;
}

QString italianText(double number)
{
    if (number == 0.0)
        return QStringLiteral("0");
    QString text = shortestDecimal(number);
    text.replace(u'.', u',');
    return text;
}

QString formatNumber(double number, NumberFormat format)
{
    if (!std::isfinite(number))
        return {};
    const int decimals = format == NumberFormat::Millesimi ? 3 : 2;
    // Round the shortest decimal form, digit by digit, so that 156.0775 shows 156,078.
    QString digits = plainDecimal(std::fabs(number));
    qsizetype point = digits.indexOf(u'.');
    if (point < 0) {
        point = digits.size();
        digits += u'.';
    }
    digits += QString(decimals + 1, u'0');
    QString integerPart = digits.left(point);
    QString fractionPart = digits.mid(point + 1, decimals);
    const bool roundUp = digits[point + 1 + decimals] >= u'5';
    QString all = integerPart + fractionPart;
    if (roundUp) {
        qsizetype i = all.size() - 1;
        while (i >= 0 && all[i] == u'9')
            all[i--] = u'0';
        if (i < 0)
            all.prepend(u'1');
        else
            all[i] = QChar(all[i].unicode() + 1);
    }
    integerPart = all.left(all.size() - decimals);
    fractionPart = all.right(decimals);
    while (integerPart.size() > 1 && integerPart[0] == u'0')
        integerPart.remove(0, 1);
    if (integerPart.isEmpty())
        integerPart = QStringLiteral("0");
    const bool zero = std::all_of(all.cbegin(), all.cend(), [](QChar c) { return c == u'0'; });
    if (format == NumberFormat::Money) {
        for (qsizetype i = integerPart.size() - 3; i > 0; i -= 3)
            integerPart.insert(i, u'.');
    }
    return (number < 0 && !zero ? QStringLiteral("-") : QString()) + integerPart + u',' +
           fractionPart;
}

QString formatValue(const Value& value, NumberFormat format)
{
    if (const double* number = value.numberIf())
        return formatNumber(*number, format);
    if (const auto number = value.toNumber())
        return formatNumber(*number, format);
    return value.toText();
}

double snapToWhole(double number)
{
    const double nearest = std::round(number);
    if (std::fabs(number - nearest) <= 1e-9 * std::max(1.0, std::fabs(number)))
        return nearest;
    return number;
}

} // namespace vemiro
