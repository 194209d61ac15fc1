#pragma once

#include <QString>
#include <algorithm>

// Names and paths longer than the file system takes, for saves that must fail for real whoever
// runs the test: a name over the 255 bytes one entry may have, and a chain of folders, each
// named within that, whose path reaches a chosen length.
namespace vemiro::testing
{

inline QString tooLongName()
{
    return QString(300, u'n');
}

// Levels to add below `root` (ASCII, as a temporary folder's path is) so that "root/levels" is
// exactly `length` bytes long; made by the caller, or by the code under test.
inline QString levelsReaching(const QString& root, qsizetype length)
{
    QString levels;
    qsizetype left = length - root.size(); // each level costs its '/' and its name
    while (left > 0) {
        qsizetype name = std::min<qsizetype>(200, left - 1);
        if (left - (name + 1) == 1) // a last level of one '/' and no name cannot be
            --name;
        levels += QStringLiteral("/") + QString(name, u'c');
        left -= name + 1;
    }
    return levels.mid(1);
}

} // namespace vemiro::testing
