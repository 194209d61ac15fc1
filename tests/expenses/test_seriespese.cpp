// The expense series in memory: heating sums, presets, clearing, and what a unit owes.
#include "expensebuilder.h"

#include "platform/numbers.h"

#include <QtTest>

using namespace vemiro;
using namespace vemiro::testing;

class TestSeriespese : public QObject
{
    Q_OBJECT
private slots:
    void heatingSumIsCutAfterEachRoom_data();
    void heatingSumIsCutAfterEachRoom();
    void presetsFillUnitsInUseOnly();
    void clearingKeepsPaymentDatesTypeAndCards();
    void emptyingPaymentsStopsAtTheUnitCount();
    void aUnitOwesOnlyAShareAboveZeroToTheCent_data();
    void aUnitOwesOnlyAShareAboveZeroToTheCent();
};

// The running sum is cut to one decimal, toward minus infinity, after each room is added.
void TestSeriespese::heatingSumIsCutAfterEachRoom_data()
{
    QTest::addColumn<QStringList>("rooms");
    QTest::addColumn<double>("sum");
    QTest::newRow("no rooms") << QStringList{} << 0.0;
    // 1,26 cuts to 1,2, then 1,2 + 1,26 = 2,46 cuts to 2,4.
    QTest::newRow("1,26 + 1,26 as written") << QStringList{"1,26", "1,26"} << 2.4;
    // 10,25 cuts to 10,2, then 10,2 + 3,19 = 13,39 cuts to 13,3.
    QTest::newRow("10,25 + 3,19") << QStringList{"10,25", "3,19"} << 13.3;
    // In a double 0,1 + 0,7 falls just under 0,8, so a bare cut would give 0,7; the sum must still
    // come out 0,8.
    QTest::newRow("0,1 + 0,7 is not cut to 0,7") << QStringList{"0,1", "0,7"} << 0.8;
    // Blank and non-numeric rooms count 0, and 2,55 cuts to 2,5.
    QTest::newRow("blank and letters count 0") << QStringList{"", "abc", "2,55"} << 2.5;
    // Cutting goes downward, so -1,25 becomes -1,3 rather than -1,2.
    QTest::newRow("negative cut downward") << QStringList{"-1,25"} << -1.3;
}

void TestSeriespese::heatingSumIsCutAfterEachRoom()
{
    QFETCH(QStringList, rooms);
    QFETCH(double, sum);
    registrocondominio reg;
    reg.numerocondomini = 1;
    // Rooms are indexed (unit, room) from 1, and numerolocali tells the sum how many rooms to
    // read.
    reg.numerolocali[1] = Value(int(rooms.size()));
    for (int j = 1; j <= rooms.size(); ++j)
        reg.riscaldamentolocale.set(1, j, Value(rooms[j - 1]));
    QCOMPARE(sommariscaldamento(reg, 1), sum);
}

void TestSeriespese::presetsFillUnitsInUseOnly()
{
    seriespese s;
    registrocondominio reg;
    reg.numerocondomini = 2;
    reg.millesimiuso[1] = 156.0775;
    reg.millesimiuso[2] = 0;
    reg.millesimiuso[3] = 10;
    reg.numerolocali[1] = Value(1);
    reg.riscaldamentolocale.set(1, 1, Value(QStringLiteral("75,55")));
    s.piano[3] = Value(QStringLiteral("typed"));
    // Only units 1..numerocondomini are preset: unit 3 keeps its typed floor value and its unset
    // heating.
    impostaunita(s, reg);
    // millesimiuso becomes a text rounded to three decimals: 156,0775 gives 156,078.
    QCOMPARE(s.piano[1], Value(QStringLiteral("156,078")));
    QCOMPARE(s.piano[2], Value(QStringLiteral("0,000")));
    QCOMPARE(s.piano[3], Value(QStringLiteral("typed")));
    // The heating preset is the room sum, so 75,55 is cut to 75,5 and stored as a number; unit 2,
    // with no rooms, gets 0.
    QCOMPARE(s.riscaldamento[1], Value(75.5));
    QCOMPARE(s.riscaldamento[2], Value(0));
    QVERIFY(s.riscaldamento[3].isUnset());
}

