#pragma once

// Rules the fuzz targets check on what the readers make of any bytes. A broken rule prints what
// broke and aborts, which libFuzzer and the corpus replay both report as a failure.
#include "platform/numbers.h"
#include "platform/value.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace vemiro::fuzz
{

inline void require(bool holds, const char* rule, const QString& detail = QString())
{
    if (holds)
        return;
    std::fprintf(stderr, "broken: %s %s\n", rule, qPrintable(detail));
    std::abort();
}

inline QByteArray bytesOf(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// A number as this layer writes it holds digits, separators, a sign and an exponent only.
inline bool onlyNumberCharacters(const QString& text)
{
    for (const QChar c : text) {
        if (!(c.isDigit() || c == u'.' || c == u',' || c == u'-' || c == u'+' || c == u'e' ||
              c == u' '))
            return false;
    }
    return true;
}

// A text as the item files hold it: a straight double quote becomes the closing one.
inline QString asWritten(const QString& text)
{
    return QString(text).replace(u'"', QChar(0x201D));
}

// A value as it reads back from an item file: texts as above, numbers to 15 digits.
inline Value asWritten(const Value& value)
{
    if (const QString* text = value.textIf())
        return Value(asWritten(*text));
    if (const double* number = value.numberIf())
        return Value(parsePointNumber(fileNumberText(*number)).value_or(std::nan("")));
    return value;
}

inline void checkFormatting(double number)
{
    const bool finite = std::isfinite(number);
    for (const NumberFormat format : {NumberFormat::Money, NumberFormat::Millesimi,
                                      NumberFormat::Surface, NumberFormat::Coefficient}) {
        const QString shown = formatNumber(number, format);
        require(onlyNumberCharacters(shown), "formatted number", shown);
        const bool someDigit = std::any_of(shown.cbegin(), shown.cend(),
                                           [](QChar c) { return c >= u'1' && c <= u'9'; });
        require(!shown.startsWith(u'-') || someDigit, "negative zero shown", shown);
        require(finite == !shown.isEmpty(), "formatted emptiness", shown);
        require(!finite || parseItalian(shown).has_value(), "shown number reads back", shown);
    }
    for (const QString& text : {numberText(number), italianText(number), fileNumberText(number)})
        require(onlyNumberCharacters(text) && finite == !text.isEmpty(), "number text", text);
    if (!finite)
        return;
    // What a file would hold reads back as a number within its 15 digits.
    const std::optional<double> back = parsePointNumber(fileNumberText(number));
    require(back.has_value() && std::isfinite(*back), "file number reads back",
            fileNumberText(number));
    require(std::fabs(*back - number) <= 1e-14 * std::fabs(number) + 1e-300, "file number value",
            fileNumberText(number));
}

} // namespace vemiro::fuzz
