// Expense files: their layout and names, reading back, bad files refused, counting a series.
#include "expenses/filespesa.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

using namespace vemiro;

namespace
{

// Two units: the first computed and paid, the second typed empty where the first was never set.
void fixture(seriespese& s, registrocondominio& reg)
{
    // The fixture mixes numbers, non-empty text and empty text, and leaves some fields unset (for
    // example dueterzi[1], unterzo[2], sollecito[1]). The layout tests can then tell these three
    // cases apart.
    reg.nomecondominio = Value(QStringLiteral("Condominio Aurora"));
    reg.numerocondomini = 2;
    s.importospesa[1] = Value(QStringLiteral("1.200,50"));
    s.descrizionespesa[1] = Value(QStringLiteral("Pulizia scale, gennaio"));
    s.datespesa[1] = Value(QStringLiteral("15/01/2026"));
    s.tipocalcolo = Value(2);
    s.partecipa[1] = Value(1);
    reg.nomecondomino[1] = Value(QStringLiteral("Nicolò Rossi"));
    reg.indirizzo[1] = Value(QStringLiteral("Via Po 1 - box € 3"));
    s.percentuale[1] = Value(QStringLiteral("10"));
    reg.millesimi[1] = Value(523.14);
    s.piano[1] = Value(QStringLiteral("156,078"));
    s.riscaldamento[1] = Value(75.5);
    s.unterzo[1] = Value(0);
    s.quota[1] = Value(QStringLiteral("640,00"));
    s.pagato[1] = Value(QStringLiteral("20/01/2026"));
    s.partecipa[2] = Value(0);
    reg.nomecondomino[2] = Value(QStringLiteral("Bianchi"));
    reg.indirizzo[2] = Value(QString());
    reg.millesimi[2] = Value(QStringLiteral("476,86"));
    s.piano[2] = Value(QString());
    s.dueterzi[2] = Value(QString());
    s.quota[2] = Value(QStringLiteral("0,00"));
    s.pagato[2] = Value(QString());
    s.sollecito[2] = Value(QString());
}

// The header holds the building name, unit count, amount, description, date and type. Texts are
// quoted, numbers are bare, and every line ends in CR LF.
const QByteArray headerLine =
    "\"Condominio Aurora\",2,\"1.200,50\",\"Pulizia scale, gennaio\",\"15/01/2026\",2\r\n";
// Unset fields write nothing between commas, while empty text writes "". Compare dueterzi here
// with its "" in unit2Line.
const QByteArray unit1Line =
    "1,\"Nicol\xf2 Rossi\",\"Via Po 1 - box \x80 3\",\"10\",523.14,\"156,078\",75.5,0,,"
    "\"640,00\"\r\n";
const QByteArray unit2Line = "0,\"Bianchi\",\"\",,\"476,86\",\"\",,,\"\",\"0,00\"\r\n";
// An actual-expenses file puts a payment line (pagato, sollecito) after each unit line. A budget
// file has the unit lines alone.
const QByteArray speseBytes =
    headerLine + unit1Line + "\"20/01/2026\",\r\n" + unit2Line + "\"\",\"\"\r\n";
const QByteArray preventiviBytes = headerLine + unit1Line + unit2Line;

// Encodes expense slot 1 in memory through ItemWriter, with no file involved.
QByteArray written(const seriespese& s, const registrocondominio& reg, const QString& gestione)
{
    ItemWriter writer;
    scrivispesa(writer, s, reg, 1, gestione);
    return writer.encoded().bytes;
}

// The path is never opened; it only appears in error messages, which badFilesSayWhatIsWrong
// compares in full.
LetturaSpesa read(const QByteArray& bytes, const QString& gestione, bool primaspesa = true)
{
    ItemReader reader(bytes);
    return leggispesa(reader, QStringLiteral("/archivio/Vemiro-spese-X- 2026 1"), gestione,
                      primaspesa);
}

// bytes is taken by value, so replace alters only the copy that is returned.
QByteArray withLineEnds(QByteArray bytes, const char* end)
{
    return bytes.replace("\r\n", end);
}

} // namespace

