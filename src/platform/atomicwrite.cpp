#include "atomicwrite.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vemiro
{

namespace
{

// The file a path names after its symbolic links, a dangling link's target included, so that a
// save through a link writes the file and keeps the link.
QString linkTarget(const QString& path)
{
    QFileInfo file(path);
    for (int depth = 0; depth < 40 && file.isSymLink(); ++depth)
        file.setFile(file.symLinkTarget());
    return file.filePath();
}

// A new file with a short hidden name beside `target`: short, so that a name as long as the file
// system takes, or a path at its limit, can still be saved. Made with the permissions new files
// get (the umask applies).
int createBeside(const QString& target, QByteArray* made)
{
    static constexpr char letters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const QString folder = QFileInfo(target).path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString name = QStringLiteral("/.");
        for (int i = 0; i < 6; ++i)
            name.append(QLatin1Char(letters[QRandomGenerator::global()->bounded(62)]));
        const QByteArray path = QFile::encodeName(folder + name);
        const int descriptor =
            ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0) {
            *made = path;
            return descriptor;
        }
        if (errno != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

// Writes all of `bytes`, however many calls the system needs.
bool writeAll(int descriptor, const QByteArray& bytes)
{
    const char* next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, next, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return false;
        }
        next += written;
        left -= written;
    }
    return true;
}

// Puts the bytes on the disk: a disk that is full, over quota or failing says so here at the
// latest. A file that cannot be synchronised (a special file system) is no failure.
bool syncToDisk(int descriptor)
{
    if (::fsync(descriptor) == 0)
        return true;
    return errno == EINVAL || errno == ENOTSUP || errno == EOPNOTSUPP;
}

// Gives the new file the permissions of the file it replaces.
bool keepPermissions(int descriptor, const QByteArray& target)
{
    struct stat old {
    };
    if (::stat(target.constData(), &old) != 0)
        return errno == ENOENT;
    return ::fchmod(descriptor, old.st_mode & 07777) == 0;
}

// Fills the new file `made`, closes it and puts it in the place of `target`: 0, or the error
// number of the first step that failed. The file is closed either way.
int fillAndPlace(int descriptor, const QByteArray& bytes, const QByteArray& made,
                 const QByteArray& target)
{
    const bool written = writeAll(descriptor, bytes) && keepPermissions(descriptor, target) &&
                         syncToDisk(descriptor);
    const int cause = written ? 0 : errno;
    // A close that fails may be the first word of a write the disk refused (a network disk).
    if (::close(descriptor) != 0 && written && errno != EINTR)
        return errno;
    if (!written)
        return cause != 0 ? cause : EIO;
    return ::rename(made.constData(), target.constData()) == 0 ? 0 : errno;
}

} // namespace

AtomicWrite writeAtomically(const QString& path, const QByteArray& bytes)
{
    AtomicWrite result{linkTarget(path)};
    const QByteArray target = QFile::encodeName(result.target);
    if (::access(target.constData(), F_OK) == 0 && ::access(target.constData(), W_OK) != 0) {
        result.errorNumber = errno == EROFS ? EROFS : EACCES;
        return result;
    }
    QByteArray made;
    const int descriptor = createBeside(result.target, &made);
    if (descriptor < 0) {
        result.errorNumber = errno;
        return result;
    }
    result.errorNumber = fillAndPlace(descriptor, bytes, made, target);
    if (result.errorNumber != 0) {
        ::unlink(made.constData());
        return result;
    }
    // The new name on the disk too; a folder that cannot say so loses nothing written.
    const int folder = ::open(QFile::encodeName(QFileInfo(result.target).path()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return result;
}

} // namespace vemiro
