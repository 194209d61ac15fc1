#include "numbers.h"

#include "value.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace vemiro
{

namespace
{

// A finite number's 15 significant digits in scientific form ("1.56077500000000e+02"), written
// without the C library's locale. Rounded, except near the largest number, where the rounded
// digits would read back as infinite: there they are cut.
std::to_chars_result fifteenDigits(char* begin, char* end, double number)
{
    auto written = std::to_chars(begin, end, number, std::chars_format::scientific, 14);
    double back = 0;
    if (!std::string_view(begin, written.ptr - begin).ends_with("e+308") ||
        std::from_chars(begin, written.ptr, back).ec != std::errc::result_out_of_range)
        return written;
    // 17 digits, the last two dropped.
    written = std::to_chars(begin, end, number, std::chars_format::scientific, 16);
    char* e = std::find(begin, written.ptr, 'e');
    written.ptr = std::copy(e, written.ptr, e - 2);
    return written;
}

// The shortest decimal form with at most 15 significant digits ("0.1", "156.0775", "1e+20"),
// written without the C library's locale; cut, not rounded, near the largest number.
QString shortestDecimal(double number)
{
    char buffer[40];
    auto written =
        std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::general, 15);
    double back = 0;
    if (std::from_chars(buffer, written.ptr, back).ec != std::errc::result_out_of_range)
        return QString::fromLatin1(buffer, written.ptr - buffer);
    // "d.dddddddddddddde+308" without the trailing zeros of its digits.
    written = fifteenDigits(buffer, buffer + sizeof buffer, number);
    const std::string_view text(buffer, written.ptr - buffer);
    const std::size_t e = text.find('e');
    std::string mantissa(text.substr(0, e));
    while (mantissa.back() == '0')
        mantissa.pop_back();
    if (mantissa.back() == '.')
        mantissa.pop_back();
    return QString::fromLatin1(mantissa + std::string(text.substr(e)));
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
    if (result.ec == std::errc::result_out_of_range) {
        // Too large (infinite) or too small (0); strtod would follow the system's locale.
        static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
        return strtod_l(normalized.c_str(), nullptr, cLocale);
    }
    return number;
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

std::optional<double> parsePointNumber(const QString& text)
{
    std::string normalized;
    if (scanNumber(text, 0, u'.', false, normalized) != text.size())
        return std::nullopt;
    const double number = toDouble(normalized);
    if (!std::isfinite(number))
        return std::nullopt;
    return number;
}

double leadingNumber(const QString& text)
{
    const auto isBlank = [](QChar c) { return c == u' ' || c == u'\t'; };
    // Blanks are ignored wherever they stand: "15 0" reads 150, "- 3" reads -3.
    QString withoutBlanks;
    const QString* read = &text;
    if (std::any_of(text.cbegin(), text.cend(), isBlank)) {
        withoutBlanks = text;
        withoutBlanks.removeIf(isBlank);
        read = &withoutBlanks;
    }
    std::string normalized;
    if (scanNumber(*read, 0, u'.', false, normalized) < 0)
        return 0.0;
    const double number = toDouble(normalized);
    return std::isfinite(number) ? number : 0.0;
}

bool isBeyondRange(const QString& text)
{
    const QString trimmed = text.trimmed();
    std::string normalized;
    if (trimmed.isEmpty() || scanNumber(trimmed, 0, u',', true, normalized) != trimmed.size())
        return false;
    return !std::isfinite(toDouble(normalized));
}

QString digitsText(long long number)
{
    char buffer[24];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, number);
    return QString::fromLatin1(buffer, written.ptr - buffer);
}

QString fileNumberText(double number)
{
    if (!std::isfinite(number))
        return {};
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
    if (!std::isfinite(number))
        return {};
    const QString text = fileNumberText(number);
    return text.startsWith(u'-') ? text : u' ' + text;
}

QString italianText(double number)
{
    if (!std::isfinite(number))
        return {};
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
    // The 15 significant digits of the shortest decimal form and the power of ten of the first.
    // Shares are formatted for 500 units on every keystroke: all of it works on char buffers.
    char scientific[32];
    const auto written =
        fifteenDigits(scientific, scientific + sizeof scientific, std::fabs(number));
    const char* e = std::find(scientific, written.ptr, 'e');
    char mantissa[16];
    int digits = 0;
    for (const char* c = scientific; c < e; ++c)
        if (*c != '.')
            mantissa[digits++] = *c;
    int exponent = 0;
    std::from_chars(e + 1 + (e[1] == '+'), written.ptr, exponent);
    // The digit standing for 10^p.
    auto digitAt = [&](int p) {
        const int i = exponent - p;
        return i >= 0 && i < digits ? mantissa[i] : '0';
    };
    // Whole and decimal digits, then rounded half away from zero on the next digit.
    char all[340];
    int size = 0;
    for (int p = std::max(exponent, 0); p >= -decimals; --p)
        all[size++] = digitAt(p);
    if (digitAt(-decimals - 1) >= '5') {
        int i = size - 1;
        while (i >= 0 && all[i] == '9')
            all[i--] = '0';
        if (i < 0) {
            std::memmove(all + 1, all, size++);
            all[0] = '1';
        } else {
            ++all[i];
        }
    }
    const bool zero = std::all_of(all, all + size, [](char c) { return c == '0'; });
    int first = 0;
    while (first < size - decimals - 1 && all[first] == '0')
        ++first;
    char out[480];
    int n = 0;
    if (number < 0 && !zero)
        out[n++] = '-';
    const int whole = size - decimals - first;
    for (int i = 0; i < whole; ++i) {
        if (format == NumberFormat::Money && i > 0 && (whole - i) % 3 == 0)
            out[n++] = '.';
        out[n++] = all[first + i];
    }
    out[n++] = ',';
    for (int i = size - decimals; i < size; ++i)
        out[n++] = all[i];
    return QString::fromLatin1(out, n);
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
    return isNoiseFromWhole(number, std::fabs(number - nearest)) ? nearest : number;
}

} // namespace vemiro
