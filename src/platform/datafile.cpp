#include "datafile.h"

#include "buildsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace vemiro
{

std::optional<QByteArray> readWholeFile(const QString& path, FileError* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            error->message = QStringLiteral("Impossibile aprire il file \"%1\": %2.")
                                 .arg(QDir::toNativeSeparators(path), file.errorString());
        return std::nullopt;
    }
    return file.readAll();
}

std::optional<FileError> saveBytes(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        return FileError{QStringLiteral("Impossibile salvare il file \"%1\": %2. Il file "
                                        "precedente, se esisteva, non è stato modificato.")
                             .arg(QDir::toNativeSeparators(path), file.errorString())};
    }
    return std::nullopt;
}

std::optional<FileError> saveItemFile(const QString& path, const ItemWriter& writer)
{
    const ItemWriter::Encoded encoded = writer.encoded();
    if (encoded.unencodable) {
        return FileError{QStringLiteral("Impossibile salvare il file \"%1\": il carattere "
                                        "\"%2\" (U+%3) non può essere archiviato. Sostituirlo "
                                        "e salvare di nuovo.")
                             .arg(QDir::toNativeSeparators(path), QString(*encoded.unencodable))
                             .arg(encoded.unencodable->unicode(), 4, 16, QLatin1Char('0'))};
    }
    return saveBytes(path, encoded.bytes);
}

QString findDataFile(const QString& fileName)
{
    const QStringList folders = {QDir::currentPath(), QCoreApplication::applicationDirPath(),
                                 QString::fromUtf8(build::dataDir)};
    for (const QString& folder : folders) {
        const QFileInfo info(QDir(folder), fileName);
        if (info.isFile())
            return info.absoluteFilePath();
    }
    return {};
}

} // namespace vemiro
