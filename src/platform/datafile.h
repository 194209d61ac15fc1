#pragma once

#include "itemfile.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace vemiro
{

// A failure reading or writing a data file, in words the user can act on.
struct FileError {
    QString message;
};

// Why a file could not be read, in Italian ("il file non esiste", ...), worked out from the file
// and its folder.
QString readFailure(const QString& path);

// Why a file could not be written, in Italian: what the file and its folder show (a folder
// missing, or a file in its place), else the cause the system gave, `errorNumber` (errno) as it
// stood right after the call that failed: a name too long, a read-only disk, no permission, a
// full disk. Every save and every printout says its failure through this one wording.
QString writeFailure(const QString& path, int errorNumber);

// Reads a whole file; the message names the file when it cannot be read.
std::optional<QByteArray> readWholeFile(const QString& path, FileError* error);

// Writes an item file atomically: the previous file stays intact when anything fails, and a
// text the code page cannot hold refuses the save before anything is written.
std::optional<FileError> saveItemFile(const QString& path, const ItemWriter& writer);

// Writes bytes atomically.
std::optional<FileError> saveBytes(const QString& path, const QByteArray& bytes);

// Why a typed name cannot become part of a file name ("contiene il carattere '/'"), or nothing
// when it can: no '/', NUL or control character, and neither "." nor "..".
std::optional<QString> fileNamePartFault(const QString& part);

// The user's documents folder, where the program puts what the user has placed nowhere else (a
// series started without picking a file, printouts, the dialogs' first folder). A new home may
// have none yet: it is made here, since the program chose it, but only where it is the home's own
// (directly inside an absolute home other than the root, as the file system resolves both: a home
// reached through a symbolic link counts); a folder the user picked is never made.
// The home folder when the desktop names no documents folder.
QString documentsFolder();

// The folder documentsFolder() returns, and whether it makes the folder when missing, worked out
// without making anything: the rule can be checked where nothing may be made, at the root.
struct DocumentsFolderChoice {
    QString path;
    bool madeWhenMissing = false;
};
DocumentsFolderChoice documentsFolderChoice();

// The folders a file the program looks up by fixed name is searched in, in order: the current
// folder, the program's folder, then the installed data folder beside it (`<prefix>/share/vemiro`
// for `<prefix>/bin/vemiro`). A message saying such a file was not found names these.
QStringList dataFileFolders();
QStringList dataFileFolders(const QString& currentFolder, const QString& programFolder);

// Finds a file the program looks up by fixed name in the first of dataFileFolders() holding it.
// Empty when none holds it.
QString findDataFile(const QString& fileName);
QString findDataFile(const QString& fileName, const QString& currentFolder,
                     const QString& programFolder);

} // namespace vemiro
