// Printouts as documents: the register's pieces, names never overwritten, folders, failures.
#include "docxreader.h"
#include "filebytes.h"
#include "frame/documentoword.h"
#include "longnames.h"
#include "platform/datafile.h"
#include "scripted.h"
#include "temporaryhome.h"
#include "writefailures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace vemiro;
using namespace vemiro::documentoword;
using vemiro::testing::DocxDocument;
using vemiro::testing::FileSizeLimit;
using vemiro::testing::RecordingDesktop;
using vemiro::testing::ScriptedMessageBoxes;
using vemiro::testing::SmallDisk;
using vemiro::testing::TemporaryHome;

namespace
{

const QChar cr(13);
const QChar ff(12);

QStringList cells(int count, const QString& prefix)
{
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list << prefix + QString::number(i);
    return list;
}

// One unit's piece of the register printout, as the register window builds it.
void unitPiece(int unit, bool pageBreak, int position, int rooms)
{
    aggiungiparagrafo(
        {{20, (pageBreak ? QString(ff) : QString()) + "Condominio: Roma" + cr + cr},
         {12, "Tabella analitica del condomino n. " + QString::number(unit) + cr + cr},
         {10, {}}});
    aggiungitabella(7, 2, std::nullopt, cells(14, "info"));
    aggiungiparagrafo(std::nullopt, QString(cr) + cr + "Legenda:" + cr);
    aggiungitabella(13, 2, std::nullopt, cells(26, "leg"));
    aggiungiparagrafo();
    aggiungitabella(rooms + 3, 12, 8, cells((rooms + 3) * 12, "loc"));
    aggiungiparagrafo();
    allineacolonne(3 * position, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
}

void millesimalTable(int units)
{
    aggiungitabella(units + 2, 7, 8, cells((units + 2) * 7, "mil"));
}

// Saves the current document by the function named, as the printouts do.
bool savedBy(const QString& way)
{
    if (way == QLatin1String("mostradocumento"))
        return mostradocumento(QStringLiteral("Prova"));
    if (way == QLatin1String("salvadocumento"))
        return salvadocumento(QStringLiteral("Prova.doc"));
    return salvaeapri(QStringLiteral("Prova.docx"));
}

} // namespace

class TestDocumentoword : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // Hands the current document to a recording desktop and reads back what it was given.
    DocxDocument shown(const QString& name = QStringLiteral("Prova"))
    {
        RecordingDesktop desktop;
        ScriptedMessageBoxes boxes;
        if (!mostradocumento(name))
            qFatal("not shown: %s", qPrintable(boxes.lastPrompt()));
        QString why;
        std::optional<DocxDocument> read = DocxDocument::read(desktop.documents.value(0), &why);
        if (!read)
            qFatal("%s", qPrintable(why));
        return *read;
    }

private slots:
    void init()
    {
        QVERIFY(dir.isValid());
        setOutputFolder(dir.path());
        for (const QString& file : QDir(dir.path()).entryList(QDir::Files))
            QFile::remove(dir.filePath(file));
    }

