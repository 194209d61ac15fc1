#pragma once

#include "worddocument.h"

#include <QStringView>
#include <vector>

namespace vemiro
{

// The left and right margin of every table cell, in twentieths of a point: narrow, so that
// seven columns of dates and amounts fit across the page at 10 points.
inline constexpr int tableCellMargin = 72;

// Starting widths of a table's columns, in twentieths of a point, sized to their contents:
// a column is as wide as its longest line when the table fits `available`, and never narrower
// than its longest word while the words fit at all, so no word is broken across lines. A word
// processor that fits tables to their contents by itself starts from these widths; one that
// does not keeps them. Where even the words do not fit, the short ones still do: only the
// columns of the longest words are narrowed, to an equal width.
std::vector<int> contentColumnWidths(const WordTable& table, int available);

// The width of a cell that holds a one-line text at `points` whole, cell margins and borders
// included, in twentieths of a point, measured in the widest face a word processor may show
// the document in where its own font is missing (DejaVu Sans).
int estimatedCellWidth(QStringView text, double points, bool bold);

} // namespace vemiro
