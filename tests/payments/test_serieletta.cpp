// Reading a series for the payments: the totals, where reading stops, the dates check.
#include "payments/controllopagamenti.h"
#include "payments/serieletta.h"
#include "seriefixture.h"

#include "platform/messagebox.h"

#include <QTemporaryDir>
#include <QTest>

using namespace vemiro;
using namespace vemiro::testing;

namespace
{

// Builds an expense as if read from a file with payment lines, giving it only an amount and one
// share per unit; units are numbered from 1, so slot 0 of unita stays default.
SpesaLetta spesacon(const QString& importo, const QStringList& quote)
{
    SpesaLetta spesa;
    // A null string gives a never-set Value, while an empty string gives Value(""), so the "empty"
    // and "never set" rows below test two different inputs.
    spesa.importospesa = importo.isNull() ? Value() : Value(importo);
    spesa.pagamenti = true;
    spesa.numerocondomini = int(quote.size());
    // One more slot than there are shares, because unit k sits at index k; with no shares the
    // vector holds slot 0 only.
    spesa.unita.resize(size_t(quote.size()) + 1);
    for (int k = 1; k <= quote.size(); ++k)
        spesa.unita[size_t(k)].quota = Value(quote[k - 1]);
    return spesa;
}

// The file form of an expense, with two units whose shares are 10,00 and 20,00; only the amount
// varies between callers.
SpesaFile spesafile(const QString& importo)
{
    return {
        importo,
        QStringLiteral("luce"),
        QStringLiteral("10/01/2011"),
        1,
        {{QStringLiteral("Rossi"), QStringLiteral("Via 1"), QStringLiteral("10,00"), {}, {}},
         {QStringLiteral("Bianchi"), QStringLiteral("Via 2"), QStringLiteral("20,00"), {}, {}}}};
}

} // namespace

// Reading a series and checking the payments window, tested on the functions themselves rather
// than through the window.
class TestSerieLetta : public QObject
{
    Q_OBJECT
private slots:
    // The overall total takes each amount by its Italian reading; the units' totals take the
    // shares of every expense whose amount reads as a number other than 0.
    void unitsCountTheExpensesTheOverallTotalCounts_data()
    {
        QTest::addColumn<QString>("importo");
        QTest::addColumn<double>("totanno");
        QTest::addColumn<double>("unita1");
        QTest::newRow("whole") << "150" << 150.0 << 50.0;
        QTest::newRow("under one") << "0,50" << 0.5 << 50.0;
        QTest::newRow("leading zero") << "0,90" << 0.9 << 50.0;
        QTest::newRow("negative") << "-20" << -20.0 << 50.0;
        // Italian reading: the dot separates thousands and the comma marks decimals, so "1.500,50"
        // gives 1500.5 to the overall total and still counts the shares.
        QTest::newRow("thousands mark") << "1.500,50" << 1500.5 << 50.0;
        // A zero amount adds 0 to the overall total and also keeps every share out of the units'
        // totals, hence 0.0 for unit 1.
        QTest::newRow("zero") << "0" << 0.0 << 0.0;
        QTest::newRow("letters") << "abc" << 0.0 << 0.0;
        QTest::newRow("empty") << "" << 0.0 << 0.0;
        QTest::newRow("never set") << QString() << 0.0 << 0.0;
    }
    void unitsCountTheExpensesTheOverallTotalCounts()
    {
        QFETCH(QString, importo);
        QFETCH(double, totanno);
        QFETCH(double, unita1);
        TotaliProgressivi totali;
        // Unit 2's share "1.234,56" reads as 1234.56 by the same Italian rule.
        totali.aggiungi(spesacon(importo, {QStringLiteral("50,00"), QStringLiteral("1.234,56")}));
        QCOMPARE(totali.totanno, totanno);
        QCOMPARE(totali.unita[1], unita1);
        // Unit 2's expectation follows unit 1's: both shares are counted together, or neither is.
        QCOMPARE(totali.unita[2], unita1 > 0 ? 1234.56 : 0.0);
    }

    void overallTotalShowsItalianText()
    {
        TotaliProgressivi totali;
        totali.aggiungi(spesacon(QStringLiteral("150"), {}));
        totali.aggiungi(spesacon(QStringLiteral("20,50"), {}));
        // 150 + 20,50 = 170.5, shown with a decimal comma and without a trailing zero; a zero
        // total shows as "0".
        QCOMPARE(testototale(totali.totanno), QStringLiteral("170,5"));
        QCOMPARE(testototale(0), QStringLiteral("0"));
    }