    void unitPieceKeepsOrderSizesAndAlignment()
    {
        aprireword(QStringLiteral("Century Gothic"));
        unitPiece(5, false, 1, 2);
        const DocxDocument doc = shown();

        QCOMPARE(doc.defaultFont, QStringLiteral("Century Gothic"));
        QCOMPARE(doc.outline(),
                 QStringList({"Condominio: Roma", "Tabella analitica del condomino n. 5",
                              "[table 1]", "Legenda:", "[table 2]", "[table 3]"}));
        QCOMPARE(doc.paragraphs[0].runs.first().size, 20.0);
        QCOMPARE(doc.paragraphs[2].runs.first().size, 12.0);
        // An empty paragraph keeps the legend and the rooms table apart.
        int legend = 0;
        for (; legend < doc.order.size(); ++legend) {
            if (doc.order[legend].kind == vemiro::testing::DocxBlock::Table &&
                doc.order[legend].index == 1)
                break;
        }
        QCOMPARE(doc.order[legend + 1].kind, vemiro::testing::DocxBlock::Paragraph);
        QCOMPARE(doc.order[legend + 2].kind, vemiro::testing::DocxBlock::Table);

        QCOMPARE(doc.tables[0].rows(), 7);
        QCOMPARE(doc.tables[0].columns(), 2);
        QCOMPARE(doc.tables[0].size(), 10.0);
        QCOMPARE(doc.tables[1].rows(), 13);
        QCOMPARE(doc.tables[1].size(), 10.0);
        const auto& rooms = doc.tables[2];
        QCOMPARE(rooms.rows(), 5);
        QCOMPARE(rooms.columns(), 12);
        QCOMPARE(rooms.size(), 8.0);
        QCOMPARE(rooms.text(1, 1), QStringLiteral("loc1"));
        QCOMPARE(rooms.text(5, 12), QStringLiteral("loc60"));
        for (const auto& table : doc.tables)
            QVERIFY(table.shadedHeader);
        for (int row = 1; row <= 5; ++row) {
            QCOMPARE(rooms.alignment(row, 2), QStringLiteral("left"));
            QCOMPARE(rooms.alignment(row, 3), QStringLiteral("right"));
            QCOMPARE(rooms.alignment(row, 12), QStringLiteral("right"));
        }
        QCOMPARE(doc.tables[0].alignment(2, 2), QStringLiteral("left"));
    }

    void millesimalPrintoutBoldHeadingAndAlignedColumns()
    {
        aprireword(QStringLiteral("Century Gothic"));
        grassettoalterna();
        scrivitesto(20, QStringLiteral("Condominio: Roma") + cr + cr);
        grassettoalterna();
        scrivitesto(10, QStringLiteral("Tabella dei millesimi.") + cr);
        scrivitesto(10, QStringLiteral("La tabella può essere usata.") + cr + cr);
        millesimalTable(3);
        giustificatutto();
        allineacolonne(1, {4, 5, 6, 7});
        const DocxDocument doc = shown();

        QCOMPARE(doc.outline(), QStringList({"Condominio: Roma", "Tabella dei millesimi.",
                                             "La tabella può essere usata.", "[table 1]"}));
        const auto& heading = doc.paragraphs[0].runs;
        QCOMPARE(heading.size(), 1);
        QVERIFY(heading[0].bold);
        QCOMPARE(heading[0].size, 20.0);
        for (int p : {2, 3}) {
            QVERIFY(!doc.paragraphs[p].runs[0].bold);
            QCOMPARE(doc.paragraphs[p].runs[0].size, 10.0);
        }
        for (const auto& paragraph : doc.paragraphs)
            QCOMPARE(paragraph.alignment, QStringLiteral("both"));
        const auto& table = doc.tables[0];
        QCOMPARE(table.rows(), 5);
        QCOMPARE(table.size(), 8.0);
        for (int row = 1; row <= 5; ++row) {
            for (int column = 1; column <= 7; ++column)
                QCOMPARE(table.alignment(row, column),
                         column >= 4 ? QStringLiteral("right") : QStringLiteral("both"));
        }
    }

