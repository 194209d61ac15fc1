// The expense window's printout commands over a series typed and saved in the window.
#include "expenseprintoutfixture.h"
#include "spesefixture.h"

#include <QFile>
#include <QtTest>

using namespace vemiro;
using namespace vemiro::testing;

namespace
{

const QString shown = QStringLiteral("ho visualizzato i dati su WORD");

// The expense window with its documents written into a folder of their own; the window's own
// boxes answer its messages.
struct PrintingWindow : PrintoutCapture {
    explicit PrintingWindow(const QList<double>& millesimi) : f(unitsRegister(millesimi)) {}

    SpeseWindow f;
};

} // namespace

class TestSpeseStampa : public QObject
{
    Q_OBJECT
private slots:
    // The menu's series command from expense 1: every saved expense in one document, the window
    // left on the first number without a file.
    void seriesFromTheMenu()
    {
        PrintingWindow p({600, 400});
        typeSeries(p.f, 2, 3);
        p.f.w->VScroll2->setValue(1);
        QVERIFY(p.f.w->menuItem(QStringLiteral("stampatutto")));
        p.f.w->menuItem(QStringLiteral("stampatutto"))->trigger();

        QCOMPARE(p.desktop.documents.size(), 1);
        const DocxDocument doc = p.lastDocument().value();
        QCOMPARE(titles(doc), QStringList({"GESTIONE SPESE  2026  (spesa n. 1)",
                                           "GESTIONE SPESE  2026  (spesa n. 2)",
                                           "GESTIONE SPESE  2026  (spesa n. 3)"}));
        for (int b = 0; b < 3; ++b) {
            QCOMPARE(doc.tables[3 * b].text(2, 2), QString::number(100 * (b + 1)));
            QCOMPARE(doc.tables[3 * b + 2].row(2),
                     QStringList({"sì", " 1", "Condomino 1", "Scala A, interno 1", "", "", "", "",
                                  "", "", QStringLiteral("%1,00").arg(60 * (b + 1))}));
        }
        QCOMPARE(p.f.w->VScroll2->value(), 4);
        QCOMPARE(p.f.w->ns->text(), QStringLiteral("4"));
        QCOMPARE(p.f.w->spesatotale->text(), QString());
        QCOMPARE(p.f.w->passo->text(), shown);
        QCOMPARE(p.f.w->stampainserie, 0);
    }

    // The single printout, from tool-bar button 4, prints the expense shown and stays on it.
    void singleFromTheToolBar()
    {
        PrintingWindow p({600, 400});
        typeSeries(p.f, 2, 3);
        p.f.w->VScroll2->setValue(2);
        p.f.w->Toolbar1_ButtonClick(4);
        QCOMPARE(titles(p.lastDocument().value()),
                 QStringList({"GESTIONE SPESE  2026  (spesa n. 2)"}));
        QCOMPARE(p.f.w->VScroll2->value(), 2);
        QCOMPARE(p.f.w->passo->text(), shown);
    }

    // Expense 200 ends the series: the scroll bar cannot step past it.
    void seriesEndsAtTwoHundred()
    {
        PrintingWindow p({600, 400});
        typeSeries(p.f, 2, 1);
        for (int n = 2; n <= 200; ++n)
            QVERIFY(QFile::copy(p.f.path(QStringLiteral("spese"), 1),
                                p.f.path(QStringLiteral("spese"), n)));
        // Amounts of the series in memory, as moving through it would have read them.
        for (int n = 2; n <= 198; ++n)
            serie().importospesa[n] = Value(QStringLiteral("100"));
        p.f.w->VScroll2->setValue(199);
        QCOMPARE(p.f.w->VScroll2->value(), 199);
        p.f.w->stampatutto_Click();
        QCOMPARE(titles(p.lastDocument().value()),
                 QStringList({"GESTIONE SPESE  2026  (spesa n. 199)",
                              "GESTIONE SPESE  2026  (spesa n. 200)"}));
        QCOMPARE(p.f.w->VScroll2->value(), 200);
        QCOMPARE(p.f.w->passo->text(), shown);
    }