class TestFilespesa : public QObject
{
    Q_OBJECT
private slots:
    void writesTheLayoutOfEachKind_data();
    void writesTheLayoutOfEachKind();
    void readsBackWhateverTheLineEnds_data();
    void readsBackWhateverTheLineEnds();
    void budgetReadKeepsPaymentDates();
    void badFilesSayWhatIsWrong_data();
    void badFilesSayWhatIsWrong();
    void savesAndReadsAFile();
    void names_data();
    void names();
    void firstFileOfASeries_data();
    void firstFileOfASeries();
    void countStopsAtTheFirstMissingFile();
    void countWithAll200Files();
    void noGapRule_data();
    void noGapRule();
    void kindAndCopyTouchTheHeadersOnly();
    void randomInputNeverBreaksTheReader();
};

void TestFilespesa::writesTheLayoutOfEachKind_data()
{
    QTest::addColumn<QString>("gestione");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("spese: payment line after each unit") << "spese" << speseBytes;
    QTest::newRow("preventivi: no payment lines") << "preventivi" << preventiviBytes;
}

void TestFilespesa::writesTheLayoutOfEachKind()
{
    QFETCH(QString, gestione);
    QFETCH(QByteArray, bytes);
    seriespese s;
    registrocondominio reg;
    fixture(s, reg);
    QCOMPARE(written(s, reg, gestione), bytes);
}

void TestFilespesa::readsBackWhateverTheLineEnds_data()
{
    QTest::addColumn<QString>("gestione");
    QTest::addColumn<QByteArray>("bytes");
    // Percent-encoding the line end keeps each row name printable and distinct; for example "\r\n"
    // becomes "%0D%0A".
    for (const char* end : {"\r\n", "\n", "\r"}) {
        const QByteArray name = QByteArray(end).toPercentEncoding();
        QTest::newRow("spese " + name) << "spese" << withLineEnds(speseBytes, end);
        QTest::newRow("preventivi " + name) << "preventivi" << withLineEnds(preventiviBytes, end);
    }
}

// Read and committed into an empty state, the file writes itself again byte for byte: unset
// stays unset, the empty text stays a text, numbers stay numbers.
void TestFilespesa::readsBackWhateverTheLineEnds()
{
    QFETCH(QString, gestione);
    QFETCH(QByteArray, bytes);
    const LetturaSpesa letta = read(bytes, gestione);
    if (const FileError* error = std::get_if<FileError>(&letta))
        QFAIL(qPrintable(error->message));
    seriespese s;
    registrocondominio reg;
    // The read data are applied into empty state at slot 1, the same slot written() encodes.
    applicaspesa(std::get<SpesaLetta>(letta), s, reg, 1);
    // Whichever line end was read, the writer emits CR LF, so the comparison is against the
    // original fixtures.
    QCOMPARE(written(s, reg, gestione), gestione == gestionespese ? speseBytes : preventiviBytes);
    QVERIFY(s.dueterzi[1].isUnset());
    QCOMPARE(s.dueterzi[2], Value(QString()));
    QCOMPARE(reg.millesimi[1], Value(523.14));
    QCOMPARE(reg.numerocondomini, 2);
}

// Applying a budget file at slot 3 fills only slot 3's header, leaves the existing payment date
// alone, and still fills unit names in the register.
void TestFilespesa::budgetReadKeepsPaymentDates()
{
    seriespese s;
    registrocondominio reg;
    s.pagato[1] = Value(QStringLiteral("05/05/2025"));
    s.importospesa[3] = Value(QStringLiteral("kept"));
    applicaspesa(std::get<SpesaLetta>(read(preventiviBytes, "preventivi")), s, reg, 3);
    QCOMPARE(s.pagato[1], Value(QStringLiteral("05/05/2025")));
    QCOMPARE(s.importospesa[3], Value(QStringLiteral("1.200,50")));
    QVERIFY(s.importospesa[1].isUnset());
    QCOMPARE(reg.nomecondomino[1], Value(QStringLiteral("Nicolò Rossi")));
}