    // The rooms tables right-aligned before the final justification end justified; only the
    // millesimal table, aligned after it, keeps its right columns.
    void completePrintoutJustifiesEarlierTables()
    {
        aprireword(QStringLiteral("Century Gothic"));
        unitPiece(1, false, 1, 1);
        unitPiece(2, true, 2, 0);
        continuaparagrafo(std::nullopt, QString(ff) + "Tabella dei millesimi." + cr);
        continuaparagrafo(std::nullopt, QStringLiteral("La tabella può essere usata.") + cr + cr);
        millesimalTable(2);
        giustificatutto();
        allineacolonne(7, {4, 5, 6, 7});
        QCOMPARE(tabellaword()->rows, 4);
        const DocxDocument doc = shown();

        QCOMPARE(doc.tables.size(), 7);
        for (int t : {2, 5}) {
            QCOMPARE(doc.tables[t].rows(), t == 2 ? 4 : 3);
            for (int column = 1; column <= 12; ++column)
                QCOMPARE(doc.tables[t].alignment(2, column), QStringLiteral("both"));
        }
        QCOMPARE(doc.tables[6].alignment(4, 7), QStringLiteral("right"));
        QCOMPARE(doc.tables[6].alignment(4, 3), QStringLiteral("both"));

        QStringList breaks;
        for (const auto& paragraph : doc.paragraphs) {
            if (paragraph.hasPageBreak())
                breaks << paragraph.text;
        }
        QCOMPARE(breaks, QStringList({"\fCondominio: Roma", "\fTabella dei millesimi."}));
        // Texts with no size of their own come in the size the unit pieces set last.
        for (const auto& paragraph : doc.paragraphs) {
            if (paragraph.text.contains(QStringLiteral("Tabella dei millesimi")))
                QCOMPARE(paragraph.runs.last().size, 10.0);
        }
        QCOMPARE(
            doc.outline().mid(doc.outline().size() - 3),
            QStringList({"\fTabella dei millesimi.", "La tabella può essere usata.", "[table 7]"}));
    }

    void paragraphTakesSeveralTextsInTurn()
    {
        aprireword(QStringLiteral("Ms Sans Serif"));
        aggiungiparagrafo({{14, "uno "}, {std::nullopt, "due"}, {9, QString(cr) + "tre"}});
        aggiungitabella(1, 1, std::nullopt, {"cella"});
        continuaparagrafo(std::nullopt, QString(cr) + "dopo la tabella" + cr);
        const DocxDocument doc = shown();

        QCOMPARE(doc.defaultFont, QStringLiteral("Ms Sans Serif"));
        QCOMPARE(doc.outline(), QStringList({"uno due", "tre", "[table 1]", "dopo la tabella"}));
        QCOMPARE(doc.paragraphs[0].runs.size(), 1);
        QCOMPARE(doc.paragraphs[0].runs[0].size, 14.0);
        QCOMPARE(doc.paragraphs[1].runs[0].size, 9.0);
        QCOMPARE(doc.tables[0].size(), 9.0);
        QCOMPARE(doc.paragraphs.last().markSize, 9.0);
    }

    void tableTakesExactlyItsCells()
    {
        aprireword(QStringLiteral("Century Gothic"));
        aggiungitabella(2, 2, 10, {"a", "b", "c"});
        aggiungitabella(1, 2, 10, {"x", "y", "troppo"});
        const DocxDocument doc = shown();
        QCOMPARE(doc.tables[0].row(2), QStringList({"c", ""}));
        QCOMPARE(doc.tables[1].rows(), 1);
        QCOMPARE(doc.tables[1].row(1), QStringList({"x", "y"}));
    }

    void eachPrintoutStartsANewDocument()
    {
        aprireword(QStringLiteral("Century Gothic"));
        scrivitesto(10, QStringLiteral("primo"));
        aggiungitabella(1, 1, 10, {"t"});
        aprireword(QStringLiteral("Century Gothic"));
        QCOMPARE(tabellaword(), nullptr);
        scrivitesto(10, QStringLiteral("secondo"));
        QCOMPARE(shown().outline(), QStringList({"secondo"}));
    }

