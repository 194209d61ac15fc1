// The expense and payments windows share one expense state and write the same files: a window
// saves only the expense it read last, and a failed save stops the command that asked for it.
#include "filebytes.h"
#include "pagamentifixture.h"

#include "expenses/filespesa.h"
#include "expenses/spese.h"
#include "platform/messagebox.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTest>

#include <functional>
#include <map>

using namespace vemiro;
using namespace vemiro::testing;

namespace
{

// The payments window over the "Aurora" series, with the real expense window beside it.
class DueFinestre : public PagamentiFixture
{
public:
    DueFinestre()
    {
        scriviserie("spese", seriespeseaurora());
        scriviserie("preventivi", preventiviaurora());
        Forms::instance().define(QStringLiteral("spese"), [] { return new spese; });
        s = Forms::instance().load<spese>(QStringLiteral("spese"));
    }

    // The expense window chooses a kind and picks file 1 of its series.
    void speseapre(int kind)
    {
        dialogs.files.enqueue(path(kind == 1 ? "preventivi" : "spese", 1));
        s->Option2[kind]->click();
    }

    // Every file of both series, name and bytes.
    std::map<QString, QByteArray> archivio() const { return folderFiles(folder.path()); }

    SpesaLetta letta(int n) const
    {
        const LetturaSpesa l = leggifilespesa(path("spese", n), "spese", n == 1);
        if (const FileError* error = std::get_if<FileError>(&l))
            qWarning("%s", qPrintable(error->message));
        return std::get<SpesaLetta>(l);
    }

    spese* s = nullptr;
};

} // namespace

class TestFinestreCondivise : public QObject
{
    Q_OBJECT
private slots:
    // The payments window stands on expense 2; the expense window then reads or starts another
    // expense into the state. Saving in the payments window would put that expense's shares
    // into file 2: it is refused until expense 2 is read again.
    void paymentsSaveRefusesAnotherWindowsExpense_data()
    {
        QTest::addColumn<QString>("other");
        QTest::newRow("another expense of the series") << "same series";
        QTest::newRow("the budget series") << "budget";
        QTest::newRow("a new expense number") << "new number";
    }
    void paymentsSaveRefusesAnotherWindowsExpense()
    {
        QFETCH(QString, other);
        DueFinestre f;
        f.apri();
        f.vaia(2);
        QTest::keyClicks(f.w->pag[1], "05/03/2011");
        const std::map<QString, std::function<void()>> others{
            {"same series", [&] { f.speseapre(2); }},
            {"budget", [&] { f.speseapre(1); }},
            {"new number",
             [&] {
                 f.speseapre(2);
                 for (int n = 2; n <= 5; ++n)
                     f.s->VScroll2->setValue(n);
                 QCOMPARE(f.s->VScroll2->value(), 5);
             }},
        };
        others.at(other)();
        const auto before = f.archivio();
        f.boxes.shown.clear();

        f.w->salva_Click();
        QCOMPARE(f.boxes.prompts(),
                 QStringList{"I dati in memoria non sono più quelli della spesa n. 2: nel "
                             "frattempo un'altra finestra ha caricato un'altra spesa o ne ha "
                             "modificato i dati. Per non sovrascrivere il file con dati di "
                             "un'altra spesa, il salvataggio è stato annullato: riaprire o "
                             "selezionare di nuovo la spesa n. 2."});
        QCOMPARE(f.boxes.shown[0].style, style::Critical);
        QVERIFY(f.archivio() == before);

        // Read again, expense 2 is the payments window's and saves as usual, asking nothing.
        f.boxes.shown.clear();
        f.w->Toolbar1_ButtonClick(1);
        QCOMPARE(f.w->spesatotale->text(), QStringLiteral("0,90"));
        QTest::keyClicks(f.w->pag[1], "05/03/2011");
        f.w->salva_Click();
        QCOMPARE(f.boxes.prompts(), QStringList());
        const SpesaLetta due = f.letta(2);
        QCOMPARE(due.importospesa, Value("0,90"));
        QCOMPARE(due.unita[1].quota, Value("0,30"));
        QCOMPARE(due.unita[1].pagato, Value("05/03/2011"));
    }

