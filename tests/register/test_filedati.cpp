// Register files: exact bytes, reading back, counts, bad and missing files, a refused save.
#include "filebytes.h"

#include "register/filedati.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

using namespace vemiro;
using vemiro::testing::fileBytes;

namespace
{

// Two units, the first with one room; a quote, a comma, accents and € in the texts; the second
// unit's address typed empty, its room count and millesimi never set.
registrocondominio fixtureRegister()
{
    // Unit 2's address is set to an empty text, while its room count and millesimi are never
    // assigned and stay unset.
    registrocondominio reg;
    reg.nomecondominio = Value(QStringLiteral("Condominio \"Le Rose\", via Po"));
    reg.numerocondomini = 2;
    reg.criterioriscaldamento = Value(2);
    reg.nomecondomino[1] = Value(QStringLiteral("Nicolò Bianchi"));
    reg.indirizzo[1] = Value(QStringLiteral("Via Roma 3, int. 2 - box € 12"));
    reg.pianocondomino[1] = Value(QStringLiteral("1"));
    reg.numerolocali[1] = Value(1);
    reg.millesimi[1] = Value(523.14);
    // Ten texts, paired in order with the ten room tables listed in entries.
    const QStringList room = {"Soggiorno", "25,5", "1", "0,95", "1,05", "1", "1", "1", "1", "75,5"};
    RoomValues* entries[] = {&reg.nomelocale,         &reg.superficielocale,
                             &reg.destinazionelocale, &reg.pianolocale,
                             &reg.orientamentolocale, &reg.prospettolocale,
                             &reg.luminositalocale,   &reg.funzionalitalocale,
                             &reg.volumelocale,       &reg.riscaldamentolocale};
    // entries[k] receives room[k] for room 1 of unit 1.
    for (int k = 0; k < 10; ++k)
        entries[k]->set(1, 1, Value(room[k]));
    reg.nomecondomino[2] = Value(QStringLiteral("Verdi"));
    reg.indirizzo[2] = Value(QString());
    reg.pianocondomino[2] = Value(QStringLiteral("-1"));
    return reg;
}

// First line: name, unit count, heating basis. Then one line per unit (owner, address, floor, room
// count, millesimi), each followed by one line per room. Texts are quoted, numbers bare, unset
// items empty between commas, and every line ends in CR LF. The quotes inside the name are not
// written as the quote byte, so the name item still ends at its closing quote.
const QByteArray fixtureBytes =
    "\"Condominio \x94Le Rose\x94, via Po\",2,2\r\n"
    "\"Nicol\xf2 Bianchi\",\"Via Roma 3, int. 2 - box \x80 12\",\"1\",1,"
    "523.14\r\n"
    "\"Soggiorno\",\"25,5\",\"1\",\"0,95\",\"1,05\",\"1\",\"1\",\"1\","
    "\"1\",\"75,5\"\r\n"
    "\"Verdi\",\"\",\"-1\",,\r\n";

// The same items, one per line; never-set items are empty lines, line ends LF only.
const QByteArray onePerLine = "\"Condominio \x94Le Rose\x94, via Po\"\n2\n2\n"
                              "\"Nicol\xf2 Bianchi\"\n\"Via Roma 3, int. 2 - box \x80 12\"\n\"1\"\n"
                              "1\n523.14\n"
                              "\"Soggiorno\"\n\"25,5\"\n\"1\"\n\"0,95\"\n\"1,05\"\n\"1\"\n\"1\"\n"
                              "\"1\"\n\"1\"\n\"75,5\"\n"
                              "\"Verdi\"\n\"\"\n\"-1\"\n\n\n";

// What the file holds of a register, as the writer puts it.
QString fileContent(const registrocondominio& reg)
{
    // The writer collects the items. content() gives them as text, and encoded().bytes gives the
    // bytes a file would hold.
    ItemWriter writer;
    scrivifiledati(writer, reg);
    return writer.content();
}

// The bytes are parsed from memory, with "prova" as the name used in messages. Any read error
// aborts the run with qFatal, since only valid fixtures are passed here.
registrocondominio readBytes(const QByteArray& bytes)
{
    ItemReader reader(bytes);
    RegisterRead read = leggidati(reader, QStringLiteral("prova"));
    if (const FileError* error = std::get_if<FileError>(&read))
        qFatal("%s", qPrintable(error->message));
    return std::move(std::get<registrocondominio>(read));
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    // A failed open or a short write also aborts, so a test never runs on a partial file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

} // namespace

class TestFiledati : public QObject
{
    Q_OBJECT

private slots:
    void writesTheFixtureByteForByte();
    void readsTheFixtureBack();
    void itemsSpreadOverLinesReadTheSame();
    void emptyBasisAndNoUnits();
    void countsAreTheRoomsWritten();
    void badFileChangesNothing_data();
    void badFileChangesNothing();
    void missingFileIsReported();
    void refusedSaveKeepsThePreviousFile();
    void randomInputNeverCrashes();
};

void TestFiledati::writesTheFixtureByteForByte()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Vemiro-dati-Le Rose"));
    // salvafiledati returns no error on success, and the bytes on disk must then be exactly the
    // fixture.
    QCOMPARE(salvafiledati(path, fixtureRegister()), std::nullopt);
    QCOMPARE(fileBytes(path), fixtureBytes);
}

