#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <linux/capability.h>
#include <optional>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

// Writes that fail for real, as on a user's machine: a file-size limit on this process, which
// anyone may set, and a small disk filled to its last byte or made read-only, which only root may
// mount. A write the toolkit keeps in its buffer fails only when flushed: these show whether a
// save notices it there too.
namespace vemiro::testing
{

// While it lives, this process may not make a file larger than `bytes`: a write past it fails
// with EFBIG (the signal that would end the process is ignored meanwhile). Both come back after.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved);
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved{};
    void (*previousHandler)(int) = SIG_DFL;
};

// A disk of a few kilobytes of its own (a tmpfs), mounted while it lives; only where the tests may
// mount (as root), else mounted() is false and the caller skips.
class SmallDisk
{
public:
    SmallDisk()
    {
        const QByteArray point = QFile::encodeName(place.path());
        isMounted = place.isValid() && ::mount("tmpfs", point.constData(), "tmpfs",
                                               MS_NOSUID | MS_NODEV, "size=16k,mode=0755") == 0;
    }
    ~SmallDisk()
    {
        if (isMounted)
            ::umount2(QFile::encodeName(place.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return isMounted; }
    QString path(const QString& name = QString()) const
    {
        return name.isEmpty() ? place.path() : QDir(place.path()).filePath(name);
    }

    // Fills what is left with a file "riempimento", to the last byte.
    bool fill() const
    {
        const int file = ::open(QFile::encodeName(path(QStringLiteral("riempimento"))).constData(),
                                O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (file < 0)
            return false;
        const char byte = 'x';
        while (::write(file, &byte, 1) == 1) {
        }
        const bool full = errno == ENOSPC;
        ::close(file);
        return full;
    }

    // Mounted again read-only: every write fails with EROFS.
    bool makeReadOnly() const
    {
        const QByteArray point = QFile::encodeName(place.path());
        return ::mount("tmpfs", point.constData(), "tmpfs",
                       MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
    }

private:
    QTemporaryDir place;
    bool isMounted = false;
};

// Runs `check` with permission bits holding for it, as for any user: as is where the tests run as
// an ordinary user; where they run as root (whom no permission bit stops), in a child process
// that keeps root's name and files but gives up its power over permissions. Nothing when that
// child cannot be made.
inline std::optional<bool> withPermissionsHolding(const std::function<bool()>& check)
{
    if (::geteuid() != 0)
        return check();
    const pid_t child = ::fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2]{};
        bool given = ::syscall(SYS_capget, &header, data) == 0;
        for (const int power : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
            data[power / 32].effective &= ~(1u << (power % 32));
            data[power / 32].permitted &= ~(1u << (power % 32));
            data[power / 32].inheritable &= ~(1u << (power % 32));
        }
        given = given && ::syscall(SYS_capset, &header, data) == 0;
        ::_exit(!given ? 2 : check() ? 0 : 1);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 2)
        return std::nullopt;
    return WEXITSTATUS(status) == 0;
}

} // namespace vemiro::testing
