#include "tablecolumns.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace vemiro
{

namespace
{

// Left and right cell margins, and the half-point borders on either side, which a word
// processor may take from the cell's text too.
constexpr int cellMargins = 2 * tableCellMargin + 2 * 10;

// Advances of the characters U+0020 to U+00FF, in thousandths of the size, in DejaVu Sans and
// DejaVu Sans Bold: where the document's own font is missing, the word processor of a stock
// desktop substitutes this face, the widest of those it may pick, so a column sized for it
// holds its numbers and words whole in any of them. 0 marks the control characters.
constexpr std::array<short, 224> regularAdvances = {
    318, 401, 460, 838, 636, 950, 780, 275, 390, 390, 500, 838,  318, 361, 318,  337, 636,  636,
    636, 636, 636, 636, 636, 636, 636, 636, 337, 337, 838, 838,  838, 531, 1000, 684, 686,  698,
    770, 632, 575, 775, 752, 295, 295, 656, 557, 863, 748, 787,  603, 787, 695,  635, 611,  732,
    684, 989, 685, 611, 685, 390, 337, 390, 838, 500, 500, 613,  635, 550, 635,  615, 352,  635,
    634, 278, 278, 579, 278, 974, 634, 612, 635, 635, 411, 521,  392, 634, 592,  818, 592,  592,
    525, 636, 337, 636, 838, 0,   0,   0,   0,   0,   0,   0,    0,   0,   0,    0,   0,    0,
    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0,   0,   0,    0,   0,    0,
    0,   0,   318, 401, 636, 636, 636, 636, 337, 500, 500, 1000, 471, 612, 838,  361, 1000, 500,
    500, 838, 401, 401, 500, 636, 636, 318, 500, 401, 471, 612,  969, 969, 969,  531, 684,  684,
    684, 684, 684, 684, 974, 698, 632, 632, 632, 632, 295, 295,  295, 295, 775,  748, 787,  787,
    787, 787, 787, 838, 787, 732, 732, 732, 732, 611, 605, 630,  613, 613, 613,  613, 613,  613,
    982, 550, 615, 615, 615, 615, 278, 278, 278, 278, 612, 634,  612, 612, 612,  612, 612,  838,
    612, 634, 634, 634, 634, 592, 635, 592,
};
constexpr std::array<short, 224> boldAdvances = {
    348,  456, 521, 838, 696, 1002, 872,  306,  457, 457,  523, 838, 380,  415,  380,  365,
    696,  696, 696, 696, 696, 696,  696,  696,  696, 696,  400, 400, 838,  838,  838,  580,
    1000, 774, 762, 734, 830, 683,  683,  821,  837, 372,  372, 775, 637,  995,  837,  850,
    733,  850, 770, 720, 682, 812,  774,  1103, 771, 724,  725, 457, 365,  457,  838,  500,
    500,  675, 716, 593, 716, 678,  435,  716,  712, 343,  343, 665, 343,  1042, 712,  687,
    716,  716, 493, 595, 478, 712,  652,  924,  645, 652,  582, 712, 365,  712,  838,  0,
    0,    0,   0,   0,   0,   0,    0,    0,    0,   0,    0,   0,   0,    0,    0,    0,
    0,    0,   0,   0,   0,   0,    0,    0,    0,   0,    0,   0,   0,    0,    0,    0,
    348,  456, 696, 696, 636, 696,  365,  500,  500, 1000, 564, 646, 838,  415,  1000, 500,
    500,  838, 438, 438, 500, 736,  636,  380,  500, 438,  564, 646, 1035, 1035, 1035, 580,
    774,  774, 774, 774, 774, 774,  1085, 734,  683, 683,  683, 683, 372,  372,  372,  372,
    838,  837, 850, 850, 850, 850,  850,  838,  850, 812,  812, 812, 812,  724,  738,  719,
    675,  675, 675, 675, 675, 675,  1048, 593,  678, 678,  678, 678, 343,  343,  343,  343,
    687,  712, 687, 687, 687, 687,  687,  838,  687, 712,  712, 712, 712,  652,  716,  652,
};

// A character outside the table, or a tab, is taken as wide as the size itself; the euro sign
// as a digit.
int advance(QChar c, bool bold)
{
    const std::array<short, 224>& advances = bold ? boldAdvances : regularAdvances;
    const char16_t code = c.unicode();
    if (code >= 0x20 && code <= 0xFF && advances[code - 0x20] > 0)
        return advances[code - 0x20];
    if (code == 0x20AC)
        return advances['0' - 0x20];
    return 1000;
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
        // Even the words do not fit: the columns of short words (numbers, dates, headings) keep
        // theirs whole, and the columns of the longest words share what is left equally.
        std::vector<int> order(columns);
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(),
                  [&](int a, int b) { return minimum[a] < minimum[b]; });
        long long left = available;
        for (int i = 0; i < columns; ++i) {
            const int c = order[i];
            const long long share = left / (columns - i);
            widths[c] = int(std::min<long long>(minimum[c], share));
            left -= widths[c];
        }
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
