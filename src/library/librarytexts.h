#pragma once

#include <QString>
#include <optional>

// The library's texts, compiled into the program as UTF-8 resources under ":/library/".
namespace vemiro::librarytexts
{

// The whole text of a resource; nullopt when the program carries no such resource.
std::optional<QString> resource(const QString& path);

// The lines of a text file (LF or CR LF line ends) as the program holds them: joined by CR LF,
// without the final line end of the file.
QString joinedLines(const QString& fileText);

} // namespace vemiro::librarytexts
