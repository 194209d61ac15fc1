#pragma once

#include <QByteArray>
#include <QString>

namespace vemiro
{

// Where and how an atomic write ended: the file written (the end of the chain when `path` is a
// symbolic link, which is kept), and 0 or the system's error number (errno) of the step that
// failed.
struct AtomicWrite {
    QString target;
    int errorNumber = 0;
};

// Writes `bytes` as the whole content of `path` so that the file is either the old one, byte for
// byte, or the new one, never a part: the bytes go to a new file beside it, are flushed to the
// disk, and only then take the old file's place. Every step is checked (a full disk may refuse the
// bytes only at the flush), and on any failure the new file is removed. A file already there keeps
// its permissions; one that may not be written is refused (EACCES), as the user set it so.
AtomicWrite writeAtomically(const QString& path, const QByteArray& bytes);

} // namespace vemiro
