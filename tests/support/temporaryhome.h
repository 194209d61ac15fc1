#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

namespace vemiro::testing
{

// An empty home folder of its own while it lives, as a new user's on a minimal system: no
// documents folder and no desktop settings naming one, so the desktop's documents folder is
// home/Documents and does not exist yet. The previous home and settings come back at the end.
class TemporaryHome
{
public:
    TemporaryHome()
        : savedHome(qgetenv("HOME")), savedConfig(qgetenv("XDG_CONFIG_HOME")),
          hadConfig(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", folder.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", path(QStringLiteral(".config")).toUtf8());
    }
    ~TemporaryHome()
    {
        qputenv("HOME", savedHome);
        if (hadConfig)
            qputenv("XDG_CONFIG_HOME", savedConfig);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

    QString path(const QString& name = QString()) const
    {
        return name.isEmpty() ? folder.path() : QDir(folder.path()).filePath(name);
    }
    QString documents() const { return path(QStringLiteral("Documents")); }

    // Names the documents folder as the desktop's user folders do (user-dirs.dirs).
    void nameDocuments(const QString& folder) const
    {
        QDir().mkpath(path(QStringLiteral(".config")));
        QFile dirs(path(QStringLiteral(".config/user-dirs.dirs")));
        if (dirs.open(QIODevice::WriteOnly))
            dirs.write("XDG_DOCUMENTS_DIR=\"" + folder.toUtf8() + "\"\n");
    }

private:
    QTemporaryDir folder;
    QByteArray savedHome;
    QByteArray savedConfig;
    bool hadConfig;
};

// A path outside the test's own folders that a fault may make, such as "/Documents" guessed
// without a home: what the test made there is removed when it ends, passed or failed, so a
// failure does not stay behind to fail the next run. What was there before is left alone: only
// the levels missing at the start go, from the first of them down (a link made there goes as a
// link, the folder it names stays).
class RemovedIfMade
{
public:
    explicit RemovedIfMade(const QString& path) : firstMissing(firstMissingLevel(path)) {}
    ~RemovedIfMade()
    {
        if (!made())
            return;
        const QFileInfo level(firstMissing);
        if (level.isDir() && !level.isSymLink())
            QDir(firstMissing).removeRecursively();
        else
            QFile::remove(firstMissing);
    }
    RemovedIfMade(const RemovedIfMade&) = delete;
    RemovedIfMade& operator=(const RemovedIfMade&) = delete;

    // Whether the path, or a level on the way to it, was made since.
    bool made() const { return !firstMissing.isEmpty() && there(firstMissing); }

private:
    // A link counts as there even when what it names is not.
    static bool there(const QString& path)
    {
        const QFileInfo info(path);
        return info.exists() || info.isSymLink();
    }
    static QString firstMissingLevel(const QString& path)
    {
        QString missing;
        for (QString level = QDir::cleanPath(QFileInfo(path).absoluteFilePath()); !there(level);) {
            missing = level;
            const QString parent = QFileInfo(level).absolutePath();
            if (parent == level)
                break;
            level = parent;
        }
        return missing;
    }

    QString firstMissing; // empty: the path was there
};

} // namespace vemiro::testing
