#include "numbers.h"

#include "value.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vemiro {

namespace {

// The shortest decimal form with at most 15 significant digits ("0.1", "156.0775", "1e+20").
QString shortestDecimal(double number)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15g", number);
    return QString::fromLatin1(buffer);
}

// Reads [sign]digits[.digits][E[sign]digits] at pos, with the given decimal mark; returns the
// end position, or -1 when no digit was found.
qsizetype scanNumber(const QString& text, qsizetype pos, QChar decimal, QString& normalized)
{
    normalized.clear();
    if (pos < text.size() && (text[pos] == u'-' || text[pos] == u'+')) {
        if (text[pos] == u'-')
            normalized += u'-';
        ++pos;
    }
    bool digits = false;
    while (pos < text.size() && text[pos].isDigit() && text[pos].unicode() < 128) {
        normalized += text[pos++];
        digits = true;
    }
    if (pos < text.size() && text[pos] == decimal) {
        normalized += u'.';
        ++pos;
        while (pos < text.size() && text[pos].isDigit() && text[pos].unicode() < 128) {
            normalized += text[pos++];
            digits = true;
        }
    }
    if (!digits)
        return -1;
    if (pos < text.size() && (text[pos] == u'E' || text[pos] == u'e')) {
        qsizetype exp = pos + 1;
        QString expText = QStringLiteral("e");
        if (exp < text.size() && (text[exp] == u'-' || text[exp] == u'+'))
            expText += text[exp++];
        bool expDigits = false;
        while (exp < text.size() && text[exp].isDigit() && text[exp].unicode() < 128) {
            expText += text[exp++];
            expDigits = true;
        }
        if (expDigits) {
            normalized += expText;
            pos = exp;
        }
    }
    return pos;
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

double toDouble(const QString& normalized)
{
    const QByteArray latin = normalized.toLatin1();
    return std::strtod(latin.constData(), nullptr);
}

} // namespace

std::optional<double> parseItalian(const QString& text)
{
    QString cleaned;
    const QString trimmed = text.trimmed();
    bool seenComma = false;
    for (QChar c : trimmed) {
        if (c == u',')
            seenComma = true;
        if (c == u'.' && !seenComma)
            continue; // thousands mark
        cleaned += c;
    }
    if (cleaned.isEmpty())
        return std::nullopt;
    QString normalized;
    const qsizetype end = scanNumber(cleaned, 0, u',', normalized);
    if (end != cleaned.size())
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
    QString normalized;
    if (scanNumber(text, pos, u'.', normalized) < 0)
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
    const bool zero = !all.contains(QRegularExpression(QStringLiteral("[1-9]")));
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

double floorSnapped(double number)
{
    return std::floor(snapToWhole(number));
}

} // namespace vemiro
