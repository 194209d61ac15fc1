// Data files: why a read or save failed, files found by name, the documents folder made.
#include "filebytes.h"
#include "longnames.h"
#include "platform/datafile.h"
#include "temporaryhome.h"
#include "writefailures.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <sys/stat.h>

using namespace vemiro;
using namespace vemiro::testing;

namespace
{

// A folder "cartella" and a file "file" in the temporary folder.
void makeFolderAndFile(const QTemporaryDir& dir)
{
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("cartella")));
    QFile file(dir.filePath(QStringLiteral("file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

// The reasons given for a file that cannot be read or written are Italian, whatever the system's
// own language.
class TestDatafile : public QObject
{
    Q_OBJECT

private slots:
    void readReasons_data()
    {
        QTest::addColumn<QString>("place"); // relative to a temporary folder
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing file") << "assente"
                                      << "il file non esiste";
        QTest::newRow("a folder") << "cartella"
                                  << "è una cartella, non un file";
        QTest::newRow("missing folder") << "nessuna/assente"
                                        << "il file non esiste";
        QTest::newRow("folder a file") << "file/assente"
                                       << "il file non esiste";
    }
    void readReasons()
    {
        QFETCH(QString, place);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        makeFolderAndFile(dir);
        const QString path = dir.filePath(place);
        QCOMPARE(readFailure(path), reason);
        FileError error;
        QVERIFY(!readWholeFile(path, &error));
        QCOMPARE(error.message, QStringLiteral("Impossibile aprire il file \"%1\": %2.")
                                    .arg(QDir::toNativeSeparators(path), reason));
    }

    // A write names what the folders show, else the cause the system gave. The causes a test
    // can make for anyone (a folder missing or a file in its place, a name or a path too long)
    // are also made for real, through a save that must fail with that reason and leave nothing;
    // a read-only disk, no permission (never refused to root by permission bits), a full disk or
    // anything else are given as the system's number.
    void writeReasons_data()
    {
        QTest::addColumn<QString>("place"); // relative to a temporary folder
        QTest::addColumn<int>("errorNumber");
        QTest::addColumn<bool>("real");
        QTest::addColumn<QString>("reason"); // "%1" stands for the temporary folder
        QTest::newRow("a folder") << "cartella" << EISDIR << true
                                  << "esiste una cartella con questo nome";
        QTest::newRow("missing folder")
            << "nessuna/assente" << ENOENT << true << "la cartella non esiste";
        QTest::newRow("folder a file") << "file/assente" << ENOTDIR << true
                                       << "la cartella \"%1/file\" è un file, non una cartella";
        QTest::newRow("name too long")
            << tooLongName() << ENAMETOOLONG << true
            << "il nome del file è troppo lungo (300 byte, il sistema ne accetta al massimo 255)";
        QTest::newRow("name too long in accented letters")
            << QString(150, u'à') << ENAMETOOLONG << true
            << "il nome del file è troppo lungo (300 byte, il sistema ne accetta al massimo 255)";
        QTest::newRow("path too long")
            << "%deep/dati" << ENAMETOOLONG << true
            << "il percorso del file è troppo lungo (4099 byte, il sistema ne accetta al "
               "massimo 4095)";
        QTest::newRow("read-only disk") << "assente" << EROFS << false
                                        << "la cartella \"%1\" si trova su un disco di sola "
                                           "lettura";
        QTest::newRow("no permission")
            << "assente" << EACCES << false
            << "non si hanno i permessi per scrivere nella cartella \"%1\"";
        QTest::newRow("not permitted")
            << "assente" << EPERM << false
            << "non si hanno i permessi per scrivere nella cartella \"%1\"";
        QTest::newRow("other cause")
            << "assente" << EIO << false << "errore di scrittura (errore di sistema 5, EIO)";
        QTest::newRow("no cause given") << "assente" << 0 << false << "errore di scrittura";
        QTest::newRow("disk full") << "assente" << ENOSPC << false
                                   << "errore di scrittura (il disco potrebbe essere pieno)";
        QTest::newRow("quota exceeded") << "assente" << EDQUOT << false
                                        << "errore di scrittura (il disco potrebbe essere pieno)";
    }
    void writeReasons()
    {
        QFETCH(QString, place);
        QFETCH(int, errorNumber);
        QFETCH(bool, real);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        makeFolderAndFile(dir);
        if (place.startsWith(QStringLiteral("%deep"))) {
            const QString levels = levelsReaching(dir.path(), 4094);
            QVERIFY(QDir(dir.path()).mkpath(levels));
            place.replace(QStringLiteral("%deep"), levels);
        }
        const QString path = dir.filePath(place);
        reason.replace(QStringLiteral("%1"), dir.path());
        QCOMPARE(writeFailure(path, errorNumber), reason);
        if (!real)
            return;
        const std::optional<FileError> error = saveBytes(path, "dati");
        QVERIFY(error);
        QCOMPARE(error->message, QStringLiteral("Impossibile salvare il file \"%1\": %2. Il file "
                                                "precedente, se esisteva, non è stato modificato.")
                                     .arg(QDir::toNativeSeparators(path), reason));
        // Nothing is left behind, not even the save's temporary file.
        const QString folder = QFileInfo(path).absolutePath();
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                 folder == dir.path() ? QStringList{"file"} : QStringList());
    }

    // The longest name and path the file system takes can be saved; one byte more cannot, and
    // says by how much. The save's own scratch file beside it must fit as well.
    void namesAndPathsAtTheLimit_data()
    {
        QTest::addColumn<QString>("levels"); // "%N": folders reaching N bytes, from the temp folder
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");                       // empty: saved
        const QString name = QStringLiteral("Vemiro-dati-aurora"); // 19 bytes with its '/'
        QTest::newRow("name of 255 bytes") << QString() << QString(255, u'n') << QString();
        QTest::newRow("name of 256 bytes")
            << QString() << QString(256, u'n')
            << "il nome del file è troppo lungo (256 byte, il sistema ne accetta al massimo 255)";
        QTest::newRow("path of 4095 bytes") << "%4076" << name << QString();
        QTest::newRow("path of 4096 bytes")
            << "%4077" << name
            << "il percorso del file è troppo lungo (4096 byte, il sistema ne accetta al "
               "massimo 4095)";
    }
    void namesAndPathsAtTheLimit()
    {
        QFETCH(QString, levels);
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QString folder = dir.path();
        if (!levels.isEmpty()) {
            folder = QDir(folder).filePath(levelsReaching(folder, levels.mid(1).toInt()));
            QVERIFY(QDir().mkpath(folder));
        }
        const QString path = QDir(folder).filePath(name);
        const std::optional<FileError> error = saveBytes(path, "dati");
        if (reason.isEmpty()) {
            QVERIFY2(!error, qPrintable(error ? error->message : QString()));
            QCOMPARE(fileBytes(path), QByteArray("dati"));
            QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{name});
            return;
        }
        QVERIFY(error);
        QVERIFY2(error->message.contains(reason), qPrintable(error->message));
        QVERIFY(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    // Saves that fail for real half way: over a file, the old file stays byte for byte; a first
    // save makes no file; nothing is left beside either; the message names the cause. A save
    // small enough to wait in a buffer fails only when flushed, and must be caught there too.
    void failedSaveKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<QString>("reason"); // "%1" stands for the folder
        const QString tooLarge =
            QStringLiteral("il file supera la dimensione massima che il sistema consente");
        const QString full = QStringLiteral("errore di scrittura (il disco potrebbe essere pieno)");
        const QString readOnly =
            QStringLiteral("la cartella \"%1\" si trova su un disco di sola lettura");
        QTest::newRow("file-size limit, over a file") << "limit" << true << tooLarge;
        QTest::newRow("file-size limit, first save") << "limit" << false << tooLarge;
        QTest::newRow("full disk, over a file") << "full" << true << full;
        QTest::newRow("full disk, first save") << "full" << false << full;
        QTest::newRow("read-only disk, over a file") << "read-only" << true << readOnly;
        QTest::newRow("read-only disk, first save") << "read-only" << false << readOnly;
    }
    void failedSaveKeepsTheOldFile()
    {
        QFETCH(QString, cause);
        QFETCH(bool, existing);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const SmallDisk disk;
        if (cause != QLatin1String("limit") && !disk.mounted())
            QSKIP("a small disk of its own needs root");
        const QString folder = cause == QLatin1String("limit") ? dir.path() : disk.path();
        const QString path = QDir(folder).filePath(QStringLiteral("Vemiro-dati-aurora"));
        if (existing)
            QVERIFY(!saveBytes(path, "il registro di prima"));
        if (cause == QLatin1String("full"))
            QVERIFY(disk.fill());
        if (cause == QLatin1String("read-only"))
            QVERIFY(disk.makeReadOnly());
        const std::map<QString, QByteArray> before = folderFiles(folder);

        std::optional<FileError> error;
        {
            std::optional<FileSizeLimit> limit;
            if (cause == QLatin1String("limit"))
                limit.emplace(100);
            error = saveBytes(path, QByteArray(202, 'r'));
        }
        QVERIFY(error);
        QCOMPARE(error->message, QStringLiteral("Impossibile salvare il file \"%1\": %2. Il file "
                                                "precedente, se esisteva, non è stato modificato.")
                                     .arg(path, reason.replace(QStringLiteral("%1"), folder)));
        QCOMPARE(folderFiles(folder), before);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(),
                 qsizetype(before.size()));
    }

    // A file the user made read-only is not replaced, though its folder would allow it.
    void readOnlyFileIsKept()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Vemiro-dati-aurora"));
        QVERIFY(!saveBytes(path, "il registro di prima"));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
        const std::optional<bool> kept = withPermissionsHolding([&] {
            const std::optional<FileError> error = saveBytes(path, "nuovo");
            return error &&
                   error->message.contains(QStringLiteral(": non si hanno i permessi per "
                                                          "scriverlo.")) &&
                   fileBytes(path) == "il registro di prima" &&
                   QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size() == 1;
        });
        if (!kept)
            QSKIP("root's power over permissions cannot be given up here");
        QVERIFY2(*kept, "the read-only file was replaced, or the message did not say why");
    }

    // A save through a symbolic link writes the file it names and keeps the link, with the
    // file's own permissions.
    void saveThroughALinkKeepsTheLink()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("registro"));
        const QString link = dir.filePath(QStringLiteral("collegamento"));
        QVERIFY(!saveBytes(file, "prima"));
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(QFile::link(file, link));
        QVERIFY(!saveBytes(link, "dopo"));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(fileBytes(file), QByteArray("dopo"));
        struct stat status {
        };
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &status), 0);
        QCOMPARE(status.st_mode & 07777, mode_t(0600));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2);
    }

    // A program installed under any prefix (here <root>/prefix/bin) finds the data installed
    // beside it in <root>/prefix/share/vemiro, after the current folder and its own folder.
    void dataFileLookup_data()
    {
        QTest::addColumn<QStringList>("holders"); // folders, relative to <root>, holding the file
        QTest::addColumn<QString>("found");
        QTest::newRow("installed data folder")
            << QStringList{"prefix/share/vemiro"} << QStringLiteral("prefix/share/vemiro");
        QTest::newRow("program's folder first")
            << QStringList{"prefix/share/vemiro", "prefix/bin"} << QStringLiteral("prefix/bin");
        QTest::newRow("current folder first")
            << QStringList{"prefix/share/vemiro", "prefix/bin", "lavoro"}
            << QStringLiteral("lavoro");
        QTest::newRow("nowhere") << QStringList{} << QString();
    }
    void dataFileLookup()
    {
        QFETCH(QStringList, holders);
        QFETCH(QString, found);
        QTemporaryDir root;
        const QDir dir(root.path());
        for (const QString folder : {"lavoro", "prefix/bin", "prefix/share/vemiro"})
            QVERIFY(dir.mkpath(folder));
        const QString name = QStringLiteral("SuggerimentiVemiro.TXT");
        for (const QString& folder : holders) {
            QVERIFY(dir.mkpath(folder));
            QVERIFY(!saveBytes(dir.filePath(folder + u'/' + name), "suggerimenti"));
        }
        const QString path =
            findDataFile(name, dir.filePath(QStringLiteral("lavoro")), dir.filePath("prefix/bin"));
        QCOMPARE(path, found.isEmpty() ? QString() : QDir(dir.filePath(found)).filePath(name));
    }

    // The documents folder the program picks itself is made only where it is the home's own,
    // directly inside the home: one named on a drive that is not mounted (whose mount point is an
    // empty folder, there all the same) or under a relative home is never made on the local disk.
    void documentsFolderMadeOnlyInTheHome_data()
    {
        QTest::addColumn<QString>("named");    // by the desktop, relative to the home; empty: none
        QTest::addColumn<QString>("expected"); // relative to the home
        QTest::addColumn<bool>("made");
        QTest::newRow("new home") << QString() << QStringLiteral("Documents") << true;
        QTest::newRow("named in the home")
            << QStringLiteral("Documenti") << QStringLiteral("Documenti") << true;
        QTest::newRow("on a drive not mounted")
            << QStringLiteral("mnt/nas/Documenti") << QStringLiteral("mnt/nas/Documenti") << false;
        QTest::newRow("on a drive not mounted, its mount point there")
            << QStringLiteral("nas/Documenti") << QStringLiteral("nas/Documenti") << false;
    }
    void documentsFolderMadeOnlyInTheHome()
    {
        QFETCH(QString, named);
        QFETCH(QString, expected);
        QFETCH(bool, made);
        TemporaryHome home;
        QDir().mkdir(home.path(QStringLiteral("nas")));
        if (!named.isEmpty())
            home.nameDocuments(home.path(named));
        const DocumentsFolderChoice choice = documentsFolderChoice();
        QCOMPARE(choice.path, home.path(expected));
        QCOMPARE(choice.madeWhenMissing, made);
        QCOMPARE(documentsFolder(), home.path(expected));
        QCOMPARE(QFileInfo(home.path(expected)).isDir(), made);
        QCOMPARE(QFileInfo::exists(home.path(QStringLiteral("mnt"))), false);
        QCOMPARE(QDir(home.path(QStringLiteral("nas"))).isEmpty(), true);
    }

    // A home reached through a symbolic link is the same home whichever way HOME and the desktop
    // name it; the folder keeps the name the desktop gave it. A link does not let the folder be
    // made elsewhere: not on a drive that is not mounted, nor at the root (below).
    void documentsFolderInAHomeThroughALink_data()
    {
        // "~" stands for the home's real path, "@" for a folder outside it holding "link" (to the
        // home) and "mnt/nas" (a drive's mount point, empty); the home holds "Rete", a link to the
        // drive's Documenti.
        QTest::addColumn<QString>("home");  // HOME
        QTest::addColumn<QString>("named"); // by the desktop; empty: none
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("made"); // else nothing is made
        QTest::newRow("HOME the link, the desktop naming the real path") << "@/link"
                                                                         << "~/Documenti"
                                                                         << "~/Documenti" << true;
        QTest::newRow("HOME the real path, the desktop naming the link")
            << "~"
            << "@/link/Documenti"
            << "@/link/Documenti" << true;
        QTest::newRow("HOME the link, none named")
            << "@/link" << QString() << "@/link/Documents" << true;
        QTest::newRow("HOME the link, on a drive not mounted") << "@/link"
                                                               << "@/mnt/nas/Documenti"
                                                               << "@/mnt/nas/Documenti" << false;
        QTest::newRow("a link in the home to a drive not mounted") << "~"
                                                                   << "~/Rete"
                                                                   << "~/Rete" << false;
    }
    void documentsFolderInAHomeThroughALink()
    {
        QFETCH(QString, home);
        QFETCH(QString, named);
        QFETCH(QString, expected);
        QFETCH(bool, made);
        TemporaryHome user;
        QTemporaryDir outside;
        const auto resolved = [&](const QString& path) {
            return (path.startsWith(u'~') ? user.path() : outside.path()) + path.mid(1);
        };
        QVERIFY(QFile::link(user.path(), resolved(QStringLiteral("@/link"))));
        QVERIFY(QDir().mkpath(resolved(QStringLiteral("@/mnt/nas"))));
        QVERIFY(QFile::link(resolved(QStringLiteral("@/mnt/nas/Documenti")),
                            resolved(QStringLiteral("~/Rete"))));
        if (!named.isEmpty())
            user.nameDocuments(resolved(named));
        qputenv("HOME", QFile::encodeName(resolved(home)));

        QCOMPARE(documentsFolder(), resolved(expected));
        if (made)
            QVERIFY(QFileInfo(resolved(expected)).isDir());
        QVERIFY(QDir(resolved(QStringLiteral("@/mnt/nas"))).isEmpty());
    }

    void documentsFolderUnderARelativeHomeIsNotMade()
    {
        TemporaryHome home;
        const QString current = QDir::currentPath();
        QDir::setCurrent(home.path());
        QDir().mkdir(QStringLiteral("casa"));
        qputenv("HOME", "casa");
        const QString chosen = documentsFolder();
        QDir::setCurrent(current);
        QCOMPARE(chosen, home.path(QStringLiteral("casa/Documents")));
        QCOMPARE(QDir(home.path(QStringLiteral("casa"))).isEmpty(), true);
    }

    // Without a home of its own (HOME not set, the root, or a link to the root) the documents
    // folder is guessed at the root and never made there. Only the choice is asked for: the test
    // makes nothing at the root, whatever is there already and whoever runs it.
    void documentsFolderWithoutAHomeIsNotMade_data()
    {
        QTest::addColumn<QString>("home");     // HOME; empty: not set; "@": a link to the root
        QTest::addColumn<QString>("expected"); // "@" as in HOME
        QTest::newRow("HOME not set") << QString() << "/Documents";
        QTest::newRow("HOME the root") << "/"
                                       << "/Documents";
        QTest::newRow("HOME a link to the root") << "@"
                                                 << "@/Documents";
    }
    void documentsFolderWithoutAHomeIsNotMade()
    {
        QFETCH(QString, home);
        QFETCH(QString, expected);
        TemporaryHome user; // brings HOME back at the end
        const QString link = user.path(QStringLiteral("root"));
        QVERIFY(QFile::link(QStringLiteral("/"), link));
        if (home.isEmpty())
            qunsetenv("HOME");
        else
            qputenv("HOME", QFile::encodeName(QString(home).replace(u'@', link)));
        // Should the choice ever make the folder itself, what it made goes again.
        const RemovedIfMade rootDocuments(QStringLiteral("/Documents"));

        const DocumentsFolderChoice choice = documentsFolderChoice();
        QCOMPARE(choice.path, expected.replace(u'@', link));
        QVERIFY2(!choice.madeWhenMissing, "the documents folder would be made at the root");
        QVERIFY2(!rootDocuments.made(), "the root's Documents was made");
    }
};

QTEST_GUILESS_MAIN(TestDatafile)
#include "test_datafile.moc"
