// The blank data-collection form printout: its tables, sizes, texts and paragraphs.
#include "printoutfixture.h"

#include <QTest>

using namespace vemiro;
using namespace vemiro::testing;

// Test class that runs stampamodelloacquisizione through a PrintoutRun fixture and inspects the
// last document it produced: the seven tables, the outline of paragraphs and tables, font sizes,
// alignment and the progress texts.
class TestModelloAcquisizione : public QObject
{
    Q_OBJECT
private slots:
    // Each row names a table by its 1-based position in the document, with its expected row and
    // column counts, its second row and its last row. In table B the second row is a subheading
    // with empty number and value cells, and grid G is expected to hold only empty strings in both
    // rows, ten per row.
    void tablesAndSizes_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QStringList>("row2");
        QTest::addColumn<QStringList>("lastRow");
        QTest::newRow("A destinazione")
            << 1 << 11 << 3 << QStringList({" 1", "negozi (secondo mercato)", "1,30"})
            << QStringList({" 10", "giardini e aree di rispetto", "0,15-0,10"});
        QTest::newRow("B piano") << 2 << 14 << 3
                                 << QStringList({"", "fabbricati con ascensore", ""})
                                 << QStringList({" 6", "ultimo piano", "0,90"});
        QTest::newRow("C orientamento")
            << 3 << 6 << 3 << QStringList({" 1", "quadrante sud-est/sud-ovest", "1,00-0,97"})
            << QStringList({" 5", "ambienti senza finestre", "0,75"});
        QTest::newRow("D prospetto")
            << 4 << 6 << 3 << QStringList({" 1", "su giardini, panorami, strade", "1,00-0,95"})
            << QStringList({" 5", "locali senza finestre, cantinati", "0,75"});
        QTest::newRow("E luminosità")
            << 5 << 7 << 3 << QStringList({" 1", "per k=1/6 o maggiore", "1,000"})
            << QStringList({" 6", "per spazi aperti (balconi, ecc.)", "1,000"});
        QTest::newRow("F legenda")
            << 6 << 11 << 2 << QStringList({"n.", "numero d'ordine del locale"})
            << QStringList({"vol.", "coefficiente di volume"});
        QTest::newRow("G griglia")
            << 7 << 38 << 10 << QStringList(10, QString()) << QStringList(10, QString());
    }
    void tablesAndSizes()
    {
        QFETCH(int, table);
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(QStringList, row2);
        QFETCH(QStringList, lastRow);
        // Each test builds its own PrintoutRun and hands its probe's window to the printout;
        // QVERIFY on the document ends the test early if none was produced, so the dereferences
        // below never meet a null pointer.
        PrintoutRun run;
        stampamodelloacquisizione(run.probe.window());
        const auto doc = run.lastDocument();
        QVERIFY(doc);
        QCOMPARE(doc->tables.size(), 7);
        // The data column is 1-based while doc->tables is indexed from 0, so table 1 is tables[0].
        const DocxTable& t = doc->tables[table - 1];
        QCOMPARE(t.rows(), rows);
        QCOMPARE(t.columns(), columns);
        // Every table must be set at size 10 with a shaded header, and the nested loop checks left
        // alignment on every cell; for grid G that is 38 × 10 = 380 checks.
        QCOMPARE(t.size(), 10.0);
        QVERIFY(t.shadedHeader);
        QCOMPARE(t.row(2), row2);
        QCOMPARE(t.row(rows), lastRow);
        for (int c = 1; c <= columns; ++c)
            for (int r = 1; r <= rows; ++r)
                QCOMPARE(t.alignment(r, c), QStringLiteral("left"));
    }

    void tableTexts()
    {
        PrintoutRun run;
        stampamodelloacquisizione(run.probe.window());
        const auto doc = run.lastDocument();
        QVERIFY(doc);
        // The first five tables (A to E) share one header row; the legenda and the grid have their
        // own headers, checked further down.
        for (int t = 0; t < 5; ++t)
            QCOMPARE(doc->tables[t].row(1), QStringList({"numero", "tipologia", "valori"}));
        // Indices here are 0-based: tables[1] is B, tables[2] is C, tables[5] the legenda and
        // tables[6] the grid.
        const DocxTable& piano = doc->tables[1];
        QCOMPARE(piano.row(6), QStringList({" 4", "piano primo", "0,95"}));
        QCOMPARE(piano.row(8), QStringList({"", "fabbricati senza ascensore", ""}));
        QCOMPARE(piano.row(13), QStringList({" 5", "piani successivi", "decrescenti fino a 0,90"}));
        QCOMPARE(doc->tables[2].row(4),
                 QStringList({" 3", "quadrante nord-ovest/sud-ovest", "0,97-0,90"}));
        QCOMPARE(doc->tables[5].row(1), QStringList({"colonna", "significato"}));
        QCOMPARE(doc->tables[5].row(3),
                 QStringList({"nome locale", "denominazione di ogni locale dell'unità "
                                             "immobiliare"}));
        // The grid's name header carries trailing spaces, and QCOMPARE on string lists is exact,
        // so that padding is part of what is tested.
        QCOMPARE(doc->tables[6].row(1),
                 QStringList({"n.", "nome locale                       ", "sup. mq.", "dest.",
                              "piano", "ori.", "pro.", "lum.", "funz.", "vol."}));
    }

    void paragraphs()
    {
        PrintoutRun run;
        stampamodelloacquisizione(run.probe.window());
        // The progress texts must be exactly these two, in this order, with no other message in
        // between.
        QCOMPARE(run.probe.passoTexts,
                 QStringList({"sto caricando WORD per la stampa del modello di acquisizione dati",
                              "ho visualizzato il modello di acquisizione dei dati"}));
        const auto doc = run.lastDocument();
        QVERIFY(doc);
        // The first paragraph is "Condominio: " followed by 40 underscores; it is skipped in the
        // 12-point loop below because it is the paragraph set at 20 points.
        const QString form = QStringLiteral("Condominio: ") + QString(40, u'_');
        // Tables show in the outline as "[table n]" placeholders, and the owner-name line begins
        // with character 12, a form feed.
        QCOMPARE(doc->outline(),
                 QStringList({form,
                              "MODULO PER L'ACQUISIZIONE DEI DATI",
                              "Coefficienti secondo la circolare del Min.LL.PP. n.12480 del 26 "
                              "marzo 1966",
                              "coefficienti di destinazione:",
                              "[table 1]",
                              "coefficienti di piano:",
                              "[table 2]",
                              "coefficienti di orientamento:",
                              "[table 3]",
                              "coefficienti di prospetto:",
                              "[table 4]",
                              "coefficienti di luminosità (k=superficie illuminante/superficie "
                              "illuminata):",
                              "[table 5]",
                              "coefficienti di funzionalità:",
                              "valori tra 1,00 e 0,90",
                              "coefficienti di volume:",
                              "proporzionali ai rapporti tra altezze minori e la massima dei "
                              "vari piani",
                              QChar(12) + QStringLiteral("Nome del condomino:") + QString(34, u'_'),
                              "indirizzo:" + QString(48, u'_'),
                              "piano:" + QString(30, u'_'),
                              "Legenda:",
                              "[table 6]",
                              "[table 7]"}));
        // Only the first run of the first paragraph is 20 points; every run of any other non-empty
        // paragraph must be 12 points.
        QCOMPARE(doc->paragraphs.first().runs.first().size, 20.0);
        int pageBreaks = 0;
        for (const DocxParagraph& p : doc->paragraphs) {
            pageBreaks += p.hasPageBreak();
            QCOMPARE(p.alignment, QStringLiteral("left"));
            if (p.text.isEmpty() || p.text == form)
                continue;
            for (const DocxRun& r : p.runs)
                QCOMPARE(r.size, 12.0);
        }
        // Across all paragraphs exactly one reports a page break.
        QCOMPARE(pageBreaks, 1);
    }

    // The form takes nothing from the register.
    void sameWithAnyRegister()
    {
        // The first run starts from an empty register, and the second follows fillRegister(40,
        // ...) with its lambda giving 20 for every index. The two documents are then compared by
        // outline and by the cell count of each table, not by cell text.
        replaceRegister(registrocondominio());
        PrintoutRun empty;
        stampamodelloacquisizione(empty.probe.window());
        fillRegister(40, [](int) { return 20; });
        PrintoutRun full;
        stampamodelloacquisizione(full.probe.window());
        const auto a = empty.lastDocument();
        const auto b = full.lastDocument();
        QVERIFY(a && b);
        QCOMPARE(a->outline(), b->outline());
        QCOMPARE(a->tables.size(), b->tables.size());
        for (int t = 0; t < a->tables.size(); ++t)
            QCOMPARE(a->tables[t].cells.size(), b->tables[t].cells.size());
        // No message box may have been recorded during the run with the empty register.
        QVERIFY(empty.boxes.shown.isEmpty());
    }
};

QTEST_MAIN(TestModelloAcquisizione)
#include "test_modelloacquisizione.moc"
