// The register printouts: unit tables, the millesimal table, the complete one, failures.
#include "datifixture.h"
#include "longnames.h"
#include "platform/controls.h"
#include "printoutfixture.h"
#include "temporaryhome.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace vemiro;
using namespace vemiro::testing;

namespace
{

const QString loading = QStringLiteral("sto caricando WORD per la stampa dei dati dei condomini");
const QString shown = QStringLiteral("ho visualizzato i dati su WORD");
const QChar pageBreak(12);

int threeRooms(int)
{
    return 3;
}

// Columns of a table whose every cell is aligned as `alignment`.
QList<int> columnsAligned(const DocxTable& table, const QString& alignment)
{
    QList<int> columns;
    for (int c = 1; c <= table.columns(); ++c) {
        bool all = true;
        for (int r = 1; r <= table.rows(); ++r)
            all = all && table.alignment(r, c) == alignment;
        if (all)
            columns << c;
    }
    return columns;
}

QList<int> tablesWithRightColumns(const DocxDocument& doc)
{
    QList<int> found;
    for (int t = 0; t < doc.tables.size(); ++t)
        if (!columnsAligned(doc.tables[t], "right").isEmpty())
            found << t + 1;
    return found;
}

// The body paragraphs that hold a page break, by their text without it.
QStringList pageBreakParagraphs(const DocxDocument& doc)
{
    QStringList texts;
    for (const DocxParagraph& p : doc.paragraphs)
        if (p.hasPageBreak())
            texts << QString(p.text).remove(pageBreak);
    return texts;
}

const DocxParagraph* paragraphStarting(const DocxDocument& doc, const QString& start)
{
    for (const DocxParagraph& p : doc.paragraphs)
        if (QString(p.text).remove(pageBreak).startsWith(start))
            return &p;
    return nullptr;
}

const QList<int> numericColumns{3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

} // namespace

class TestRegisterPrintouts : public QObject
{
    Q_OBJECT
private slots:
    void init() { replaceRegister(registrocondominio()); }

    void noUnitsGivesOnlyTheMessage_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("dati condomini") << "stampa";
        QTest::newRow("button S") << "stamp";
        QTest::newRow("tabella millesimi") << "tabella";
        QTest::newRow("stampa completa") << "stampatutto";
    }
    void noUnitsGivesOnlyTheMessage()
    {
        QFETCH(QString, command);
        PrintoutRun run;
        int condominostampa = command == "stamp" ? 3 : 0;
        if (command == "stampa" || command == "stamp")
            stampadaticondomini(run.probe.window(), condominostampa);
        else if (command == "tabella")
            stampatabellamillesimi(run.probe.window());
        else
            stampacompleta(run.probe.window());

        QCOMPARE(run.boxes.shown.size(), 1);
        QCOMPARE(run.boxes.shown[0].prompt,
                 QStringLiteral("Attenzione: non vi sono dati da stampare."));
        QCOMPARE(run.boxes.shown[0].style, 32);
        QCOMPARE(run.boxes.shown[0].title, identity().titolocontrollo);
        QVERIFY(!identity().titolocontrollo.isEmpty());
        QVERIFY(run.desktop.documents.isEmpty());
        QCOMPARE(run.filesWritten(), 0);
        QCOMPARE(run.probe.pagings, 0);
        QVERIFY(run.probe.passoTexts.isEmpty());
        QCOMPARE(condominostampa, 0);
    }

