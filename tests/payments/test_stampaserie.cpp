#include "pagamentifixture.h"

#include <QTest>

using namespace vemiro;
using namespace vemiro::testing;

// Where the printout of the following archived expenses ends, and where it leaves the window.
class TestStampaSerie : public QObject
{
    Q_OBJECT
private slots:
    void seriesEndsAtAnArchivedExpenseWithoutAmount();
    void seriesNeverGoesPastTheLastNumber();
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

    const auto doc = f.documento();
    QVERIFY(doc);
    QCOMPARE(doc->tables.size(), 3);
    QCOMPARE(doc->outline().filter(QStringLiteral("GESTIONE")),
             QStringList{"GESTIONE PAGAMENTI SPESE  2011  (spesa n. 2)"});
    // The window stands on the expense without amount, read from its file.
    QCOMPARE(f.w->VScroll2->value(), 3);
    QCOMPARE(f.w->spesatotale->text(), QString());
    QCOMPARE(f.w->tipospesa->text(), QStringLiteral("rimborso"));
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

    const auto doc = f.documento();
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

QTEST_MAIN(TestStampaSerie)
#include "test_stampaserie.moc"
