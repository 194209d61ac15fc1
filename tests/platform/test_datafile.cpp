#include "platform/datafile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace vemiro;

// The reasons given for a file that cannot be read or written are Italian, whatever the system's
// own language.
class TestDatafile : public QObject
{
    Q_OBJECT

private slots:
    void reasons_data()
    {
        QTest::addColumn<QString>("place"); // relative to a temporary folder
        QTest::addColumn<QString>("readReason");
        QTest::addColumn<QString>("writeReason");
        QTest::newRow("missing file") << "assente"
                                      << "il file non esiste"
                                      << "errore di scrittura (il disco potrebbe essere pieno)";
        QTest::newRow("a folder") << "cartella"
                                  << "è una cartella, non un file"
                                  << "esiste una cartella con questo nome";
        QTest::newRow("missing folder") << "nessuna/assente"
                                        << "il file non esiste"
                                        << "la cartella non esiste";
    }

    void reasons()
    {
        QFETCH(QString, place);
        QFETCH(QString, readReason);
        QFETCH(QString, writeReason);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("cartella")));
        const QString path = dir.filePath(place);
        QCOMPARE(readFailure(path), readReason);
        QCOMPARE(writeFailure(path), writeReason);

        FileError error;
        QVERIFY(!readWholeFile(path, &error));
        QCOMPARE(error.message, QStringLiteral("Impossibile aprire il file \"%1\": %2.")
                                    .arg(QDir::toNativeSeparators(path), readReason));
    }

    void failedSaveSaysWhy()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("nessuna/Vemiro-dati-x"));
        const auto error = saveBytes(path, "dati");
        QVERIFY(error);
        QVERIFY2(error->message.contains(QStringLiteral("la cartella non esiste")),
                 qPrintable(error->message));
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_GUILESS_MAIN(TestDatafile)
#include "test_datafile.moc"