    // Every unit, N = 3: three pieces, rooms tables 3, 6, 9 right-aligned in columns 3 to 12.
    void everyUnit()
    {
        fillRegister(3, [](int i) { return i; });
        PrintoutRun run;
        int condominostampa = 0;
        stampadaticondomini(run.probe.window(), condominostampa);
        QCOMPARE(run.probe.passoTexts, QStringList({loading, shown}));
        QCOMPARE(run.probe.pagings, 0);
        const auto doc = run.lastDocument();
        QVERIFY(doc);

        QCOMPARE(doc->tables.size(), 9);
        QCOMPARE(tablesWithRightColumns(*doc), QList<int>({3, 6, 9}));
        for (int t : {3, 6, 9}) {
            QCOMPARE(columnsAligned(doc->tables[t - 1], "right"), numericColumns);
            QCOMPARE(doc->tables[t - 1].alignment(1, 1), QStringLiteral("left"));
            QCOMPARE(doc->tables[t - 1].alignment(2, 2), QStringLiteral("left"));
        }
        QCOMPARE(pageBreakParagraphs(*doc), QStringList({"Condominio: Roma", "Condominio: Roma"}));
        QStringList titles;
        for (const DocxParagraph& p : doc->paragraphs)
            if (p.text.startsWith("Tabella analitica"))
                titles << p.text;
        QCOMPARE(titles, QStringList({"Tabella analitica del condomino n. 1",
                                      "Tabella analitica del condomino n. 2",
                                      "Tabella analitica del condomino n. 3"}));
        QVERIFY(!doc->paragraphs.first().hasPageBreak());
        QCOMPARE(doc->paragraphs.first().text, QStringLiteral("Condominio: Roma"));
        // Unit 2's totals cover its own two rooms: 2,1 + 2,2.
        const DocxTable& rooms2 = doc->tables[5];
        QCOMPARE(rooms2.rows(), 2 + 3);
        QCOMPARE(rooms2.row(5), QStringList({"Totali", "", "4,30", "", "", "", "", "", "", "",
                                             "4,30", "333,333"}));
        // Every table fits its columns to their contents: the room names' column is wider than
        // the row numbers'.
        for (const DocxTable& table : doc->tables) {
            QCOMPARE(table.layout, QStringLiteral("autofit"));
            QCOMPARE(table.widthType, QStringLiteral("auto"));
        }
        QVERIFY(rooms2.gridColumns[1] > rooms2.gridColumns[0]);
    }

    // The piece's texts, tables and sizes: 20, 12, 10, 8.
    void onePieceInDetail()
    {
        fillRegister(1, threeRooms);
        PrintoutRun run;
        int condominostampa = 0;
        stampadaticondomini(run.probe.window(), condominostampa);
        const auto doc = run.lastDocument();
        QVERIFY(doc);
        QCOMPARE(doc->outline(),
                 QStringList({"Condominio: Roma", "Tabella analitica del condomino n. 1",
                              "[table 1]", "Legenda:", "[table 2]", "[table 3]"}));
        QCOMPARE(doc->defaultFont, QStringLiteral("Century Gothic"));
        const DocxParagraph* heading = paragraphStarting(*doc, "Condominio: ");
        QCOMPARE(heading->runs.first().size, 20.0);
        QCOMPARE(paragraphStarting(*doc, "Tabella analitica")->runs.first().size, 12.0);
        QCOMPARE(paragraphStarting(*doc, "Legenda:")->runs.first().size, 10.0);

        const DocxTable& info = doc->tables[0];
        QCOMPARE(info.rows(), 7);
        QCOMPARE(info.columns(), 2);
        QCOMPARE(info.size(), 10.0);
        QVERIFY(info.shadedHeader);
        QCOMPARE(info.row(1), QStringList({"tipologia", "dati"}));
        QCOMPARE(info.row(2), QStringList({"nome condomino", "Condomino 1"}));
        QCOMPARE(info.row(3), QStringList({"indirizzo", "Via 1"}));
        QCOMPARE(info.row(4), QStringList({"numero del piano", "1"}));
        QCOMPARE(info.row(5), QStringList({"millesimi di proprietà", "1000,000"}));
        QCOMPARE(info.row(6), QStringList({"millesimi d'uso", "12,346"}));
        QCOMPARE(info.row(7), QStringList({"millesimi per le scale", "0,500"}));

        const DocxTable& legend = doc->tables[1];
        QCOMPARE(legend.rows(), 13);
        QCOMPARE(legend.size(), 10.0);
        QCOMPARE(legend.row(1), QStringList({"simbolo", "significato"}));
        QCOMPARE(legend.row(3), QStringList({"ambiente", "destinazione d'uso dell'ambiente "
                                                         "dell'unità immobiliare"}));
        QCOMPARE(legend.row(10), QStringList({"funz.", "coefficiente di funzionalità globale"}));
        QCOMPARE(legend.row(13), QStringList({"parz.", "millesimi parziali"}));

        const DocxTable& rooms = doc->tables[2];
        QCOMPARE(rooms.rows(), 3 + 3);
        QCOMPARE(rooms.columns(), 12);
        QCOMPARE(rooms.size(), 8.0);
        QCOMPARE(rooms.row(1), QStringList({"n.", "ambiente", "sup.", "dest.", "piano", "ori.",
                                            "pro.", "lum.", "funz.", "vol.", "virt.", "parz."}));
        QCOMPARE(rooms.row(2), QStringList({"", "", "mq.", "coeff.", "coeff.", "coeff.", "coeff.",
                                            "coeff.", "coeff.", "coeff.", "mq.", "0/00"}));
        QCOMPARE(rooms.row(3), QStringList({" 1", "vano 1", "1,10", "1,00", "1,00", "1,00", "1,00",
                                            "1,00", "1,00", "1,00", "1,10", "0,333"}));
        QCOMPARE(rooms.row(6), QStringList({"Totali", "", "3,60", "", "", "", "", "", "", "",
                                            "3,60", "1000,000"}));
    }

