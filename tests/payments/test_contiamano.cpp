// The payments window over a series worked out by hand: totals, cards, balance, letters.
#include "pagamentifixture.h"

#include "platform/messagebox.h"

#include <QTest>

using namespace vemiro;
using namespace vemiro::testing;

namespace
{

// Four units and five actual expenses of 2011, worked out by hand from the reading rules; every
// amount that reads as a number other than 0 adds its shares, so the unit totals add up to
// totanno:
//   e  amount      Italian  totanno  unit totals 1..4
//   1  "1.234,50"  1234.5   1234,5   308,63 308,63 308,62 308,62
//   2  "0,90"      0.9      1235,4   308,86 308,86 308,84 308,84
//   3  "-40"       -40      1195,4   298,86 298,86 298,84 298,84
//   4  "200"       200      1395,4   365,53 365,53 298,84 365,5
//   5  "12.5"      125      1520,4   396,78 396,78 330,09 396,75
// Unit 3 takes no part in expense 4 (share 0,00).
QList<UnitaFile> quattro(const QStringList& quote)
{
    return {{"Rossi", "Via Po 1", quote[0], {}, {}},
            {"Bianchi", "Via Po 2", quote[1], {}, {}},
            {"Verdi", "Via Po 3", quote[2], {}, {}},
            {"Neri", "Via Po 4", quote[3], {}, {}}};
}

QList<SpesaFile> speseamano()
{
    QList<SpesaFile> spese{
        {"1.234,50", "ascensore", "10/01/2011", 1,
         quattro({"308,63", "308,63", "308,62", "308,62"})},
        {"0,90", "bollo", "11/02/2011", 1, quattro({"0,23", "0,23", "0,22", "0,22"})},
        {"-40", "rimborso", "12/03/2011", 1, quattro({"-10,00", "-10,00", "-10,00", "-10,00"})},
        {"200", "lastrico", "13/04/2011", 6, quattro({"66,67", "66,67", "0,00", "66,66"})},
        {"12.5", "luce", "14/05/2011", 1, quattro({"31,25", "31,25", "31,25", "31,25"})}};
    spese[0].unita[0].pagato = "10/01/2011";
    spese[0].unita[1].pagato = "contanti"; // any text counts as paid
    spese[0].unita[3].sollecito = "01/02/2011";
    spese[3].unita[1].pagato = "20/04/2011";
    return spese;
}

// The budget of the same units: 400, then 1.000 (1000): totals 1400, 350 a unit.
QList<SpesaFile> preventiviamano()
{
    return {{"400", "previsione pulizia", "01/01/2011", 1,
             quattro({"100,00", "100,00", "100,00", "100,00"})},
            {"1.000", "previsione riscaldamento", "01/01/2011", 3,
             quattro({"250,00", "250,00", "250,00", "250,00"})}};
}

const QString trattini(10, u'-');

// The font size of the first paragraph whose text is `text`, 0 when there is none.
double grandezza(const DocxDocument& doc, const QString& text)
{
    for (const DocxParagraph& p : doc.paragraphs)
        if (p.text == text && !p.runs.isEmpty())
            return p.runs.first().size;
    return 0;
}

} // namespace

