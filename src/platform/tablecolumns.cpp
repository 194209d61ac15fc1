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

struct Extent {
    int line = 0; // characters of the longest line
    int word = 0; // characters of the longest word
};

Extent extentOf(const QString& text)
{
    Extent extent;
    int line = 0, word = 0;
    for (const QChar c : text) {
        if (c == u'\r' || c == u'\n') {
            line = word = 0;
            continue;
        }
        ++line;
        word = c.isSpace() ? 0 : word + 1;
        extent.line = std::max(extent.line, line);
        extent.word = std::max(extent.word, word);
    }
    return extent;
}

} // namespace

int estimatedCellWidth(int characters, double points, bool bold)
{
    // Digits and most letters of a sans-serif face take about 0.55 of the size; bold runs a
    // little wider.
    const double perCharacter = points * 20 * (bold ? 0.6 : 0.55);
    return int(std::ceil(characters * perCharacter)) + cellMargins;
}

std::vector<int> contentColumnWidths(const WordTable& table, int available)
{
    const int columns = std::max(0, table.columns);
    std::vector<int> natural(columns, cellMargins), minimum(columns, cellMargins);
    for (int r = 1; r <= table.rows; ++r) {
        const bool bold = table.shadedHeader && r == 1;
        for (int c = 1; c <= columns; ++c) {
            const Extent extent = extentOf(table.cell(r, c));
            natural[c - 1] =
                std::max(natural[c - 1], estimatedCellWidth(extent.line, table.size, bold));
            minimum[c - 1] =
                std::max(minimum[c - 1], estimatedCellWidth(extent.word, table.size, bold));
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