    void documentsAreNeverOverwritten()
    {
        QFile existing(dir.filePath(QStringLiteral("Tabella millesimale.docx")));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("precedente");
        existing.close();

        aprireword(QStringLiteral("Century Gothic"));
        scrivitesto(10, QStringLiteral("testo"));
        RecordingDesktop desktop;
        ScriptedMessageBoxes boxes;
        QVERIFY(mostradocumento(QStringLiteral("Tabella millesimale")));
        QVERIFY(mostradocumento(QStringLiteral("Tabella millesimale")));
        QCOMPARE(desktop.documents,
                 QStringList({dir.filePath(QStringLiteral("Tabella millesimale (2).docx")),
                              dir.filePath(QStringLiteral("Tabella millesimale (3).docx"))}));
        QVERIFY(boxes.shown.isEmpty());
        QVERIFY(existing.open(QIODevice::ReadOnly));
        QCOMPARE(existing.readAll(), QByteArray("precedente"));
        QVERIFY(DocxDocument::read(desktop.documents[1]));
        // A name holding a place marker of its own keeps it in the numbered copy.
        QVERIFY(mostradocumento(QStringLiteral("Sconto %1")));
        QVERIFY(mostradocumento(QStringLiteral("Sconto %1")));
        QCOMPARE(desktop.documents.mid(2),
                 QStringList({dir.filePath(QStringLiteral("Sconto %1.docx")),
                              dir.filePath(QStringLiteral("Sconto %1 (2).docx"))}));
    }

    void fileNamesHoldNoFolderOrForbiddenCharacters_data()
    {
        QTest::addColumn<QString>("descriptive");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "Dati condomini - Roma"
                               << "Dati condomini - Roma.docx";
        QTest::newRow("slashes and colon") << "Condominio ../via Po: 3/A"
                                           << "Condominio .. via Po 3 A.docx";
        QTest::newRow("dots only") << ".."
                                   << "Stampa.docx";
        QTest::newRow("control characters") << QString("a") + cr + "b" + QChar(0) + "c"
                                            << "a b c.docx";
        QTest::newRow("long, cut at 120 characters")
            << QString(130, u'a') + "b" << QString(120, u'a') + ".docx";
        // The system takes 255 bytes a name: 120 euro signs would be 360.
        QTest::newRow("long, cut within the system's limit")
            << QString(130, QChar(0x20AC)) << QString(66, QChar(0x20AC)) + ".docx";
        QTest::newRow("a character outside the basic plane never split")
            << QString(119, u'a') + QString::fromUcs4(U"\U0001F600")
            << QString(119, u'a') + ".docx";
    }
    void fileNamesHoldNoFolderOrForbiddenCharacters()
    {
        QFETCH(QString, descriptive);
        QFETCH(QString, file);
        aprireword(QStringLiteral("Century Gothic"));
        RecordingDesktop desktop;
        ScriptedMessageBoxes boxes;
        QVERIFY(mostradocumento(descriptive));
        QCOMPARE(desktop.documents, QStringList({dir.filePath(file)}));
    }