    // Reading stops at the first missing or unreadable file and says which.
    void readingStopsAtTheFirstFileNotRead()
    {
        QTemporaryDir dir;
        // Folder, kind, condominium and year; percorso(n) and nomefile(n) give the path and name
        // of expense n.
        const ArchivioSpese archivio{dir.path(), QStringLiteral("spese"), QStringLiteral("Aurora"),
                                     2011};
        // Files 1, 2 and 4 exist and 3 is missing, so a read up to 4 must stop at 3 and never
        // reach 4.
        for (int n : {1, 2, 4})
            QVERIFY(
                scrivifile(archivio.percorso(n), testofile(QStringLiteral("Aurora"),
                                                           spesafile(QStringLiteral("10")), true)));
        SerieLetta letta = leggiserie(archivio, 4);
        QCOMPARE(letta.lette(), 2);
        QCOMPARE(letta.nonletta, std::optional<int>(3));
        // With errore unset, the stop was a missing file rather than an unreadable one.
        QVERIFY(!letta.errore);
        QVERIFY(messaggiofilemancante(archivio, letta).contains(archivio.nomefile(3)));

        // A budget file read as actual expenses lacks the payment lines.
        QVERIFY(
            scrivifile(archivio.percorso(3), testofile(QStringLiteral("Aurora"),
                                                       spesafile(QStringLiteral("10")), false)));
        // File 3 now exists but was written without payment lines; reading still stops at 3, now
        // with errore set and a different message.
        letta = leggiserie(archivio, 4);
        QCOMPARE(letta.lette(), 2);
        QCOMPARE(letta.nonletta, std::optional<int>(3));
        QVERIFY(letta.errore);
        QVERIFY(messaggiofilemancante(archivio, letta)
                    .startsWith(QStringLiteral("Non si può leggere la spesa n. 3")));
    }

    void walkingTheSeriesLeavesTheLastExpenseWithItsTotals()
    {
        SerieLetta letta;
        letta.spese.push_back(
            spesacon(QStringLiteral("150"), {QStringLiteral("50,00"), QStringLiteral("100,00")}));
        letta.spese.push_back(spesacon(QStringLiteral("30"), {QStringLiteral("10,00")}));
        letta.spese[1].unita[1].pagato = Value(QStringLiteral("01/02/2011"));
        seriespese s;
        registrocondominio reg;
        // Two expenses are walked: the overall total is 150 + 30 = 180, and unit 1's progressive
        // total is 50,00 + 10,00 = 60.
        const TotaliProgressivi totali = caricaserie(letta, 2, s, reg);
        QCOMPARE(totali.totanno, 180.0);
        // The register's unit count, share and payment date come from the last expense walked,
        // which has one unit.
        QCOMPARE(reg.numerocondomini, 1);
        QCOMPARE(s.importospesa[1], Value(QStringLiteral("150")));
        QCOMPARE(s.importospesa[2], Value(QStringLiteral("30")));
        QCOMPARE(s.quota[1], Value(QStringLiteral("10,00")));
        QCOMPARE(s.pagato[1], Value(QStringLiteral("01/02/2011")));
        QCOMPARE(s.totaleprogressivo[1], Value(60.0));
    }