// An empty fault means the read must succeed.
void TestFilespesa::badFilesSayWhatIsWrong_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("gestione");
    QTest::addColumn<bool>("primaspesa");
    QTest::addColumn<QString>("fault");
    const QByteArray units = unit1Line + unit2Line;
    QTest::newRow("empty") << QByteArray() << "preventivi" << true
                           << "il file è incompleto (mancano dati nella riga della spesa)";
    // Dropping 8 bytes removes unit 2's 7-byte payment line ("","" plus CR LF) and the LF ending
    // its unit line. The reader reports the payment line as missing.
    QTest::newRow("truncated") << speseBytes.left(speseBytes.size() - 8) << "spese" << true
                               << "il file è incompleto (mancano dati nella riga dei pagamenti "
                                  "del condomino n. 2)";
    QTest::newRow("budget file read as actual")
        << preventiviBytes << "spese" << true
        << "il file è incompleto (mancano dati nella riga del condomino n. 2)";
    // Surplus lines are refused with a hint that the file may belong to the other kind.
    QTest::newRow("actual file read as budget")
        << speseBytes << "preventivi" << true
        << "contiene più dati di quanti ne abbia un file della gestione \"preventivi\" (è forse "
           "un file dell'altra gestione?)";
    QTest::newRow("501 units") << QByteArray("\"A\",501,\"1\",\"x\",\"1/1/2026\",1\r\n")
                               << "preventivi" << true
                               << "il numero dei condomini (501) non è un numero intero da 0 a "
                                  "500";
    // The rejected count appears with a decimal comma: 1.5 in the file is shown as 1,5.
    QTest::newRow("unit count not whole")
        << QByteArray("\"A\",1.5,\"1\",\"x\",\"1/1/2026\",1\r\n" + unit1Line) << "preventivi"
        << true << "il numero dei condomini (1,5) non è un numero intero da 0 a 500";
    QTest::newRow("type 7") << QByteArray("\"A\",0,\"1\",\"x\",\"1/1/2026\",7\r\n") << "preventivi"
                            << true << "il tipo di calcolo (7) non è un numero da 1 a 6";
    QTest::newRow("type 0,5 names none")
        << QByteArray("\"A\",0,\"1\",\"x\",\"1/1/2026\",0.5\r\n") << "preventivi" << true
        << "il tipo di calcolo (0,5) non è un numero da 1 a 6";
    // By the row names, 6,5 is taken as type 6 and accepted, while 0,5 names no type and is
    // refused.
    QTest::newRow("type 6,5 names 6")
        << QByteArray("\"A\",0,\"1\",\"x\",\"1/1/2026\",6.5\r\n") << "preventivi" << true << "";
    QTest::newRow("type never set")
        << QByteArray("\"A\",0,\"1\",\"x\",\"1/1/2026\",\r\n") << "preventivi" << true
        << "il tipo di calcolo () non è un numero da 1 a 6";
    // The year is required only when primaspesa is true. The first expense's date names the files,
    // while later expenses' dates do not, as the next row shows.
    QTest::newRow("first date without a year")
        << QByteArray("\"A\",2,\"1\",\"x\",\"gennaio\",1\r\n" + units) << "preventivi" << true
        << "la data della spesa (\"gennaio\") non è una data nel formato gg/mm/aaaa";
    QTest::newRow("a later expense's date does not name files")
        << QByteArray("\"A\",2,\"1\",\"x\",\"gennaio\",1\r\n" + units) << "preventivi" << false
        << "";
}

// Every refusal is wrapped in the same "Impossibile aprire il file" prefix with the quoted path
// and a closing full stop.
void TestFilespesa::badFilesSayWhatIsWrong()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, gestione);
    QFETCH(bool, primaspesa);
    QFETCH(QString, fault);
    const LetturaSpesa letta = read(bytes, gestione, primaspesa);
    if (fault.isEmpty()) {
        QVERIFY(std::holds_alternative<SpesaLetta>(letta));
        return;
    }
    QVERIFY(std::holds_alternative<FileError>(letta));
    QCOMPARE(std::get<FileError>(letta).message,
             "Impossibile aprire il file \"/archivio/Vemiro-spese-X- 2026 1\": " + fault + ".");
}