    void noApplicationToOpenIsReported()
    {
        aprireword(QStringLiteral("Century Gothic"));
        RecordingDesktop desktop;
        desktop.succeed = false;
        ScriptedMessageBoxes boxes;
        QVERIFY(!mostradocumento(QStringLiteral("Prova")));
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].style, 48);
        const QString path = dir.filePath(QStringLiteral("Prova.docx"));
        QVERIFY(boxes.lastPrompt().contains(QDir::toNativeSeparators(path)));
        QVERIFY(DocxDocument::read(path)); // it was written all the same
    }

    void unwritableFolderIsReported()
    {
        QFile blocker(dir.filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString folder = dir.filePath(QStringLiteral("file/Stampe"));
        setOutputFolder(folder);
        aprireword(QStringLiteral("Century Gothic"));
        RecordingDesktop desktop;
        ScriptedMessageBoxes boxes;
        QVERIFY(!mostradocumento(QStringLiteral("Prova")));
        QVERIFY(!salvadocumento(QStringLiteral("guida.doc")));
        QVERIFY(desktop.documents.isEmpty());
        QCOMPARE(boxes.shown.size(), 2);
        for (const auto& box : boxes.shown) {
            QCOMPARE(box.style, 48);
            QVERIFY2(box.prompt.contains(QDir::toNativeSeparators(folder)), qPrintable(box.prompt));
        }
    }

    // A printout whose path is longer than the system takes says so, with its length and the
    // limit, whichever way it is saved, and nothing is written or opened.
    void tooLongPathIsSaid_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("file");    // below the folder that holds "Stampe"
        QTest::addColumn<QString>("message"); // "%1": the file's path
        const QString limit = QStringLiteral(" byte, il sistema ne accetta al massimo 4095)");
        const QString kept =
            QStringLiteral(". Il file precedente, se esisteva, non è stato modificato.");
        QTest::newRow("mostradocumento")
            << "mostradocumento"
            << "Stampe/Prova.docx"
            << "Impossibile creare il documento \"%1\": il percorso del file è troppo lungo (4104" +
                   limit + ".";
        QTest::newRow("salvadocumento")
            << "salvadocumento"
            << "Stampe/Prova.docx"
            << "Impossibile salvare il file \"%1\": il percorso del file è troppo lungo (4104" +
                   limit + kept;
        QTest::newRow("salvaeapri")
            << "salvaeapri"
            << "Prova.docx"
            << "Impossibile salvare il file \"%1\": il percorso del file è troppo lungo (4097" +
                   limit + kept;
    }
    void tooLongPathIsSaid()
    {
        QFETCH(QString, way);
        QFETCH(QString, file);
        QFETCH(QString, message);
        const QString levels = vemiro::testing::levelsReaching(dir.path(), 4086);
        setOutputFolder(dir.path(), levels + QStringLiteral("/Stampe"));
        aprireword(QStringLiteral("Century Gothic"));
        scrivitesto(12, QStringLiteral("stampa"));
        RecordingDesktop desktop;
        ScriptedMessageBoxes boxes;
        const bool done = savedBy(way);
        const QString path = dir.filePath(levels + u'/' + file);
        QStringList left; // files in the two folders where the ways write
        for (const QString& folder : {levels, levels + QStringLiteral("/Stampe")})
            left += QDir(dir.filePath(folder)).entryList(QDir::Files | QDir::Hidden);
        QDir(dir.filePath(levels.section(u'/', 0, 0))).removeRecursively();

        QVERIFY(!done);
        QVERIFY(desktop.documents.isEmpty());
        QCOMPARE(boxes.prompts(), QStringList{message.arg(path)});
        QCOMPARE(boxes.shown[0].style, 48);
        QCOMPARE(left, QStringList());
    }

    // A printout that cannot be written for real (a file-size limit, a disk full to the last
    // byte) writes nothing, not even an empty document, opens nothing and says why in one
    // message naming the document. The document is small enough to wait in a buffer, where a
    // full disk refuses it only when flushed.
    void failedWriteLeavesNoDocument_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("file"); // below the folder that holds "Stampe"
        for (const char* way : {"mostradocumento", "salvadocumento", "salvaeapri"}) {
            const QString file = qstrcmp(way, "salvaeapri") == 0
                                     ? QStringLiteral("Prova.docx")
                                     : QStringLiteral("Stampe/Prova.docx");
            QTest::addRow("%s, file-size limit", way)
                << QString::fromLatin1(way) << "limit" << file;
            QTest::addRow("%s, full disk", way) << QString::fromLatin1(way) << "full" << file;
        }
    }
    void failedWriteLeavesNoDocument()
    {
        QFETCH(QString, way);
        QFETCH(QString, cause);
        QFETCH(QString, file);
        const SmallDisk disk;
        const bool full = cause == QLatin1String("full");
        if (full && !disk.mounted())
            QSKIP("a small disk of its own needs root");
        const QString base = full ? disk.path() : dir.path();
        QVERIFY(QDir(base).mkpath(QStringLiteral("Stampe")));
        setOutputFolder(base, QStringLiteral("Stampe"));
        if (full)
            QVERIFY(disk.fill());
        aprireword(QStringLiteral("Century Gothic"));
        scrivitesto(12, QStringLiteral("stampa"));
        RecordingDesktop desktop;
        ScriptedMessageBoxes boxes;
        bool done = true;
        {
            std::optional<FileSizeLimit> limit;
            if (!full)
                limit.emplace(100);
            done = savedBy(way);
        }
        const QStringList left =
            QDir(base).entryList(QDir::Files | QDir::Hidden) +
            QDir(base + QStringLiteral("/Stampe")).entryList(QDir::Files | QDir::Hidden);
        setOutputFolder(dir.path());

        QVERIFY(!done);
        QVERIFY(desktop.documents.isEmpty());
        const QString reason =
            full ? QStringLiteral("errore di scrittura (il disco potrebbe essere pieno)")
                 : QStringLiteral("il file supera la dimensione massima che il sistema consente");
        QCOMPARE(boxes.prompts(),
                 QStringList{QStringLiteral("Impossibile salvare il file \"%1\": %2. Il file "
                                            "precedente, se esisteva, non è stato modificato.")
                                 .arg(QDir(base).filePath(file), reason)});
        QCOMPARE(boxes.shown[0].style, 48);
        QCOMPARE(left, full ? QStringList{"riempimento"} : QStringList());
    }

    // A printout refused where its folder is made, or where its document is made in a folder that
    // is there, gives the cause the system gave for that refusal: a read-only disk (mounted by
    // root) or a folder without write permission (for anyone else, as root may write anywhere).
    void refusedFolderGivesItsCause_data()
    {
        QTest::addColumn<QString>("refusal");  // "read-only disk" or "no permission"
        QTest::addColumn<bool>("folderThere"); // "Vemiro/Stampe" made before
        QTest::addColumn<QString>("message");  // "%1": the base folder
        const QString readOnly =
            QStringLiteral("la cartella \"%1\" si trova su un disco di sola lettura");
        const QString denied =
            QStringLiteral("non si hanno i permessi per scrivere nella cartella \"%1\"");
        const QString folder =
            QStringLiteral("Impossibile creare la cartella \"%1/Vemiro/Stampe\" per salvare il "
                           "documento: ");
        const QString document =
            QStringLiteral("Impossibile creare il documento \"%1/Vemiro/Stampe/Prova.docx\": ");
        QTest::newRow("folder on a read-only disk")
            << "read-only disk" << false << folder + readOnly + u'.';
        QTest::newRow("folder in a folder without permission")
            << "no permission" << false << folder + denied + u'.';
        QTest::newRow("document on a read-only disk")
            << "read-only disk" << true
            << document + readOnly.arg(QStringLiteral("%1/Vemiro/Stampe")) + u'.';
        QTest::newRow("document in a folder without permission")
            << "no permission" << true
            << document + denied.arg(QStringLiteral("%1/Vemiro/Stampe")) + u'.';
    }
    void refusedFolderGivesItsCause()
    {
        QFETCH(QString, refusal);
        QFETCH(bool, folderThere);
        QFETCH(QString, message);
        const SmallDisk disk;
        const bool readOnly = refusal == QLatin1String("read-only disk");
        if (readOnly && !disk.mounted())
            QSKIP("a read-only disk of its own needs root");
        if (!readOnly && ::geteuid() == 0)
            QSKIP("no permission bit stops root");
        const QString base = readOnly ? disk.path() : dir.filePath(QStringLiteral("chiusa"));
        QVERIFY(QDir().mkpath(base));
        const QString refused = folderThere ? base + QStringLiteral("/Vemiro/Stampe") : base;
        if (folderThere)
            QVERIFY(QDir().mkpath(refused));
        if (readOnly)
            QVERIFY(disk.makeReadOnly());
        else
            QVERIFY(QFile::setPermissions(refused, QFile::ReadOwner | QFile::ExeOwner));
        setOutputFolder(base, QStringLiteral("Vemiro/Stampe"));
        aprireword(QStringLiteral("Century Gothic"));
        scrivitesto(12, QStringLiteral("stampa"));
        RecordingDesktop desktop;
        ScriptedMessageBoxes boxes;
        const bool done = mostradocumento(QStringLiteral("Prova"));
        setOutputFolder(dir.path());
        if (!readOnly)
            QFile::setPermissions(refused, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QVERIFY(!done);
        QVERIFY(desktop.documents.isEmpty());
        QCOMPARE(boxes.prompts(), QStringList{message.arg(base)});
    }

    // Each way a printout is saved, in the documents folder the desktop names: the printouts make
    // "Vemiro/Stampe" there, and the documents folder itself only where it is the home's own. One
    // named on a drive that is not mounted (its mount point an empty folder), guessed without a
    // home or under a relative home is never made: the printout writes nothing and says so,
    // naming the documents folder. Without a home the printouts are pointed at the folder the
    // program guesses then, under a root of the test's own: nothing is written at the real root,
    // whatever is there and whoever runs the test.
    void printoutsMakeOnlyTheirOwnFolders_data()
    {
        QTest::addColumn<QString>("way");       // the function that saves
        QTest::addColumn<QString>("home");      // "unset", "relative" or "own"
        QTest::addColumn<QString>("named");     // documents folder named, relative to the home
        QTest::addColumn<QString>("documents"); // where the printouts go, relative to the home
        QTest::addColumn<bool>("written");
        const QStringList ways = {"mostradocumento", "salvadocumento", "salvaeapri"};
        for (const QString& way : ways) {
            const QByteArray how = way.toUtf8();
            QTest::newRow(how + ", new home") << way << "own" << QString() << "Documents" << true;
            QTest::newRow(how + ", named in the home") << way << "own"
                                                       << "Documenti"
                                                       << "Documenti" << true;
            QTest::newRow(how + ", on a drive not mounted") << way << "own"
                                                            << "mnt/nas/Documenti"
                                                            << "mnt/nas/Documenti" << false;
            QTest::newRow(how + ", on a drive mounted in the home, not mounted")
                << way << "own"
                << "nas/Documenti"
                << "nas/Documenti" << false;
            QTest::newRow(how + ", no home") << way << "unset" << QString() << QString() << false;
            QTest::newRow(how + ", relative home")
                << way << "relative" << QString() << "casa/Documents" << false;
        }
    }
    void printoutsMakeOnlyTheirOwnFolders()
    {
        QFETCH(QString, way);
        QFETCH(QString, home);
        QFETCH(QString, named);
        QFETCH(QString, documents);
        QFETCH(bool, written);
        TemporaryHome user;
        QDir().mkpath(user.path(QStringLiteral("mnt/nas"))); // mount points, empty
        QDir().mkpath(user.path(QStringLiteral("nas")));
        if (!named.isEmpty())
            user.nameDocuments(user.path(named));
        const QString current = QDir::currentPath();
        QDir::setCurrent(user.path());
        // Without a home the documents folder is guessed at the root, for which a folder of the
        // test's own stands.
        const QString root = user.path(QStringLiteral("radice"));
        QDir().mkdir(root);
        QDir().mkdir(user.path(QStringLiteral("casa")));
        setOutputFolder({});
        DocumentsFolderChoice guessed;
        if (home == QLatin1String("unset")) {
            qunsetenv("HOME");
            guessed = documentsFolderChoice();
            setOutputFolder(root + guessed.path, QStringLiteral("Vemiro/Stampe"));
        } else if (home == QLatin1String("relative")) {
            qputenv("HOME", "casa");
        }

        aprireword(QStringLiteral("Century Gothic"));
        scrivitesto(12, QStringLiteral("stampa"));
        RecordingDesktop desktop;
        ScriptedMessageBoxes boxes;
        const bool done = savedBy(way);
        const QString folderNow = outputFolder();
        QDir::setCurrent(current);
        setOutputFolder(dir.path());

        QCOMPARE(done, written);
        const QString folder = way == QLatin1String("salvaeapri") ? QStringLiteral("Vemiro")
                                                                  : QStringLiteral("Vemiro/Stampe");
        if (written) {
            QCOMPARE(folderNow, user.path(documents + QStringLiteral("/Vemiro/Stampe")));
            QVERIFY(boxes.shown.isEmpty());
            const QString path =
                user.path(documents + u'/' + folder + QStringLiteral("/Prova.docx"));
            QCOMPARE(DocxDocument::read(path)->outline(), QStringList({"stampa"}));
            QCOMPARE(desktop.documents,
                     way == QLatin1String("salvadocumento") ? QStringList() : QStringList{path});
            return;
        }
        if (home == QLatin1String("unset")) {
            QCOMPARE(guessed.path, QStringLiteral("/Documents"));
            QVERIFY(!guessed.madeWhenMissing);
        }
        QVERIFY(desktop.documents.isEmpty());
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].style, 48);
        const QString missing = home == QLatin1String("unset")
                                    ? user.path(QStringLiteral("radice/Documents"))
                                    : user.path(documents);
        QCOMPARE(
            boxes.lastPrompt(),
            QStringLiteral("Impossibile salvare il documento: la cartella dei documenti \"%1\" "
                           "non esiste (potrebbe trovarsi su un disco non collegato). "
                           "Collegare il disco o creare la cartella, poi stampare di nuovo.")
                .arg(missing));
        QCOMPARE(QDir(user.path(QStringLiteral("mnt/nas"))).isEmpty(), true);
        QCOMPARE(QDir(user.path(QStringLiteral("nas"))).isEmpty(), true);
        QCOMPARE(QDir(user.path(QStringLiteral("casa"))).isEmpty(), true);
        QCOMPARE(QDir(root).isEmpty(), true);
    }

    // A documents folder that is a file is said to be one, not a folder that may be on a drive
    // not mounted: nothing is written and the file is left as it was.
    void documentsFolderThatIsAFile_data()
    {
        QTest::addColumn<QString>("way");
        for (const char* way : {"mostradocumento", "salvadocumento", "salvaeapri"})
            QTest::newRow(way) << QString::fromLatin1(way);
    }
    void documentsFolderThatIsAFile()
    {
        QFETCH(QString, way);
        TemporaryHome user;
        const QString documents = user.path(QStringLiteral("Documenti"));
        QFile file(documents);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("appunti");
        file.close();
        user.nameDocuments(documents);
        setOutputFolder({});
        aprireword(QStringLiteral("Century Gothic"));
        scrivitesto(12, QStringLiteral("stampa"));
        RecordingDesktop desktop;
        ScriptedMessageBoxes boxes;
        const bool done = savedBy(way);
        setOutputFolder(dir.path());

        QVERIFY(!done);
        QVERIFY(desktop.documents.isEmpty());
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].style, 48);
        QCOMPARE(boxes.lastPrompt(),
                 QStringLiteral("Impossibile salvare il documento: la cartella dei documenti "
                                "\"%1\" è un file, non una cartella. Spostare o rinominare il "
                                "file e creare la cartella, poi stampare di nuovo.")
                     .arg(documents));
        QCOMPARE(vemiro::testing::fileBytes(documents), QByteArray("appunti"));
    }

    void savingUnderAGivenName()
    {
        aprireword(QStringLiteral("Century Gothic"));
        scrivitesto(12, QStringLiteral("guida"));
        ScriptedMessageBoxes boxes;
        QVERIFY(salvadocumento(QStringLiteral("guida.doc")));
        const QString relative = dir.filePath(QStringLiteral("guida.docx"));
        QCOMPARE(DocxDocument::read(relative)->outline(), QStringList({"guida"}));
        scrivitesto(12, QStringLiteral(" ancora"));
        QVERIFY(salvadocumento(relative)); // saving again replaces it, as a save does
        QCOMPARE(DocxDocument::read(relative)->outline(), QStringList({"guida ancora"}));
        QVERIFY(boxes.shown.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDocumentoword)
#include "test_documentoword.moc"