class TestContiAMano : public QObject
{
    Q_OBJECT
private slots:
    void totalsAfterEachExpense_data()
    {
        QTest::addColumn<QString>("gestione");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("totanno");
        QTest::addColumn<QStringList>("pagann");
        QTest::addColumn<QString>("spesatotale");
        QTest::addColumn<QString>("totspe");
        const QStringList primi{"308,63", "308,63", "308,62", "308,62"};
        QTest::newRow("thousands") << "spese" << 1 << "1234,5" << primi << "1.234,50"
                                   << "5";
        QTest::newRow("below one") << "spese" << 2 << "1235,4"
                                   << QStringList{"308,86", "308,86", "308,84", "308,84"} << "0,90"
                                   << "5";
        QTest::newRow("negative") << "spese" << 3 << "1195,4"
                                  << QStringList{"298,86", "298,86", "298,84", "298,84"} << "-40"
                                  << "5";
        QTest::newRow("one unit out") << "spese" << 4 << "1395,4"
                                      << QStringList{"365,53", "365,53", "298,84", "365,5"} << "200"
                                      << "5";
        QTest::newRow("point typed")
            << "spese" << 5 << "1520,4" << QStringList{"396,78", "396,78", "330,09", "396,75"}
            << "12.5"
            << "5";
        QTest::newRow("budget 1") << "preventivi" << 1 << "400"
                                  << QStringList{"100", "100", "100", "100"} << "400"
                                  << "2";
        QTest::newRow("budget 2") << "preventivi" << 2 << "1400"
                                  << QStringList{"350", "350", "350", "350"} << "1.000"
                                  << "2";
    }
    void totalsAfterEachExpense()
    {
        QFETCH(QString, gestione);
        QFETCH(int, n);
        QFETCH(QString, totanno);
        QFETCH(QStringList, pagann);
        QFETCH(QString, spesatotale);
        QFETCH(QString, totspe);
        PagamentiFixture f;
        f.scriviserie(gestione, gestione == "spese" ? speseamano() : preventiviamano());
        f.apri(gestione);
        f.vaia(n);
        QCOMPARE(f.w->ns->text(), QString::number(n));
        QCOMPARE(f.w->totanno->text(), totanno);
        QCOMPARE(f.colonna(f.w->pagann, 4), pagann);
        QCOMPARE(f.w->spesatotale->text(), spesatotale);
        QCOMPARE(f.w->totspe->text(), totspe);
        QCOMPARE(f.w->ann->text(), QStringLiteral("Anno  2011"));
        // A straight jump reads files 1..n the same way.
        f.w->VScroll2->setValue(1);
        f.w->VScroll2->setValue(n);
        QCOMPARE(f.w->totanno->text(), totanno);
        QCOMPARE(f.colonna(f.w->pagann, 4), pagann);
        QVERIFY(f.boxes.shown.isEmpty());
    }

    void datesOfEachExpenseAndTheirButtons()
    {
        PagamentiFixture f;
        f.scriviserie("spese", speseamano());
        f.apri();
        QCOMPARE(f.colonna(f.w->pag, 4), (QStringList{"10/01/2011", "contanti", "", ""}));
        QCOMPARE(f.colonna(f.w->soll, 4), (QStringList{"", "", "", "01/02/2011"}));
        const bool liberi[] = {false, false, true, true};
        for (int i = 1; i <= 4; ++i) {
            QCOMPARE(f.w->unsollecito[i]->isEnabled(), liberi[i - 1]);
            QCOMPARE(f.w->unaricevuta[i]->isEnabled(), liberi[i - 1]);
        }
        QVERIFY(!f.w->unsollecito[5]->isEnabled()); // no unit in row 5
        f.vaia(4);
        QCOMPARE(f.colonna(f.w->pag, 4), (QStringList{"", "20/04/2011", "", ""}));
        QCOMPARE(f.colonna(f.w->soll, 4), (QStringList{"", "", "", ""}));
        QVERIFY(f.w->unsollecito[1]->isEnabled());
        QVERIFY(!f.w->unaricevuta[2]->isEnabled());
    }

    void cardOfAUnitOverTheSeries()
    {
        PagamentiFixture f;
        f.scriviserie("spese", speseamano());
        f.apri();
        f.w->sched[2]->click();
        const auto doc = f.lastDocument();
        QVERIFY(doc);
        QCOMPARE(doc->tables.size(), 1);
        const DocxTable& t = doc->tables[0];
        QCOMPARE(t.rows(), 7);
        QCOMPARE(t.row(2), (QStringList{" 1", "1.234,50", "ascensore", "10/01/2011", "contanti",
                                        trattini, "308,63"}));
        QCOMPARE(t.row(3),
                 (QStringList{" 2", "0,90", "bollo", "11/02/2011", trattini, trattini, "0,23"}));
        QCOMPARE(t.row(4), (QStringList{" 3", "-40", "rimborso", "12/03/2011", trattini, trattini,
                                        "-10,00"}));
        QCOMPARE(t.row(5), (QStringList{" 4", "200", "lastrico", "13/04/2011", "20/04/2011",
                                        trattini, "66,67"}));
        QCOMPARE(t.row(6),
                 (QStringList{" 5", "12.5", "luce", "14/05/2011", trattini, trattini, "31,25"}));
        QCOMPARE(t.row(7), (QStringList{"totali", "1520,4", "", "", "", "", "396,78"}));
        QCOMPARE(f.w->VScroll2->value(), 5);
        QCOMPARE(f.colonna(f.w->pagann, 4), (QStringList{"396,78", "396,78", "330,09", "396,75"}));
    }

