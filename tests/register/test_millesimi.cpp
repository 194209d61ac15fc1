#include "register/millesimi.h"
#include "registerbuilder.h"

#include "platform/numbers.h"

#include <QtTest>

#include <cmath>

using namespace vemiro;
using vemiro::testing::buildRegister;
using vemiro::testing::UnitSpec;

namespace
{

struct Expected {
    QList<double> millesimi;
    QList<double> uso;
    QList<double> scale;
};

bool near(double actual, double expected)
{
    return std::fabs(actual - expected) <= 1e-9 * std::max(1.0, std::fabs(expected));
}

} // namespace

Q_DECLARE_METATYPE(QList<UnitSpec>)
Q_DECLARE_METATYPE(Expected)

class TestMillesimi : public QObject
{
    Q_OBJECT

private slots:
    void workedRegisters_data();
    void workedRegisters();
    void virtualSurfaceKeepsWholeCents();
    void halfUpRounding();
    void abortKeepsLastCompletedTables();
    void zeroBuildingTotalLeavesMillesimi();
    void floorTotalBelowOneKeepsUseMillesimi();
    void floorTotalBelowOneKeepsPreviousUse();
    void unreadableEntriesDoNotCrash();
    void counts();
    void caption_data();
    void caption();
};

void TestMillesimi::workedRegisters_data()
{
    QTest::addColumn<QList<UnitSpec>>("units");
    QTest::addColumn<Expected>("expected");

    // T = 200; totals 700, 700, 300; A = 1 + 2 = 3.
    QTest::newRow("worked example")
        << QList<UnitSpec>{{"1", {"80"}}, {"1", {"60"}}, {"2", {"60"}}}
        << Expected{{400, 300, 300},
                    {400 * (1000.0 / 3) / 700, 300 * (1000.0 / 3) / 700, 300 * (2000.0 / 3) / 300},
                    {(400 + 400 * (1000.0 / 3) / 700) / 2, (300 + 300 * (1000.0 / 3) / 700) / 2,
                     (300 + 2000.0 / 3) / 2}};

    // "01" is a floor of its own: totals 400, 300, 300; A = 1 + 1 + 2 = 4.
    QTest::newRow("second floor typed 01")
        << QList<UnitSpec>{{"1", {"80"}}, {"01", {"60"}}, {"2", {"60"}}}
        << Expected{{400, 300, 300}, {250, 250, 500}, {325, 275, 400}};

    // Floor 1 in two runs: A = 1 + 2 + 1 = 4; the floor-1 total covers both units (750).
    QTest::newRow("floor repeated out of order")
        << QList<UnitSpec>{{"1", {"50"}}, {"2", {"50"}}, {"1", {"100"}}}
        << Expected{{250, 250, 500},
                    {250 * 250.0 / 750, 500, 500 * 250.0 / 750},
                    {(250 + 250 * 250.0 / 750) / 2, 375, (500 + 500 * 250.0 / 750) / 2}};

    // -1 weighs 1 like floor 1; floor 0 gets no use millesimi. A = 1 + 0 + 1 = 2.
    QTest::newRow("basement and ground floor")
        << QList<UnitSpec>{{"-1", {"100"}}, {"0", {"100"}}, {"1", {"200"}}}
        << Expected{{250, 250, 500}, {500, 0, 500}, {375, 125, 500}};

    // The roomless unit keeps 123 and stays out of T = 100; floor-1 total 723.
    QTest::newRow("unit without rooms keeps its millesimi")
        << QList<UnitSpec>{{"1", {}, "1", Value(123.0)}, {"1", {"60"}}, {"2", {"40"}}}
        << Expected{{123, 600, 400},
                    {123 * (1000.0 / 3) / 723, 600 * (1000.0 / 3) / 723, 400 * (2000.0 / 3) / 400},
                    {(123 + 123 * (1000.0 / 3) / 723) / 2, (600 + 600 * (1000.0 / 3) / 723) / 2,
                     (400 + 2000.0 / 3) / 2}};

    QTest::newRow("every floor 0") << QList<UnitSpec>{{"0", {"30"}}, {"0", {"70"}}}
                                   << Expected{{300, 700}, {0, 0}, {150, 350}};

    // The first empty floor equals the "previous" empty floor, the last is being typed: A = 0.
    QTest::newRow("every floor empty")
        << QList<UnitSpec>{{"", {"30"}}, {"", {"70"}}} << Expected{{300, 700}, {0, 0}, {150, 350}};

    // The last unit's empty floor does not weigh: A = 2, all on floor 2.
    QTest::newRow("last floor being typed") << QList<UnitSpec>{{"2", {"50"}}, {"", {"50"}}}
                                            << Expected{{500, 500}, {1000, 0}, {750, 250}};

    // Coefficients 0,5 (seven times: 0,0078125): rooms 10, 30 and 20 m² give 0,07, 0,23 and
    // 0,15 after truncation to cents; T = 0,45.
    QTest::newRow("rooms truncated to cents")
        << QList<UnitSpec>{{"1", {"10", "30"}, "0,5"}, {"2", {"20"}, "0,5"}}
        << Expected{{666.667, 333.333},
                    {1000.0 / 3, 2000.0 / 3},
                    {(666.667 + 1000.0 / 3) / 2, (333.333 + 2000.0 / 3) / 2}};
}