void TestFilespesa::savesAndReadsAFile()
{
    QTemporaryDir dir;
    seriespese s;
    registrocondominio reg;
    fixture(s, reg);
    const QString path = dir.filePath(QStringLiteral("Vemiro-spese-Condominio Aurora- 2026 1"));
    // salvaspesa returns nullopt on success. The file on disk must then equal the in-memory
    // encoding byte for byte.
    QCOMPARE(salvaspesa(path, s, reg, 1, gestionespese), std::nullopt);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), speseBytes);
    QVERIFY(std::holds_alternative<SpesaLetta>(leggifilespesa(path, gestionespese, true)));

    // A path that does not exist yields a FileError, not an exception or an empty read.
    const LetturaSpesa missing = leggifilespesa(dir.filePath("nessuno"), gestionespese, true);
    QVERIFY(std::get<FileError>(missing).message.contains(QStringLiteral("il file non esiste")));
}

// archiviospese either builds the archive naming or refuses it with a message. The name column
// holds whichever the row expects.
void TestFilespesa::names_data()
{
    QTest::addColumn<QString>("gestione");
    QTest::addColumn<QString>("condominio");
    QTest::addColumn<Value>("data");
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("name"); // or the message refusing it
    const QString noYear = QStringLiteral("non si può ricavare l'anno per il nome del file.");
    // Names follow Vemiro-<gestione>-<condominio>- <year> <numero>, with a blank before the year
    // and before the number.
    QTest::newRow("actual 1 of 2003")
        << "spese"
        << "Aurora" << Value("15/01/2003") << 1 << "Vemiro-spese-Aurora- 2003 1";
    // Blanks inside and around the building name are kept as given, not trimmed.
    QTest::newRow("budget 12, blanks in the name")
        << "preventivi"
        << " Le Rose  via Po " << Value("1/2/2003") << 12
        << "Vemiro-preventivi- Le Rose  via Po - 2003 12";
    // By this row, an unset date gives the year 1899 instead of a refusal.
    QTest::newRow("date never set: 1899") << "spese"
                                          << "A" << Value() << 3 << "Vemiro-spese-A- 1899 3";
    // A two-digit year is placed in the 2000s: 03 gives 2003.
    QTest::newRow("two-digit year") << "spese"
                                    << "A" << Value("01/02/03") << 1 << "Vemiro-spese-A- 2003 1";
    QTest::newRow("hyphens") << "spese"
                             << "A" << Value("15-01-1998") << 1 << "Vemiro-spese-A- 1998 1";
    QTest::newRow("date as a day number") << "spese"
                                          << "A" << Value(37622) << 1 << "Vemiro-spese-A- 2003 1";
    QTest::newRow("empty date") << "spese"
                                << "A" << Value("") << 1
                                << "La data della prima spesa (\"\") non è una data nel formato "
                                   "gg/mm/aaaa: " +
                                       noYear;
    QTest::newRow("31 February") << "spese"
                                 << "A" << Value("31/02/2003") << 1
                                 << "La data della prima spesa (\"31/02/2003\") non è una data "
                                    "nel formato gg/mm/aaaa: " +
                                        noYear;
    QTest::newRow("no kind") << ""
                             << "A" << Value("1/1/2003") << 1
                             << "Scegliere il tipo di gestione (preventivi o spese).";
    // A building name containing '/', a name equal to "..", or any control character is refused.
    // The message names the problem and points to the Dati window.
    QTest::newRow("slash in the name")
        << "spese"
        << "Via Po 1/A" << Value("1/1/2003") << 1
        << "Il nome del condominio \"Via Po 1/A\" contiene il carattere \"/\": non può far parte "
           "del nome del file della spesa. Correggerlo nella finestra Dati.";
    QTest::newRow("name ..") << "spese"
                             << ".." << Value("1/1/2003") << 1
                             << "Il nome del condominio \"..\" non può essere \"..\": non può far "
                                "parte del nome del file della spesa. Correggerlo nella finestra "
                                "Dati.";
    QTest::newRow("control character")
        << "spese"
        << "A\tB" << Value("1/1/2003") << 1
        << "Il nome del condominio \"A\tB\" contiene un carattere di controllo: non può far parte "
           "del nome del file della spesa. Correggerlo nella finestra Dati.";
}

