#include "tablecolumns.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vemiro
{

namespace
{

// Left and right cell margins of the table styles.
constexpr int cellMargins = 2 * 108;

// The advance of a character, in thousandths of the size. Sized for the widest face the
// document may be shown in: where the document's own font is missing, the word processor
// substitutes a wide sans-serif face, whose digits take 0.64 of the size (0.70 in bold); a
// narrower guess splits numbers such as "194,609" across lines.
int advance(QChar c, bool bold)
{
    static const QString narrow = QStringLiteral(".,;:'!|()[]-/ijlrtfI");
    if (c.isDigit())
        return bold ? 700 : 640;
    if (c.isSpace())
        return bold ? 350 : 320;
    if (narrow.contains(c))
        return bold ? 500 : 400;
    if (c == u'm' || c == u'w' || c == u'M' || c == u'W' || c == u'%')
        return bold ? 1080 : 1000;
    if (c.isUpper())
        return bold ? 800 : 740;
    return bold ? 700 : 630;
}

struct Extent {
    int line = 0; // thousandths of the size of the longest line
    int word = 0; // thousandths of the size of the longest word
};

Extent extentOf(const QString& text, bool bold)
{
    Extent extent;
    int line = 0, word = 0;
    bool lineStart = true;
    for (const QChar c : text) {
        if (c == u'\r' || c == u'\n') {
            line = word = 0;
            lineStart = true;
            continue;
        }
        line += advance(c, bold);
        // Blanks that open a line stay with its first word: a word processor breaks after
        // them, which would leave a number such as " 10" on a line of its own.
        lineStart = lineStart && c.isSpace();
        word = c.isSpace() && !lineStart ? 0 : word + advance(c, bold);
        extent.line = std::max(extent.line, line);
        extent.word = std::max(extent.word, word);
    }
    return extent;
}

int cellWidth(int thousandths, double points)
{
    return int(std::ceil(thousandths * points * 20 / 1000.0)) + cellMargins;
}

} // namespace

int estimatedCellWidth(QStringView text, double points, bool bold)
{
    int thousandths = 0;
    for (const QChar c : text)
        thousandths += advance(c, bold);
    return cellWidth(thousandths, points);
}

std::vector<int> contentColumnWidths(const WordTable& table, int available)
{
    const int columns = std::max(0, table.columns);
    std::vector<int> natural(columns, cellMargins), minimum(columns, cellMargins);
    for (int r = 1; r <= table.rows; ++r) {
        const bool bold = table.shadedHeader && r == 1;
        for (int c = 1; c <= columns; ++c) {
            const Extent extent = extentOf(table.cell(r, c), bold);
            natural[c - 1] = std::max(natural[c - 1], cellWidth(extent.line, table.size));
            minimum[c - 1] = std::max(minimum[c - 1], cellWidth(extent.word, table.size));
        }
    }
    const long long naturalSum = std::accumulate(natural.begin(), natural.end(), 0LL);
    if (naturalSum <= available)
        return natural;
    const long long minimumSum = std::accumulate(minimum.begin(), minimum.end(), 0LL);
    std::vector<int> widths(columns);
    if (minimumSum >= available) {
        // Even the words do not fit: share the width in proportion to them.
        for (int c = 0; c < columns; ++c)
            widths[c] = int(minimum[c] * available / minimumSum);
        return widths;
    }
    // Every column gets its longest word; the rest goes where the lines are longest.
    const long long spare = available - minimumSum;
    const long long wanted = naturalSum - minimumSum;
    for (int c = 0; c < columns; ++c)
        widths[c] = minimum[c] + int((natural[c] - minimum[c]) * spare / wanted);
    return widths;
}

} // namespace vemiro
