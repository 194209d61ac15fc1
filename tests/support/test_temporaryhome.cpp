// The test guards: removal takes only what was made; an own home puts HOME back as it was.
#include "filebytes.h"
#include "temporaryhome.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

using vemiro::testing::RemovedIfMade;
using vemiro::testing::TemporaryHome;

namespace
{

// Makes the entries inside `root`: "a/" a folder, "a/b" a file holding its own name, "l->t" a
// symbolic link to t (inside root); the folders on the way are made too.
bool make(const QString& root, const QStringList& entries)
{
    const QDir dir(root);
    for (const QString& entry : entries) {
        const qsizetype arrow = entry.indexOf(QStringLiteral("->"));
        const QString name = arrow < 0 ? entry : entry.left(arrow);
        const QString path = dir.filePath(name);
        if (!dir.mkpath(name.endsWith(u'/') ? name : QFileInfo(path).path()))
            return false;
        if (arrow >= 0) {
            if (!QFile::link(dir.filePath(entry.mid(arrow + 2)), path))
                return false;
        } else if (!name.endsWith(u'/')) {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(name.toUtf8()) != name.size())
                return false;
        }
    }
    return true;
}

// Everything inside `root`, in the notation of make(), with each file's content after a colon.
QStringList listing(const QString& root)
{
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    const QDir dir(root);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString name = dir.relativeFilePath(info.filePath());
        if (info.isSymLink())
            entries << name + QStringLiteral("->") + dir.relativeFilePath(info.symLinkTarget());
        else if (info.isDir())
            entries << name + u'/';
        else
            entries << name + u':' + QString::fromUtf8(vemiro::testing::fileBytes(info.filePath()));
    }
    entries.sort();
    return entries;
}

} // namespace

class TestTemporaryhome : public QObject
{
    Q_OBJECT

private slots:
    // The guard removes only what was made at its path while it lived, also a chain of folders
    // below a parent that was there; what was there before stays with everything in it. It acts
    // when it goes out of scope, which is also how a failed check leaves the test.
    void removedIfMadeRemovesOnlyWhatWasMade_data()
    {
        QTest::addColumn<QStringList>("before"); // inside a temporary folder, as make() takes
        QTest::addColumn<QString>("guarded");
        QTest::addColumn<QStringList>("during");
        QTest::addColumn<bool>("made");
        QTest::addColumn<QStringList>("after");
        const QStringList printouts = {"Documents/Vemiro/Prova.docx", "altro/nota"};
        QTest::newRow("there before, with files, more added")
            << printouts << "Documents" << QStringList{"Documents/Vemiro/Stampe/Prova.docx"}
            << false << printouts + QStringList{"Documents/Vemiro/Stampe/Prova.docx"};
        QTest::newRow("there before, an empty folder")
            << QStringList{"Documents/"} << "Documents" << QStringList() << false
            << QStringList{"Documents/"};
        QTest::newRow("there before, a file") << QStringList{"Documents"} << "Documents"
                                              << QStringList() << false << QStringList{"Documents"};
        QTest::newRow("there before, a link to a folder made later")
            << QStringList{"Documents->reale"} << "Documents" << QStringList{"reale/Prova.docx"}
            << false << QStringList{"Documents->reale", "reale/Prova.docx"};
        QTest::newRow("never made")
            << QStringList{"altro/nota"} << "Documents" << QStringList{"altro/Prova.docx"} << false
            << QStringList{"altro/nota", "altro/Prova.docx"};
        QTest::newRow("made, with files")
            << QStringList{"altro/nota"} << "Documents"
            << QStringList{"Documents/Vemiro/Stampe/Prova.docx", "altro/Prova.docx"} << true
            << QStringList{"altro/nota", "altro/Prova.docx"};
        QTest::newRow("made, a file") << QStringList{"altro/"} << "Documents"
                                      << QStringList{"Documents"} << true << QStringList{"altro/"};
        QTest::newRow("made, a link to a folder with files")
            << QStringList{"reale/Prova.docx"} << "Documents" << QStringList{"Documents->reale"}
            << true << QStringList{"reale/Prova.docx"};
        QTest::newRow("made below a parent that was there")
            << QStringList{"casa/nota"} << "casa/Documents/Vemiro"
            << QStringList{"casa/Documents/Vemiro/Stampe/Prova.docx"} << true
            << QStringList{"casa/nota"};
        QTest::newRow("only a level on the way made")
            << QStringList{"casa/"} << "casa/Documents/Vemiro"
            << QStringList{"casa/Documents/Prova.docx"} << true << QStringList{"casa/"};
    }
    void removedIfMadeRemovesOnlyWhatWasMade()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, guarded);
        QFETCH(QStringList, during);
        QFETCH(bool, made);
        QFETCH(QStringList, after);
        QTemporaryDir root;
        QTemporaryDir expected;
        QVERIFY(make(root.path(), before));
        QVERIFY(make(expected.path(), after));
        bool madeAtStart = true;
        bool madeDuring = false;
        bool madeAtEnd = false;
        {
            const RemovedIfMade guard(root.filePath(guarded));
            madeAtStart = guard.made();
            madeDuring = make(root.path(), during);
            madeAtEnd = guard.made();
        }
        QCOMPARE(listing(root.path()), listing(expected.path()));
        QVERIFY(madeDuring);
        QVERIFY(!madeAtStart);
        QCOMPARE(madeAtEnd, made);
    }

    // A home of its own while it lives, then HOME and the desktop's settings folder as they were
    // (set or not): a test that unsets HOME inside it leaves none of the tests after it without
    // one, guessing their documents folder at the root.
    void temporaryHomeBringsBackTheEnvironment_data()
    {
        QTest::addColumn<bool>("configSet");
        QTest::newRow("settings folder set") << true;
        QTest::newRow("settings folder not set") << false;
    }
    void temporaryHomeBringsBackTheEnvironment()
    {
        QFETCH(bool, configSet);
        const QByteArray home = qgetenv("HOME");
        const QByteArray config = qgetenv("XDG_CONFIG_HOME");
        const bool hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        QTemporaryDir outer;
        qputenv("HOME", outer.path().toUtf8());
        if (configSet)
            qputenv("XDG_CONFIG_HOME", outer.filePath(QStringLiteral("impostazioni")).toUtf8());
        else
            qunsetenv("XDG_CONFIG_HOME");
        const QByteArray outerConfig = qgetenv("XDG_CONFIG_HOME");
        QString inner;
        {
            const TemporaryHome user;
            inner = user.path();
            QCOMPARE(qEnvironmentVariable("HOME"), inner);
            QCOMPARE(qEnvironmentVariable("XDG_CONFIG_HOME"), user.path(QStringLiteral(".config")));
            QVERIFY(QDir(inner).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
            QCOMPARE(user.documents(), inner + QStringLiteral("/Documents"));
            qunsetenv("HOME");
        }
        const QByteArray homeAfter = qgetenv("HOME");
        const QByteArray configAfter = qgetenv("XDG_CONFIG_HOME");
        const bool configSetAfter = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        qputenv("HOME", home);
        if (hadConfig)
            qputenv("XDG_CONFIG_HOME", config);
        else
            qunsetenv("XDG_CONFIG_HOME");
        QCOMPARE(homeAfter, outer.path().toUtf8());
        QCOMPARE(configSetAfter, configSet);
        QCOMPARE(configAfter, outerConfig);
        QVERIFY(!QFileInfo::exists(inner));
    }
};

QTEST_GUILESS_MAIN(TestTemporaryhome)
#include "test_temporaryhome.moc"