    void balanceOfTheSeries()
    {
        PagamentiFixture f;
        f.scriviserie("spese", speseamano());
        f.apri();
        f.vaia(3);
        f.w->bilancio_click();
        const auto doc = f.lastDocument();
        QVERIFY(doc);
        const QStringList outline = doc->outline();
        QVERIFY(outline.contains("BILANCIO CONSUNTIVO - anno  2011"));
        QVERIFY(outline.contains("Situazione contabile dal 01/01/ 2011 al 31/12/ 2011"));
        QVERIFY(outline.contains("numero condomini:  4"));
        const DocxTable& t = doc->tables[0];
        QCOMPARE(t.rows(), 7);
        QCOMPARE(t.row(2),
                 (QStringList{" 1", "617,26", "617,24", "10/01/2011", "ascensore", "1.234,50"}));
        QCOMPARE(t.row(3), (QStringList{" 2", "0,00", "0,90", "11/02/2011", "bollo", "0,90"}));
        QCOMPARE(t.row(4),
                 (QStringList{" 3", "0,00", "-40,00", "12/03/2011", "rimborso", "-40,00"}));
        QCOMPARE(t.row(5),
                 (QStringList{" 4", "66,67", "133,33", "13/04/2011", "lastrico", "200,00"}));
        QCOMPARE(t.row(6), (QStringList{" 5", "0,00", "125,00", "14/05/2011", "luce", "125,00"}));
        QCOMPARE(t.row(7), (QStringList{"totali", "683,93", "836,47", "", "", "1.520,40"}));
        QCOMPARE(f.w->VScroll2->value(), 5);
        QCOMPARE(f.w->totanno->text(), QStringLiteral("1520,4"));
    }

    void remindersOfExpenseFour()
    {
        PagamentiFixture f;
        f.scriviserie("spese", speseamano());
        f.apri();
        f.vaia(4);
        f.w->sollecitiamo_Click();
        const auto doc = f.lastDocument();
        QVERIFY(doc);
        const QStringList outline = doc->outline();
        // Unit 3 takes no part: it owes nothing and gets no letter.
        QCOMPARE(outline.filter("Oggetto:"),
                 (QStringList{"Oggetto: sollecito di pagamento al condomino n. 1",
                              "Oggetto: sollecito di pagamento al condomino n. 4"}));
        QCOMPARE(outline.filter("La somma da pagare"),
                 (QStringList{"La somma da pagare è la seguente: euro 66,67.",
                              "La somma da pagare è la seguente: euro 66,66."}));
        QVERIFY(outline.contains("GESTIONE SPESE  2011  (spesa n. 4)"));
        QVERIFY(outline.contains("Totale progressivo spese : euro 1395,4"));
        const std::pair<QString, double> grandezze[] = {
            {"Condominio: Aurora", 20},
            {"GESTIONE SPESE  2011  (spesa n. 4)", 12},
            {"numero condomini:  4", 12},
            {"Al condomino", 12},
            {"Neri", 12},
            {"Via Po 4", 12},
            {"Oggetto: sollecito di pagamento al condomino n. 4", 10},
            {"La somma da pagare è la seguente: euro 66,66.", 10},
            {"Data: 15/03/2026", 10},
            {"L'Amministratore", 10},
            {QString(26, u'_'), 10},
        };
        for (const auto& [testo, punti] : grandezze)
            QCOMPARE(grandezza(*doc, testo), punti);
        QCOMPARE(
            doc->indentedTexts(documentoword::rientrodestinatario),
            (QStringList{"Al condomino", "Rossi", "Via Po 1", "Al condomino", "Neri", "Via Po 4"}));
        int breaks = 0;
        for (const DocxParagraph& p : doc->paragraphs)
            breaks += int(p.text.count(QChar(12)));
        QCOMPARE(breaks, 1); // none after the letter of unit 4, the last
        const QString oggi("15/03/2026");
        QCOMPARE(f.colonna(f.w->soll, 4), (QStringList{oggi, "", "", oggi}));
        QCOMPARE(f.colonna(f.w->pag, 4), (QStringList{"", "20/04/2011", "", ""}));
    }

