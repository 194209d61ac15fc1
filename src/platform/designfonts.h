#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace vemiro
{

// The program names its fonts as its old platform did ("MS Sans Serif", "Simpson"). On screen
// each is drawn in the free font that stands in for it, asked for by that font's own name, so
// that what the windows show never depends on which other fonts the system happens to have.
// A name the table does not know is drawn in the sans-serif stand-in.
QFont screenFont(const QString& programFamily, double points, bool bold = false);

// The families the windows are drawn in: the program's dependencies install every one.
QStringList screenFamilies();

// The windows were laid out for their platform's small sans-serif font: 8.25 points.
QFont designFont();

// Makes the design font the application's font, for every window and the toolkit's dialogs.
// The program sets it before its first window; every test program sets it the same way.
void useDesignFont();

} // namespace vemiro
