#include "xmltext.h"

#include <algorithm>

namespace vemiro
{

XmlBuffer::XmlBuffer(qsizetype capacity)
{
    bytes_.resize(std::max<qsizetype>(capacity, 64));
    data_ = bytes_.data();
    capacity_ = bytes_.size();
}

void XmlBuffer::grow(qsizetype needed)
{
    bytes_.resize(std::max(capacity_ * 2, used_ + needed));
    data_ = bytes_.data();
    capacity_ = bytes_.size();
}

QByteArray XmlBuffer::take()
{
    bytes_.truncate(used_);
    QByteArray result = std::move(bytes_);
    bytes_ = QByteArray();
    data_ = nullptr;
    used_ = capacity_ = 0;
    return result;
}

void XmlBuffer::addNumber(long long value)
{
    char digits[24];
    int n = 0;
    const bool negative = value < 0;
    unsigned long long rest = negative ? 0ULL - static_cast<unsigned long long>(value) : value;
    do {
        digits[n++] = char('0' + rest % 10);
        rest /= 10;
    } while (rest);
    if (negative)
        add('-');
    while (n)
        add(digits[--n]);
}

void XmlBuffer::addText(QStringView text)
{
    const char16_t* p = text.utf16();
    const char16_t* const end = p + text.size();
    for (; p < end; ++p) {
        const char32_t c = *p;
        if (c < 0x80) {
            switch (c) {
            case '<':
                add("&lt;");
                break;
            case '>':
                add("&gt;");
                break;
            case '&':
                add("&amp;");
                break;
            case '"':
                add("&quot;");
                break;
            case '\'':
                add("&apos;");
                break;
            default:
                if (c >= 0x20)
                    add(char(c));
            }
        } else if (c < 0x800) {
            add(char(0xC0 | (c >> 6)));
            add(char(0x80 | (c & 0x3F)));
        } else if (c >= 0xD800 && c <= 0xDBFF) {
            if (p + 1 < end && p[1] >= 0xDC00 && p[1] <= 0xDFFF) {
                const char32_t full = 0x10000 + ((c - 0xD800) << 10) + (p[1] - 0xDC00);
                ++p;
                add(char(0xF0 | (full >> 18)));
                add(char(0x80 | ((full >> 12) & 0x3F)));
                add(char(0x80 | ((full >> 6) & 0x3F)));
                add(char(0x80 | (full & 0x3F)));
            }
        } else if ((c >= 0xDC00 && c <= 0xDFFF) || c == 0xFFFE || c == 0xFFFF) {
            continue;
        } else {
            add(char(0xE0 | (c >> 12)));
            add(char(0x80 | ((c >> 6) & 0x3F)));
            add(char(0x80 | (c & 0x3F)));
        }
    }
}

} // namespace vemiro