    void receiptsOfExpenseOne()
    {
        PagamentiFixture f;
        f.scriviserie("spese", speseamano());
        f.apri();
        f.w->riceviamo_Click();
        const auto doc = f.lastDocument();
        QVERIFY(doc);
        QCOMPARE(doc->outline().filter("Oggetto:"),
                 (QStringList{"Oggetto: ricvevuta di pagamento al condomino n. 3",
                              "Oggetto: ricvevuta di pagamento al condomino n. 4"}));
        QCOMPARE(doc->outline().filter("La somma pagata"),
                 (QStringList{"La somma pagata è la seguente: euro 308,62.",
                              "La somma pagata è la seguente: euro 308,62."}));
        const QString oggi("15/03/2026");
        QCOMPARE(f.colonna(f.w->pag, 4), (QStringList{"10/01/2011", "contanti", oggi, oggi}));
        QCOMPARE(f.colonna(f.w->soll, 4), (QStringList{"", "", "", "01/02/2011"}));

        // Saved on the way to expense 2, they are in file 1 when the series is read again.
        f.boxes.answers.enqueue(answerYes);
        f.w->VScroll2->setValue(2);
        f.w->VScroll2->setValue(1);
        QCOMPARE(f.colonna(f.w->pag, 4), (QStringList{"10/01/2011", "contanti", oggi, oggi}));
        QCOMPARE(f.colonna(f.w->soll, 4), (QStringList{"", "", "", "01/02/2011"}));
        QCOMPARE(f.w->totanno->text(), QStringLiteral("1234,5"));
    }