void TestFiledati::readsTheFixtureBack()
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("Vemiro-dati-x"), fixtureBytes);
    // leggifiledati yields either a register or a FileError.
    RegisterRead read = leggifiledati(path);
    QVERIFY(std::holds_alternative<registrocondominio>(read));
    const registrocondominio& reg = std::get<registrocondominio>(read);

    // The straight quotes of the name come back as a different quotation character.
    QCOMPARE(reg.nomecondominio, Value(QStringLiteral("Condominio ”Le Rose”, via Po")));
    QCOMPARE(reg.numerocondomini, 2);
    QCOMPARE(reg.criterioriscaldamento, Value(2));
    QCOMPARE(reg.nomecondomino[1], Value(QStringLiteral("Nicolò Bianchi")));
    QCOMPARE(reg.indirizzo[1], Value(QStringLiteral("Via Roma 3, int. 2 - box € 12")));
    QCOMPARE(reg.millesimi[1], Value(523.14));
    QCOMPARE(reg.superficielocale(1, 1), Value(QStringLiteral("25,5")));
    QCOMPARE(reg.riscaldamentolocale(1, 1), Value(QStringLiteral("75,5")));
    // Typed empty and never set stay apart.
    QVERIFY(reg.indirizzo[2].isText() && reg.indirizzo[2].isBlank());
    QVERIFY(reg.numerolocali[2].isUnset());
    QVERIFY(reg.millesimi[2].isUnset());
    QVERIFY(reg.nomecondomino[3].isUnset());
    // Read and written again, the file is the same.
    ItemWriter writer;
    scrivifiledati(writer, reg);
    // Since the name now holds the read-back characters, writing again reproduces the original
    // bytes exactly.
    QCOMPARE(writer.encoded().bytes, fixtureBytes);
}

void TestFiledati::itemsSpreadOverLinesReadTheSame()
{
    const registrocondominio spread = readBytes(onePerLine);
    // Items on separate LF-ended lines give the same register as the comma-separated fixture.
    QCOMPARE(fileContent(spread), fileContent(readBytes(fixtureBytes)));
    QVERIFY(spread.indirizzo[2].isText());
    QVERIFY(spread.millesimi[2].isUnset());
    QByteArray crOnly = fixtureBytes;
    // Every CR LF becomes a lone CR. These line ends must read the same as well.
    crOnly.replace("\r\n", "\r");
    QCOMPARE(fileContent(readBytes(crOnly)), fileContent(spread));
}

