// The payments window: running totals, dates typed, saved or asked about, what a row offers.
#include "pagamentifixture.h"

#include "expenses/filespesa.h"
#include "platform/messagebox.h"
#include "platform/numbers.h"

#include <QDir>
#include <QTest>
#include <functional>
#include <map>

using namespace vemiro;
using namespace vemiro::testing;

// Each private slot is one Qt Test case; a slot ending in _data supplies the rows that the slot of
// the same name without the suffix runs once each.
class TestPagamenti : public QObject
{
    Q_OBJECT
private slots:
    // Running totals of the four-expense series: 150, then 0,90, then -20, then 1234,56. Each
    // amount is split over three units.
    void runningTotalsAfterEachExpense_data()
    {
        // n is the expense number moved to. totanno is the overall running total. pagann is each
        // unit's running total. spesatotale is the amount of that one expense.
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("totanno");
        QTest::addColumn<QStringList>("pagann");
        QTest::addColumn<QString>("spesatotale");
        // The first expense alone: 150 split 50/60/40, so the running totals equal the shares.
        QTest::newRow("1") << 1 << "150" << QStringList{"50", "60", "40"} << "150";
        // 0,90 adds 0,30 to each unit: 50+0,3 = 50,3, and 150+0,9 = 150,9. The amount is shown
        // with its leading zero.
        QTest::newRow("2: leading number 0")
            << 2 << "150,9" << QStringList{"50,3", "60,3", "40,3"} << "0,90";
        // -20 is split -6,67/-6,67/-6,66, so 50,3-6,67 = 43,63 and 40,3-6,66 = 33,64. The overall
        // total is 150,9-20 = 130,9.
        QTest::newRow("3: negative")
            << 3 << "130,9" << QStringList{"43,63", "53,63", "33,64"} << "-20";
        // 1234,56 is shown with a dot as the thousands mark and adds 411,52 to each unit:
        // 43,63+411,52 = 455,15 and 33,64+411,52 = 445,16.
        QTest::newRow("4: thousands mark")
            << 4 << "1365,46" << QStringList{"455,15", "465,15", "445,16"} << "1.234,56";
    }
    void runningTotalsAfterEachExpense()
    {
        QFETCH(int, n);
        QFETCH(QString, totanno);
        QFETCH(QStringList, pagann);
        QFETCH(QString, spesatotale);
        PagamentiFixture f;
        f.scriviserie("spese", seriespeseaurora());
        f.apri();
        // vaia is expected to leave the scroll bar and the number box on n, as the next two checks
        // show.
        f.vaia(n);
        QCOMPARE(f.w->VScroll2->value(), n);
        QCOMPARE(f.w->ns->text(), QString::number(n));
        QCOMPARE(f.w->totanno->text(), totanno);
        QCOMPARE(f.colonna(f.w->pagann), pagann);
        QCOMPARE(f.w->spesatotale->text(), spesatotale);
        // The year label has two spaces between the word and the year. The year, the count of four
        // expenses, the condominium name and the unit names are the same whatever n is.
        QCOMPARE(f.w->ann->text(), QStringLiteral("Anno  2011"));
        QCOMPARE(f.w->totspe->text(), QStringLiteral("4"));
        QCOMPARE(f.w->nome->text(), QStringLiteral("Aurora"));
        QCOMPARE(f.w->tot->text(), QStringLiteral("3"));
        QCOMPARE(f.colonna(f.w->nomcond), (QStringList{"Rossi", "Bianchi", "Verdi"}));
        // Moving forward through files that all exist raises no message box.
        QVERIFY(f.boxes.shown.isEmpty());
    }

    // Every expense with an amount counts for the units as for the overall total, small and
    // negative ones too: after each expense the units' totals add up to the overall total, in
    // the grid and on the account card.
    void unitTotalsAddUpToTheOverallTotal()
    {
        PagamentiFixture f;
        // Builds the three units of one expense, with names and addresses fixed and only the
        // shares varying.
        auto unita = [](const QString& q1, const QString& q2, const QString& q3) {
            return QList<UnitaFile>{{"Rossi", "Via Roma 1", q1, {}, {}},
                                    {"Bianchi", "Via Roma 2", q2, {}, {}},
                                    {"Verdi", "Via Roma 3", q3, {}, {}}};
        };
        // A series of three expenses: 150, a small 0,50 split 0,17/0,17/0,16, and -300 split
        // -100/-120/-80. The running totals go 150 → 150,5 → -149,5.
        f.scriviserie(
            "spese",
            {{"150", "pulizia", "10/01/2011", 1, unita("50,00", "60,00", "40,00")},
             {"0,50", "bollo", "11/01/2011", 1, unita("0,17", "0,17", "0,16")},
             {"-300", "rimborso", "12/01/2011", 1, unita("-100,00", "-120,00", "-80,00")}});
        f.apri();
        const QStringList totanno{"150", "150,5", "-149,5"};
        const QList<QStringList> pagann{
            {"50", "60", "40"}, {"50,17", "60,17", "40,16"}, {"-49,83", "-59,83", "-39,84"}};
        for (int n = 1; n <= 3; ++n) {
            f.vaia(n);
            QCOMPARE(f.w->totanno->text(), totanno[n - 1]);
            QCOMPARE(f.colonna(f.w->pagann), pagann[n - 1]);
            // Sums the per-unit totals shown in the grid. A text that cannot be parsed counts as
            // 0.
            double sum = 0;
            for (const QString& total : f.colonna(f.w->pagann))
                sum += parseItalian(total).value_or(0);
            // Both sides go through the money format, so a double rounding error in the sum
            // (50,17+60,17+40,16) cannot fail the comparison.
            QCOMPARE(formatNumber(sum, NumberFormat::Money),
                     formatNumber(*parseItalian(f.w->totanno->text()), NumberFormat::Money));
        }
        // The account card of unit 2 (Bianchi). Its totals row carries the overall -149,5 and the
        // unit's own -59,83, that is 60 + 0,17 - 120.
        f.w->sched[2]->click();
        const auto doc = f.lastDocument();
        QVERIFY(doc);
        QCOMPARE(doc->tables[0].row(5),
                 (QStringList{"totali", "-149,5", "", "", "", "", "-59,83"}));
    }