    // Saving the stamped receipts rewrites file 1 as it was, but for the two payment dates.
    void savedReceiptsChangeOnlyTheirDates()
    {
        PagamentiFixture f;
        QList<SpesaFile> spese = speseamano();
        f.scriviserie("spese", spese);
        f.apri();
        f.w->riceviamo_Click();
        f.w->salva_Click();
        QVERIFY(f.boxes.shown.isEmpty());
        spese[0].unita[2].pagato = "15/03/2026";
        spese[0].unita[3].pagato = "15/03/2026";
        QFile file(f.path("spese", 1));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromLatin1(file.readAll()), testofile("Aurora", spese[0], true));
    }

    // Twelve units, the grid scrolled to unit 3: each row's boxes and buttons serve the unit
    // the row shows.
    void scrolledGridServesTheUnitsItShows()
    {
        PagamentiFixture f;
        SpesaFile spesa{"120", "pulizia", "02/01/2011", 1, {}};
        for (int k = 1; k <= 12; ++k)
            spesa.unita << UnitaFile{QStringLiteral("U%1").arg(k),
                                     QStringLiteral("Via %1").arg(k),
                                     QStringLiteral("%1,00").arg(k),
                                     {},
                                     {}};
        spesa.unita[5].pagato = "03/01/2011"; // unit 6
        f.scriviserie("spese", {spesa});
        f.apri();
        f.w->VScroll1->setValue(3);
        QCOMPARE(f.colonna(f.w->num, 10),
                 (QStringList{"3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
        QTest::keyClicks(f.w->pag[5], "+"); // unit 7 takes unit 6's date
        QCOMPARE(serie().pagato[7], Value("03/01/2011"));
        QVERIFY(!f.w->unaricevuta[5]->isEnabled());
        f.w->unaricevuta[10]->click(); // unit 12
        QCOMPARE(f.lastDocument()->outline().filter("Oggetto:"),
                 QStringList{"Oggetto: ricvevuta di pagamento al condomino n. 12"});
        QVERIFY(f.lastDocument()->outline().contains("La somma pagata è la seguente: euro 12,00."));
        QCOMPARE(serie().pagato[12], Value("15/03/2026"));
        QCOMPARE(f.w->pag[10]->text(), QStringLiteral("15/03/2026"));
        QVERIFY(!f.w->unsollecito[10]->isEnabled());
        for (int k : {1, 2, 3, 4, 5, 8, 9, 10, 11})
            QCOMPARE(serie().pagato[size_t(k)], Value(QString()));

        // The reminders go to the nine units still without a date, a page break between two
        // letters and none after the last one written.
        f.w->sollecitiamo_Click();
        const auto doc = f.lastDocument();
        QVERIFY(doc);
        QCOMPARE(doc->outline().filter("Oggetto:").size(), 9);
        int breaks = 0;
        for (const DocxParagraph& p : doc->paragraphs)
            breaks += int(p.text.count(QChar(12)));
        QCOMPARE(breaks, 8); // none after unit 11's, the last letter: no empty last page
        QCOMPARE(serie().sollecito[11], Value("15/03/2026"));
        QCOMPARE(serie().sollecito[12], Value(QString()));
    }

    void budgetPrintouts()
    {
        PagamentiFixture f;
        f.scriviserie("preventivi", preventiviamano());
        f.apri("preventivi");
        f.vaia(2);
        f.w->stampa_Click();
        auto doc = f.lastDocument();
        QVERIFY(doc);
        QVERIFY(doc->outline().contains("GESTIONE PAGAMENTI PREVENTIVI  2011  (spesa n. 2)"));
        QVERIFY(doc->outline().contains("Totale progressivo spese preventivate: euro 1400"));
        QCOMPARE(doc->tables[0].row(2), (QStringList{"somma da ripartire", "1.000"}));
        QCOMPARE(doc->tables[0].row(5),
                 (QStringList{"tipo di calcolo", "riscaldamento per cubatura"}));
        QCOMPARE(doc->tables[2].row(5),
                 (QStringList{" 4", "Neri", "Via Po 4", "250,00", trattini, trattini, "350"}));

        f.w->bilancio_click();
        doc = f.lastDocument();
        QVERIFY(doc);
        QVERIFY(doc->outline().contains("BILANCIO PREVENTIVO - anno  2011"));
        QVERIFY(doc->outline().filter("Situazione contabile").isEmpty());
        const DocxTable& t = doc->tables[0];
        QCOMPARE(t.rows(), 4);
        QCOMPARE(t.row(2), (QStringList{" 1", "0,00", "400,00", "01/01/2011", "previsione pulizia",
                                        "400,00"}));
        QCOMPARE(t.row(3), (QStringList{" 2", "0,00", "1.000,00", "01/01/2011",
                                        "previsione riscaldamento", "1.000,00"}));
        QCOMPARE(t.row(4), (QStringList{"totali", "0,00", "1.400,00", "", "", "1.400,00"}));

        f.w->sollecitiamo_Click();
        QCOMPARE(f.boxes.prompts(),
                 QStringList{"Attenzione: la stampa deve riguardare le spese e non i preventivi."});
    }

    void seriesPrintoutFromExpenseFour()
    {
        PagamentiFixture f;
        f.scriviserie("spese", speseamano());
        f.apri();
        f.vaia(4);
        f.w->stampatutto_Click();
        const auto doc = f.lastDocument();
        QVERIFY(doc);
        const QStringList outline = doc->outline();
        QCOMPARE(outline.filter("GESTIONE PAGAMENTI"),
                 (QStringList{"GESTIONE PAGAMENTI SPESE  2011  (spesa n. 4)",
                              "GESTIONE PAGAMENTI SPESE  2011  (spesa n. 5)"}));
        QCOMPARE(outline.filter("Totale progressivo"),
                 (QStringList{"Totale progressivo spese : euro 1395,4",
                              "Totale progressivo spese : euro 1520,4"}));
        QCOMPARE(doc->tables.size(), 6);
        QCOMPARE(doc->tables[0].row(5),
                 (QStringList{"tipo di calcolo", "art.1126 Codice Civile (lastrici solari)"}));
        QCOMPARE(doc->tables[2].row(4),
                 (QStringList{" 3", "Verdi", "Via Po 3", "0,00", trattini, trattini, "298,84"}));
        QCOMPARE(doc->tables[5].row(3),
                 (QStringList{" 2", "Bianchi", "Via Po 2", "31,25", trattini, trattini, "396,78"}));
        QCOMPARE(doc->tables[5].row(5),
                 (QStringList{" 4", "Neri", "Via Po 4", "31,25", trattini, trattini, "396,75"}));
        QCOMPARE(doc->tables[3].row(2), (QStringList{"somma da ripartire", "12.5"}));
        QCOMPARE(f.w->VScroll2->value(), 6);
        QCOMPARE(f.w->spesatotale->text(), QString());
        QCOMPARE(f.w->totanno->text(), QStringLiteral("1520,4"));
    }
};

QTEST_MAIN(TestContiAMano)
#include "test_contiamano.moc"
