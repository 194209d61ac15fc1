// The notice file: its exact bytes, the round trip of texts, and the refusal of files that are
// not notices, also under random damage.
#include "meeting/fileavviso.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

using namespace vemiro;

namespace
{

// Two agenda items typed, the others never set; accents, a comma and an empty note.
Avviso fixtureNotice()
{
    Avviso a;
    a.campo = {QStringLiteral("convocazione assemblea di condominio in seduta straordinaria"),
               QStringLiteral("3"),
               QStringLiteral("La S/V è invitata"),
               QStringLiteral("lunedì 2 marzo 2026"),
               QStringLiteral("18,00"),
               QStringLiteral("via Roma 1, Milano, piano terra"),
               QStringLiteral("martedì 3 marzo"),
               QStringLiteral("21"),
               QStringLiteral("sala condominiale"),
               QStringLiteral("per discutere:"),
               QStringLiteral("20 febbraio 2026"),
               QString()};
    a.ordinedelgiorno[1] = Value(QStringLiteral("Bilancio consuntivo 2025"));
    a.ordinedelgiorno[2] = Value(QStringLiteral("Nomina dell'amministratore"));
    return a;
}

const QByteArray fixtureBytes =
    "\"convocazione assemblea di condominio in seduta straordinaria\",\"3\","
    "\"La S/V \xe8 invitata\",\"luned\xec 2 marzo 2026\",\"18,00\","
    "\"via Roma 1, Milano, piano terra\",\"marted\xec 3 marzo\",\"21\",\"sala condominiale\","
    "\"per discutere:\",\"20 febbraio 2026\",\"\"\r\n"
    "\"Bilancio consuntivo 2025\"\r\n"
    "\"Nomina dell'amministratore\"\r\n" +
    QByteArray("\r\n").repeated(18);

QByteArray bytesOf(const Avviso& a)
{
    return scrivifileavviso(a).encoded().bytes;
}

Avviso readBack(const QByteArray& bytes)
{
    AvvisoRead read = leggiavviso(bytes, QStringLiteral("avviso"));
    if (const auto* error = std::get_if<FileError>(&read))
        qFatal("%s", qPrintable(error->message));
    return std::get<Avviso>(read);
}

} // namespace

class TestFileAvviso : public QObject
{
    Q_OBJECT
private slots:
    void writesTheFixtureByteForByte()
    {
        QCOMPARE(fixtureBytes.count("\r\n"), 21);
        QCOMPARE(bytesOf(fixtureNotice()), fixtureBytes);
        QCOMPARE(readBack(fixtureBytes), fixtureNotice());
    }

    void clearedNoticeWritesEmptyQuotesEverywhere()
    {
        Avviso cleared;
        for (int i = 1; i <= Avviso::punti; ++i)
            cleared.ordinedelgiorno[i] = Value(QString());
        QByteArray expected = QByteArray("\"\",").repeated(11) + "\"\"\r\n";
        expected += QByteArray("\"\"\r\n").repeated(20);
        QCOMPARE(bytesOf(cleared), expected);
        // Typed-then-erased and never-set items both read back empty, each as written.
        const Avviso back = readBack(expected);
        QCOMPARE(back.ordinedelgiorno[20], Value(QString()));
        QVERIFY(readBack(fixtureBytes).ordinedelgiorno[20].isUnset());
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("accents") << QStringLiteral("àèéìòù ÀÈ perché più");
        QTest::newRow("euro") << QStringLiteral("quota € 1.250,50");
        QTest::newRow("commas") << QStringLiteral("via Po, 3, Torino, scala B");
        QTest::newRow("blank only") << QStringLiteral("   ");
        QTest::newRow("leading and trailing blanks") << QStringLiteral("  18,30 ");
        QTest::newRow("apostrophes") << QStringLiteral("l'ordine dell'assemblea");
    }
    void roundTrip()
    {
        QFETCH(QString, text);
        Avviso a;
        a.campo.fill(text);
        for (int i = 1; i <= Avviso::punti; ++i)
            a.ordinedelgiorno[i] = Value(text);
        QCOMPARE(readBack(bytesOf(a)), a);
    }

    // A straight double quote or a pasted line end would break the file; they are stored so
    // that it always reads back.
    void quotesAndLineEndsKeepTheFileReadable()
    {
        Avviso a = fixtureNotice();
        a.campo[5] = QStringLiteral("sala \"Verdi\"");
        a.ordinedelgiorno[3] = Value(QStringLiteral("punto \"A\""));
        a.campo[11] = QStringLiteral("riga uno\r\nriga due");
        a.ordinedelgiorno[4] = Value(QStringLiteral("a\nb"));
        const Avviso back = readBack(bytesOf(a));
        QCOMPARE(back.campo[5], QStringLiteral("sala ”Verdi”"));
        QCOMPARE(back.ordinedelgiorno[3], Value(QStringLiteral("punto ”A”")));
        QCOMPARE(back.campo[11], QStringLiteral("riga uno  riga due"));
        QCOMPARE(back.ordinedelgiorno[4], Value(QStringLiteral("a b")));
        QCOMPARE(back.campo[6], a.campo[6]);
    }