void TestSeriespese::clearingKeepsPaymentDatesTypeAndCards()
{
    seriespese s;
    registrocondominio reg;
    buildUnits(s, reg, "#1|#500|10|1|2|#1|50");
    s.tipocalcolo = Value(5);
    s.pagato[1] = Value(QStringLiteral("01/02/2026"));
    s.sollecito[1] = Value(QStringLiteral("03/02/2026"));
    s.totaleprogressivo[1] = Value(12);
    s.schedastampata[1] = true;
    s.importospesa[200] = Value(QStringLiteral("100"));
    s.descrizionespesa[1] = Value(QStringLiteral("luce"));
    reg.indirizzo[500] = Value(QStringLiteral("via"));
    reg.criterioriscaldamento = Value(2);
    reg.millesimiuso[1] = 12;

    cancellaspese(s, reg);

    const Value empty{QString()};
    QCOMPARE(s.pagato[1], Value(QStringLiteral("01/02/2026")));
    QCOMPARE(s.tipocalcolo, Value(5));
    QVERIFY(s.schedastampata[1]);
    // These fields are emptied to an empty text, not left unset.
    for (const UnitValues<Value>* field :
         {&s.sollecito, &s.totaleprogressivo, &s.percentuale, &s.piano, &s.riscaldamento,
          &s.dueterzi, &s.quota, &reg.nomecondomino, &reg.indirizzo})
        QCOMPARE((*field)[1], empty);
    // Clearing reaches past the unit count, here up to index 500.
    QCOMPARE(reg.indirizzo[500], empty);
    // These three are reset to the number 0 rather than emptied.
    for (const UnitValues<Value>* field : {&s.partecipa, &s.unterzo, &reg.millesimi})
        QCOMPARE((*field)[1], Value(0));
    QCOMPARE(s.importospesa[200], empty);
    QCOMPARE(s.descrizionespesa[1], empty);
    QCOMPARE(reg.nomecondominio, empty);
    QCOMPARE(reg.numerocondomini, 0);
    // What the register window's own clearing looks after is left to it.
    QCOMPARE(reg.criterioriscaldamento, Value(2));
    QCOMPARE(reg.millesimiuso[1], 12.0);
}

void TestSeriespese::emptyingPaymentsStopsAtTheUnitCount()
{
    seriespese s;
    for (int k = 1; k <= 3; ++k) {
        s.pagato[k] = Value(QStringLiteral("01/01/2026"));
        s.sollecito[k] = Value(QStringLiteral("02/01/2026"));
    }
    // Only units 1 and 2 lose their payment and reminder dates; unit 3 keeps its own.
    svuotapagamenti(s, 2);
    QCOMPARE(s.pagato[2], Value(QString()));
    QCOMPARE(s.sollecito[1], Value(QString()));
    QCOMPARE(s.pagato[3], Value(QStringLiteral("01/01/2026")));
}

void TestSeriespese::aUnitOwesOnlyAShareAboveZeroToTheCent_data()
{
    QTest::addColumn<QString>("quota"); // as valueOf writes it
    QTest::addColumn<bool>("owes");
    QTest::newRow("a share") << "60,00" << true;
    QTest::newRow("thousands") << "1.234,56" << true;
    QTest::newRow("one cent") << "0,01" << true;
    // The share is rounded to the cent first, so 0,005 shows 0,01 and counts as owed.
    QTest::newRow("half a cent shows 0,01") << "0,005" << true;
    QTest::newRow("taking no part") << "0,00" << false;
    QTest::newRow("zero as typed") << "0" << false;
    QTest::newRow("under half a cent shows 0,00") << "0,004" << false;
    // Only a share above zero is owed; a refund never is.
    QTest::newRow("a refund") << "-80,30" << false;
    QTest::newRow("a tiny refund shows 0,00") << "-0,004" << false;
    QTest::newRow("number from a file") << "#12.5" << true;
    QTest::newRow("number 0") << "#0" << false;
    QTest::newRow("number under half a cent") << "#0.0049" << false;
    QTest::newRow("empty text") << "~" << false;
    QTest::newRow("never set") << "" << false;
    QTest::newRow("not a number") << "sessanta" << false;
    // A text beyond the double range yields no owed share.
    QTest::newRow("beyond any number") << "1e400" << false;
}

void TestSeriespese::aUnitOwesOnlyAShareAboveZeroToTheCent()
{
    QFETCH(QString, quota);
    QFETCH(bool, owes);
    // Each row goes through valueOf: "#" makes a number, "~" an empty text, and "" a value never
    // set.
    QCOMPARE(devepagare(valueOf(quota)), owes);
}

QTEST_GUILESS_MAIN(TestSeriespese)
#include "test_seriespese.moc"
