#include "datafile.h"

#include "atomicwrite.h"
#include "buildsettings.h"
#include "numbers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <climits>
#include <cstring>
#include <unistd.h>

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

namespace
{

// A name too long for the file system, with the limit it passed. The folder is there (checked
// before), so the long one is the file's own name or the whole path.
QString nameTooLong(const QFileInfo& info)
{
    const qsizetype name = QFile::encodeName(info.fileName()).size();
    const long nameLimit =
        ::pathconf(QFile::encodeName(info.absolutePath()).constData(), _PC_NAME_MAX);
    const long longestName = nameLimit > 0 ? nameLimit : NAME_MAX;
    if (name > longestName)
        return QStringLiteral("il nome del file è troppo lungo (%1 byte, il sistema ne accetta "
                              "al massimo %2)")
            .arg(digitsText(name), digitsText(longestName));
    const qsizetype path = QFile::encodeName(info.absoluteFilePath()).size();
    if (path >= PATH_MAX) // the limit counts the NUL that ends the path
        return QStringLiteral("il percorso del file è troppo lungo (%1 byte, il sistema ne "
                              "accetta al massimo %2)")
            .arg(digitsText(path), digitsText(PATH_MAX - 1));
    return QStringLiteral("il nome del file è troppo lungo");
}

// A cause no text here names: neither the system's own words (not reliably Italian) nor a guess,
// only its number and symbol, for whoever helps the user.
QString otherWriteError(int errorNumber)
{
    if (errorNumber == 0)
        return QStringLiteral("errore di scrittura");
    const char* symbol = strerrorname_np(errorNumber);
    const QString code =
        symbol ? digitsText(errorNumber) + QStringLiteral(", ") + QString::fromLatin1(symbol)
               : digitsText(errorNumber);
    return QStringLiteral("errore di scrittura (errore di sistema %1)").arg(code);
}

} // namespace

QString writeFailure(const QString& path, int errorNumber)
{
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    const QString folderName = QDir::toNativeSeparators(folder.filePath());
    if (!folder.exists())
        return QStringLiteral("la cartella non esiste");
    if (!folder.isDir())
        return QStringLiteral("la cartella \"%1\" è un file, non una cartella").arg(folderName);
    if (info.isDir())
        return QStringLiteral("esiste una cartella con questo nome");
    switch (errorNumber) {
    case ENAMETOOLONG:
        return nameTooLong(info);
    case EROFS:
        return QStringLiteral("la cartella \"%1\" si trova su un disco di sola lettura")
            .arg(folderName);
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("errore di scrittura (il disco potrebbe essere pieno)");
    case EFBIG:
        return QStringLiteral("il file supera la dimensione massima che il sistema consente");
    default:
        break;
    }
    // A file there but read-only is refused before anything is written, as its owner set it so.
    if (info.exists() && !info.isWritable())
        return QStringLiteral("non si hanno i permessi per scriverlo");
    if (errorNumber == EACCES || errorNumber == EPERM || !folder.isWritable())
        return QStringLiteral("non si hanno i permessi per scrivere nella cartella \"%1\"")
            .arg(folderName);
    return otherWriteError(errorNumber);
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
    const AtomicWrite written = writeAtomically(path, bytes);
    if (written.errorNumber == 0)
        return std::nullopt;
    return FileError{QStringLiteral("Impossibile salvare il file \"%1\": %2. Il file "
                                    "precedente, se esisteva, non è stato modificato.")
                         .arg(QDir::toNativeSeparators(path),
                              writeFailure(written.target, written.errorNumber))};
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

QStringList dataFileFolders()
{
    return dataFileFolders(QDir::currentPath(), QCoreApplication::applicationDirPath());
}

QStringList dataFileFolders(const QString& currentFolder, const QString& programFolder)
{
    // The installed data folder is found from the program, so the program runs from whatever
    // prefix it was installed (or copied) to.
    return {currentFolder, programFolder,
            QDir(programFolder).filePath(QString::fromUtf8(build::dataDirFromProgram))};
}

namespace
{

QString firstHolding(const QString& fileName, const QStringList& folders)
{
    for (const QString& folder : folders) {
        const QFileInfo info(QDir(folder), fileName);
        if (info.isFile())
            return info.absoluteFilePath();
    }
    return {};
}

} // namespace

QString findDataFile(const QString& fileName)
{
    return firstHolding(fileName, dataFileFolders());
}

QString findDataFile(const QString& fileName, const QString& currentFolder,
                     const QString& programFolder)
{
    return firstHolding(fileName, dataFileFolders(currentFolder, programFolder));
}

} // namespace vemiro