    // The expense window shows expense 1; the payments window then rebuilds up to expense 2.
    // The expense window's commands that write the expense shown would write expense 2's units.
    void expenseWindowRefusesAfterThePaymentsWindowRead_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("kind");
        QTest::newRow("save") << "salva_Click" << 2;
        QTest::newRow("copy to a new number") << "ns" << 2;
        QTest::newRow("export of a budget expense") << "esport" << 1;
    }
    void expenseWindowRefusesAfterThePaymentsWindowRead()
    {
        QFETCH(QString, command);
        QFETCH(int, kind);
        DueFinestre f;
        f.speseapre(kind);
        QCOMPARE(f.s->spesatotale->text(), kind == 1 ? QStringLiteral("300") : "150");
        f.apri();
        f.vaia(2);
        const auto before = f.archivio();
        f.boxes.shown.clear();

        const std::map<QString, std::function<void()>> commands{
            {"salva_Click", [&] { f.s->run(QStringLiteral("salva_Click")); }},
            {"ns", [&] { f.s->ns_Click(); }},
            {"esport", [&] { f.s->esport_Click(); }},
        };
        commands.at(command)();
        QCOMPARE(f.boxes.prompts(),
                 QStringList{"I dati in memoria non sono più quelli della spesa n. 1: nel "
                             "frattempo un'altra finestra ha caricato un'altra spesa o ne ha "
                             "modificato i dati. Per non sovrascrivere il file con dati di "
                             "un'altra spesa, il salvataggio è stato annullato: riaprire o "
                             "selezionare di nuovo la spesa n. 1."});
        QVERIFY(f.archivio() == before);

        // Read again, the expense window's save writes expense 1 as it is in its file.
        f.boxes.shown.clear();
        f.s->apri_Click();
        QCOMPARE(f.s->spesatotale->text(), kind == 1 ? QStringLiteral("300") : "150");
        f.s->run(QStringLiteral("salva_Click"));
        QCOMPARE(f.boxes.prompts(), QStringList());
        if (kind == 2) {
            const SpesaLetta uno = f.letta(1);
            QCOMPARE(uno.unita[1].quota, Value("50,00"));
            QCOMPARE(uno.unita[1].pagato, Value("12/01/2011"));
        }
    }

    // An entry in one window while the state holds the other window's expense mixes the two:
    // neither window may save the state any more.
    void entryIntoTheOtherWindowsExpenseStopsBothSaves_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("amount in the expense window") << "amount";
        QTest::newRow("participation in the expense window") << "participation";
        QTest::newRow("payment date in the payments window") << "date";
    }
    void entryIntoTheOtherWindowsExpenseStopsBothSaves()
    {
        QFETCH(QString, entry);
        DueFinestre f;
        // The window that takes the entry read its expense first, the other one last.
        if (entry == "amount" || entry == "participation") {
            f.speseapre(2);
            f.apri();
            f.vaia(2);
        } else {
            f.apri();
            f.vaia(2);
            f.speseapre(2);
        }
        const std::map<QString, std::function<void()>> entries{
            {"amount", [&] { QTest::keyClicks(f.s->spesatotale, "0"); }},
            {"participation", [&] { f.s->Check1[1]->click(); }},
            {"date", [&] { QTest::keyClicks(f.w->pag[1], "05/03/2011"); }},
        };
        entries.at(entry)();
        const auto before = f.archivio();
        f.boxes.shown.clear();

        f.w->salva_Click();
        f.s->run(QStringLiteral("salva_Click"));
        QCOMPARE(f.boxes.prompts(),
                 (QStringList{messaggiospesasostituita(2), messaggiospesasostituita(1)}));
        QVERIFY(f.archivio() == before);
    }

    // Each window's own flow is untouched by the other being open: read, type, save.
    void eachWindowSavesWhatItReadLast()
    {
        DueFinestre f;
        f.speseapre(2);
        f.apri();
        QTest::keyClicks(f.w->pag[3], "09/03/2011");
        f.w->salva_Click();
        QCOMPARE(f.boxes.prompts(), QStringList());
        QCOMPARE(f.letta(1).unita[3].pagato, Value("09/03/2011"));
        QCOMPARE(f.letta(1).unita[3].quota, Value("40,00"));

        f.s->apri_Click();
        f.s->run(QStringLiteral("salva_Click"));
        QCOMPARE(f.boxes.prompts(), QStringList());
        QCOMPARE(f.letta(1).unita[3].pagato, Value("09/03/2011"));
    }

    // Answered Yes, a save that fails stops the command: nothing is read over the dates, which
    // stay in memory and on screen, and the next command asks again.
    void failedSaveStopsTheCommandThatAsked_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("move") << "move";
        QTest::newRow("rebuild button") << "rebuild";
        QTest::newRow("menu open") << "apri";
        QTest::newRow("kind") << "kind";
        QTest::newRow("card") << "card";
        QTest::newRow("balance") << "bilancio";
        QTest::newRow("series printout") << "stampatutto";
    }
    void failedSaveStopsTheCommandThatAsked()
    {
        QFETCH(QString, command);
        DueFinestre f;
        f.apri();
        f.vaia(2);
        QTest::keyClicks(f.w->pag[2], "07/03/2011");
        // A folder in the file's place: the save fails.
        QVERIFY(QFile::remove(f.path("spese", 2)));
        QVERIFY(QDir().mkdir(f.path("spese", 2)));
        const std::map<QString, std::function<void()>> commands{
            {"move", [&] { f.w->VScroll2->setValue(3); }},
            {"rebuild", [&] { f.w->Toolbar1_ButtonClick(1); }},
            {"apri", [&] { f.w->apri_Click(); }},
            {"kind", [&] { f.w->Option1[1]->click(); }},
            {"card", [&] { f.w->sched[2]->click(); }},
            {"bilancio", [&] { f.w->bilancio_click(); }},
            {"stampatutto", [&] { f.w->stampatutto_Click(); }},
        };
        f.boxes.answers.enqueue(answerYes);
        commands.at(command)();
        const QStringList prompts = f.boxes.prompts();
        QCOMPARE(prompts.size(), 2);
        QCOMPARE(prompts[0], QStringLiteral("Le date di pagamento o di sollecito della spesa n. 2 "
                                            "non sono state salvate: salvarle ora?"));
        QVERIFY(prompts[1].startsWith(QStringLiteral("La spesa n. 2 non è stata salvata:")));
        QVERIFY(f.desktop.documents.isEmpty());
        QCOMPARE(f.w->VScroll2->value(), 2);
        QCOMPARE(f.w->ns->text(), QStringLiteral("2"));
        QVERIFY(f.w->Option1[2]->isChecked());
        QVERIFY(f.w->pag[2]->isEnabled());
        QCOMPARE(f.w->spesatotale->text(), QStringLiteral("0,90"));
        QCOMPARE(f.w->pag[2]->text(), QStringLiteral("07/03/2011"));
        QCOMPARE(serie().pagato[2], Value("07/03/2011"));

        // With the file writable again, the next command asks again and saves the dates.
        QVERIFY(QDir().rmdir(f.path("spese", 2)));
        f.boxes.shown.clear();
        f.boxes.answers.enqueue(answerYes);
        f.w->VScroll2->setValue(1);
        QCOMPARE(f.boxes.prompts().size(), 1);
        QCOMPARE(f.letta(2).unita[2].pagato, Value("07/03/2011"));
    }

    // The payments window shows expense 2; the expense window then reads expense 1 into the
    // state. The printouts of the expense shown would print expense 1's shares under expense
    // 2's heading, and the letters would stamp expense 1's units, which the expense window
    // would then save into file 1: they are refused until expense 2 is read again.
    void printoutsOfTheShownExpenseRefuseAnotherWindowsExpense_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("reminders") << "sollecitiamo";
        QTest::newRow("receipts") << "riceviamo";
        QTest::newRow("row receipt") << "unaricevuta";
        QTest::newRow("window printout") << "stampa";
        QTest::newRow("series printout") << "stampatutto";
    }
    void printoutsOfTheShownExpenseRefuseAnotherWindowsExpense()
    {
        QFETCH(QString, command);
        DueFinestre f;
        f.apri();
        f.vaia(2);
        f.speseapre(2);
        f.boxes.shown.clear();
        const std::map<QString, std::function<void()>> commands{
            {"sollecitiamo", [&] { f.w->sollecitiamo_Click(); }},
            {"riceviamo", [&] { f.w->riceviamo_Click(); }},
            {"unaricevuta", [&] { f.w->unaricevuta_Click(2); }},
            {"stampa", [&] { f.w->stampa_Click(); }},
            {"stampatutto", [&] { f.w->stampatutto_Click(); }},
        };
        commands.at(command)();
        QCOMPARE(f.boxes.prompts(),
                 QStringList{"I dati in memoria non sono più quelli della spesa n. 2: nel "
                             "frattempo è stata caricata un'altra spesa. Selezionare di nuovo la "
                             "spesa n. 2 prima di stampare."});
        QCOMPARE(f.boxes.shown[0].style, style::Exclamation);
        QVERIFY(f.desktop.documents.isEmpty());
        // Expense 1's dates, as the expense window read them, are left alone.
        for (int k = 1; k <= 3; ++k) {
            QCOMPARE(serie().pagato[size_t(k)], f.letta(1).unita[size_t(k)].pagato);
            QCOMPARE(serie().sollecito[size_t(k)], f.letta(1).unita[size_t(k)].sollecito);
        }

        // Read again, expense 2 prints its own units.
        f.boxes.shown.clear();
        f.w->Toolbar1_ButtonClick(1);
        commands.at(command)();
        QCOMPARE(f.boxes.prompts(), QStringList());
        const auto doc = f.lastDocument();
        QVERIFY(doc);
        QVERIFY(!doc->outline().filter(QStringLiteral("(spesa n. 2)")).isEmpty());
    }
};

QTEST_MAIN(TestFinestreCondivise)
#include "test_finestrecondivise.moc"
