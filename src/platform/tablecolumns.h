#pragma once

#include "worddocument.h"

#include <QStringView>
#include <vector>

namespace vemiro
{

// Starting widths of a table's columns, in twentieths of a point, sized to their contents:
// a column is as wide as its longest line when the table fits `available`, and never narrower
// than its longest word while the words fit at all, so no word is broken across lines. A word
// processor that fits tables to their contents by itself starts from these widths; one that
// does not keeps them.
std::vector<int> contentColumnWidths(const WordTable& table, int available);

// The estimated width of a one-line text at `points` in a sans-serif font, cell margins
// included, in twentieths of a point.
int estimatedCellWidth(QStringView text, double points, bool bold);

} // namespace vemiro
