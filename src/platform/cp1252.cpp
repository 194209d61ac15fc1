#include "cp1252.h"

#include <algorithm>
#include <array>

namespace vemiro
{

namespace
{

// Bytes 0x80..0x9F; 0 marks the five bytes the code page leaves undefined.
constexpr std::array<char16_t, 32> high = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The controls U+0081, U+008D, U+008F, U+0090 and U+009D stand for the undefined bytes.
bool isUndefinedByte(char16_t u)
{
    return u >= 0x80 && u < 0xA0 && high[u - 0x80] == 0;
}

} // namespace

QString fromCp1252(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (char byte : bytes) {
        const unsigned char b = static_cast<unsigned char>(byte);
        // Undefined bytes read as the C1 control of the same number, and write back as that byte.
        *out++ = (b >= 0x80 && b < 0xA0 && high[b - 0x80] != 0) ? QChar(high[b - 0x80]) : QChar(b);
    }
    return text;
}

Cp1252Result toCp1252(const QString& text)
{
    Cp1252Result result;
    result.bytes = QByteArray(text.size(), Qt::Uninitialized);
    char* out = result.bytes.data();
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF) || isUndefinedByte(u)) {
            *out++ = char(u);
            continue;
        }
        const auto found = std::find(high.begin(), high.end(), u);
        if (found == high.end()) {
            result.unencodable = c;
            result.bytes.clear();
            return result;
        }
        *out++ = char(0x80 + (found - high.begin()));
    }
    return result;
}

} // namespace vemiro