void TestMillesimi::workedRegisters()
{
    QFETCH(QList<UnitSpec>, units);
    QFETCH(Expected, expected);
    registrocondominio reg = buildRegister(units);
    QVERIFY(calcolamillesimi(reg));
    for (int i = 1; i <= units.size(); ++i) {
        const double millesimi = reg.millesimi[i].toNumberOr0();
        QVERIFY2(near(millesimi, expected.millesimi[i - 1]),
                 qPrintable(QStringLiteral("millesimi %1: %2").arg(i).arg(millesimi, 0, 'g', 17)));
        QVERIFY2(
            near(reg.millesimiuso[i], expected.uso[i - 1]),
            qPrintable(QStringLiteral("uso %1: %2").arg(i).arg(reg.millesimiuso[i], 0, 'g', 17)));
        QVERIFY2(near(reg.millesimiscale[i], expected.scale[i - 1]),
                 qPrintable(
                     QStringLiteral("scale %1: %2").arg(i).arg(reg.millesimiscale[i], 0, 'g', 17)));
    }
}

void TestMillesimi::virtualSurfaceKeepsWholeCents()
{
    registrocondominio reg = buildRegister({{"1", {"8,2"}}, {"1", {"10", "30"}, "0,5"}});
    QVERIFY(calcolamillesimi(reg));
    QCOMPARE(reg.superficievirtuale(1, 1), Value(8.2));
    QCOMPARE(formatValue(reg.superficievirtuale(1, 1), NumberFormat::Surface), "8,20");
    QCOMPARE(reg.superficievirtuale(2, 1), Value(0.07));
    QCOMPARE(reg.superficievirtuale(2, 2), Value(0.23));
    // T = 8,5: rooms 0,07 and 0,23 hold 8,235... and 27,058... thousandths.
    QCOMPARE(reg.millesimiparziali(2, 1), Value(8.235));
    QCOMPARE(reg.millesimiparziali(2, 2), Value(27.059));
    QCOMPARE(reg.millesimi[1], Value(964.706));
    // A room never computed shows nothing.
    QCOMPARE(formatValue(reg.millesimiparziali(3, 1), NumberFormat::Millesimi), "");
}

void TestMillesimi::halfUpRounding()
{
    // T = 3200: 1 m² holds 0,3125 thousandths and 3199 m² 999,6875; both go up.
    registrocondominio reg = buildRegister({{"1", {"1"}}, {"1", {"3199"}}});
    QVERIFY(calcolamillesimi(reg));
    QCOMPARE(reg.millesimi[1], Value(0.313));
    QCOMPARE(reg.millesimi[2], Value(999.688));
    QCOMPARE(reg.millesimiparziali(1, 1), Value(0.313));
}

