#include "datafile.h"

#include "buildsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace vemiro
{

// Why a file could not be read, in the user's words rather than the system's.
QString readFailure(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("il file non esiste");
    if (info.isDir())
        return QStringLiteral("è una cartella, non un file");
    if (!info.isReadable())
        return QStringLiteral("non si hanno i permessi per leggerlo");
    return QStringLiteral("errore di lettura");
}

// Why a file could not be written.
QString writeFailure(const QString& path)
{
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    if (!folder.exists())
        return QStringLiteral("la cartella non esiste");
    if (!folder.isDir())
        return QStringLiteral("la cartella \"%1\" è un file, non una cartella")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    if (info.isDir())
        return QStringLiteral("esiste una cartella con questo nome");
    if (!folder.isWritable() || (info.exists() && !info.isWritable()))
        return QStringLiteral("non si hanno i permessi per scriverlo");
    return QStringLiteral("errore di scrittura (il disco potrebbe essere pieno)");
}

std::optional<QByteArray> readWholeFile(const QString& path, FileError* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            error->message = QStringLiteral("Impossibile aprire il file \"%1\": %2.")
                                 .arg(QDir::toNativeSeparators(path), readFailure(path));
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
                             .arg(QDir::toNativeSeparators(path), writeFailure(path))};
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

std::optional<QString> fileNamePartFault(const QString& part)
{
    if (part == QLatin1String(".") || part == QLatin1String(".."))
        return QStringLiteral("non può essere \"%1\"").arg(part);
    if (part.contains(u'/'))
        return QStringLiteral("contiene il carattere \"/\"");
    for (const QChar c : part)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return QStringLiteral("contiene un carattere di controllo");
    return std::nullopt;
}

DocumentsFolderChoice documentsFolderChoice()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        return {QDir::homePath(), false};
    const QFileInfo folder(QDir::cleanPath(documents));
    // Made only where it is the home's own, directly inside an absolute home: a documents folder
    // named on a drive that is not mounted (whose empty mount point is there all the same), one
    // guessed without a home ("/Documents") or under a relative home must not appear on the local
    // disk, where a save would go unseen. The save that needs it then says the folder does not
    // exist, naming it. The paths are compared as the file system resolves them: a home reached
    // through a symbolic link is the same home whether the desktop names the folder through the
    // link or by the real path.
    const QString home = qEnvironmentVariable("HOME");
    const QString realHome =
        QDir::isAbsolutePath(home) ? QFileInfo(home).canonicalFilePath() : QString();
    const bool homesOwn = !realHome.isEmpty() && realHome != QDir::rootPath() &&
                          QFileInfo(folder.absolutePath()).canonicalFilePath() == realHome;
    return {folder.absoluteFilePath(), homesOwn};
}

QString documentsFolder()
{
    const DocumentsFolderChoice choice = documentsFolderChoice();
    if (choice.madeWhenMissing && !QFileInfo::exists(choice.path))
        QDir().mkdir(choice.path);
    return choice.path;
}

QString findDataFile(const QString& fileName)
{
    return findDataFile(fileName, QDir::currentPath(), QCoreApplication::applicationDirPath());
}

QString findDataFile(const QString& fileName, const QString& currentFolder,
                     const QString& programFolder)
{
    // The installed data folder is found from the program, so the program runs from whatever
    // prefix it was installed (or copied) to.
    const QStringList folders = {
        currentFolder, programFolder,
        QDir(programFolder).filePath(QString::fromUtf8(build::dataDirFromProgram))};
    for (const QString& folder : folders) {
        const QFileInfo info(QDir(folder), fileName);
        if (info.isFile())
            return info.absoluteFilePath();
    }
    return {};
}

} // namespace vemiro
