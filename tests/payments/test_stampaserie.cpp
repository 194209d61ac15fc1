// The printouts that read the series again: where they end, what a damaged file does.
#include "pagamentifixture.h"

#include "platform/messagebox.h"

#include <QDir>
#include <QTest>

#include <functional>
#include <map>

using namespace vemiro;
using namespace vemiro::testing;

// The printouts that read the series' files again: where they end, where they leave the window,
// and what a damaged file does to them.
class TestStampaSerie : public QObject
{
    Q_OBJECT
private slots:
    void seriesEndsAtAnArchivedExpenseWithoutAmount();
    void seriesNeverGoesPastTheLastNumber();
    void damagedFileStopsThePrintoutBeforeAnyDocument_data();
    void damagedFileStopsThePrintoutBeforeAnyDocument();
};

void TestStampaSerie::seriesEndsAtAnArchivedExpenseWithoutAmount()
{
    PagamentiFixture f;
    QList<SpesaFile> spese = seriespeseaurora();
    spese[2].importo.clear();
    f.scriviserie("spese", spese);
    f.apri();
    f.vaia(2);
    f.w->stampatutto_Click();

    const auto doc = f.lastDocument();
    QVERIFY(doc);
    QCOMPARE(doc->tables.size(), 3);
    QCOMPARE(doc->outline().filter(QStringLiteral("GESTIONE")),
             QStringList{"GESTIONE PAGAMENTI SPESE  2011  (spesa n. 2)"});
    // The window stands on the expense without amount, read from its file: with nothing to
    // distribute it shows no kind, date or shares of it.
    QCOMPARE(f.w->VScroll2->value(), 3);
    QCOMPARE(serie().descrizionespesa[3], Value("rimborso"));
    QCOMPARE(f.w->spesatotale->text(), QString());
    QCOMPARE(f.w->tipospesa->text(), QString());
    QCOMPARE(f.w->dataspesa->text(), QString());
    QCOMPARE(f.w->spe[1]->text(), QString());
    QCOMPARE(f.w->passo->text(), QStringLiteral("ho visualizzato i dati su WORD"));
}

void TestStampaSerie::seriesNeverGoesPastTheLastNumber()
{
    PagamentiFixture f;
    QList<SpesaFile> spese;
    const QList<UnitaFile> unita{{"Rossi", "Via Roma 1", "1,00", {}, {}}};
    for (int n = 1; n <= seriespese::maxspese; ++n)
        spese.append({QString::number(n), QStringLiteral("spesa %1").arg(n),
                      QStringLiteral("10/01/2011"), 1, unita});
    f.scriviserie("spese", spese);
    f.apri();
    // Amounts in memory as after walking the series, so that the selection may jump to 199.
    for (int n = 1; n < 199; ++n)
        serie().importospesa[size_t(n)] = Value(QString::number(n));
    f.w->VScroll2->setValue(199);
    QCOMPARE(f.w->spesatotale->text(), QStringLiteral("199"));
    f.w->stampatutto_Click();

    const auto doc = f.lastDocument();
    QVERIFY(doc);
    QCOMPARE(doc->outline().filter(QStringLiteral("GESTIONE")),
             (QStringList{"GESTIONE PAGAMENTI SPESE  2011  (spesa n. 199)",
                          "GESTIONE PAGAMENTI SPESE  2011  (spesa n. 200)"}));
    // 1 + 2 + ... + 200
    QCOMPARE(doc->outline().filter(QStringLiteral("Totale")).last(),
             QStringLiteral("Totale progressivo spese : euro 20100"));
    QCOMPARE(f.w->VScroll2->value(), seriespese::maxspese);
    QCOMPARE(f.w->spesatotale->text(), QStringLiteral("200"));
}

void TestStampaSerie::damagedFileStopsThePrintoutBeforeAnyDocument_data()
{
    QTest::addColumn<QString>("command");
    for (const char* command : {"scheda", "schedatutti", "stampatutto", "bilancio"})
        QTest::newRow(command) << command;
}

void TestStampaSerie::damagedFileStopsThePrintoutBeforeAnyDocument()
{
    QFETCH(QString, command);
    PagamentiFixture f;
    f.scriviserie("spese", seriespeseaurora());
    f.apri();
    f.vaia(2);
    // Expense 3 is damaged after the window counted the series.
    QVERIFY(scrivifile(f.path("spese", 3), QStringLiteral("\"Aurora\",3,\"-20\"\r\n")));
    const QString before = f.w->passo->text();
    const std::map<QString, std::function<void()>> commands{
        {"scheda", [&] { f.w->sched[1]->click(); }},
        {"schedatutti", [&] { f.w->schedatutti_Click(); }},
        {"stampatutto", [&] { f.w->stampatutto_Click(); }},
        {"bilancio", [&] { f.w->bilancio_click(); }},
    };
    commands.at(command)();

    QCOMPARE(f.boxes.prompts().size(), 1);
    QVERIFY2(f.boxes.prompts()[0].contains(QStringLiteral("spesa n. 3")),
             qPrintable(f.boxes.prompts()[0]));
    QCOMPARE(f.boxes.shown[0].style, int(style::Critical));
    QVERIFY(f.desktop.documents.isEmpty());
    QVERIFY(!QDir(f.folder.filePath(QStringLiteral("Stampe"))).exists() ||
            QDir(f.folder.filePath(QStringLiteral("Stampe"))).isEmpty());
    QCOMPARE(f.w->VScroll2->value(), 2);
    QCOMPARE(f.w->spesatotale->text(), QStringLiteral("0,90"));
    QCOMPARE(f.w->passo->text(), before);
    QVERIFY(!serie().schedastampata[1]);
    QCOMPARE(f.w->stampainserie, 0);
}

QTEST_MAIN(TestStampaSerie)
#include "test_stampaserie.moc"
