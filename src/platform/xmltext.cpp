#include "xmltext.h"

namespace vemiro
{

void appendXmlText(QByteArray& out, QStringView text)
{
    const char16_t* p = text.utf16();
    const char16_t* const end = p + text.size();
    for (; p < end; ++p) {
        const char32_t c = *p;
        if (c < 0x80) {
            switch (c) {
            case '<':
                out.append("&lt;", 4);
                break;
            case '>':
                out.append("&gt;", 4);
                break;
            case '&':
                out.append("&amp;", 5);
                break;
            case '"':
                out.append("&quot;", 6);
                break;
            case '\'':
                out.append("&apos;", 6);
                break;
            default:
                if (c >= 0x20)
                    out.append(char(c));
            }
        } else if (c < 0x800) {
            out.append(char(0xC0 | (c >> 6)));
            out.append(char(0x80 | (c & 0x3F)));
        } else if (c >= 0xD800 && c <= 0xDBFF) {
            if (p + 1 < end && p[1] >= 0xDC00 && p[1] <= 0xDFFF) {
                const char32_t full = 0x10000 + ((c - 0xD800) << 10) + (p[1] - 0xDC00);
                ++p;
                out.append(char(0xF0 | (full >> 18)));
                out.append(char(0x80 | ((full >> 12) & 0x3F)));
                out.append(char(0x80 | ((full >> 6) & 0x3F)));
                out.append(char(0x80 | (full & 0x3F)));
            }
        } else if ((c >= 0xDC00 && c <= 0xDFFF) || c == 0xFFFE || c == 0xFFFF) {
            continue;
        } else {
            out.append(char(0xE0 | (c >> 12)));
            out.append(char(0x80 | ((c >> 6) & 0x3F)));
            out.append(char(0x80 | (c & 0x3F)));
        }
    }
}

} // namespace vemiro