    // The notices from the menu: refused for the budget series, one per unit for the actual one.
    void noticesFromTheMenu_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("tables");
        QTest::newRow("preventivi") << 1 << 0;
        QTest::newRow("spese") << 2 << 4;
    }
    void noticesFromTheMenu()
    {
        QFETCH(int, kind);
        QFETCH(int, tables);
        PrintingWindow p({600, 400});
        typeSeries(p.f, kind, 1);
        const QString before = p.f.w->passo->text();
        p.f.w->menuItem(QStringLiteral("avviso"))->trigger();
        if (tables == 0) {
            QCOMPARE(p.f.boxes.lastPrompt(),
                     QStringLiteral(
                         "Attenzione: la stampa deve riguardare le spese e non i preventivi."));
            QVERIFY(p.desktop.documents.isEmpty());
            QCOMPARE(p.f.w->passo->text(), before);
            return;
        }
        QCOMPARE(p.desktop.documents.size(), 1);
        const DocxDocument doc = p.lastDocument().value();
        QCOMPARE(doc.tables.size(), tables);
        QVERIFY(doc.paragraphTexts().contains(
            QStringLiteral("La somma da pagare è la seguente: euro 40,00")));
        QCOMPARE(p.f.w->passo->text(), QStringLiteral("sto caricando WORD"));
    }

    // Notices whose letters would ask each owner for a share that is not the expense's: refused
    // with a message, no document written, the guidance line as it was.
    void noticesRefusedWithoutTheExpensesShares_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("message");
        const QString stale = QStringLiteral(
            "Le quote in memoria non sono quelle della spesa n. 1: un'altra finestra ha caricato "
            "un'altra spesa, oppure la ripartizione non è riuscita o non è stata rifatta dopo "
            "l'ultima modifica. Eseguire il controllo dei dati immessi o riaprire la spesa n. 1 "
            "prima di stampare gli avvisi di pagamento.");
        QTest::newRow("after the series printout")
            << "series"
            << "La spesa n. 4 non ha una somma da ripartire: non vi sono quote da chiedere ai "
               "condomini. Prelevare la spesa dall'archivio o digitarne la somma prima di "
               "stampare gli avvisi di pagamento.";
        QTest::newRow("another window read another expense") << "other window" << stale;
        QTest::newRow("an amount that is not a number") << "words" << stale;
        QTest::newRow("an absurd amount") << "absurd" << stale;
    }
    void noticesRefusedWithoutTheExpensesShares()
    {
        QFETCH(QString, cause);
        QFETCH(QString, message);
        PrintingWindow p({600, 400});
        typeSeries(p.f, 2, 3);
        p.f.w->VScroll2->setValue(1);
        if (cause == QLatin1String("series")) {
            p.f.w->stampatutto_Click();
        } else if (cause == QLatin1String("other window")) {
            nuovocaricamento(serie()); // as the payments window's read does
        } else {
            // The floor-use millesimi make the half-sums overflow with the absurd amount.
            p.f.w->Option1[5]->click();
            // Pasted in one go: typed, the amounts on the way would have their own shares.
            p.f.w->spesatotale->setText(cause == QLatin1String("words")
                                            ? QStringLiteral("cento")
                                            : QStringLiteral("1,7e308"));
            QCOMPARE(p.f.shares(2), (QStringList{"53,85", "46,15"})); // the shares of 100
        }
        const int documents = p.desktop.documents.size();
        const int files = p.filesWritten();
        const QString before = p.f.w->passo->text();
        p.f.boxes.shown.clear();
        p.f.w->menuItem(QStringLiteral("avviso"))->trigger();
        QCOMPARE(p.f.boxes.prompts(), QStringList{message});
        QCOMPARE(p.f.boxes.shown[0].style, int(style::Exclamation));
        QCOMPARE(p.desktop.documents.size(), documents);
        QCOMPARE(p.filesWritten(), files);
        QCOMPARE(p.f.w->passo->text(), before);
    }
};

QTEST_MAIN(TestSpeseStampa)
#include "test_spese_stampa.moc"