    void budgetSeriesHasTotalsAndNoDates()
    {
        PagamentiFixture f;
        f.scriviserie("preventivi", preventiviaurora());
        f.apri("preventivi");
        // The file dialog was asked with filter index 3 for budgets. The expense series uses 2, as
        // checked in firstRebuildAsksForTheFirstFile.
        QCOMPARE(f.dialogs.asked.last().request.filterIndex, 3);
        f.vaia(2);
        // Budget 2 has shares of 30 each, so its amount is 90. With budget 1 at 300 (see
        // budgetEmptiesTheDates) the total is 390, and each unit reaches 100+30 = 130.
        QCOMPARE(f.w->totanno->text(), QStringLiteral("390"));
        QCOMPARE(f.colonna(f.w->pagann), (QStringList{"130", "130", "130"}));
        QCOMPARE(f.colonna(f.w->spe), (QStringList{"30,00", "30,00", "30,00"}));
        // Budgets carry no payment dates: the date and reminder boxes are empty and disabled.
        QCOMPARE(f.colonna(f.w->pag), (QStringList{"", "", ""}));
        QVERIFY(!f.w->pag[1]->isEnabled());
        QVERIFY(!f.w->soll[1]->isEnabled());
    }

    void firstRebuildAsksForTheFirstFile()
    {
        PagamentiFixture f;
        f.scriviserie("spese", seriespeseaurora());
        // The first answer picks file 2, which is refused with the prompt below. The second picks
        // file 1, so the dialog is asked exactly twice.
        f.dialogs.files.enqueue(f.path("spese", 2));
        f.dialogs.files.enqueue(f.path("spese", 1));
        // Option1[2] selects the expense series ("spese"), and Option1[1] selects budgets.
        // Choosing a kind with no folder known yet opens the file dialog.
        f.w->Option1[2]->click();
        QCOMPARE(f.dialogs.asked.size(), 2);
        QCOMPARE(f.dialogs.asked[0].request.title, QStringLiteral("Apri file"));
        QCOMPARE(f.dialogs.asked[0].request.filterIndex, 2);
        QCOMPARE(f.boxes.prompts(),
                 QStringList{"Bisogna aprire il primo file (ultimo carattere del nome = 1)."});
        QCOMPARE(f.w->spesatotale->text(), QStringLiteral("150"));
        // Later rebuilds build the names themselves.
        f.vaia(2);
        // Still two dialogs after moving to expense 2, so the file names are derived without
        // asking.
        QCOMPARE(f.dialogs.asked.size(), 2);
        QCOMPARE(f.w->spesatotale->text(), QStringLiteral("0,90"));
    }

    // The menu's open reads the loaded expense's file alone: its year, but no totals, no count.
    void menuOpenReadsOneFileWithoutRebuilding()
    {
        PagamentiFixture f;
        f.scriviserie("spese", seriespeseaurora());
        // Nothing is queued for the dialog here, so the kind is chosen but no series is loaded and
        // the amount stays empty.
        f.w->Option1[2]->click(); // dialog cancelled
        QCOMPARE(f.w->spesatotale->text(), QString());
        f.dialogs.files.enqueue(f.path("spese", 1));
        f.w->menuItem("apri")->trigger();
        QCOMPARE(f.w->spesatotale->text(), QStringLiteral("150"));
        QCOMPARE(f.w->ann->text(), QStringLiteral("Anno  2011"));
        QCOMPARE(f.w->totanno->text(), QString());
        QCOMPARE(f.w->totspe->text(), QString());
        // Expense 1's stored dates: unit 1 was paid on 12/01/2011.
        QCOMPARE(f.colonna(f.w->pag), (QStringList{"12/01/2011", "", ""}));

        // With the series known it reads the file again, asking first about unsaved dates.
        f.w->Toolbar1_ButtonClick(1);
        QCOMPARE(f.w->totspe->text(), QStringLiteral("4"));
        QTest::keyClicks(f.w->pag[3], "02/02/2011");
        // Answering No to the question about unsaved dates drops the date typed for unit 3 before
        // the file is read again.
        f.boxes.answers.enqueue(answerNo);
        f.w->apri_Click();
        QCOMPARE(f.boxes.shown.size(), 1);
        QCOMPARE(f.w->pag[3]->text(), QString());
        // The open from the menu, with the series already known, adds no dialog: one came from
        // choosing the kind and one from the menu open.
        QCOMPARE(f.dialogs.asked.size(), 2);
    }

    void speseButtonShowsTheExpenseWindow()
    {
        PagamentiFixture f;
        f.w->ownButton->click();
        // Clicking the window's own button must load and show the form registered as "spese".
        QVERIFY(Forms::instance().ifLoaded<SpeseStandIn>("spese")->isVisible());
    }

