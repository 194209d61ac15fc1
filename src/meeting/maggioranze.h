#pragma once

#include <QString>

#include <vector>

namespace vemiro
{

// One of the fifteen situations on which an owners' meeting decides: the caption of its
// button and the majority the law requires, its lines joined by CR.
struct Situazione {
    QString caption;
    QString maggioranza;
};

// The fifteen situations in order, read once from the program's resource text, where a change
// of the law is one edit: each situation a block of lines, the caption first and then the
// lines of its answer, blocks separated by an empty line.
const std::vector<Situazione>& situazioni();

// The blocks of such a text.
std::vector<Situazione> leggisituazioni(const QString& text);

} // namespace vemiro
