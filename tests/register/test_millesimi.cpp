// The millesimal computation: worked registers, exact arithmetic, rounding, edits, bad entries.
#include "fromscratch.h"
#include "register/millesimi.h"
#include "registerbuilder.h"

#include "platform/numbers.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>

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
    void sharesMatchExactArithmetic();
    void thousandthsMatchExactArithmetic();
    void editsMatchARecomputationFromScratch();
    void virtualSurfacesMatchExactArithmetic();
    void beyondRangeCountsAsUnreadable();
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

    // T = 20,86: 489,4534... and 510,5465...; a tolerance of 1e-9 at 10^6 rounded the first up.
    QTest::newRow("shares just below a half")
        << QList<UnitSpec>{{"0", {"10,21"}}, {"0", {"10,65"}}}
        << Expected{{489.453, 510.547}, {0, 0}, {489.453 / 2, 510.547 / 2}};

    // T = 3200: 0,04 m² hold exactly 0,0125 thousandths and 3199,96 m² 999,9875: both go up,
    // and the shares add up to 1000,001.
    QTest::newRow("ties round up") << QList<UnitSpec>{{"0", {"0,04"}}, {"0", {"3199,96"}}}
                                   << Expected{{0.013, 999.988}, {0, 0}, {0.013 / 2, 999.988 / 2}};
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
    // Truncated to cents, a large room does not gain one (at 10^6 a 1e-9 snap would give ,68).
    registrocondominio large = buildRegister({{"1", {"12.345,679999", "12.345,67"}}});
    QVERIFY(calcolamillesimi(large));
    QCOMPARE(large.superficievirtuale(1, 1), Value(12345.67));
    QCOMPARE(large.superficievirtuale(1, 2), Value(12345.67));
    // Nor does a whole number of cents beyond 10^12 (at 10^12 a relative 1e-12 is a whole cent).
    registrocondominio huge = buildRegister({{"1", {"43.200.000.000"}}});
    QVERIFY(calcolamillesimi(huge));
    QCOMPARE(huge.superficievirtuale(1, 1), Value(4.32e10));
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

// The rounding done in exact rational arithmetic: floor(S * 10^6 / T + 1/2), as the floored
// quotient of the division plus one when twice the remainder reaches the divisor.
__int128 exactShare(long long partCents, long long totalCents)
{
    __int128 scaled = __int128(partCents) * 1'000'000;
    __int128 total = totalCents;
    if (total < 0) {
        scaled = -scaled;
        total = -total;
    }
    __int128 quotient = scaled / total;
    __int128 remainder = scaled % total;
    if (remainder < 0) {
        --quotient;
        remainder += total;
    }
    return 2 * remainder >= total ? quotient + 1 : quotient;
}

// Random registers of whole-cent surfaces (coefficients 1, so virtual surfaces are the surfaces):
// every unit and room share equals the exact one.
void TestMillesimi::sharesMatchExactArithmetic()
{
    QRandomGenerator random(20261214);
    for (int round = 0; round < 20; ++round) {
        const int units = random.bounded(2, 400);
        QList<UnitSpec> specs;
        QList<QList<long long>> cents;
        long long total = 0;
        for (int i = 0; i < units; ++i) {
            UnitSpec unit{"0", {}};
            QList<long long> rooms;
            for (int j = random.bounded(1, 6); j > 0; --j) {
                const long long c = random.bounded(1, 2'000'000); // up to 20.000 m²
                rooms << c;
                total += c;
                unit.surfaces << digitsText(c / 100) + u',' +
                                     QStringLiteral("%1").arg(c % 100, 2, 10, QLatin1Char('0'));
            }
            specs << unit;
            cents << rooms;
        }
        registrocondominio reg = buildRegister(specs);
        QVERIFY(calcolamillesimi(reg));
        for (int i = 1; i <= units; ++i) {
            long long unitCents = 0;
            for (int j = 1; j <= cents[i - 1].size(); ++j) {
                const long long c = cents[i - 1][j - 1];
                unitCents += c;
                QCOMPARE(reg.millesimiparziali(i, j), Value(exactShare(c, total) / 1000.0));
            }
            QCOMPARE(reg.millesimi[i], Value(exactShare(unitCents, total) / 1000.0));
        }
    }
}