    void datesTheCheckAccepts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        // Slashes and a four-digit year are required, and the date must exist on the calendar:
        // 29/02 passes in 2024 and fails in 2023.
        QTest::newRow("dd/mm/yyyy") << "05/03/2026" << true;
        QTest::newRow("short day and month") << "5/3/2026" << true;
        QTest::newRow("leap day") << "29/02/2024" << true;
        QTest::newRow("no leap day") << "29/02/2023" << false;
        QTest::newRow("month 13") << "01/13/2026" << false;
        QTest::newRow("two-digit year") << "05/03/26" << false;
        QTest::newRow("words") << "pagato" << false;
        QTest::newRow("hyphens") << "05-03-2026" << false;
    }
    void datesTheCheckAccepts()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(datavalida(text), valid);
    }

    // The rules in their order: the first that fails is the one reported.
    void checkReportsTheFirstFailingRule_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<bool>("scelta");
        QTest::addColumn<QString>("gestione");
        QTest::addColumn<QStringList>("labels"); // amount, description, date
        QTest::addColumn<QStringList>("dates");  // payment and reminder of units 1, 2
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icon");

        // full is reused by most rows; noDates holds payment and reminder of unit 1, then payment
        // and reminder of unit 2.
        const QStringList full{"150", "luce", "10/01/2011"};
        const QStringList noDates{"", "", "", ""};
        // An empty list of units is reported before everything else is checked, and it is the only
        // message here with the Exclamation icon apart from the missing description.
        QTest::newRow("no units, nothing else either")
            << 0 << false << "" << QStringList{"", "", ""} << noDates
            << "Non esistono dati riconosciuti:\r- per procedere è necessario avere un elenco di "
               "condomini;\r- prelevarli dall'archivio o tornare alla finestra Dati per digitarli."
            << style::Exclamation;
        // gestione is set but no option is chosen, so scelta alone decides this rule.
        QTest::newRow("no kind option")
            << 2 << false << "spese" << full << noDates
            << "Scegliere il tipo di gestione (preventivi o spese)." << style::Critical;
        QTest::newRow("no amount")
            << 2 << true << "spese" << QStringList{"", "luce", "10/01/2011"} << noDates
            << "Manca la somma da ripartire: prelevarla dall'archivio o tornare alla finestra "
               "Spese per digitarla."
            << style::Critical;
        QTest::newRow("no description")
            << 2 << true << "spese" << QStringList{"150", "", "10/01/2011"} << noDates
            << "Manca il tipo di spesa: tornare alla finestra Spese per digitarla."
            << style::Exclamation;
        QTest::newRow("no date") << 2 << true << "spese" << QStringList{"150", "luce", ""}
                                 << noDates
                                 << "Manca la data della spesa: tornare alla finestra Spese per "
                                    "digitarla."
                                 << style::Critical;
        // The option is chosen but gestione is empty, which gives a differently worded message
        // from the missing option.
        QTest::newRow("no kind variable")
            << 2 << true << "" << full << noDates
            << "Scegliere il tipo di gestione dei dati (preventivi o spese)." << style::Critical;
        QTest::newRow("payment date not a date")
            << 2 << true << "spese" << full << QStringList{"", "", "ieri", ""}
            << "Condomino n. 2:\r- digitare la data del pagamento." << style::Critical;
        // Unit 1's reminder "31/02/2011" is reported before unit 2's payment "x", so units are
        // checked in order, payment before reminder.
        QTest::newRow("reminder date not a date, before a later unit's payment")
            << 2 << true << "spese" << full << QStringList{"01/02/2011", "31/02/2011", "x", ""}
            << "Condomino n. 1:\r- digitare la data del sollecito." << style::Critical;
        // With preventivi, invalid dates pass; an empty message and icon 0 mean that no error is
        // expected.
        QTest::newRow("budget dates are not looked at")
            << 2 << true << "preventivi" << full << QStringList{"x", "y", "", ""} << QString() << 0;
        QTest::newRow("all pass") << 2 << true << "spese" << full
                                  << QStringList{"01/02/2011", "", "", "5/3/2011"} << QString()
                                  << 0;
    }
    void checkReportsTheFirstFailingRule()
    {
        QFETCH(int, units);
        QFETCH(bool, scelta);
        QFETCH(QString, gestione);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, dates);
        QFETCH(QString, message);
        QFETCH(int, icon);
        registrocondominio reg;
        reg.numerocondomini = units;
        seriespese s;
        // Only units 1 and 2 get dates: dates[2(k-1)] is the payment and the next entry is the
        // reminder.
        for (int k = 1; k <= 2; ++k) {
            s.pagato[size_t(k)] = Value(dates[2 * (k - 1)]);
            s.sollecito[size_t(k)] = Value(dates[2 * (k - 1) + 1]);
        }
        const StatoFinestraPagamenti finestra{labels[0], labels[1], labels[2], gestione, scelta};
        const std::optional<ErrorePagamenti> errore = controllapagamenti(finestra, s, reg);
        // An empty message means the check must pass; QVERIFY2 prints any message that was
        // returned unexpectedly.
        if (message.isEmpty()) {
            QVERIFY2(!errore, errore ? qPrintable(errore->messaggio) : "");
            return;
        }
        QVERIFY(errore);
        QCOMPARE(errore->messaggio, message);
        QCOMPARE(errore->icona, icon);
    }
};

QTEST_MAIN(TestSerieLetta)
#include "test_serieletta.moc"