    void readsOtherLineEnds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("LF") << QByteArray(fixtureBytes).replace("\r\n", "\n");
        QTest::newRow("CR") << QByteArray(fixtureBytes).replace("\r\n", "\r");
    }
    void readsOtherLineEnds()
    {
        QFETCH(QByteArray, bytes);
        QCOMPARE(readBack(bytes), fixtureNotice());
    }

    // A straight quote inside a field, as the old program wrote it, stays part of the field.
    void readsAStraightQuoteInsideAnOldFile()
    {
        QByteArray bytes = fixtureBytes;
        bytes.replace("\"sala condominiale\"", "\"sala \"Verdi\"\"");
        bytes.replace("\"Bilancio consuntivo 2025\"", "\"Bilancio \"2025\"\"");
        const Avviso back = readBack(bytes);
        QCOMPARE(back.campo[8], QStringLiteral("sala \"Verdi\""));
        QCOMPARE(back.ordinedelgiorno[1], Value(QStringLiteral("Bilancio \"2025\"")));
    }

    void refusesWhatIsNotANotice_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("fault");
        const QByteArray agenda = QByteArray("\r\n").repeated(20);
        QTest::newRow("register file")
            << QByteArray("\"Roma\",2,1\r\n\"Rossi\",\"via Po\",\"1\",1,500\r\n\"Bagno\",\"5\","
                          "\"1\",\"1\",\"1\",\"1\",\"1\",\"1\",\"1\",\"20\"\r\n")
            << "ha 3 righe invece di 21";
        QTest::newRow("empty file") << QByteArray() << "ha 0 righe invece di 21";
        QTest::newRow("one line more") << fixtureBytes + "\r\n"
                                       << "ha 22 righe invece di 21";
        QTest::newRow("one line less")
            << fixtureBytes.left(fixtureBytes.size() - 2) << "ha 20 righe invece di 21";
        QTest::newRow("eleven fields") << QByteArray("\"\",").repeated(10) + "\"\"\r\n" + agenda
                                       << "la prima riga non contiene i dodici campi";
        QTest::newRow("thirteen fields") << QByteArray("\"\",").repeated(12) + "\"\"\r\n" + agenda
                                         << "la prima riga non contiene i dodici campi";
        QTest::newRow("a bare number among the fields")
            << QByteArray("\"\",").repeated(10) + "3,\"\"\r\n" + agenda
            << "la prima riga non contiene i dodici campi";
        QTest::newRow("bare agenda item") << QByteArray("\"\",").repeated(11) + "\"\"\r\n" +
                                                 "12.5\r\n" + QByteArray("\r\n").repeated(19)
                                          << "la riga 2 non contiene un punto";
        QTest::newRow("half-quoted agenda item")
            << QByteArray(fixtureBytes).replace("\"Nomina dell'amministratore\"", "\"Nomina")
            << "la riga 3 non contiene un punto";
        QTest::newRow("blanks on an agenda line") << QByteArray("\"\",").repeated(11) + "\"\"\r\n" +
                                                         QByteArray("\r\n").repeated(19) + "  \r\n"
                                                  << "la riga 21 non contiene un punto";
    }
    void refusesWhatIsNotANotice()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, fault);
        AvvisoRead read = leggiavviso(bytes, QStringLiteral("/tmp/Vemiro-dati-Roma"));
        const auto* error = std::get_if<FileError>(&read);
        QVERIFY(error);
        QVERIFY2(error->message.startsWith(
                     QStringLiteral("Impossibile aprire il file \"/tmp/Vemiro-dati-Roma\": non è "
                                    "un avviso di convocazione (")),
                 qPrintable(error->message));
        QVERIFY2(error->message.contains(fault), qPrintable(error->message));
    }

    void savesAtomicallyAndReadsTheFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Vemiro-avvisi-prova"));
        QVERIFY(!salvafileavviso(path, fixtureNotice()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), fixtureBytes);
        file.close();
        const AvvisoRead read = leggifileavviso(path);
        QVERIFY(std::holds_alternative<Avviso>(read));
        QCOMPARE(std::get<Avviso>(read), fixtureNotice());

        // A character the code page cannot hold refuses the save and leaves the file intact.
        Avviso other = fixtureNotice();
        other.campo[11] = QStringLiteral("nota ✓");
        const auto error = salvafileavviso(path, other);
        QVERIFY(error);
        QVERIFY(error->message.contains(QStringLiteral("✓")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), fixtureBytes);
    }

    void missingFileIsExplained()
    {
        const AvvisoRead read = leggifileavviso(QStringLiteral("/nonexistent/Vemiro-avvisi-x"));
        const auto* error = std::get_if<FileError>(&read);
        QVERIFY(error);
        QVERIFY(error->message.contains(QStringLiteral("il file non esiste")));
    }

    // Random damage to a notice: the reader never crashes or hangs, and whatever it accepts is
    // a whole notice of twelve fields and twenty items.
    void damagedFilesAreReadOrRefusedWhole()
    {
        QRandomGenerator random(20260314);
        const QByteArray alphabet("\",\r\n a\xe8\x80\x00", 10);
        for (int round = 0; round < 3000; ++round) {
            QByteArray bytes = fixtureBytes;
            const int edits = 1 + random.bounded(6);
            for (int e = 0; e < edits; ++e) {
                const int at = random.bounded(int(bytes.size()) + 1);
                const char c = alphabet[random.bounded(int(alphabet.size()))];
                switch (random.bounded(3)) {
                case 0:
                    bytes.insert(at, c);
                    break;
                case 1:
                    if (at < bytes.size())
                        bytes.remove(at, 1);
                    break;
                default:
                    if (at < bytes.size())
                        bytes[at] = c;
                }
            }
            const AvvisoRead read = leggiavviso(bytes, QStringLiteral("x"));
            if (const auto* a = std::get_if<Avviso>(&read)) {
                // What was accepted is a notice that saves into a readable file again.
                QVERIFY(a->ordinedelgiorno[0].isUnset());
                QVERIFY(std::holds_alternative<Avviso>(leggiavviso(bytesOf(*a), QString())));
            } else {
                QVERIFY(!std::get<FileError>(read).message.isEmpty());
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestFileAvviso)
#include "test_fileavviso.moc"