// Parts and totals of every size the register can hold (rooms up to 10^14 cents, 25,000 of them),
// either sign, ties included: each share is the exact one.
void TestMillesimi::thousandthsMatchExactArithmetic()
{
    QRandomGenerator random(20270101);
    // A whole number of cents of about 10^0 to 10^digits, either sign.
    auto anySize = [&random](int digits) {
        const double magnitude = std::pow(10.0, random.generateDouble() * digits);
        const long long value = static_cast<long long>(magnitude);
        return random.bounded(4) == 0 ? -value : value;
    };
    auto check = [](long long part, long long total) {
        return ThousandthsOf(total)(part) == double(exactShare(part, total)) / 1000;
    };
    for (int round = 0; round < 200'000; ++round) {
        long long total = anySize(18);
        if (total == 0)
            total = 1;
        const long long part = round % 2 ? anySize(14) : total / (1 + random.bounded(1000));
        QVERIFY2(check(part, total), qPrintable(QStringLiteral("%1 of %2").arg(part).arg(total)));
    }
    // Exact halves: T = 2 * 10^6 * s and S = (2q + 1) * s hold q + 1/2 thousandths.
    for (int round = 0; round < 20'000; ++round) {
        const long long s = 1 + random.bounded(1'000'000'000);
        const long long q = random.bounded(1000);
        const long long sign = round % 2 ? 1 : -1;
        QVERIFY(check(sign * (2 * q + 1) * s, sign * 2'000'000 * s));
        QVERIFY(check(-(2 * q + 1) * s, 2'000'000 * s));
    }
    // Around the sizes where the arithmetic changes its way.
    for (const long long total : {1LL, 3LL, 1'999'999'999'999'999LL, 2'000'000'000'000'000LL,
                                  2'000'000'000'000'001LL, 2'500'000'000'000'000'000LL}) {
        for (const long long part :
             {0LL, 1LL, 1'999'999'999LL, 2'000'000'000LL, 2'000'000'001LL, 100'000'000'000'000LL}) {
            for (const long long sign : {1LL, -1LL}) {
                QVERIFY2(check(sign * part, total),
                         qPrintable(QStringLiteral("%1 of %2").arg(sign * part).arg(total)));
                QVERIFY(check(part, sign * total));
            }
        }
    }
}

// Random edits of every kind that reaches the register, each followed by the computation as a
// keystroke runs it: the tables always equal those of a computation from scratch.
void TestMillesimi::editsMatchARecomputationFromScratch()
{
    QRandomGenerator random(777);
    const int places = 12;
    QList<UnitSpec> specs;
    for (int i = 0; i < places; ++i) {
        UnitSpec unit{digitsText(i / 3), {}};
        for (int j = random.bounded(1, 5); j > 0; --j)
            unit.surfaces << digitsText(random.bounded(5, 90)) + QStringLiteral(",5");
        specs << unit;
    }
    registrocondominio reg = buildRegister(specs);
    QVERIFY(calcolamillesimi(reg));
    registrocondominio earlier = reg;

    auto anyUnit = [&] { return 1 + int(random.bounded(places)); };
    auto anyRoom = [&] { return 1 + int(random.bounded(5)); };
    auto anyNumber = [&]() -> Value {
        switch (random.bounded(16)) {
        case 0:
            return Value(QString()); // being typed
        case 1:
            return Value(QStringLiteral("abc"));
        case 2:
            return Value(double(random.bounded(100)));
        default:
            return Value(digitsText(random.bounded(200)) + u',' + digitsText(random.bounded(10)));
        }
    };
    const std::pair<const char*, std::function<void()>> edits[] = {
        {"factor typed",
         [&] {
             const auto factors = roomFactorFields();
             const RoomField& field = factors[random.bounded(int(factors.size()))];
             (reg.*field.values).set(anyUnit(), anyRoom(), anyNumber());
         }},
        {"room count", [&] { reg.numerolocali[anyUnit()] = Value(int(random.bounded(6))); }},
        {"unit count", [&] { reg.numerocondomini = int(random.bounded(places + 1)); }},
        {"computed room value moved",
         [&] {
             RoomValues& values =
                 random.bounded(2) ? reg.superficievirtuale : reg.millesimiparziali;
             values.set(anyUnit(), anyRoom(), anyNumber());
         }},
        {"floor", [&] { reg.pianocondomino[anyUnit()] = Value(digitsText(random.bounded(4))); }},
        {"millesimi typed elsewhere",
         [&] { reg.millesimi[anyUnit()] = Value(double(random.bounded(1000))); }},
        {"table copied from an earlier register",
         [&] {
             const RoomField& field = roomFields[random.bounded(roomFieldCount)];
             reg.*field.values = earlier.*field.values;
         }},
        {"earlier register back", [&] { reg = earlier; }},
        {"keep for later", [&] { earlier = reg; }},
    };
    int completedRuns = 0;
    for (int round = 0; round < 3000; ++round) {
        const auto& [name, edit] = edits[random.bounded(int(std::size(edits)))];
        edit();
        const bool completed = calcolamillesimi(reg);
        completedRuns += completed;
        const registrocondominio fresh = testing::recomputedFromScratch(reg);
        const QString difference = testing::firstComputedDifference(reg, fresh);
        QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("round %1 after %2 (%3): %4")
                                                      .arg(round)
                                                      .arg(QString::fromUtf8(name))
                                                      .arg(completed ? "completed" : "stopped")
                                                      .arg(difference)));
    }
    // Both a completed computation and one stopped at an incomplete room were met often.
    QVERIFY(completedRuns > 300 && completedRuns < 2700);
}

// Random surfaces and two-decimal coefficients: each virtual surface is the exact product
// truncated to cents; only a product within noise (1e-12) below the next cent may be taken
// for it.
void TestMillesimi::virtualSurfacesMatchExactArithmetic()
{
    QRandomGenerator random(4242);
    const __int128 scale = __int128(100'000'000'000'000); // 100^7: seven coefficients in hundredths
    registrocondominio reg;
    reg.numerocondomini = 1;
    reg.nomecondomino[1] = Value(QStringLiteral("Rossi"));
    for (int round = 0; round < 20'000; ++round) {
        const long long surface = random.bounded(1, 10'000'000);
        __int128 product = surface;
        reg.superficielocale.set(1, 1,
                                 Value(digitsText(surface / 100) + u',' +
                                       digitsText(surface % 100 / 10) + digitsText(surface % 10)));
        for (const RoomField& field : roomFactorFields().subspan(1)) {
            const int hundredths = random.bounded(50, 151); // 0,50 to 1,50
            product *= hundredths;
            (reg.*field.values)
                .set(1, 1,
                     Value(digitsText(hundredths / 100) + u',' + digitsText(hundredths % 100 / 10) +
                           digitsText(hundredths % 10)));
        }
        reg.nomelocale.set(1, 1, Value(QStringLiteral("Locale")));
        reg.numerolocali[1] = Value(1);
        QVERIFY(calcolamillesimi(reg));
        const long long exact = static_cast<long long>(product / scale);
        const long long shortOfNext = static_cast<long long>(scale - product % scale);
        const Value& computed = reg.superficievirtuale(1, 1);
        const bool withinNoise = double(shortOfNext) / double(scale) <= 1e-12 * double(exact + 1);
        QVERIFY2(computed == Value(exact / 100.0) ||
                     (withinNoise && computed == Value((exact + 1) / 100.0)),
                 qPrintable(QStringLiteral("%1 cents, exactly %2")
                                .arg(reg.superficievirtuale(1, 1).toText(), digitsText(exact))));
    }
}

// Surfaces that read as too large, or whose product overflows, count as 0 m²: nothing becomes
// infinite, and the other rooms share the building.
void TestMillesimi::beyondRangeCountsAsUnreadable()
{
    const QString digits309(309, u'9');
    registrocondominio reg = buildRegister(
        {{"1", {"1e308", digits309, "1.000.000.000.000,01"}}, {"1", {"30"}}, {"2", {"70"}}});
    QVERIFY(calcolamillesimi(reg));
    for (int j = 1; j <= 3; ++j) {
        QCOMPARE(reg.superficievirtuale(1, j), Value(0.0));
        QVERIFY(roomBeyondRange(reg, 1, j));
    }
    QVERIFY(!roomBeyondRange(reg, 2, 1));
    QCOMPARE(reg.millesimi[2], Value(300.0));
    QCOMPARE(reg.millesimi[3], Value(700.0));
    QVERIFY(reg.millesimi[1].isUnset()); // S = 0 keeps what it held
    for (int i = 1; i <= 3; ++i) {
        QVERIFY(std::isfinite(reg.millesimiuso[i]));
        QVERIFY(std::isfinite(reg.millesimiscale[i]));
    }
    // Millesimi near the largest number (kept from a file by units of 0 m²) overflow their
    // floor's total: no use or stairs share becomes infinite or not a number.
    registrocondominio big = buildRegister(
        {{"1", {"0"}, "1", Value(1.7e308)}, {"1", {"0"}, "1", Value(1.7e308)}, {"2", {"10"}}});
    QVERIFY(calcolamillesimi(big));
    QCOMPARE(big.totalepiano[1], std::numeric_limits<double>::infinity());
    for (int i = 1; i <= 3; ++i) {
        QVERIFY(std::isfinite(big.millesimiuso[i]));
        QVERIFY(std::isfinite(big.millesimiscale[i]));
    }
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