    void noGapsLandsOnTheFirstExpenseWithoutPredecessor()
    {
        PagamentiFixture f;
        f.scriviserie("spese", seriespeseaurora());
        f.apri();
        // From expense 1, a request for 5 is not honoured. The bar settles on 2, while a move to 3
        // from 2 is taken as asked.
        f.w->VScroll2->setValue(5);
        QCOMPARE(f.w->VScroll2->value(), 2);
        QCOMPARE(f.w->ns->text(), QStringLiteral("2"));
        QCOMPARE(f.w->spesatotale->text(), QStringLiteral("0,90"));
        f.w->VScroll2->setValue(3);
        QCOMPARE(f.w->VScroll2->value(), 3);
        QCOMPARE(f.w->spesatotale->text(), QStringLiteral("-20"));
    }

    void paymentLinesSurviveSaveAndReload()
    {
        PagamentiFixture f;
        f.scriviserie("spese", seriespeseaurora());
        f.apri();
        f.vaia(2);
        QTest::keyClicks(f.w->pag[2], "03/02/2011");
        // "+" copies the date of the row above, so unit 3 gets unit 2's 03/02/2011.
        QTest::keyClicks(f.w->pag[3], "+");
        QTest::keyClicks(f.w->soll[1], "20/02/2011");
        QCOMPARE(f.colonna(f.w->pag), (QStringList{"", "03/02/2011", "03/02/2011"}));
        // Button 2 saves expense 2. No message box means the write succeeded.
        f.w->Toolbar1_ButtonClick(2);
        QVERIFY(f.boxes.shown.isEmpty());

        const LetturaSpesa letta = leggifilespesa(f.path("spese", 2), "spese", false);
        QVERIFY(std::holds_alternative<SpesaLetta>(letta));
        const SpesaLetta& spesa = std::get<SpesaLetta>(letta);
        // The read record is indexed from 1, like the grid rows: unita[1] is Rossi, whose share of
        // 0,90 is 0,30.
        QCOMPARE(spesa.importospesa, Value("0,90"));
        QCOMPARE(spesa.unita[2].pagato, Value("03/02/2011"));
        QCOMPARE(spesa.unita[3].pagato, Value("03/02/2011"));
        QCOMPARE(spesa.unita[1].sollecito, Value("20/02/2011"));
        QCOMPARE(spesa.unita[1].quota, Value("0,30"));

        // Expense 1 still shows its own stored dates, so saving expense 2 did not touch file 1.
        // Its reminder for unit 2 is 01/02/2011.
        f.w->VScroll2->setValue(1);
        QCOMPARE(f.colonna(f.w->pag), (QStringList{"12/01/2011", "", ""}));
        QCOMPARE(f.colonna(f.w->soll), (QStringList{"", "01/02/2011", ""}));
        f.w->VScroll2->setValue(2);
        QCOMPARE(f.colonna(f.w->pag), (QStringList{"", "03/02/2011", "03/02/2011"}));
        QVERIFY(f.boxes.shown.isEmpty());
    }