    // A unit without rooms, and a surface that is not a number: shown as typed, adds nothing.
    void roomsEdgeCases()
    {
        fillRegister(2, [](int i) { return i == 1 ? 0 : 2; });
        registro().superficielocale.set(2, 1, Value("dieci"));
        PrintoutRun run;
        int condominostampa = 0;
        stampadaticondomini(run.probe.window(), condominostampa);
        const auto doc = run.lastDocument();
        QVERIFY(doc);
        QCOMPARE(doc->tables[2].rows(), 3);
        QCOMPARE(doc->tables[2].row(3).mid(0, 3), QStringList({"Totali", "", "0,00"}));
        QCOMPARE(doc->tables[5].text(3, 3), QStringLiteral("dieci"));
        QCOMPARE(doc->tables[5].text(5, 3), QStringLiteral("2,20"));
    }

    // Button "S" in row 4 over units 10 to 14 with N = 20: the grid is paged, unit 13 printed.
    void oneUnitFromTheGrid()
    {
        fillRegister(20, threeRooms);
        PrintoutRun run;
        const int rigacondomino = 10;
        int condominostampa = rigacondomino + 4 - 1;
        stampadaticondomini(run.probe.window(), condominostampa);
        QCOMPARE(condominostampa, 0);
        QCOMPARE(run.probe.pagings, 1);
        auto doc = run.lastDocument();
        QVERIFY(doc);
        QCOMPARE(doc->tables.size(), 3);
        QVERIFY(pageBreakParagraphs(*doc).isEmpty());
        QVERIFY(paragraphStarting(*doc, "Tabella analitica")->text.endsWith(" 13"));
        QCOMPARE(doc->tables[0].text(2, 2), QStringLiteral("Condomino 13"));
        QCOMPARE(tablesWithRightColumns(*doc), QList<int>({3}));

        // The request is spent: the menu command prints every unit again.
        stampadaticondomini(run.probe.window(), condominostampa);
        doc = run.lastDocument();
        QCOMPARE(doc->tables.size(), 60);
        QCOMPARE(run.probe.pagings, 2);
    }

