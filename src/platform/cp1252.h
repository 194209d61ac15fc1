#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace vemiro
{

// Windows-1252, the code page of the program's data files, both ways. The five bytes the code
// page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) read as the controls of the same number
// and write back as the same bytes, so every file that reads also writes back unchanged.
QString fromCp1252(const QByteArray& bytes);

// The encoded text, or the first character that Windows-1252 cannot hold.
struct Cp1252Result {
    QByteArray bytes;
    std::optional<QChar> unencodable;
};
Cp1252Result toCp1252(const QString& text);

} // namespace vemiro
