// The payment notices, one per unit without a payment date, read back from the document.
#include "expensebuilder.h"
#include "expenseprintoutfixture.h"

#include "expenses/codicecivile.h"
#include "frame/modvemiro.h"
#include "platform/messagebox.h"

#include <QDate>
#include <QTest>

using namespace vemiro;
using namespace vemiro::testing;

namespace
{

const QString loading = QStringLiteral("sto caricando WORD");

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

// The tables (from 1) that have right-aligned columns.
QList<int> alignedTables(const DocxDocument& doc)
{
    QList<int> found;
    for (int t = 0; t < doc.tables.size(); ++t)
        if (!rightColumns(doc.tables[t]).isEmpty())
            found << t + 1;
    return found;
}

// The units the notices are addressed to, from their subject lines.
QList<int> addressees(const DocxDocument& doc)
{
    const QString subject = QStringLiteral("Oggetto: avviso di pagamento al condomino n. ");
    QList<int> units;
    for (const QString& text : doc.paragraphTexts())
        if (text.startsWith(subject))
            units << text.mid(subject.size()).toInt();
    return units;
}

// The paragraph that holds a page break, as the closing of each notice but the last unit's.
int pageBreaks(const DocxDocument& doc)
{
    int count = 0;
    for (const DocxParagraph& p : doc.paragraphs)
        count += p.hasPageBreak();
    return count;
}

} // namespace