    // The same through the register window itself: its grid shows units 10 to 14, the
    // button "S" of row 4 prints unit 13 and leaves the grid on the last page the paging
    // reached; the menu and tool-bar commands then print every unit.
    void rowButtonOfTheRegisterWindow()
    {
        PrintoutRun run;
        DatiWindow f;
        fillRegister(20, threeRooms);
        // Floors in order, so that the grid's own checks have nothing to say while it pages.
        for (int i = 1; i <= 20; ++i)
            registro().pianocondomino[i] = Value(QStringLiteral("1"));
        f.w->VScroll1->setValue(10);
        f.w->VScroll1_Change();
        QCOMPARE(f.w->rigacondomino, 10);

        QTest::mouseClick(f.w->stamp[4], Qt::LeftButton);
        QCOMPARE(run.desktop.documents.size(), 1);
        auto doc = run.lastDocument();
        QVERIFY(doc);
        QCOMPARE(doc->tables.size(), 3);
        QVERIFY(paragraphStarting(*doc, "Tabella analitica")->text.endsWith(" 13"));
        QCOMPARE(doc->tables[0].text(2, 2), QStringLiteral("Condomino 13"));
        QVERIFY(pageBreakParagraphs(*doc).isEmpty());
        QCOMPARE(f.w->condominostampa, 0);
        QCOMPARE(f.w->VScroll1->value(), 16);
        QCOMPARE(f.w->rigacondomino, 16);
        QCOMPARE(f.w->passo->text(), shown);

        f.w->menuItem(QStringLiteral("stampa"))->trigger();
        doc = run.lastDocument();
        QCOMPARE(doc->tables.size(), 60);
        QCOMPARE(f.w->VScroll1->value(), 16);

        f.w->toolButton(4)->trigger();
        doc = run.lastDocument();
        QCOMPARE(doc->tables.size(), 61);
        QCOMPARE(doc->tables[60].rows(), 22);
        QCOMPARE(run.desktop.documents.size(), 3);
        QVERIFY2(f.boxes.shown.isEmpty(), qPrintable(f.boxes.prompts().join(" / ")));
    }

    // A button "S" on a row below the last unit prints that unit as stored: empty.
    void unitBelowTheLast()
    {
        fillRegister(3, threeRooms);
        PrintoutRun run;
        int condominostampa = 5;
        stampadaticondomini(run.probe.window(), condominostampa);
        const auto doc = run.lastDocument();
        QVERIFY(doc);
        QCOMPARE(doc->tables.size(), 3);
        QCOMPARE(doc->tables[0].text(2, 2), QString());
        QCOMPARE(doc->tables[2].rows(), 3);
        QCOMPARE(doc->tables[2].row(3).mid(0, 3), QStringList({"Totali", "", "0,00"}));
    }