void TestFiledati::emptyBasisAndNoUnits()
{
    registrocondominio reg;
    reg.nomecondominio = Value(QStringLiteral("Vuoto"));
    ItemWriter writer;
    scrivifiledati(writer, reg);
    // With no units the file is a single line: the name, 0, and an empty basis item.
    QCOMPARE(writer.content(), QStringLiteral("\"Vuoto\",0,\r\n"));
    const registrocondominio back = readBytes(writer.encoded().bytes);
    // The empty basis item is read back as unset, not as zero.
    QVERIFY(back.criterioriscaldamento.isUnset());
    QCOMPARE(back.numerocondomini, 0);
    QCOMPARE(back.nomecondominio, Value(QStringLiteral("Vuoto")));
}

void TestFiledati::countsAreTheRoomsWritten()
{
    // Units past N are not written; room places past the count are not either.
    registrocondominio reg = fixtureRegister();
    // Place 4 is past the count of 2, and room place 2 is past unit 1's count of 1. Neither may
    // reach the file.
    reg.nomecondomino[4] = Value(QStringLiteral("Gialli"));
    reg.nomelocale.set(1, 2, Value(QStringLiteral("Fuori conto")));
    QCOMPARE(fileContent(reg), fileContent(fixtureRegister()));
}

void TestFiledati::badFileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("fault");
    // Each fault is the part of the message after the colon.
    QTest::newRow("empty file") << QByteArray()
                                << "il file è incompleto (mancano dati nella riga "
                                   "del condominio)";
    QTest::newRow("truncated in a room")
        << fixtureBytes.left(fixtureBytes.indexOf("\"1,05\""))
        << "il file è incompleto (mancano dati nel locale n. 1 del condomino n. 1)";
    // Two units are declared but only one unit line follows.
    QTest::newRow("too few units") << QByteArray("\"X\",2,\r\n\"A\",\"\",\"1\",0,1000\r\n")
                                   << "il file è incompleto (mancano dati nella riga del "
                                      "condomino n. 2)";
    // The message writes 2.5 as "2,5", with a decimal comma.
    QTest::newRow("count not whole") << QByteArray("\"X\",2.5,\r\n")
                                     << "il numero dei condomini (2,5) non è un numero intero "
                                        "da 0 a 500";
    QTest::newRow("count not a number") << QByteArray("\"X\",due,\r\n")
                                        << "il numero dei condomini (due) non è un numero "
                                           "intero da 0 a 500";
    QTest::newRow("negative count") << QByteArray("\"X\",-1,\r\n")
                                    << "il numero dei condomini (-1) non è un numero intero da "
                                       "0 a 500";
    QTest::newRow("over 500 units") << QByteArray("\"X\",501,\r\n")
                                    << "il numero dei condomini (501) non è un numero intero da "
                                       "0 a 500";
    QTest::newRow("over 50 rooms")
        << QByteArray("\"X\",1,\r\n\"A\",\"\",\"1\",51,1000\r\n")
        << "il numero dei locali del condomino n. 1 (51) non è un numero intero da 0 a 50";
    QTest::newRow("unknown heating basis")
        << QByteArray("\"X\",0,3\r\n") << "il criterio di riscaldamento (3) non è 1 né 2";
}

void TestFiledati::badFileChangesNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, fault);
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("Vemiro-dati-guasto"), bytes);
    // The register is replaced with the fixture before the read. The failed read must leave it
    // exactly as it was, compared by its written content.
    replaceRegister(fixtureRegister());
    const QString before = fileContent(registro());

    RegisterRead read = leggifiledati(path);
    QVERIFY(std::holds_alternative<FileError>(read));
    // The path in the message uses native separators, and the sentence ends with a period after
    // the fault.
    QCOMPARE(std::get<FileError>(read).message,
             QStringLiteral("Impossibile aprire il file \"%1\": %2.")
                 .arg(QDir::toNativeSeparators(path), fault));
    QCOMPARE(fileContent(registro()), before);
}