class TestAvvisoPagamento : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        replaceRegister(registrocondominio());
        serie() = seriespese();
    }

    // The refusals, in their order; an unchosen kind is no refusal. Without an amount, or with
    // shares that are not the expense's, there is nothing right to ask the owners for.
    void refusals_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<QString>("gestione");
        QTest::addColumn<QString>("importo");
        QTest::addColumn<bool>("current");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icon");
        const QString nothing =
            QStringLiteral("Non vi è nulla da stampare: prelevare i dati dall'archivio.");
        const QString budget =
            QStringLiteral("Attenzione: la stampa deve riguardare le spese e non i preventivi.");
        const QString noAmount = QStringLiteral(
            "La spesa n. 1 non ha una somma da ripartire: non vi sono quote da chiedere ai "
            "condomini. Prelevare la spesa dall'archivio o digitarne la somma prima di stampare "
            "gli avvisi di pagamento.");
        const QString stale = QStringLiteral(
            "Le quote in memoria non sono quelle della spesa n. 1: un'altra finestra ha caricato "
            "un'altra spesa, oppure la ripartizione non è riuscita o non è stata rifatta dopo "
            "l'ultima modifica. Eseguire il controllo dei dati immessi o riaprire la spesa n. 1 "
            "prima di stampare gli avvisi di pagamento.");
        const QString amount = QStringLiteral("1.000,00");
        QTest::newRow("no units") << 0 << "spese" << amount << true << nothing
                                  << style::Exclamation;
        QTest::newRow("no units, budget")
            << 0 << "preventivi" << amount << true << nothing << style::Exclamation;
        QTest::newRow("budget") << 2 << "preventivi" << QString() << false << budget
                                << style::Question;
        QTest::newRow("no amount")
            << 2 << "spese" << QString() << true << noAmount << style::Exclamation;
        QTest::newRow("no amount, shares of another expense")
            << 2 << "" << QString() << false << noAmount << style::Exclamation;
        QTest::newRow("shares of another expense")
            << 2 << "spese" << amount << false << stale << style::Exclamation;
        QTest::newRow("no kind") << 2 << "" << amount << true << QString() << 0;
        QTest::newRow("spese") << 2 << "spese" << amount << true << QString() << 0;
    }
    void refusals()
    {
        QFETCH(int, units);
        QFETCH(QString, gestione);
        QFETCH(QString, importo);
        QFETCH(bool, current);
        QFETCH(QString, message);
        QFETCH(int, icon);
        fillExpense(units);
        serie().importospesa[1] = Value(importo);
        ExpensePrintoutRun run;
        run.probe.gestione = gestione;
        run.probe.quotecorrenti = current;
        const QString before = run.probe.passo;
        avvisopagamento(run.probe.window());
        if (message.isEmpty()) {
            QVERIFY(run.boxes.shown.isEmpty());
            QCOMPARE(run.desktop.documents.size(), 1);
            QCOMPARE(run.probe.passo, loading);
            return;
        }
        QCOMPARE(run.boxes.shown.size(), 1);
        QCOMPARE(run.boxes.shown[0].prompt, message);
        QCOMPARE(run.boxes.shown[0].style, icon);
        QCOMPARE(run.boxes.shown[0].title, identity().titolocontrollo);
        QCOMPARE(run.filesWritten(), 0);
        QCOMPARE(run.probe.passo, before);
    }

    // One notice per unit without a payment date; a page break between two notices, none after
    // the last one written (no empty last page); the unit tables (2, 4, ...) right-aligned and no
    // other table.
    void noticesForUnpaidUnits_data()
    {
        QTest::addColumn<QList<int>>("unpaid");
        QTest::addColumn<int>("breaks");
        QTest::newRow("2 and 4 of 5") << QList<int>{2, 4} << 1;
        QTest::newRow("2 and 5 of 5") << QList<int>{2, 5} << 1;
        QTest::newRow("1, 3 and 5 of 5") << QList<int>{1, 3, 5} << 2;
        QTest::newRow("every unit") << QList<int>{1, 2, 3, 4, 5} << 4;
    }
    void noticesForUnpaidUnits()
    {
        QFETCH(QList<int>, unpaid);
        QFETCH(int, breaks);
        fillExpense(5);
        for (int k = 1; k <= 5; ++k)
            serie().pagato[k] = unpaid.contains(k) ? Value() : Value("10/04/2011");
        serie().pagato[unpaid[0]] = Value(QString()); // the empty text is no date either
        ExpensePrintoutRun run;
        avvisopagamento(run.probe.window());
        const auto doc = run.lastDocument();
        QVERIFY(doc);
        QCOMPARE(addressees(*doc), unpaid);
        QCOMPARE(doc->tables.size(), 2 * unpaid.size());
        QCOMPARE(pageBreaks(*doc), breaks);
        QList<int> unitTables;
        for (int i = 1; i <= unpaid.size(); ++i)
            unitTables << 2 * i;
        QCOMPARE(alignedTables(*doc), unitTables);
        for (int t : unitTables)
            QCOMPARE(rightColumns(doc->tables[t - 1]), QList<int>({5, 6, 7, 8, 9, 10, 11}));
        // Nothing is stamped: the command leaves the payment dates as they were.
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(serie().pagato[k].isBlank(), unpaid.contains(k));
    }

    // One notice whole: heading, expense table, letter, unit table of every unit, closing.
    void noticeText()
    {
        fillExpense(3, 4);
        serie().pagato[1] = Value("01/04/2011");
        serie().pagato[3] = Value("01/04/2011");
        ExpensePrintoutRun run;
        run.probe.numero = 4;
        run.probe.gestione = QString();
        const QString before = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
        avvisopagamento(run.probe.window());
        const QString after = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
        QCOMPARE(run.probe.passoTexts, QStringList{loading});
        QCOMPARE(run.probe.numero, 4);
        const auto doc = run.lastDocument();
        QVERIFY(doc);
        QCOMPARE(doc->defaultFont, QStringLiteral("Century Gothic"));
        QStringList texts = doc->paragraphTexts();
        const int date = int(std::max(texts.indexOf(QStringLiteral("Data: ") + before),
                                      texts.indexOf(QStringLiteral("Data: ") + after)));
        QVERIFY(date > 0);
        texts[date] = QStringLiteral("Data: today");
        // Unit 2 alone has not paid: its notice is the last, so no page break follows.
        QCOMPARE(texts,
                 QStringList({"Condominio: Roma",
                              "",
                              "GESTIONE SPESE  2011  (spesa n. 4)",
                              "numero condomini:  3",
                              "",
                              "",
                              "",
                              "",
                              "Al condomino",
                              "Condomino 2",
                              "Via 2",
                              "",
                              "",
                              "Oggetto: avviso di pagamento al condomino n. 2",
                              "",
                              "Si invita la S/V a voler pagare il contributo relativo alla sua "
                              "proprietà e riguardante la spesa in oggetto.",
                              "La somma da pagare è la seguente: euro 200,00",
                              "Il calcolo è stato effettuato secondo i seguenti criteri:",
                              "la spesa da ripartire è stata moltiplicata per i millesimi di "
                              "proprietà e diviso per 1000.",
                              "",
                              "",
                              "Data: today",
                              "",
                              "Distinti saluti",
                              "L'Amministratore",
                              "",
                              QString(26, u'_'),
                              ""}));
        // Indented, not pushed with blanks: a long name wraps under itself, in the envelope's
        // window.
        QCOMPARE(doc->indentedTexts(documentoword::rientrodestinatario),
                 (QStringList{"Al condomino", "Condomino 2", "Via 2"}));
        QCOMPARE(doc->outline().mid(2, 3),
                 QStringList({"numero condomini:  3", "[table 1]", "Al condomino"}));
        QCOMPARE(doc->paragraphs[0].runs[0].size, 20.0);
        QCOMPARE(doc->paragraphs[2].runs[0].size, 12.0);
        QCOMPARE(doc->paragraphs[13].runs[0].size, 10.0);
        QCOMPARE(doc->paragraphs[date].runs[0].size, 10.0);

        QCOMPARE(doc->tables.size(), 2);
        const DocxTable& expense = doc->tables[0];
        QCOMPARE(expense.rows(), 5);
        QCOMPARE(expense.columns(), 2);
        QCOMPARE(expense.size(), 10.0);
        QVERIFY(expense.shadedHeader);
        QCOMPARE(expense.row(1), QStringList({"tipologia", "valore"}));
        QCOMPARE(expense.row(2), QStringList({"somma da ripartire", "1.000,00"}));
        QCOMPARE(expense.row(3), QStringList({"tipo di spesa", "Pulizia scale"}));
        QCOMPARE(expense.row(4), QStringList({"data della spesa", "15/03/2011"}));
        QCOMPARE(expense.row(5), QStringList({"tipo di calcolo", "per millesimi"}));

        // Every unit, paid or not, with every column but the one-third flag filled.
        const DocxTable& units = doc->tables[1];
        QCOMPARE(units.rows(), 4);
        QCOMPARE(units.columns(), 11);
        QCOMPARE(units.size(), 8.0);
        QVERIFY(units.shadedHeader);
        QCOMPARE(units.row(1), QStringList({"sì/no", "num.", "nome", "indirizzo", "%", "millesimi",
                                            "uso", "risc.", "1/3", "perc.2/3", "rip.spese"}));
        QCOMPARE(units.row(2), QStringList({"sì", " 1", "Condomino 1", "Via 1", "1", "101,5",
                                            "10,125", "31,5", "", "10", "100,00"}));
        QCOMPARE(units.row(3), QStringList({"sì", " 2", "Condomino 2", "Via 2", "2", "102,5",
                                            "10,250", "32,5", "", "20", "200,00"}));
        QCOMPARE(units.row(4), QStringList({"sì", " 3", "Condomino 3", "Via 3", "3", "103,5",
                                            "10,375", "33,5", "", "30", "300,00"}));
        QCOMPARE(rightColumns(units), QList<int>({5, 6, 7, 8, 9, 10, 11}));
        QVERIFY(rightColumns(expense).isEmpty());
    }

    // The calculation type names itself in the expense table and explains the share in one
    // sentence; type 6 quotes the article and fills the one-third column.
    void criterionPerType_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sentence");
        const QString one = QStringLiteral("la spesa da ripartire è stata moltiplicata per i "
                                           "millesimi di proprietà e diviso per 1000.");
        QTest::newRow("unset") << ""
                               << "per millesimi" << one;
        QTest::newRow("1") << "#1"
                           << "per millesimi" << one;
        QTest::newRow("2") << "#2"
                           << "per convenzione"
                           << "la spesa da ripartire è stata moltiplicata per i millesimi di "
                              "proprietà diviso 1000 e poi è stata aggiunta la percentuale della "
                              "convenzione stabilita.";
        QTest::newRow("3") << "#3"
                           << "riscaldamento per cubatura"
                           << "la spesa da ripartire è stata moltiplicata per la cubatura "
                              "dell'unità immobiliare e divisa per la somma di tutte le cubature.";
        QTest::newRow("4") << "#4"
                           << "riscaldamento per superficie radiante"
                           << "la spesa da ripartire è stata moltiplicata per la superficie "
                              "radiante dell'unità immobiliare e divisa per la somma di tutte le "
                              "superfici radianti.";
        QTest::newRow("5") << "#5"
                           << "art.1124 Codice Civile (scale)"
                           << "la spesa da ripartire è stata moltiplicata per la semisomma dei "
                              "millesimi di proprietà e di uso della propria unità immobiliare e "
                              "divisa per la semisomma dei millesimi totali di proprietà e di uso "
                              "(art.1124 C.C.).";
        QTest::newRow("6") << "#6"
                           << "art.1126 Codice Civile (lastrici solari)"
                           << "la spesa da ripartire è stata divisa secondo i dettami "
                              "dell'art.1126 del Codice Civile che si riporta.";
        QTest::newRow("7") << "#7"
                           << "per millesimi" << one;
    }
    void criterionPerType()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, name);
        QFETCH(QString, sentence);
        fillExpense(2);
        serie().tipocalcolo = valueOf(tipo);
        ExpensePrintoutRun run;
        avvisopagamento(run.probe.window());
        const auto doc = run.lastDocument();
        QVERIFY(doc);
        QCOMPARE(addressees(*doc), QList<int>({1, 2}));
        const bool article = tipo == QLatin1String("#6");
        const QStringList texts = doc->paragraphTexts();
        for (int notice = 0; notice < 2; ++notice) {
            QCOMPARE(doc->tables[2 * notice].text(5, 2), name);
            const DocxTable& units = doc->tables[2 * notice + 1];
            QCOMPARE(units.text(2, 9), article ? QStringLiteral("sì") : QString());
            QCOMPARE(units.text(3, 9), article ? QStringLiteral("no") : QString());
        }
        QCOMPARE(texts.count(sentence), 2);
        const int at = int(texts.indexOf(sentence));
        QCOMPARE(texts[at - 1],
                 QStringLiteral("Il calcolo è stato effettuato secondo i seguenti criteri:"));
        QCOMPARE(texts[at + 1], article ? testoart1126() : QString());
        QCOMPARE(texts.count(testoart1126()), article ? 2 : 0);
        QVERIFY(testoart1126().startsWith(
            QStringLiteral("ART.1126 - LASTRICI SOLARI DI USO ESCLUSIVO - Quando l'uso")));
    }

    // A notice asks for a sum: a unit whose share shows 0,00 (taking no part) or is a refund
    // gets none, though it has not paid; every unit still stands in the distribution table.
    void noNoticeForAUnitThatOwesNothing()
    {
        fillExpense(5);
        serie().partecipa[2] = Value(0);
        const QStringList quote{"100,00", "0,00", "-80,30", "0,004", "0,01"};
        for (int k = 1; k <= 5; ++k)
            serie().quota[k] = Value(quote[k - 1]);
        ExpensePrintoutRun run;
        avvisopagamento(run.probe.window());
        const auto doc = run.lastDocument();
        QVERIFY(doc);
        QCOMPARE(addressees(*doc), QList<int>({1, 5}));
        QVERIFY(!doc->paragraphTexts().contains(
            QStringLiteral("La somma da pagare è la seguente: euro -80,30")));
        QCOMPARE(pageBreaks(*doc), 1); // after unit 1; none after unit 5, the last
        QCOMPARE(doc->tables.size(), 4);
        QCOMPARE(doc->tables[1].rows(), 6);
        QCOMPARE(doc->tables[1].text(4, 11), QStringLiteral("-80,30"));
    }

    // When no unit owes anything for the expense there is nobody to write to: no document, and
    // a message says why; the guidance line shows no progress.
    void nobodyOwes_data()
    {
        QTest::addColumn<QString>("importo");
        QTest::addColumn<QStringList>("quote");
        QTest::addColumn<QStringList>("pagati");
        const QStringList unpaid{"", "", ""};
        QTest::newRow("amount 0") << "0" << QStringList{"0,00", "0,00", "0,00"} << unpaid;
        QTest::newRow("refund") << "-30" << QStringList{"-10,00", "-10,00", "-10,00"} << unpaid;
        QTest::newRow("every unit paid") << "30" << QStringList{"10,00", "10,00", "10,00"}
                                         << QStringList{"02/02/2011", "03/02/2011", "04/02/2011"};
        QTest::newRow("paid, or owing nothing") << "20" << QStringList{"10,00", "0,00", "10,00"}
                                                << QStringList{"02/02/2011", "", "04/02/2011"};
    }
    void nobodyOwes()
    {
        QFETCH(QString, importo);
        QFETCH(QStringList, quote);
        QFETCH(QStringList, pagati);
        fillExpense(3);
        serie().importospesa[1] = Value(importo);
        for (int k = 1; k <= 3; ++k) {
            serie().quota[k] = Value(quote[k - 1]);
            serie().pagato[k] = Value(pagati[k - 1]);
        }
        ExpensePrintoutRun run;
        const QString before = run.probe.passo;
        avvisopagamento(run.probe.window());
        QCOMPARE(run.boxes.prompts(),
                 QStringList{"Nessun condomino ha una somma da pagare per la spesa n. 1: le quote "
                             "non pagate sono nulle o negative (rimborso), oppure sono già state "
                             "pagate tutte. Nessun avviso di pagamento è stato stampato."});
        QCOMPARE(run.boxes.shown[0].style, style::Exclamation);
        QCOMPARE(run.boxes.shown[0].title, identity().titolocontrollo);
        QCOMPARE(run.filesWritten(), 0);
        QVERIFY(run.desktop.documents.isEmpty());
        QCOMPARE(run.probe.passo, before);
        QVERIFY(run.probe.passoTexts.isEmpty());
    }

    // A document that could not be opened: the message with its path, and the guidance line
    // gets back what it said.
    void failureRestoresTheGuidance()
    {
        fillExpense(2);
        ExpensePrintoutRun run;
        run.desktop.succeed = false;
        const QString before = run.probe.passo;
        avvisopagamento(run.probe.window());
        QCOMPARE(run.boxes.shown.size(), 1);
        QVERIFY(run.boxes.lastPrompt().contains(run.folder.path()));
        QCOMPARE(run.probe.passo, before);
    }
};

QTEST_MAIN(TestAvvisoPagamento)
#include "test_avvisopagamento.moc"
