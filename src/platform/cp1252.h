#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace vemiro
{

// Windows-1252, the code page of the program's data files, both ways.
QString fromCp1252(const QByteArray& bytes);

// The encoded text, or the first character that Windows-1252 cannot hold.
struct Cp1252Result {
    QByteArray bytes;
    std::optional<QChar> unencodable;
};
Cp1252Result toCp1252(const QString& text);

} // namespace vemiro