    // Dates typed and not saved are never dropped without a question.
    void unsavedDatesAreSavedOrDroppedOnAnswer_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("afterReturn");
        // Yes saves the date, which then reappears on return to expense 1. No drops it.
        QTest::newRow("yes") << answerYes << "07/01/2011";
        QTest::newRow("no") << answerNo << "";
    }
    void unsavedDatesAreSavedOrDroppedOnAnswer()
    {
        QFETCH(int, answer);
        QFETCH(QString, afterReturn);
        PagamentiFixture f;
        f.scriviserie("spese", seriespeseaurora());
        f.apri();
        QTest::keyClicks(f.w->pag[2], "07/01/2011");
        f.boxes.answers.enqueue(answer);
        // Moving to expense 2 with a typed date on expense 1 asks once, as a Yes/No question
        // naming expense 1.
        f.w->VScroll2->setValue(2);
        QCOMPARE(f.boxes.prompts(),
                 QStringList{"Le date di pagamento o di sollecito della spesa n. 1 "
                             "non sono state salvate: salvarle ora?"});
        QCOMPARE(f.boxes.shown[0].style, style::YesNo | style::Question);
        // Whatever the answer, the move goes on to expense 2.
        QCOMPARE(f.w->spesatotale->text(), QStringLiteral("0,90"));
        f.w->VScroll2->setValue(1);
        QCOMPARE(f.w->pag[2]->text(), afterReturn);
        // Returning to expense 1 raised no second question, because nothing was pending any more.
        QCOMPARE(f.boxes.shown.size(), 1);
        // Saved into its own expense's file, never into the one moved to.
        const LetturaSpesa due = leggifilespesa(f.path("spese", 2), "spese", false);
        QCOMPARE(std::get<SpesaLetta>(due).unita[2].pagato, Value(QString()));
    }

    // Dates that cannot be saved are not offered a save that would fail and stop the command:
    // the user is told why they are dropped, and the command goes on.
    void unsavedDatesThatCannotBeSavedAreNotOffered_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("reason");
        // Each row gives the situation to set up, the reason text expected after the fixed first
        // sentence of the warning, and the amount shown.
        QTest::addColumn<QString>("shown"); // the amount shown once the command went on
        QTest::newRow("another window loaded another expense")
            << "stale"
            << "I dati in memoria non sono più quelli della spesa n. 1: nel frattempo un'altra "
               "finestra ha caricato un'altra spesa o ne ha modificato i dati. Per non "
               "sovrascrivere il file con dati di un'altra spesa, il salvataggio è stato "
               "annullato: riaprire o selezionare di nuovo la spesa n. 1."
            << "0,90";
    }
    void unsavedDatesThatCannotBeSavedAreNotOffered()
    {
        QFETCH(QString, situation);
        QFETCH(QString, reason);
        QFETCH(QString, shown);
        PagamentiFixture f;
        // Only expenses 1 and 2 have files.
        f.scriviserie("spese", seriespeseaurora().mid(0, 2));
        f.apri();
        QTest::keyClicks(f.w->pag[3], "05/01/2011");
        // Another load of the series replaces the data in memory, so the dates typed on expense 1
        // no longer match what is loaded.
        if (situation == QLatin1String("stale"))
            nuovocaricamento(serie());
        f.w->VScroll2->setValue(2);
        // The fixed sentence and the reason are joined by a carriage return.
        QCOMPARE(f.boxes.prompts(),
                 QStringList{"Le date di pagamento o di sollecito digitate non possono essere "
                             "salvate e non saranno conservate:\r" +
                             reason});
        // An exclamation warning only; no Yes/No question is offered.
        QCOMPARE(f.boxes.shown[0].style, style::Exclamation);
        QCOMPARE(f.w->spesatotale->text(), shown);
        // The command went on with the expense kind still selected and no dates left pending.
        QVERIFY(f.w->Option1[2]->isChecked());
        QVERIFY(!f.w->datedasalvare);
        // Nothing was written, and the dates read are the files' own.
        QVERIFY(!QFile::exists(f.path("spese", 3)));
        for (int n = 1; n <= 2; ++n) {
            // The third argument is true only for the first file, as in the other reads in this
            // file.
            const LetturaSpesa letta = leggifilespesa(f.path("spese", n), "spese", n == 1);
            QCOMPARE(std::get<SpesaLetta>(letta).unita[3].pagato, Value(QString()));
        }
        QCOMPARE(f.w->pag[3]->text(), QString());
        // Moving on again asks nothing.
        f.vaia(3);
        QCOMPARE(f.boxes.shown.size(), 1);
    }

    // A kind change refused because the dates could not be saved leaves the kind in use shown.
    void refusedKindChangeShowsTheKindInUse()
    {
        PagamentiFixture f;
        f.scriviserie("spese", seriespeseaurora());
        f.scriviserie("preventivi", preventiviaurora());
        f.apri();
        QTest::keyClicks(f.w->pag[2], "07/01/2011");
        // A folder in the file's place: the save is possible but fails.
        QVERIFY(QFile::remove(f.path("spese", 1)));
        QVERIFY(QDir().mkdir(f.path("spese", 1)));
        f.boxes.answers.enqueue(answerYes);
        f.w->Option1[1]->click();
        // Two boxes: the question, answered Yes, and then the failure report.
        QCOMPARE(f.boxes.prompts().size(), 2);
        QVERIFY(f.boxes.prompts()[0].endsWith(QStringLiteral("salvarle ora?")));
        QVERIFY(
            f.boxes.prompts()[1].startsWith(QStringLiteral("La spesa n. 1 non è stata salvata:")));
        // The kind change to budgets is refused: gestione stays "spese", only the expense option
        // stays checked, and the typed date is kept for another try.
        QCOMPARE(f.w->gestione, QStringLiteral("spese"));
        QVERIFY(f.w->Option1[2]->isChecked());
        QVERIFY(!f.w->Option1[1]->isChecked());
        QCOMPARE(f.w->pag[2]->text(), QStringLiteral("07/01/2011"));
    }

    // Every command that reads the series again asks once about dates not yet saved; the
    // window printout of one expense and the check read nothing and ask nothing.
    void commandsThatReadTheSeriesAskFirst_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("asks");
        // Each name is a key into the command table of the test below. asks says whether that
        // command must raise the save question exactly once.
        QTest::newRow("rebuild button") << "rebuild" << true;
        QTest::newRow("menu open") << "apri" << true;
        QTest::newRow("kind") << "kind" << true;
        QTest::newRow("card") << "card" << true;
        QTest::newRow("every card") << "cards" << true;
        QTest::newRow("balance") << "bilancio" << true;
        QTest::newRow("series printout") << "stampatutto" << true;
        QTest::newRow("window printout") << "stampa" << false;
        QTest::newRow("check") << "controlla" << false;
    }
    void commandsThatReadTheSeriesAskFirst()
    {
        QFETCH(QString, command);
        QFETCH(bool, asks);
        PagamentiFixture f;
        f.scriviserie("spese", seriespeseaurora());
        f.scriviserie("preventivi", preventiviaurora());
        f.apri();
        QTest::keyClicks(f.w->pag[3], "03/03/2011");
        // Each entry triggers one window command the way the user would, through a button, a menu
        // handler or an option click.
        const std::map<QString, std::function<void()>> commands{
            {"rebuild", [&] { f.w->Toolbar1_ButtonClick(1); }},
            {"apri", [&] { f.w->apri_Click(); }},
            {"kind", [&] { f.w->Option1[1]->click(); }},
            {"card", [&] { f.w->sched[2]->click(); }},
            {"cards", [&] { f.w->schedatutti_Click(); }},
            {"bilancio", [&] { f.w->bilancio_click(); }},
            {"stampatutto", [&] { f.w->stampatutto_Click(); }},
            {"stampa", [&] { f.w->stampa_Click(); }},
            {"controlla", [&] { f.w->controlla_Click(); }},
        };
        // at() throws on a name missing from the table, so a misspelt data row stops the test
        // instead of running nothing.
        commands.at(command)();
        // Only the save question is counted, not other messages a command may show, such as the
        // result of the check.
        const QStringList questions = f.boxes.prompts().filter(QStringLiteral("salvarle ora?"));
        QCOMPARE(questions.size(), asks ? 1 : 0);
        if (!asks)
            return;
        // Answered Yes: the date is in expense 1's file.
        const LetturaSpesa uno = leggifilespesa(f.path("spese", 1), "spese", true);
        QCOMPARE(std::get<SpesaLetta>(uno).unita[3].pagato, Value("03/03/2011"));
    }

    // Budgets have no payment dates, so switching to them empties the dates in memory and disables
    // the boxes without asking.
    void budgetEmptiesTheDates()
    {
        PagamentiFixture f;
        f.scriviserie("spese", seriespeseaurora());
        f.scriviserie("preventivi", preventiviaurora());
        f.apri();
        QCOMPARE(f.w->pag[1]->text(), QStringLiteral("12/01/2011"));
        f.w->Option1[1]->click();
        QVERIFY(f.boxes.shown.isEmpty());
        QCOMPARE(f.w->gestione, QStringLiteral("preventivi"));
        // Budget 1's amount is 300.
        QCOMPARE(f.w->spesatotale->text(), QStringLiteral("300"));
        for (int k = 1; k <= 3; ++k) {
            // serie() keeps per-unit dates indexed from 1, like the grid rows.
            QCOMPARE(serie().pagato[size_t(k)], Value(QString()));
            QCOMPARE(serie().sollecito[size_t(k)], Value(QString()));
            QVERIFY(!f.w->pag[k]->isEnabled());
        }
        // Back to the actual expenses: the stored dates are read again.
        f.w->Option1[2]->click();
        QCOMPARE(f.w->pag[1]->text(), QStringLiteral("12/01/2011"));
        QVERIFY(f.w->pag[1]->isEnabled());
    }

    void plusCopiesTheRowAboveAndIsClearedInTheFirstRow()
    {
        PagamentiFixture f;
        f.scriviserie("spese", seriespeseaurora());
        f.apri();
        f.w->pag[1]->clear();
        // Row 1 has no row above it, so "+" leaves the box empty and stores nothing.
        QTest::keyClicks(f.w->pag[1], "+");
        QCOMPARE(f.w->pag[1]->text(), QString());
        QCOMPARE(serie().pagato[1], Value(QString()));
        // Unit 3 copies unit 2's reminder date 01/02/2011, in the box and in memory.
        QTest::keyClicks(f.w->soll[3], "+");
        QCOMPARE(f.w->soll[3]->text(), QStringLiteral("01/02/2011"));
        QCOMPARE(serie().sollecito[3], Value("01/02/2011"));
    }

    void reminderAndReceiptButtonsFollowThePaymentDate()
    {
        PagamentiFixture f;
        f.scriviserie("spese", seriespeseaurora());
        f.apri();
        // Unit 1 has a payment date, so neither reminder nor receipt is offered. Unit 2 has none,
        // so both are.
        QVERIFY(!f.w->unsollecito[1]->isEnabled());
        QVERIFY(!f.w->unaricevuta[1]->isEnabled());
        QVERIFY(f.w->unsollecito[2]->isEnabled());
        QVERIFY(!f.w->unsollecito[4]->isEnabled()); // no unit there
        // Clearing the date re-enables both buttons at once, without any other command.
        f.w->pag[1]->clear();
        QVERIFY(f.w->unsollecito[1]->isEnabled());
        QVERIFY(f.w->unaricevuta[1]->isEnabled());
        // Any text in the payment box disables the receipt, even text that is not a date.
        QTest::keyClicks(f.w->pag[2], "x");
        QVERIFY(!f.w->unaricevuta[2]->isEnabled());
    }

    // A row offers only what can be kept: date boxes where a unit stands and an expense of the
    // "spese" series was read from its file, reminder and receipt where the unit still owes a
    // share. A date typed anywhere else would belong to no file and vanish unseen: no disabled
    // box takes one, and nothing is asked of it later.
    void rowsOfferOnlyWhatCanBeKept_data()
    {
        QTest::addColumn<QString>("situation");
        // Each string has one character per grid row 1 to 10: '1' means enabled and '0' means
        // disabled.
        QTest::addColumn<QString>("dates");   // per row 1..10: 1 date boxes enabled
        QTest::addColumn<QString>("buttons"); // per row 1..10: 1 S and R enabled
        // Three units read: dates for rows 1 to 3, and buttons only for rows 2 and 3, since unit 1
        // has paid.
        QTest::newRow("three units") << "read"
                                     << "1110000000"
                                     << "0110000000";
        QTest::newRow("register, no kind chosen") << "nokind"
                                                  << "0000000000"
                                                  << "0000000000";
        // Budgets take no dates, but all three units owe a share, so every unit row has its
        // buttons.
        QTest::newRow("budget") << "budget"
                                << "0000000000"
                                << "1110000000";
        QTest::newRow("new expense without a file") << "nofile"
                                                    << "0000000000"
                                                    << "0000000000";
        QTest::newRow("after clearing") << "cleared"
                                        << "0000000000"
                                        << "0000000000";
    }
    void rowsOfferOnlyWhatCanBeKept()
    {
        QFETCH(QString, situation);
        QFETCH(QString, dates);
        QFETCH(QString, buttons);
        PagamentiFixture f;
        f.scriviserie("spese", seriespeseaurora());
        f.scriviserie("preventivi", preventiviaurora());
        // Fills the register and reloads the form without choosing a kind, so nothing is loaded.
        if (situation == QLatin1String("nokind")) {
            registrocondominio& reg = registro();
            reg.nomecondominio = Value("Aurora");
            reg.numerocondomini = 3;
            f.w->Form_Load();
            QCOMPARE(f.w->nome->text(), QStringLiteral("Aurora"));
        } else {
            f.apri(situation == QLatin1String("budget") ? "preventivi" : "spese");
        }
        // Expense 5 is past the four files, so it has no file.
        if (situation == QLatin1String("nofile"))
            f.vaia(5);
        // Button 19 clears the window.
        if (situation == QLatin1String("cleared"))
            f.w->Toolbar1_ButtonClick(19);
        QString gotDates;
        QString gotButtons;
        for (int i = 1; i <= 10; ++i) {
            // The reminder box follows the payment box, and the receipt follows the reminder
            // button, so one column of each pair is enough to record.
            QCOMPARE(f.w->soll[i]->isEnabled(), f.w->pag[i]->isEnabled());
            QCOMPARE(f.w->unaricevuta[i]->isEnabled(), f.w->unsollecito[i]->isEnabled());
            gotDates += f.w->pag[i]->isEnabled() ? u'1' : u'0';
            gotButtons += f.w->unsollecito[i]->isEnabled() ? u'1' : u'0';
        }
        QCOMPARE(gotDates, dates);
        QCOMPARE(gotButtons, buttons);
        // Typing into a disabled box changes nothing on screen or in memory.
        for (int i = 1; i <= 10; ++i) {
            if (f.w->pag[i]->isEnabled())
                continue;
            const QString paid = f.w->pag[i]->text();
            const QString reminded = f.w->soll[i]->text();
            const Value paidBefore = serie().pagato[size_t(i)];
            QTest::keyClicks(f.w->pag[i], "05/05/2011");
            QTest::keyClicks(f.w->soll[i], "06/05/2011");
            QCOMPARE(f.w->pag[i]->text(), paid);
            QCOMPARE(f.w->soll[i]->text(), reminded);
            QCOMPARE(serie().pagato[size_t(i)], paidBefore);
        }
        QVERIFY(!f.w->datedasalvare);
        // A button that stays disabled prints nothing when clicked.
        QTest::mouseClick(f.w->unsollecito[2], Qt::LeftButton);
        if (buttons[1] == u'0')
            QVERIFY(f.desktop.documents.isEmpty());
        // Reading the series now asks nothing of dates, and the unit rows take dates again.
        const qsizetype asked = f.boxes.shown.size();
        if (situation == QLatin1String("nofile"))
            f.w->VScroll2->setValue(1);
        else if (situation == QLatin1String("budget"))
            f.w->Option1[2]->click(); // the series' folder is known: no dialog
        else if (situation != QLatin1String("read"))
            f.apri();
        QCOMPARE(f.boxes.shown.size(), asked);
        QCOMPARE(f.colonna(f.w->pag), (QStringList{"12/01/2011", "", ""}));
        // Typing into an enabled row stores the date in memory at once and marks it as pending a
        // save.
        QTest::keyClicks(f.w->pag[2], "07/05/2011");
        QCOMPARE(serie().pagato[2], Value("07/05/2011"));
        QVERIFY(f.w->datedasalvare);
    }

    void missingFileInTheRangeStopsTheRebuild()
    {
        PagamentiFixture f;
        f.scriviserie("spese", seriespeseaurora());
        f.apri();
        f.vaia(4);
        // Removes file 2 while expense 4 is loaded. Moving to 1 and back to 4 rebuilds through 2
        // and stops there.
        QVERIFY(QFile::remove(f.path("spese", 2)));
        f.w->VScroll2->setValue(1);
        f.w->VScroll2->setValue(4);
        QCOMPARE(f.boxes.shown.size(), 1);
        QVERIFY(f.boxes.prompts()[0].startsWith(QStringLiteral("Manca il file della spesa n. 2")));
        // The message names the missing file, built with nomefile from the series kind,
        // condominium, year and number.
        QVERIFY(f.boxes.prompts()[0].contains(nomefile("spese", "Aurora", 2011, 2)));
        // It settles on the last expense read, with totals that count nothing twice.
        QCOMPARE(f.w->VScroll2->value(), 1);
        // The totals and count are those of expense 1 alone, so nothing read before the gap is
        // counted twice.
        QCOMPARE(f.w->totanno->text(), QStringLiteral("150"));
        QCOMPARE(f.colonna(f.w->pagann), (QStringList{"50", "60", "40"}));
        QCOMPARE(f.w->spesatotale->text(), QStringLiteral("150"));
        QCOMPARE(f.w->totspe->text(), QStringLiteral("1"));
    }

    // The header, shares and dates on screen are always one expense's own. A file missing while
    // later ones exist was deleted: the window says so and stays on the expense before it. A
    // number past the series is a new expense, and an archived one with no amount has nothing
    // to distribute: neither shows a header or shares, and a new one shows no dates.
    void whatTheWindowShowsAtANumber_data()
    {
        QTest::addColumn<int>("files");
        // Columns, in order: files written, file removed after opening, whether expense 2 is
        // archived with a blank amount, the number moved to, the expected message start, the
        // number shown, and the expected header and grid columns.
        QTest::addColumn<int>("deleted"); // 0: none
        QTest::addColumn<bool>("blankAmount2");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("message"); // its start
        QTest::addColumn<int>("shownNumber");
        QTest::addColumn<QStringList>("header"); // amount, kind, date
        QTest::addColumn<QStringList>("spe");
        QTest::addColumn<QStringList>("pag");
        QTest::addColumn<QStringList>("pagann");
        const QStringList none{"", "", ""};
        // Four files with file 2 removed: the window stays on expense 1 and shows its header,
        // shares and payment.
        QTest::newRow("deleted file with later ones")
            << 4 << 2 << false << 2 << "Manca il file della spesa n. 2" << 1
            << QStringList{"150", "pulizia scale", "10/01/2011"}
            << QStringList{"50,00", "60,00", "40,00"} << QStringList{"12/01/2011", "", ""}
            << QStringList{"50", "60", "40"};
        // Two files and a move to 3: a new expense with nothing of its own. The running totals are
        // still 50,3/60,3/40,3 from expenses 1 and 2.
        QTest::newRow("new expense past the series")
            << 2 << 0 << false << 3 << QString() << 3 << none << none << none
            << QStringList{"50,3", "60,3", "40,3"};
        // With the last file removed, its number counts as a new expense and no message is shown.
        QTest::newRow("last file deleted: a new expense")
            << 3 << 3 << false << 3 << QString() << 3 << none << none << none
            << QStringList{"50,3", "60,3", "40,3"};
        // A blank amount adds nothing to the running totals, so they stay at expense 1's 50/60/40.
        // The stored payment date of unit 2 is still shown.
        QTest::newRow("archived expense with a blank amount")
            << 2 << 0 << true << 2 << QString() << 2 << none << none
            << QStringList{"", "20/02/2011", ""} << QStringList{"50", "60", "40"};
    }
    void whatTheWindowShowsAtANumber()
    {
        QFETCH(int, files);
        QFETCH(int, deleted);
        QFETCH(bool, blankAmount2);
        QFETCH(int, target);
        QFETCH(QString, message);
        QFETCH(int, shownNumber);
        QFETCH(QStringList, header);
        QFETCH(QStringList, spe);
        QFETCH(QStringList, pag);
        QFETCH(QStringList, pagann);
        PagamentiFixture f;
        QList<SpesaFile> spese = seriespeseaurora().mid(0, files);
        if (blankAmount2) {
            // The series list is indexed from 0: spese[1] is expense 2 and unita[1] is unit 2.
            spese[1].importo.clear();
            spese[1].unita[1].pagato = QStringLiteral("20/02/2011");
        }
        f.scriviserie("spese", spese);
        f.apri();
        if (deleted)
            QVERIFY(QFile::remove(f.path("spese", deleted)));
        f.vaia(target);
        if (message.isEmpty()) {
            QVERIFY(f.boxes.shown.isEmpty());
        } else {
            QCOMPARE(f.boxes.shown.size(), 1);
            QVERIFY(f.boxes.prompts()[0].startsWith(message));
        }
        QCOMPARE(f.w->VScroll2->value(), shownNumber);
        QCOMPARE(f.w->ns->text(), QString::number(shownNumber));
        QCOMPARE(
            (QStringList{f.w->spesatotale->text(), f.w->tipospesa->text(), f.w->dataspesa->text()}),
            header);
        QCOMPARE(f.colonna(f.w->spe), spe);
        QCOMPARE(f.colonna(f.w->pag), pag);
        QCOMPARE(f.colonna(f.w->pagann), pagann);
        // Reminders and receipts only for a share shown.
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(f.w->unsollecito[i]->isEnabled(),
                     !spe[i - 1].isEmpty() && pag[i - 1].isEmpty());
    }

    void expenseWithoutFileIsNewAndCannotBeSaved()
    {
        PagamentiFixture f;
        f.scriviserie("spese", seriespeseaurora().mid(0, 2));
        f.apri();
        // Expense 3 has no file, so it is shown as new. The totals cover the two files: 150,9 over
        // 2 expenses.
        f.vaia(3);
        QCOMPARE(f.w->VScroll2->value(), 3);
        QVERIFY(f.boxes.shown.isEmpty());
        QCOMPARE(f.w->spesatotale->text(), QString());
        QCOMPARE(f.w->totanno->text(), QStringLiteral("150,9"));
        QCOMPARE(f.w->totspe->text(), QStringLiteral("2"));
        // With no file behind the shown expense, the save refuses and writes nothing.
        f.w->salva_Click();
        QCOMPARE(f.boxes.prompts(),
                 QStringList{"Non vi è nessuna spesa da salvare: prelevare i dati "
                             "dall'archivio."});
        QVERIFY(!QFile::exists(f.path("spese", 3)));
    }

    void firstFileMissingCountsNoFiles()
    {
        PagamentiFixture f;
        f.scriviserie("spese", seriespeseaurora());
        f.apri();
        QCOMPARE(f.w->totspe->text(), QStringLiteral("4"));
        // Without file 1 the rebuild counts nothing, even though files 2 to 4 exist.
        QVERIFY(QFile::remove(f.path("spese", 1)));
        f.w->Toolbar1_ButtonClick(1);
        QCOMPARE(f.w->totspe->text(), QStringLiteral("0"));
        QCOMPARE(f.w->totanno->text(), QStringLiteral("0"));
        QCOMPARE(f.w->spesatotale->text(), QString());
    }

    void saveRefusesWhatItCannotWrite()
    {
        {
            // A window of its own, unloaded before the next one: the register the next fixture
            // puts in use would be another condominium for it.
            PagamentiFixture f;
            // With no kind chosen, the save refuses with a critical message.
            f.w->salva_Click();
            QCOMPARE(f.boxes.prompts().last(),
                     QStringLiteral("Scegliere il tipo di gestione (preventivi o spese)."));
            QCOMPARE(f.boxes.shown.last().style, style::Critical);
            // Choosing a kind without a file loaded still leaves nothing to save.
            f.w->Option1[2]->click(); // dialog cancelled: nothing loaded
            f.w->salva_Click();
            QCOMPARE(f.boxes.prompts().last(),
                     QStringLiteral("Non vi è nessuna spesa da salvare: prelevare "
                                    "i dati dall'archivio."));
        }

        PagamentiFixture g;
        g.scriviserie("spese", seriespeseaurora());
        g.apri();
        // A folder in the file's place: the save fails and says so.
        QVERIFY(QFile::remove(g.path("spese", 1)));
        QVERIFY(QDir().mkdir(g.path("spese", 1)));
        QTest::keyClicks(g.w->pag[2], "07/01/2011");
        g.w->salva_Click();
        QCOMPARE(g.boxes.shown.size(), 1);
        QVERIFY(
            g.boxes.prompts()[0].startsWith(QStringLiteral("La spesa n. 1 non è stata salvata:")));
        QVERIFY(g.w->datedasalvare);
    }

    void checkShowsItsMessageUnderTheCheckTitle()
    {
        PagamentiFixture f;
        f.scriviserie("spese", seriespeseaurora());
        f.apri();
        // Button 18 is the check. On valid data it reports success under the check title from
        // identity().
        f.w->Toolbar1_ButtonClick(18);
        QCOMPARE(f.boxes.prompts().last(),
                 QStringLiteral("I dati sono stati immessi correttamente."));
        QCOMPARE(f.boxes.shown.last().style, style::Information);
        QCOMPARE(f.boxes.shown.last().title, identity().titolocontrollo);
        // Text that is not a date in unit 3's reminder box makes the check report that row.
        QTest::keyClicks(f.w->soll[3], "domani");
        f.w->controlla_Click();
        QCOMPARE(f.boxes.prompts().last(),
                 QStringLiteral("Condomino n. 3:\r- digitare la data del sollecito."));
        QCOMPARE(f.boxes.shown.last().style, style::Critical);
    }

    void guidanceLineNamesTheNextStep()
    {
        PagamentiFixture f;
        f.scriviserie("spese", seriespeseaurora());
        // Before a kind is chosen, the guidance line asks for one.
        QCOMPARE(f.w->passo->text(),
                 QStringLiteral("scegliere il tipo di gestione (preventivi o spese)"));
        f.apri();
        QCOMPARE(f.w->passo->text(),
                 QStringLiteral("immettere eventuali date di pagamento o di sollecito, correggere, "
                                "archiviare quanto immesso, digitare ulteriori dati, stampare"));
    }

    void clearingEmptiesTheWindowAndRunsTheExpenseClearing()
    {
        PagamentiFixture f;
        f.scriviserie("spese", seriespeseaurora());
        f.apri();
        f.vaia(2);
        // Clearing empties the window and the shared register and series, and runs the expense
        // form's own clearing once. It asks nothing and leaves the expense number at 2.
        f.w->Toolbar1_ButtonClick(19);
        QVERIFY(f.boxes.shown.isEmpty());
        QVERIFY(!f.w->Option1[1]->isChecked());
        QVERIFY(!f.w->Option1[2]->isChecked());
        QCOMPARE(f.w->tot->text(), QStringLiteral("0"));
        QCOMPARE(f.w->nome->text(), QString());
        QCOMPARE(f.w->totanno->text(), QString());
        QCOMPARE(f.w->totspe->text(), QString());
        QCOMPARE(f.colonna(f.w->nomcond), (QStringList{"", "", ""}));
        QCOMPARE(f.colonna(f.w->pag), (QStringList{"", "", ""}));
        QCOMPARE(f.w->ns->text(), QStringLiteral("2"));
        QCOMPARE(registro().numerocondomini, 0);
        QCOMPARE(serie().importospesa[1], Value(QString()));
        QCOMPARE(serie().pagato[1], Value(QString()));
        QCOMPARE(Forms::instance().ifLoaded<SpeseStandIn>("spese")->cancellazioni, 1);
        QCOMPARE(f.w->passo->text(),
                 QStringLiteral("scegliere il tipo di gestione (preventivi o spese)"));
        // With no units left, the grid's scroll bar cannot move past 1.
        f.w->VScroll1->setValue(5);
        QCOMPARE(f.w->VScroll1->value(), 1);
        // A new kind asks for the first file again.
        f.w->Option1[2]->click();
        QCOMPARE(f.dialogs.asked.size(), 2);
    }

    // At the design size with the shipped fonts every caption fits its control, with the
    // longest texts the grid and the header show.
    void captionsFitTheirControls()
    {
        PagamentiFixture f;
        QList<SpesaFile> spese = seriespeseaurora();
        // Long share, date and total texts are set before measuring, so the widest content is
        // checked.
        spese[0].unita[0].quota = QStringLiteral("123.456,78");
        spese[0].unita[0].pagato = QStringLiteral("12/01/2011");
        f.scriviserie("spese", spese);
        f.apri();
        f.w->pagann[1]->setText(QStringLiteral("1234567,89"));
        f.w->totanno->setText(QStringLiteral("9999999,99"));
        // Every caption in the window's client area is checked except passo, which is left out.
        const QStringList tooSmall = captionsThatDoNotFit(f.w->client(), {f.w->passo});
        QVERIFY2(tooSmall.isEmpty(), qPrintable(tooSmall.join(QStringLiteral(" | "))));
    }

    void setUpAgainKeepsTheGridWhereItIs()
    {
        PagamentiFixture f;
        QList<SpesaFile> spese = seriespeseaurora();
        // Nine more units, for twelve in all, so the ten grid rows must scroll.
        for (int k = 4; k <= 12; ++k)
            for (SpesaFile& s : spese)
                s.unita << UnitaFile{QStringLiteral("Condomino %1").arg(k), "Via", "1,00", {}, {}};
        f.scriviserie("spese", spese);
        f.apri();
        // Scrolling to 3 puts unit 3 on grid row 1. Reloading the form must not reset this.
        f.w->VScroll1->setValue(3);
        f.w->Form_Load();
        QCOMPARE(f.w->num[1]->text(), QStringLiteral("3"));
        QTest::keyClicks(f.w->pag[1], "09/09/2011");
        // Grid row 1 writes into unit 3's slot, because rows are offset by the scroll position.
        QCOMPARE(serie().pagato[3], Value("09/09/2011"));
    }
};

// QTEST_MAIN provides main() for the test class. The .moc include is needed because Q_OBJECT is
// declared in this .cpp file.
QTEST_MAIN(TestPagamenti)
#include "test_pagamenti.moc"
