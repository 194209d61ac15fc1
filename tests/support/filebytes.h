#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <map>

namespace vemiro::testing
{

// The bytes of a file as it lies on disk; empty when it cannot be read.
inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file of a folder, by name, with its bytes: compared before and after a command, it shows
// that nothing was written, changed or deleted.
inline std::map<QString, QByteArray> folderFiles(const QString& folder)
{
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files))
        files[name] = fileBytes(QDir(folder).filePath(name));
    return files;
}

} // namespace vemiro::testing
