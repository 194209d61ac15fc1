// The expense distribution printout, alone and over a series, read back from the document.
#include "expensebuilder.h"
#include "expenseprintoutfixture.h"

#include "frame/modvemiro.h"
#include "platform/messagebox.h"

#include <QTest>

using namespace vemiro;
using namespace vemiro::testing;

namespace
{

const QString loading = QStringLiteral("sto caricando WORD");
const QString shown = QStringLiteral("ho visualizzato i dati su WORD");

const QStringList symbols{"sì/no", "n.",    "nome", "indirizzo", "perc.%", "millesimi",
                          "piano", "risc.", "1/3",  "2/3 %",     "spesa"};

// The columns of a table whose every cell is right-aligned.
QList<int> rightColumns(const DocxTable& table)
{
    QList<int> columns;
    for (int c = 1; c <= table.columns(); ++c) {
        bool all = true;
        for (int r = 1; r <= table.rows(); ++r)
            all = all && table.alignment(r, c) == QLatin1String("right");
        if (all)
            columns << c;
    }
    return columns;
}

} // namespace

class TestStampaSpese : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        replaceRegister(registrocondominio());
        serie() = seriespese();
    }

    // With no units only the message: no document, the guidance line untouched, the window
    // where it was.
    void noUnitsGivesOnlyTheMessage_data()
    {
        QTest::addColumn<int>("stampainserie");
        QTest::newRow("single") << 0;
        QTest::newRow("series") << 1;
    }
    void noUnitsGivesOnlyTheMessage()
    {
        QFETCH(int, stampainserie);
        ExpensePrintoutRun run;
        const QString before = run.probe.passo;
        stampaspese(run.probe.window(), stampainserie);
        QCOMPARE(run.boxes.shown.size(), 1);
        QCOMPARE(run.boxes.shown[0].prompt,
                 QStringLiteral("Non vi è nulla da stampare: prelevare i dati dall'archivio."));
        QCOMPARE(run.boxes.shown[0].style, style::Exclamation);
        QCOMPARE(run.boxes.shown[0].title, identity().titolocontrollo);
        QCOMPARE(run.filesWritten(), 0);
        QVERIFY(run.desktop.documents.isEmpty());
        QCOMPARE(run.probe.passo, before);
        QVERIFY(run.probe.steps.isEmpty());
    }

    // The whole block of one expense: heading with its blanks, the data table, the legend with
    // its spellings and the unit table, every unit in it.
    void singleBlock()
    {
        fillExpense(3, 7);
        serie().partecipa[2] = Value(0);
        ExpensePrintoutRun run;
        run.probe.numero = 7;
        stampaspese(run.probe.window(), 0);

        QCOMPARE(run.probe.passoTexts, QStringList({loading, shown}));
        QCOMPARE(run.probe.numero, 7);
        QVERIFY(run.probe.steps.isEmpty());
        QVERIFY(run.boxes.shown.isEmpty());
        const auto doc = run.lastDocument();
        QVERIFY(doc);
        QCOMPARE(doc->defaultFont, QStringLiteral("Century Gothic"));
        QCOMPARE(doc->outline(),
                 QStringList({"Condominio: Roma", "GESTIONE SPESE  2011  (spesa n. 7)",
                              "numero condomini:  3", "[table 1]", "Legenda", "[table 2]",
                              "[table 3]"}));
        const QStringList texts = doc->paragraphTexts();
        QCOMPARE(texts.mid(0, 5),
                 QStringList({"Condominio: Roma", "", "GESTIONE SPESE  2011  (spesa n. 7)",
                              "numero condomini:  3", ""}));
        QCOMPARE(doc->paragraphs[0].runs[0].size, 20.0);
        QCOMPARE(doc->paragraphs[2].runs[0].size, 12.0);
        QCOMPARE(doc->paragraphs[3].runs[0].size, 12.0);
        const int legenda = int(texts.indexOf(QStringLiteral("Legenda")));
        QCOMPARE(texts[legenda - 1], QString()); // the paragraph mark before it
        QCOMPARE(doc->paragraphs[legenda].runs[0].size, 10.0);

        QCOMPARE(doc->tables.size(), 3);
        const DocxTable& data = doc->tables[0];
        QCOMPARE(data.rows(), 5);
        QCOMPARE(data.columns(), 2);
        QCOMPARE(data.size(), 10.0);
        QVERIFY(data.shadedHeader);
        QCOMPARE(data.row(1), QStringList({"tipologia", "valore"}));
        QCOMPARE(data.row(2), QStringList({"somma da ripartire", "1.000,00"}));
        QCOMPARE(data.row(3), QStringList({"tipo di spesa", "Pulizia scale"}));
        QCOMPARE(data.row(4), QStringList({"data", "15/03/2011"}));
        QCOMPARE(data.row(5), QStringList({"tipo di calcolo", "per millesimi"}));

        const DocxTable& legend = doc->tables[1];
        QCOMPARE(legend.rows(), 12);
        QCOMPARE(legend.columns(), 2);
        QCOMPARE(legend.size(), 10.0);
        QCOMPARE(legend.row(1), QStringList({"simbolo", "significato"}));
        for (int r = 1; r <= 11; ++r)
            QCOMPARE(legend.text(r + 1, 1), symbols[r - 1]);
        QCOMPARE(legend.text(6, 2), QStringLiteral("percetuale di ripartizione per convenzione"));
        QCOMPARE(legend.text(11, 2),
                 QStringLiteral("percentuale di partecipazione alla ripartizione di due terzo "
                                "per lastrici solari"));
        QCOMPARE(legend.text(12, 2), QStringLiteral("spesa ripartita"));

        const DocxTable& units = doc->tables[2];
        QCOMPARE(units.rows(), 4);
        QCOMPARE(units.columns(), 11);
        QCOMPARE(units.size(), 8.0);
        QVERIFY(units.shadedHeader);
        QCOMPARE(units.row(1), symbols);
        QCOMPARE(units.row(2), QStringList({"sì", " 1", "Condomino 1", "Via 1", "", "", "", "", "",
                                            "", "100,00"}));
        // A unit that takes no part keeps its row and its stored share.
        QCOMPARE(units.row(3), QStringList({"no", " 2", "Condomino 2", "Via 2", "", "", "", "", "",
                                            "", "200,00"}));
        QCOMPARE(rightColumns(units), QList<int>({5, 6, 7, 8, 9, 10, 11}));
        QVERIFY(rightColumns(data).isEmpty());
        QVERIFY(rightColumns(legend).isEmpty());
    }

    // Which unit columns each calculation type fills; the data table names the type.
    void columnsPerType_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("row");
        const QString f = QStringLiteral("Condomino 1");
        QTest::newRow("unset") << ""
                               << "per millesimi"
                               << QStringList{"sì", " 1", f,  "Via 1", "",      "",
                                              "",   "",   "", "",      "100,00"};
        QTest::newRow("1") << "#1"
                           << "per millesimi"
                           << QStringList{"sì", " 1", f, "Via 1", "", "", "", "", "", "", "100,00"};
        QTest::newRow("2") << "#2"
                           << "per convenzione" << QStringList{"sì", " 1", f,  "Via 1", "1",     "",
                                                               "",   "",   "", "",      "100,00"};
        QTest::newRow("3") << "#3"
                           << "riscaldamento per cubatura"
                           << QStringList{"sì", " 1",   f,  "Via 1", "",      "",
                                          "",   "31,5", "", "",      "100,00"};
        QTest::newRow("4") << "#4"
                           << "riscaldamento per superficie radiante"
                           << QStringList{"sì", " 1",   f,  "Via 1", "",      "",
                                          "",   "31,5", "", "",      "100,00"};
        QTest::newRow("5") << "#5"
                           << "art.1124 Codice Civile (scale)"
                           << QStringList{"sì",     " 1", f,  "Via 1", "",      "101,5",
                                          "21,000", "",   "", "",      "100,00"};
        QTest::newRow("6") << "#6"
                           << "art.1126 Codice Civile (lastrici solari)"
                           << QStringList{"sì", " 1", f,    "Via 1", "",      "",
                                          "",   "",   "sì", "10",    "100,00"};
        QTest::newRow("9") << "#9"
                           << "per millesimi"
                           << QStringList{"sì", " 1", f, "Via 1", "", "", "", "", "", "", "100,00"};
    }
    void columnsPerType()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, name);
        QFETCH(QStringList, row);
        fillExpense(2);
        serie().tipocalcolo = valueOf(tipo);
        ExpensePrintoutRun run;
        stampaspese(run.probe.window(), 0);
        const auto doc = run.lastDocument();
        QVERIFY(doc);
        QCOMPARE(doc->tables[0].text(5, 2), name);
        QCOMPARE(doc->tables[2].row(2), row);
        // Unit 2 is out of the one-third part: "no" where type 6 fills the column.
        QCOMPARE(doc->tables[2].text(3, 9), tipo == "#6" ? QStringLiteral("no") : QString());
    }

    // The kind in the title, and the year taken from the date; a date that gives no year
    // leaves it out rather than printing a wrong one.
    void title_data()
    {
        QTest::addColumn<QString>("gestione");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("title");
        QTest::newRow("no kind") << ""
                                 << "15/03/2011"
                                 << "GESTIONE SPESE  2011  (spesa n. 1)";
        QTest::newRow("spese") << "spese"
                               << "1/1/2012"
                               << "GESTIONE SPESE  2012  (spesa n. 1)";
        QTest::newRow("preventivi") << "preventivi"
                                    << "15/03/2011"
                                    << "GESTIONE PREVENTIVI  2011  (spesa n. 1)";
        QTest::newRow("blank date") << "spese"
                                    << ""
                                    << "GESTIONE SPESE   (spesa n. 1)";
        QTest::newRow("not a date") << "spese"
                                    << "marzo"
                                    << "GESTIONE SPESE   (spesa n. 1)";
    }
    void title()
    {
        QFETCH(QString, gestione);
        QFETCH(QString, data);
        QFETCH(QString, title);
        fillExpense(1);
        serie().datespesa[1] = Value(data);
        ExpensePrintoutRun run;
        run.probe.gestione = gestione;
        stampaspese(run.probe.window(), 0);
        const auto doc = run.lastDocument();
        QVERIFY(doc);
        QCOMPARE(titles(*doc), QStringList{title});
        QCOMPARE(doc->tables[0].text(4, 2), data);
    }

    // An expense without amount still prints, its amount cell empty.
    void blankAmountStillPrints()
    {
        fillExpense(2);
        serie().importospesa[1] = Value();
        ExpensePrintoutRun run;
        stampaspese(run.probe.window(), 0);
        const auto doc = run.lastDocument();
        QVERIFY(doc);
        QCOMPARE(doc->tables[0].text(2, 2), QString());
        QCOMPARE(doc->tables[2].text(2, 11), QStringLiteral("100,00"));
    }

    // The series from the current expense: one block per expense in one document, without page
    // breaks, each unit table right-aligned; the window stays on the expense that ended it.
    void series_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QList<int>>("printed");
        QTest::newRow("from 1") << 1 << QList<int>{1, 2, 3};
        QTest::newRow("from 2") << 2 << QList<int>{2, 3};
        QTest::newRow("from the last") << 3 << QList<int>{3};
    }
    void series()
    {
        QFETCH(int, start);
        QFETCH(QList<int>, printed);
        fillExpense(2, start);
        ExpensePrintoutRun run;
        for (int n = 1; n <= 3; ++n) {
            run.probe.archivio[n] = {
                QStringLiteral("%1,00").arg(n * 10), QStringLiteral("spesa %1").arg(n),
                QStringLiteral("01/0%1/2011").arg(n), QStringLiteral("%1,50").arg(n)};
            serie().importospesa[n] = Value(run.probe.archivio[n].importo);
        }
        run.probe.numero = start;
        stampaspese(run.probe.window(), 1);

        QCOMPARE(run.probe.numero, 4);
        QCOMPARE(run.probe.passo, shown);
        QCOMPARE(run.desktop.documents.size(), 1);
        const auto doc = run.lastDocument();
        QVERIFY(doc);
        QStringList expected;
        for (int n : printed)
            expected << QStringLiteral("GESTIONE SPESE  2011  (spesa n. %1)").arg(n);
        QCOMPARE(titles(*doc), expected);
        QCOMPARE(doc->tables.size(), 3 * printed.size());
        for (const DocxParagraph& p : doc->paragraphs)
            QVERIFY(!p.hasPageBreak());
        for (int b = 0; b < printed.size(); ++b) {
            const int n = printed[b];
            QCOMPARE(doc->tables[3 * b].text(2, 2), QStringLiteral("%1,00").arg(n * 10));
            QCOMPARE(rightColumns(doc->tables[3 * b + 2]), QList<int>({5, 6, 7, 8, 9, 10, 11}));
            QVERIFY(rightColumns(doc->tables[3 * b]).isEmpty());
            QVERIFY(rightColumns(doc->tables[3 * b + 1]).isEmpty());
            // The blocks after the first show the shares loaded with their expense.
            QCOMPARE(doc->tables[3 * b + 2].text(2, 11),
                     b == 0 ? QStringLiteral("100,00") : QStringLiteral("%1,50").arg(n));
            // Title, data and legend stay on the page where the unit table starts, whose
            // heading row opens every page it runs on.
            QCOMPARE(doc->looseBefore(3 * b, 3 * b + 3), QStringList());
            QCOMPARE(doc->tables[3 * b + 2].rowRepeats.value(0), true);
            QVERIFY(!doc->tables[3 * b + 2].keepsWithNext());
        }
    }

    // A series that starts on an expense without amount prints it alone: the window moves back
    // to it over the gap, and nothing is printed twice.
    void seriesFromAnExpenseWithoutAmount()
    {
        fillExpense(2, 2);
        serie().importospesa[1] = Value("5,00");
        serie().importospesa[2] = Value();
        ExpensePrintoutRun run;
        run.probe.numero = 2;
        stampaspese(run.probe.window(), 1);
        QCOMPARE(run.probe.steps, QList<int>({3}));
        QCOMPARE(run.probe.numero, 2);
        const auto doc = run.lastDocument();
        QVERIFY(doc);
        QCOMPARE(titles(*doc), QStringList({"GESTIONE SPESE  2011  (spesa n. 2)"}));
    }

    // Expense 200 is the last: a series reaching it ends there instead of printing it again
    // and again.
    void seriesEndsAtTwoHundred()
    {
        fillExpense(1, 199);
        ExpensePrintoutRun run;
        for (int n = 1; n <= seriespese::maxspese; ++n)
            serie().importospesa[n] = Value("1,00");
        run.probe.archivio[200] = {"2,00", "ultima", "31/12/2011", "7,00"};
        run.probe.numero = 199;
        stampaspese(run.probe.window(), 1);
        QCOMPARE(run.probe.numero, 200);
        QCOMPARE(run.probe.steps, QList<int>({200}));
        QCOMPARE(run.probe.passo, shown);
        const auto doc = run.lastDocument();
        QVERIFY(doc);
        QCOMPARE(titles(*doc), QStringList({"GESTIONE SPESE  2011  (spesa n. 199)",
                                            "GESTIONE SPESE  2011  (spesa n. 200)"}));
    }

    // Each printout is a document of its own; a single one never moves the window.
    void twoPrintoutsTwoDocuments()
    {
        fillExpense(2, 5);
        ExpensePrintoutRun run;
        run.probe.numero = 5;
        stampaspese(run.probe.window(), 0);
        stampaspese(run.probe.window(), 0);
        QCOMPARE(run.desktop.documents.size(), 2);
        QCOMPARE(run.filesWritten(), 2);
        QVERIFY(run.desktop.documents[0] != run.desktop.documents[1]);
        QCOMPARE(run.probe.numero, 5);
    }

    // No success text after a document that could not be opened: a single printout gives the
    // guidance line its earlier text back, a series leaves the guidance of the expense it
    // moved to.
    void failureShowsNoSuccess_data()
    {
        QTest::addColumn<int>("stampainserie");
        QTest::addColumn<QString>("passo");
        QTest::newRow("single") << 0 << "correggere, archiviare quanto immesso";
        QTest::newRow("series") << 1 << "guida della spesa 2";
    }
    void failureShowsNoSuccess()
    {
        QFETCH(int, stampainserie);
        QFETCH(QString, passo);
        fillExpense(2);
        ExpensePrintoutRun run;
        run.desktop.succeed = false;
        stampaspese(run.probe.window(), stampainserie);
        QCOMPARE(run.boxes.shown.size(), 1);
        QVERIFY(run.boxes.lastPrompt().contains(run.folder.path()));
        QCOMPARE(run.probe.passo, passo);
        QVERIFY(!run.probe.passoTexts.contains(shown));
    }
};

QTEST_MAIN(TestStampaSpese)
#include "test_stampaspese.moc"