void TestFilespesa::names()
{
    QFETCH(QString, gestione);
    QFETCH(QString, condominio);
    QFETCH(Value, data);
    QFETCH(int, numero);
    QFETCH(QString, name);
    const auto archivio =
        archiviospese(QStringLiteral("/dati/cartella"), gestione, Value(condominio), data);
    // On refusal only the message is compared; otherwise the file name and the full path are
    // checked.
    if (const QString* refused = std::get_if<QString>(&archivio)) {
        QCOMPARE(*refused, name);
        return;
    }
    const ArchivioSpese& a = std::get<ArchivioSpese>(archivio);
    QCOMPARE(a.nomefile(numero), name);
    // percorso joins the folder, a single '/', and nomefile.
    QCOMPARE(a.percorso(numero), "/dati/cartella/" + name);
}

// Only the final path component decides. " 1" at its end marks the first file, while 11, 21, and a
// folder ending in " 1" do not.
void TestFilespesa::firstFileOfASeries_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("first");
    QTest::newRow("1") << "/a b 1/Vemiro-spese-A- 2003 1" << true;
    QTest::newRow("2") << "/a/Vemiro-spese-A- 2003 2" << false;
    QTest::newRow("11") << "/a/Vemiro-spese-A- 2003 11" << false;
    QTest::newRow("21") << "Vemiro-spese-A- 2003 21" << false;
    QTest::newRow("folder ending in 1") << "/a 1/Vemiro-spese-A- 2003 2" << false;
}

void TestFilespesa::firstFileOfASeries()
{
    QFETCH(QString, path);
    QFETCH(bool, first);
    QCOMPARE(primofile(path), first);
}