void TestMillesimi::abortKeepsLastCompletedTables()
{
    registrocondominio reg =
        buildRegister({{"1", {"80", "20"}}, {"1", {"60", "40"}}, {"2", {"60"}}});
    QVERIFY(calcolamillesimi(reg));
    const registrocondominio before = reg;

    reg.superficielocale.set(1, 1, Value(QStringLiteral("100")));
    reg.superficielocale.set(2, 1, Value(QStringLiteral("70")));
    reg.luminositalocale.set(2, 2, Value(QString()));
    reg.superficielocale.set(3, 1, Value(QStringLiteral("90")));
    QVERIFY(!calcolamillesimi(reg));

    // Rooms before the incomplete one are updated, the rest is as the last completed run left it.
    QCOMPARE(reg.superficievirtuale(1, 1), Value(100.0));
    QCOMPARE(reg.superficievirtuale(2, 1), Value(70.0));
    QCOMPARE(reg.superficievirtuale(2, 2), before.superficievirtuale(2, 2));
    QCOMPARE(reg.superficievirtuale(3, 1), Value(60.0));
    for (int i = 1; i <= 3; ++i) {
        QCOMPARE(reg.millesimi[i], before.millesimi[i]);
        QCOMPARE(reg.totalepiano[i], before.totalepiano[i]);
        QCOMPARE(reg.millesimiuso[i], before.millesimiuso[i]);
        QCOMPARE(reg.millesimiscale[i], before.millesimiscale[i]);
    }
    QCOMPARE(reg.millesimiparziali(1, 1), before.millesimiparziali(1, 1));

    // A room whose name is empty is not counted and its data do not matter.
    reg.luminositalocale.set(2, 2, Value(QStringLiteral("1")));
    reg.nomelocale.set(1, 3, Value(QString()));
    reg.superficielocale.set(1, 3, Value(QStringLiteral("9999")));
    QCOMPARE(contalocali(reg, 1), 2);
    QVERIFY(calcolamillesimi(reg));
    QCOMPARE(reg.millesimi[1], Value(375.0)); // 120 of 320 m²
}

void TestMillesimi::floorTotalBelowOneKeepsUseMillesimi()
{
    // Unit 2 alone on floor 2 holds 0,5 thousandths (0,5 of 1000,5 m²): its floor total reads
    // as 0 in Italian form, so its use millesimi keep their previous value.
    registrocondominio reg = buildRegister({{"1", {"1000"}}, {"2", {"0,5"}}});
    reg.millesimiuso[2] = 77;
    QVERIFY(calcolamillesimi(reg));
    QCOMPARE(reg.millesimi[2], Value(0.5));
    QCOMPARE(reg.totalepiano[2], 0.5);
    QCOMPARE(reg.millesimiuso[2], 77.0);
    QCOMPARE(reg.millesimiscale[2], (0.5 + 77) / 2);
    // Unit 1 is computed: 999,5 x ((1 / 3 x 1000) / 999,5).
    QCOMPARE(reg.millesimiuso[1], 999.5 * ((1.0 / 3 * 1000) / 999.5));
}

void TestMillesimi::zeroBuildingTotalLeavesMillesimi()
{
    // Negative entries make T = 0: the millesimi stay as they were, nothing becomes nan.
    registrocondominio reg = buildRegister(
        {{"1", {"10"}, "1", Value(5.0)}, {"2", {"-10"}, "1", Value(QStringLiteral("7,5"))}});
    QVERIFY(calcolamillesimi(reg));
    QCOMPARE(reg.millesimi[1], Value(5.0));
    QCOMPARE(reg.millesimi[2], Value(QStringLiteral("7,5")));
    QVERIFY(reg.millesimiparziali(1, 1).isUnset());
    for (int i = 1; i <= 2; ++i) {
        QVERIFY(std::isfinite(reg.millesimiuso[i]));
        QVERIFY(std::isfinite(reg.millesimiscale[i]));
    }
    QVERIFY(near(reg.millesimiscale[2], (7.5 + reg.millesimiuso[2]) / 2));
}

