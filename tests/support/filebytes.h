#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace vemiro::testing
{

// The bytes of a file as it lies on disk; empty when it cannot be read.
inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace vemiro::testing