// contaspese counts files numbered consecutively from 1. With 1, 2, 3 and 5 present it finds 3
// files and 4 as the first free number, ignoring 5.
void TestFilespesa::countStopsAtTheFirstMissingFile()
{
    QTemporaryDir dir;
    const ArchivioSpese a{dir.path(), gestionespese, QStringLiteral("A"), 2026};
    ConteggioSpese c = contaspese(a);
    QCOMPARE(c.file, 0);
    QCOMPARE(c.primalibera, 1);
    for (int n : {1, 2, 3, 5}) {
        QFile f(a.percorso(n));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    c = contaspese(a);
    QCOMPARE(c.file, 3);
    QCOMPARE(c.primalibera, 4);
    // The other kind's files are another series.
    c = contaspese(ArchivioSpese{dir.path(), gestionepreventivi, QStringLiteral("A"), 2026});
    QCOMPARE(c.file, 0);
}

// With numbers 1 to 200 all taken, no free number remains, so primalibera is nullopt.
void TestFilespesa::countWithAll200Files()
{
    QTemporaryDir dir;
    const ArchivioSpese a{dir.path(), gestionespese, QStringLiteral("A"), 2026};
    for (int n = 1; n <= 200; ++n) {
        QFile f(a.percorso(n));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    const ConteggioSpese c = contaspese(a);
    QCOMPARE(c.file, 200);
    QCOMPARE(c.primalibera, std::nullopt);
}

// The rows show numerosenzavuoti returning the smaller of n and amounts + 1. For example, with
// amounts 1 and n 11 the result is 2, the first slot without an amount.
void TestFilespesa::noGapRule_data()
{
    QTest::addColumn<int>("amounts"); // expenses 1..amounts have an amount
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("settles");
    QTest::newRow("from 5 with expense 1 only") << 1 << 5 << 2;
    QTest::newRow("page step from 1 to 11") << 1 << 11 << 2;
    QTest::newRow("nothing in memory") << 0 << 7 << 1;
    QTest::newRow("next after the last") << 3 << 4 << 4;
    QTest::newRow("within the series") << 3 << 2 << 2;
}

void TestFilespesa::noGapRule()
{
    QFETCH(int, amounts);
    QFETCH(int, n);
    QFETCH(int, settles);
    seriespese s;
    for (int i = 1; i <= amounts; ++i)
        s.importospesa[i] = Value(QStringLiteral("10"));
    // The slot after the last amount is given empty text, so that row relies on empty text, not an
    // unset value, to end the series.
    s.importospesa[amounts + 1] = Value(QString());
    QCOMPARE(numerosenzavuoti(s, n), settles);
}

void TestFilespesa::kindAndCopyTouchTheHeadersOnly()
{
    seriespese s;
    s.importospesa[5] = Value(QStringLiteral("100"));
    s.descrizionespesa[5] = Value(QStringLiteral("luce"));
    s.datespesa[5] = Value(QStringLiteral("1/3/2026"));
    s.percentuale[1] = Value(QStringLiteral("10"));
    // copiaintestazione copies slot 5's amount, description and date into slot 6.
    copiaintestazione(s, 5, 6);
    QCOMPARE(s.importospesa[6], Value(QStringLiteral("100")));
    QCOMPARE(s.descrizionespesa[6], Value(QStringLiteral("luce")));
    QCOMPARE(s.datespesa[6], Value(QStringLiteral("1/3/2026")));
    // sceltagestione blanks the amount of every slot, up to 200 in this test, but keeps
    // descriptions and per-unit percentages.
    sceltagestione(s);
    QCOMPARE(s.importospesa[5], Value(QString()));
    QCOMPARE(s.importospesa[200], Value(QString()));
    QCOMPARE(s.descrizionespesa[5], Value(QStringLiteral("luce")));
    QCOMPARE(s.percentuale[1], Value(QStringLiteral("10")));
}

// Mutated fixtures and random bytes: the reader either refuses the file or returns units within
// the limits it promises, and always ends.
void TestFilespesa::randomInputNeverBreaksTheReader()
{
    // A fixed seed makes every run produce the same inputs, so a failing round can be repeated.
    QRandomGenerator random(20260101);
    // The alphabet favours the format's own characters (quotes, commas, each line end, digits and
    // number signs), plus two bytes above 0x7F.
    const QByteArray alphabet = "\"\",,\r\n\n\r 0123456789.-+eE,abc\x80\xf2";
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes = round % 2 ? speseBytes : preventiviBytes;
        // Every third round replaces the file with up to 199 random alphabet characters. Other
        // rounds make 1 to 5 edits: delete up to 9 bytes, insert one alphabet character, or
        // overwrite a byte with any value.
        if (round % 3 == 0) {
            bytes.resize(random.bounded(200));
            for (char& c : bytes)
                c = alphabet[random.bounded(alphabet.size())];
        } else {
            for (int m = random.bounded(1, 6); m > 0; --m) {
                const int at = random.bounded(bytes.size());
                switch (random.bounded(3)) {
                case 0:
                    bytes.remove(at, random.bounded(1, 10));
                    break;
                case 1:
                    bytes.insert(at, alphabet[random.bounded(alphabet.size())]);
                    break;
                default:
                    bytes[at] = char(random.bounded(256));
                }
            }
        }
        for (const QString& gestione : {gestionespese, gestionepreventivi}) {
            // primaspesa is true every fourth round, so the first-date check is exercised too.
            const LetturaSpesa letta = read(bytes, gestione, round % 4 == 0);
            if (const SpesaLetta* ok = std::get_if<SpesaLetta>(&letta)) {
                QVERIFY(ok->numerocondomini >= 0 && ok->numerocondomini <= 500);
                // A successful read has one more unita entry than numerocondomini.
                QCOMPARE(int(ok->unita.size()), ok->numerocondomini + 1);
                seriespese s;
                registrocondominio reg;
                // The target slot cycles from 1 to 200, so applying into the highest slot is
                // covered too.
                applicaspesa(*ok, s, reg, 1 + round % 200);
            }
        }
    }
}

QTEST_GUILESS_MAIN(TestFilespesa)
#include "test_filespesa.moc"