void TestFiledati::missingFileIsReported()
{
    QTemporaryDir dir;
    // The path is inside a fresh directory and is never created.
    const QString path = dir.filePath(QStringLiteral("Vemiro-dati-assente"));
    RegisterRead read = leggifiledati(path);
    QVERIFY(std::holds_alternative<FileError>(read));
    const QString message = std::get<FileError>(read).message;
    QCOMPARE(message, QStringLiteral("Impossibile aprire il file \"%1\": il file non esiste.")
                          .arg(QDir::toNativeSeparators(path)));
}

void TestFiledati::refusedSaveKeepsThePreviousFile()
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("Vemiro-dati-x"), fixtureBytes);
    registrocondominio reg = fixtureRegister();
    // An owner name holding a character the save refuses. The error message must quote the name.
    reg.nomecondomino[2] = Value(QStringLiteral("漢"));
    const std::optional<FileError> error = salvafiledati(path, reg);
    QVERIFY(error);
    QVERIFY2(error->message.contains(QStringLiteral("\"漢\"")), qPrintable(error->message));
    // The refused save must leave the existing file with its previous bytes.
    QCOMPARE(fileBytes(path), fixtureBytes);

    // Saving into a directory that does not exist also returns an error.
    QVERIFY(salvafiledati(dir.filePath(QStringLiteral("nessuna/cartella")), fixtureRegister()));
}

void TestFiledati::randomInputNeverCrashes()
{
    // Seeded, bounded: random strings biased toward the format's own characters, and random
    // mutations of a valid file. A read either fails with a message or gives counts in range.
    QRandomGenerator random(20240611);
    // Quote, comma, line ends, digits, sign, point and exponent characters weight the draws toward
    // text the parser must handle, alongside a few letters and high bytes.
    const QByteArray alphabet("\",\r\n 0123456789.-+eE,\"\"abc\x94\x80\xff");
    // Items are drained first, and their count may not exceed the byte count plus one, which
    // catches a reader that never advances. The same bytes are then parsed as a register.
    auto check = [](const QByteArray& bytes) {
        ItemReader items(bytes);
        qsizetype count = 0;
        while (items.next())
            QVERIFY(++count <= bytes.size() + 1);
        ItemReader reader(bytes);
        RegisterRead read = leggidati(reader, QStringLiteral("casuale"));
        if (const auto* reg = std::get_if<registrocondominio>(&read)) {
            QVERIFY(reg->numerocondomini >= 0 && reg->numerocondomini <= 500);
            for (int i = 1; i <= reg->numerocondomini; ++i)
                QVERIFY(reg->numerolocali[i].toCount() >= 0 &&
                        reg->numerolocali[i].toCount() <= 50);
        } else {
            QVERIFY(!std::get<FileError>(read).message.isEmpty());
        }
    };
    for (int round = 0; round < 3000; ++round) {
        // Lengths run from 0 to 119. One byte in four is fully random, and the rest are drawn from
        // the alphabet.
        QByteArray bytes(random.bounded(0, 120), '\0');
        for (char& byte : bytes)
            byte = random.bounded(4) == 0 ? char(random.bounded(256))
                                          : alphabet[random.bounded(int(alphabet.size()))];
        check(bytes);
        // The loop stops at the first failure, so one bad input yields one report.
        if (QTest::currentTestFailed())
            return;
    }
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes = fixtureBytes;
        // One to three edits per round, each an insert, a removal or a replacement. A position
        // equal to the size appends on insert, while removal and replacement there change nothing.
        for (int edits = random.bounded(1, 4); edits > 0; --edits) {
            const int at = random.bounded(int(bytes.size()) + 1);
            const char byte = alphabet[random.bounded(int(alphabet.size()))];
            switch (random.bounded(3)) {
            case 0:
                bytes.insert(at, byte);
                break;
            case 1:
                bytes.remove(at, 1);
                break;
            default:
                if (at < bytes.size())
                    bytes[at] = byte;
            }
        }
        check(bytes);
        if (QTest::currentTestFailed())
            return;
    }
}

// The test runs without a GUI, since it creates no widgets.
QTEST_GUILESS_MAIN(TestFiledati)
#include "test_filedati.moc"