    // The grid is paged only with more than five units, and before the document is built.
    void pagingOnlyAboveFive_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("pagings");
        QTest::newRow("1") << 1 << 0;
        QTest::newRow("5") << 5 << 0;
        QTest::newRow("6") << 6 << 1;
        QTest::newRow("12") << 12 << 1;
    }
    void pagingOnlyAboveFive()
    {
        QFETCH(int, units);
        QFETCH(int, pagings);
        fillRegister(units, [](int) { return 1; });
        using Command = std::function<void(const PrintoutWindow&)>;
        const QList<Command> commands{[](const PrintoutWindow& w) {
                                          int k = 0;
                                          stampadaticondomini(w, k);
                                      },
                                      stampatabellamillesimi, stampacompleta};
        for (const Command& command : commands) {
            PrintoutRun run;
            bool documentBuiltBeforePaging = false;
            PrintoutWindow window = run.probe.window();
            const auto page = window.scorricondomini;
            window.scorricondomini = [&] {
                documentBuiltBeforePaging = !run.probe.passoTexts.isEmpty();
                page();
            };
            command(window);
            QCOMPARE(run.probe.pagings, pagings);
            QVERIFY(!documentBuiltBeforePaging);
            QCOMPARE(run.desktop.documents.size(), 1);
        }
    }

    // The paging may change the register (the grid stores its texts back): the printout
    // takes the units as they stand afterwards.
    void printsTheRegisterAsPaged()
    {
        fillRegister(7, [](int) { return 1; });
        PrintoutRun run;
        PrintoutWindow window = run.probe.window();
        window.scorricondomini = [] { registro().nomecondomino[7] = Value("Bianchi"); };
        stampatabellamillesimi(window);
        const auto doc = run.lastDocument();
        QVERIFY(doc);
        QCOMPARE(doc->tables[0].text(8, 2), QStringLiteral("Bianchi"));
    }

    void millesimalTable()
    {
        fillRegister(3, threeRooms);
        PrintoutRun run;
        stampatabellamillesimi(run.probe.window());
        QCOMPARE(
            run.probe.passoTexts,
            QStringList({"sto caricando Word per la stampa della tabella millesimale", shown}));
        const auto doc = run.lastDocument();
        QVERIFY(doc);
        QCOMPARE(doc->tables.size(), 1);
        const DocxTable& table = doc->tables[0];
        QCOMPARE(table.rows(), 3 + 2);
        QCOMPARE(table.columns(), 7);
        QCOMPARE(table.size(), 8.0);
        QCOMPARE(table.row(1),
                 QStringList({"numero", "nome condomino", "indirizzo", "piano",
                              "millesimi di proprietà", "millesimi d'uso", "millesimi per scale"}));
        QCOMPARE(table.row(3),
                 QStringList({" 2", "Condomino 2", "Via 2", "2", "333,333", "12,346", "0,500"}));
        // Fixed totals even though the rows add up to 999,999.
        QCOMPARE(table.row(5),
                 QStringList({"Totale", "", "", "", "1000,000", "1000,000", "1000,000"}));
        QCOMPARE(columnsAligned(table, "right"), QList<int>({4, 5, 6, 7}));
        QCOMPARE(columnsAligned(table, "both"), QList<int>({1, 2, 3}));

        QCOMPARE(doc->outline(), QStringList({"Condominio: Roma",
                                              "Tabella dei millesimi di proprietà per la "
                                              "ripartizione delle spese generali e delle spese "
                                              "per scale ed ascensori ai sensi dell'art.1124 "
                                              "C.C. (millesimi di proprietà + millesimi d'uso : "
                                              "2 = millesimi per scale).",
                                              "La tabella può essere usata nel seguente modo: le "
                                              "spese generali, o per le scale, vanno "
                                              "moltiplicate per ciascun valore dei rispettivi "
                                              "millesimi e diviso 1000.",
                                              "[table 1]"}));
        const DocxParagraph& heading = doc->paragraphs.first();
        QCOMPARE(heading.runs.first().size, 20.0);
        QVERIFY(heading.runs.first().bold);
        const DocxParagraph* explanation = paragraphStarting(*doc, "La tabella");
        QCOMPARE(explanation->runs.first().size, 10.0);
        QVERIFY(!explanation->runs.first().bold);
        for (const DocxParagraph& p : doc->paragraphs)
            QCOMPARE(p.alignment, QStringLiteral("both"));
    }

    // Complete printout, N = 3: the millesimal table is table 10, the only right-aligned one.
    void completePrintout()
    {
        fillRegister(3, threeRooms);
        PrintoutRun run;
        stampacompleta(run.probe.window());
        QCOMPARE(run.probe.passoTexts, QStringList({loading, shown}));
        const auto doc = run.lastDocument();
        QVERIFY(doc);
        QCOMPARE(doc->tables.size(), 3 * 3 + 1);
        QCOMPARE(tablesWithRightColumns(*doc), QList<int>({10}));
        QCOMPARE(columnsAligned(doc->tables[9], "right"), QList<int>({4, 5, 6, 7}));
        QCOMPARE(doc->tables[9].rows(), 5);
        QCOMPARE(doc->tables[9].row(5).last(), QStringLiteral("1000,000"));
        for (int t : {3, 6, 9})
            QCOMPARE(columnsAligned(doc->tables[t - 1], "both").size(), 12);

        const QStringList breaks = pageBreakParagraphs(*doc);
        QCOMPARE(breaks.size(), 3);
        QVERIFY(breaks[2].startsWith("Tabella dei millesimi di proprietà"));
        int headings = 0;
        for (const DocxParagraph& p : doc->paragraphs)
            headings += p.text.contains("Condominio: ");
        QCOMPARE(headings, 3);
        const DocxParagraph* explanation = paragraphStarting(*doc, "Tabella dei millesimi");
        for (const DocxRun& r : explanation->runs)
            if (!r.text.isEmpty() && r.text != QString(pageBreak)) {
                QCOMPARE(r.size, 10.0);
                QVERIFY(!r.bold);
            }
        // The explanations stand between the last unit's rooms table and the millesimal table.
        const QStringList outline = doc->outline();
        const qsizetype at = outline.indexOf(QStringLiteral("[table 9]"));
        QVERIFY(outline[at + 1].contains("Tabella dei millesimi di proprietà"));
        QVERIFY(outline[at + 2].startsWith("La tabella può essere usata"));
        QCOMPARE(outline[at + 3], QStringLiteral("[table 10]"));
    }

    // The documents folder named on a drive that is not mounted: the printout writes nothing on
    // the local disk, where it would go unseen, and says so naming the folder.
    void documentsFolderNotThereWritesNothing()
    {
        fillRegister(3, threeRooms);
        PrintoutRun run;
        TemporaryHome home;
        QDir().mkpath(home.path(QStringLiteral("mnt/nas"))); // the mount point, empty
        home.nameDocuments(home.path(QStringLiteral("mnt/nas/Documenti")));
        documentoword::setOutputFolder({});
        stampatabellamillesimi(run.probe.window());
        QCOMPARE(
            run.boxes.prompts(),
            QStringList(
                QStringLiteral(
                    "Impossibile salvare il documento: la cartella dei documenti \"%1\" non "
                    "esiste (potrebbe trovarsi su un disco non collegato). Collegare il disco o "
                    "creare la cartella, poi stampare di nuovo.")
                    .arg(home.path(QStringLiteral("mnt/nas/Documenti")))));
        QVERIFY(run.desktop.documents.isEmpty());
        QVERIFY(!run.probe.passoTexts.contains(shown));
        QVERIFY(QDir(home.path(QStringLiteral("mnt/nas"))).isEmpty());
    }

    // A printout whose path is longer than the system takes says so, with the path's length and
    // the limit, writes nothing and shows no success text.
    void tooLongPathIsSaid()
    {
        fillRegister(3, threeRooms);
        PrintoutRun run;
        const QString levels = levelsReaching(run.folder.path(), 4070);
        documentoword::setOutputFolder(run.folder.path(), levels);
        stampatabellamillesimi(run.probe.window());
        const QString path =
            run.folder.filePath(levels + QStringLiteral("/Tabella millesimale - Roma.docx"));
        QCOMPARE(run.boxes.prompts(),
                 QStringList(QStringLiteral("Impossibile creare il documento \"%1\": il percorso "
                                            "del file è troppo lungo (4102 byte, il sistema ne "
                                            "accetta al massimo 4095).")
                                 .arg(path)));
        QVERIFY(run.desktop.documents.isEmpty());
        QVERIFY(!run.probe.passoTexts.contains(shown));
        QCOMPARE(QDir(run.folder.filePath(levels)).entryList(QDir::Files | QDir::Hidden),
                 QStringList());
    }

    // A document that cannot be opened is reported, and no success text follows.
    void failureKeepsTheGuidanceLine()
    {
        fillRegister(2, threeRooms);
        PrintoutRun run;
        run.desktop.succeed = false;
        stampacompleta(run.probe.window());
        QCOMPARE(run.boxes.shown.size(), 1);
        QVERIFY(run.boxes.shown[0].prompt.contains(QDir::toNativeSeparators(run.folder.path())));
        QCOMPARE(run.probe.passoTexts.last(), QStringLiteral("inserire i dati"));
        QVERIFY(!run.probe.passoTexts.contains(shown));
    }
};

QTEST_MAIN(TestRegisterPrintouts)
#include "test_registerprintouts.moc"