void TestMillesimi::floorTotalBelowOneKeepsPreviousUse()
{
    // Floor 1 holds 0,001 thousandths: its total reads as 0 and its use value stays.
    registrocondominio reg = buildRegister({{"1", {"0,01"}}, {"2", {"9999,99"}}});
    reg.millesimiuso[1] = 42;
    QVERIFY(calcolamillesimi(reg));
    QCOMPARE(reg.millesimi[1], Value(0.001));
    QCOMPARE(reg.millesimiuso[1], 42.0);
    QVERIFY(near(reg.millesimiscale[1], (0.001 + 42) / 2));
    QVERIFY(near(reg.millesimiuso[2], 2000.0 / 3));
}

void TestMillesimi::unreadableEntriesDoNotCrash()
{
    // Unreadable floors weigh 0; an empty floor between others reads as 0; A = 2 from floor 2.
    registrocondominio reg = buildRegister(
        {{"abc", {"10"}}, {"1,2,3", {"10"}}, {"", {"10"}}, {"2", {"10"}}, {"2", {"1,2,3"}}});
    QVERIFY(calcolamillesimi(reg));
    QCOMPARE(reg.superficievirtuale(5, 1), Value(0.0));
    const QList<double> uso = {0, 0, 0, 1000, 1000};
    for (int i = 1; i <= 4; ++i) {
        QCOMPARE(reg.millesimi[i], Value(250.0));
        QVERIFY2(near(reg.millesimiuso[i], uso[i - 1]), qPrintable(QString::number(i)));
    }
    // The unit with an unreadable surface has S = 0 and keeps its (never set) millesimi.
    QVERIFY(reg.millesimi[5].isUnset());
}

void TestMillesimi::counts()
{
    registrocondominio reg;
    reg.nomecondomino[1] = Value(QStringLiteral("Rossi"));
    reg.nomecondomino[2] = Value(QStringLiteral("Bianchi"));
    reg.nomecondomino[4] = Value(QStringLiteral("Verdi"));
    reg.nomecondomino[3] = Value(QString());
    QCOMPARE(contacondomini(reg), 3);
    QCOMPARE(reg.numerocondomini, 3);

    reg.nomelocale.set(2, 1, Value(QStringLiteral("Cucina")));
    reg.nomelocale.set(2, 50, Value(QStringLiteral("Box")));
    QCOMPARE(contalocali(reg, 2), 2);
    QCOMPARE(reg.numerolocali[2], Value(2));
    QCOMPARE(contalocali(reg, 1), 0);
    QCOMPARE(reg.numerolocali[1], Value(0));
}

void TestMillesimi::caption_data()
{
    QTest::addColumn<Value>("millesimi");
    QTest::addColumn<QString>("caption");
    const QString head =
        QStringLiteral("Condomino n. 2: Rossi - numero locali:  3 - millesimi totali: ");
    QTest::newRow("computed") << Value(523.14) << head + " 523.14";
    QTest::newRow("below one") << Value(0.5) << head + " .5";
    QTest::newRow("typed in the expense window")
        << Value(QStringLiteral("523,14")) << head + " 523.14";
    QTest::newRow("never computed") << Value() << head + " 0";
}

void TestMillesimi::caption()
{
    QFETCH(Value, millesimi);
    QFETCH(QString, caption);
    registrocondominio reg;
    reg.nomecondomino[2] = Value(QStringLiteral("Rossi"));
    reg.numerolocali[2] = Value(3);
    reg.millesimi[2] = millesimi;
    QCOMPARE(roomFrameCaption(reg, 2), caption);
}

QTEST_GUILESS_MAIN(TestMillesimi)
#include "test_millesimi.moc"
