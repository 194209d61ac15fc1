// Distributing an expense over the units: each criterion's shares, the 100 % limit, the columns.
#include "expensebuilder.h"
#include "expenses/ripartizione.h"

#include <QtTest>

using namespace vemiro;
using namespace vemiro::testing;
using Tipo = GuastoRipartizione::Tipo;

// Registers the optional fault with Qt's meta-type system so that addColumn and QFETCH can carry
// it through QVariant; without this the "guasto" column would not compile.
Q_DECLARE_METATYPE(std::optional<GuastoRipartizione>)

class TestRipartizione : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs every private slot as a test; a slot whose name ends in _data fills the rows
    // its namesake reads with QFETCH, one run per row.
    void quote_data();
    void quote();
    void currentSharesFollowTheData();
    void emptyAmountComputesNothing();
    void percentageOverLimitClearsTheUnitAndKeepsShares();
    void heatingTurnsBlankQuantitiesIntoZero();
    void columnsFollowTheType_data();
    void columnsFollowTheType();
    void criterionRoundsTheType_data();
    void criterionRoundsTheType();
    void formattedSharesFormatAgain();
};

// Worked by hand from the formulas. Units: partecipa|millesimi|percentuale|piano|riscaldamento|
// unterzo|dueterzi. "9,99" is the share a unit had before the run: a unit the run does not write
// keeps it.
void TestRipartizione::quote_data()
{
    // tipo and the unit fields go through valueOf: a leading "#" gives a number, "~" an empty
    // text, nothing at all a value never set, anything else a text, so "#1" and "1" differ.
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("importo");
    // Units are separated by ";" and their fields by "|", in the order given above quote_data.
    QTest::addColumn<QString>("units");
    QTest::addColumn<QStringList>("shares");
    QTest::addColumn<std::optional<GuastoRipartizione>>("guasto");
    // An empty optional means the run must end with no fault, and the prediction must agree.
    const std::optional<GuastoRipartizione> none;
    // Builds the expected fault: unit stays 0 when the fault belongs to the whole expense rather
    // than to one unit, and campo is the message naming the bad field.
    auto fault = [](Tipo tipo, int unit = 0, const char* campo = "") {
        return std::optional<GuastoRipartizione>(
            GuastoRipartizione{tipo, unit, QString::fromUtf8(campo)});
    };

    // Type 1: (p x T / S) x millesimi.
    QTest::newRow("1: three take part, one does not")
        << "#1"
        << "1000"
        << "#1|#500;#1|#300;#1|#200;#0|#100" << QStringList{"500,00", "300,00", "200,00", "0,00"}
        << none;
    // "1.500" reads as 1500 and S = 250 + 750 = 1000, so 1500 x 250 / 1000 = 375 and 1500 x 750 /
    // 1000 = 1125, shown as "1.125,00"; the text "250" counts like the number.
    QTest::newRow("1: thousands point, typed and computed millesimi")
        << "#1"
        << "1.500"
        << "#1|250;#1|#750" << QStringList{"375,00", "1.125,00"} << none;
    // Unit 1's unset participation counts as not taking part and unit 3's blank millesimi as 0, so
    // S = 600 and unit 2 takes the whole 1500; both others get a written 0,00.
    QTest::newRow("1: never-set participation, blank millesimi")
        << "#1"
        << "1.500"
        << "|#400;#1|#600;#1|~" << QStringList{"0,00", "1.500,00", "0,00"} << none;
    // An unset type falls back to criterion 1; 100 / 3 = 33,333 gives 33,33 to each, and the
    // missing cent is not moved to any unit.
    QTest::newRow("1: thirds round half away from zero")
        << ""
        << "100"
        << "#1|#1;#1|#1;#1|#1" << QStringList{"33,33", "33,33", "33,33"} << none;
    // An amount of 0 is a valid run: every share is written as 0,00 and no fault is raised.
    QTest::newRow("1: amount 0") << "#1"
                                 << "0"
                                 << "#1|#500;#1|#500" << QStringList{"0,00", "0,00"} << none;
    // The sign carries through the formula: -100 x 500 / 1000 = -50 for each unit.
    QTest::newRow("1: negative amount")
        << "#1"
        << "-100"
        << "#1|#500;#1|#500" << QStringList{"-50,00", "-50,00"} << none;
    // S = 0 among the participants gives a millesimi fault with unit 0, and no unit is written,
    // not even the non-participant.
    QTest::newRow("1: every participant with 0 millesimi")
        << "#1"
        << "100"
        << "#1|#0;#1|#0;#0|#100" << QStringList{"9,99", "9,99", "9,99"} << fault(Tipo::millesimi);
    // One zero among nonzero millesimi is no fault: S = 250, so unit 1 pays 0 and unit 2 the whole
    // 100.
    QTest::newRow("1: one unit with 0 millesimi")
        << "#1"
        << "100"
        << "#1|#0;#1|#250" << QStringList{"0,00", "100,00"} << none;
    // The bad value on unit 2 stops the run before unit 1's share is written; the fault names unit
    // 2 and the field.
    QTest::newRow("1: millesimi that are not a number")
        << "#1"
        << "100"
        << "#1|#500;#1|abc" << QStringList{"9,99", "9,99"}
        << fault(Tipo::valore, 2, "i millesimi non sono un numero");
    // A non-numeric amount faults the whole expense, with unit 0 and no field.
    QTest::newRow("1: amount that is not a number")
        << "#1"
        << "12a"
        << "#1|#500" << QStringList{"9,99"} << fault(Tipo::importo);

    // Type 2: p x ((R / S) x millesimi + (perc / 100) x T), R = T less the agreed parts.
    QTest::newRow("2: ten percent agreed")
        << "#2"
        << "1000"
        << "#1|#600|10;#1|#400|~" << QStringList{"640,00", "360,00"} << none;
    // R stays 1000 because only participants' percentages are taken off, and S = 600 counts unit 1
    // alone, so it pays 1000 x 600 / 600.
    QTest::newRow("2: a non-participant's percentage counts nowhere")
        << "#2"
        << "1000"
        << "#1|#600|~;#0|#400|50" << QStringList{"1.000,00", "0,00"} << none;
    // The percentages add up to exactly 100 in spite of binary fractions, so none is over the
    // limit: R = 0 and each share is just perc / 100 x 1000.
    QTest::newRow("2: 0,2 + 83,9 + 15,9 is exactly 100")
        << "#2"
        << "1000"
        << "#1|#100|0,2;#1|#100|83,9;#1|#100|15,9" << QStringList{"2,00", "839,00", "159,00"}
        << none;
    // R = 0 here, yet S = 0 still raises the millesimi fault and leaves the earlier shares.
    QTest::newRow("2: all agreed, no millesimi")
        << "#2"
        << "100"
        << "#1|#0|50;#1|#0|50" << QStringList{"9,99", "9,99"} << fault(Tipo::millesimi);
    // Unit 1's percentage is text that does not parse; unit 2's blank one is accepted, so the
    // fault names unit 1 only.
    QTest::newRow("2: percentage that is not a number")
        << "#2"
        << "100"
        << "#1|#500|dieci;#1|#500|" << QStringList{"9,99", "9,99"}
        << fault(Tipo::valore, 1, "la percentuale fissa non è un numero");

    // Types 3 and 4: (p x T / H) x quantity.
    QTest::newRow("3: volumes, blank quantity, non-participant")
        << "#3"
        << "300"
        << "#1||||#100;#1||||50;#0||||#30;#1||||~"
        << QStringList{"200,00", "100,00", "0,00", "0,00"} << none;
    // H = 0 because every participant's quantity is 0, blank included; that gives 0 to each
    // instead of a fault.
    QTest::newRow("4: every participant at 0 pays 0")
        << "#4"
        << "300"
        << "#1||||#0;#1||||~" << QStringList{"0,00", "0,00"} << none;
    // H = 10 - 10 = 0 while the quantities are not all zero, which is the heating fault rather
    // than a zero share.
    QTest::newRow("4: quantities cancelling out")
        << "#4"
        << "300"
        << "#1||||#10;#1||||#-10" << QStringList{"9,99", "9,99"} << fault(Tipo::riscaldamento);

    // Type 5: ((p x T / M) x (millesimi + floor)) / 2, M the half-sums of the participants.
    QTest::newRow("5: own floor value each")
        << "#5"
        << "100"
        << "#1|#600||500;#1|#400||500" << QStringList{"55,00", "45,00"} << none;
    // Only participants enter M: (600 + 400) / 2 + (400 + 0) / 2 = 700, so unit 1 gets 100 / 700 x
    // 1000 / 2 = 71,43 and unit 3 gets 100 / 700 x 400 / 2 = 28,57.
    QTest::newRow("5: blank floor, non-participant")
        << "#5"
        << "100"
        << "#1|#600||400,000;#0|#400||600,000;#1|#400||~" << QStringList{"71,43", "0,00", "28,57"}
        << none;
    // Unit 1 alone takes part, with 0 millesimi and a blank floor, so M = 0; type 5 then writes
    // 0,00 instead of a fault.
    QTest::newRow("5: M zero gives 0")
        << "#5"
        << "100"
        << "#1|#0||~;#0|#10||10" << QStringList{"0,00", "0,00"} << none;

    // Type 6: one third by millesimi to the exclusive users, two thirds by millesimi x covered %.
    QTest::newRow("6: one third and two thirds")
        << "#6"
        << "300"
        << "#0|#100||||#1|;#0|#300||||#0|50" << QStringList{"100,00", "200,00"} << none;
    // The partecipa field does not choose payers here. No unterzo is set, so only two thirds, 200,
    // are spread: covered millesimi 100 x 100 % + 300 x 50 % = 250, giving 80 and 120; unit 3's
    // blank percentage gets 0,00.
    QTest::newRow("6: nobody in the one-third part")
        << "#6"
        << "300"
        << "#0|#100||||#0|100;#1|#300||||#0|50;#1|#200||||#0|"
        << QStringList{"80,00", "120,00", "0,00"} << none;
    // In neither part: nothing of this expense, never an earlier share.
    QTest::newRow("6: nobody in the one-third part, a covered percentage of 0")
        << "#6"
        << "600"
        << "#1|#250||||#0|0;#1|#180,5||||#0|0;#0|#120||||#0|100;#0|#300||||#0|50"
        << QStringList{"0,00", "0,00", "177,78", "222,22"} << none;
    // Unit 1 takes the whole third, 100, and with 0 % covers nothing; unit 2 covers 300 x 50 % =
    // 150 of 150 and takes all 200.
    QTest::newRow("6: a covered percentage of 0")
        << "#6"
        << "300"
        << "#0|#100||||#1|0;#0|#300||||#0|50" << QStringList{"100,00", "200,00"} << none;
    // Covered millesimi add up to 0, so the two thirds cannot be spread: the run faults and even
    // unit 1's third is not written.
    QTest::newRow("6: covered millesimi adding up to 0")
        << "#6"
        << "300"
        << "#0|#100||||#1|0;#0|#300||||#0|" << QStringList{"9,99", "9,99"} << fault(Tipo::dueterzi);

    // Beyond the range of a double: no share rather than a blank or a wrong one.
    QTest::newRow("1: an absurd amount over negative millesimi")
        << "#1"
        << "1,7e308"
        << "#1|#500;#1|#-400" << QStringList{"9,99", "9,99"} << fault(Tipo::troppogrande);
    // Each millesimi value fits a double but 1e308 + 1e308 does not, so S overflows and the run
    // reports troppogrande.
    QTest::newRow("1: millesimi too large to add up")
        << "#1"
        << "1000"
        << "#1|#1e308;#1|#1e308" << QStringList{"9,99", "9,99"} << fault(Tipo::troppogrande);
    QTest::newRow("2: an absurd amount")
        << "#2"
        << "1,7e308"
        << "#1|#500|10;#1|#500|" << QStringList{"9,99", "9,99"} << fault(Tipo::troppogrande);
    // Numbers after "#" use a dot; H = -0,5 + 1 = 0,5, and 1,7e308 divided by it goes past the
    // double range.
    QTest::newRow("3: an absurd amount")
        << "#3"
        << "1,7e308"
        << "#1||||#-0.5;#1||||#1" << QStringList{"9,99", "9,99"} << fault(Tipo::troppogrande);
    // Same units as the type 5 row giving 55,00 and 45,00, so only the amount brings the fault.
    QTest::newRow("5: an absurd amount")
        << "#5"
        << "1,7e308"
        << "#1|#600||500;#1|#400||500" << QStringList{"9,99", "9,99"} << fault(Tipo::troppogrande);
    // Same units as "6: one third and two thirds", so only the amount brings the fault.
    QTest::newRow("6: an absurd amount")
        << "#6"
        << "1,7e308"
        << "#0|#100||||#1|;#0|#300||||#0|50" << QStringList{"9,99", "9,99"}
        << fault(Tipo::troppogrande);
}

void TestRipartizione::quote()
{
    QFETCH(QString, tipo);
    QFETCH(QString, importo);
    QFETCH(QString, units);
    QFETCH(QStringList, shares);
    QFETCH(std::optional<GuastoRipartizione>, guasto);

    seriespese s;
    registrocondominio reg;
    buildUnits(s, reg, units);
    s.tipocalcolo = valueOf(tipo);
    // Taken before the run, so the prediction sees the units as built; it must give the same fault
    // as the run itself.
    const std::optional<GuastoRipartizione> predicted = guastoripartizione(s, reg, importo);
    const EsitoRipartizione esito = ripartizione(s, reg, importo);

    // Every row has a non-empty amount, so the run counts as computed even when a fault stops it.
    QVERIFY(esito.calcolata);
    QCOMPARE(esito.guasto, guasto);
    QCOMPARE(predicted, guasto);
    QStringList got;
    // Unit indexes start at 1.
    for (int k = 1; k <= shares.size(); ++k)
        got << s.quota[k].toText();
    QCOMPARE(got, shares);
    // Written and untouched shares alike are held as text.
    for (int k = 1; k <= shares.size(); ++k)
        QVERIFY(s.quota[k].isText());
    // The shares a run wrote are those of the data; those a fault left are not.
    QCOMPARE(quoteattuali(s, reg, importo), !guasto);
}

// Shares are the data's only right after a run on the same amount and data.
void TestRipartizione::currentSharesFollowTheData()
{
    seriespese s;
    registrocondominio reg;
    buildUnits(s, reg, "#1|#600;#1|#400");
    s.tipocalcolo = Value(1);
    QVERIFY(!quoteattuali(s, reg, QStringLiteral("100"))); // the earlier "9,99"
    ripartizione(s, reg, QStringLiteral("100"));
    QVERIFY(quoteattuali(s, reg, QStringLiteral("100")));
    // A different amount makes the same shares stale.
    QVERIFY(!quoteattuali(s, reg, QStringLiteral("200")));
    // An empty amount never counts as current.
    QVERIFY(!quoteattuali(s, reg, QString()));
    // A participant changed with no run after it.
    s.partecipa[2] = Value(0);
    // With unit 2 out, the split 60 and 40 no longer fits the data until the next run gives unit 1
    // all 100.
    QVERIFY(!quoteattuali(s, reg, QStringLiteral("100")));
    ripartizione(s, reg, QStringLiteral("100"));
    QVERIFY(quoteattuali(s, reg, QStringLiteral("100")));
    // Shares brought by a file as bare numbers are the same shares.
    s.quota[1] = Value(100.0);
    QVERIFY(quoteattuali(s, reg, QStringLiteral("100")));
    // Type 2 with nobody taking part writes no share: those held are an earlier expense's.
    buildUnits(s, reg, "#0|#600|10;#0|#400|");
    s.tipocalcolo = Value(2);
    ripartizione(s, reg, QStringLiteral("100"));
    // buildUnits on the same series puts the earlier "9,99" back, and with no participant the run
    // leaves it there.
    QCOMPARE(s.quota[1].toText(), QStringLiteral("9,99"));
    QVERIFY(!quoteattuali(s, reg, QStringLiteral("100")));
}

void TestRipartizione::emptyAmountComputesNothing()
{
    seriespese s;
    registrocondominio reg;
    // Unit 2's heating field is left empty, so it starts unset.
    buildUnits(s, reg, "#1|#500;#1||||");
    s.tipocalcolo = Value(3);
    s.quota[1] = Value(12.5);
    // With no amount the run touches nothing: the share keeps 12.5 and unit 2's heating stays
    // unset.
    const EsitoRipartizione esito = ripartizione(s, reg, QString());
    QVERIFY(!esito.calcolata);
    // No type was applied, so the column flags keep their defaults.
    QCOMPARE(esito.colonne, ColonneAbilitate{});
    QCOMPARE(s.quota[1], Value(12.5));
    QVERIFY(s.riscaldamento[2].isUnset());
    QCOMPARE(guastoripartizione(s, reg, QString()), std::nullopt);
}

void TestRipartizione::percentageOverLimitClearsTheUnitAndKeepsShares()
{
    seriespese s;
    registrocondominio reg;
    // Percentages 60 + 50 exceed 100; unit 2's box is emptied and its index reported, while unit 1
    // keeps 60.
    buildUnits(s, reg, "#1|#500|60;#1|#500|50;#1|#0|");
    s.tipocalcolo = Value(2);
    s.quota[1] = Value(QStringLiteral("1234,5"));
    EsitoRipartizione esito = ripartizione(s, reg, QStringLiteral("100"));
    QCOMPARE(esito.percentualecancellata, 2);
    QCOMPARE(s.percentuale[2], Value(QString()));
    QCOMPARE(s.percentuale[1], Value(QStringLiteral("60")));
    // The earlier shares are formatted again, not recomputed.
    QCOMPARE(s.quota[1].toText(), QStringLiteral("1.234,50"));
    // Unit 2 keeps the earlier share, showing no share was computed on this run.
    QCOMPARE(s.quota[2].toText(), QStringLiteral("9,99"));

    // The rerun that follows the cleared box computes with 60 % on unit 1 alone.
    esito = ripartizione(s, reg, QStringLiteral("100"));
    QCOMPARE(esito.percentualecancellata, 0);
    // R = 100 - 60 = 40 and S = 1000: unit 1 pays 40 x 500 / 1000 + 60 = 80, unit 2 40 x 500 /
    // 1000 = 20, and unit 3 with 0 millesimi pays 0.
    QCOMPARE(s.quota[1].toText(), QStringLiteral("80,00"));
    QCOMPARE(s.quota[2].toText(), QStringLiteral("20,00"));
    QCOMPARE(s.quota[3].toText(), QStringLiteral("0,00"));
}

void TestRipartizione::heatingTurnsBlankQuantitiesIntoZero()
{
    seriespese s;
    registrocondominio reg;
    // Units 2 and 3 do not take part; one has an unset quantity, the other an empty text.
    buildUnits(s, reg, "#1||||#10;#0||||;#0||||~");
    s.tipocalcolo = Value(4);
    ripartizione(s, reg, QStringLiteral("50"));
    // Blank quantities become the number 0 even for non-participants, while unit 1 keeps 10 and
    // pays 50 x 10 / 10.
    QCOMPARE(s.riscaldamento[2], Value(0));
    QCOMPARE(s.riscaldamento[3], Value(0));
    QCOMPARE(s.riscaldamento[1], Value(10));
    QCOMPARE(s.quota[1].toText(), QStringLiteral("50,00"));
}

void TestRipartizione::columnsFollowTheType_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("enabled"); // Check1 perc mill pian risc unterz dueterz tutti
    // Type 0 means no run has set the columns, so all eight are enabled.
    QTest::newRow("nothing computed") << 0 << "11111111";
    QTest::newRow("1") << 1 << "10100001";
    QTest::newRow("2") << 2 << "11100001";
    QTest::newRow("3") << 3 << "10001001";
    QTest::newRow("4") << 4 << "10001001";
    QTest::newRow("5") << 5 << "10110001";
    // Among these rows, type 6 alone turns off Check1, perc and tutti and turns on the two third
    // columns.
    QTest::newRow("6") << 6 << "00100110";
}

void TestRipartizione::columnsFollowTheType()
{
    QFETCH(int, tipo);
    QFETCH(QString, enabled);
    const ColonneAbilitate c = colonneabilitate(tipo);
    // The order must match the header of the "enabled" column.
    const bool got[] = {c.Check1, c.perc, c.mill, c.pian, c.risc, c.unterz, c.dueterz, c.tutti};
    QString text;
    for (bool on : got)
        text += on ? u'1' : u'0';
    QCOMPARE(text, enabled);
}

void TestRipartizione::criterionRoundsTheType_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<int>("criterio");
    QTest::newRow("never set") << "" << 1;
    // Fractional types round half to even: 2.5 gives 2, 3.5 gives 4.
    QTest::newRow("2.5 to even") << "#2.5" << 2;
    QTest::newRow("3.5 to even") << "#3.5" << 4;
    QTest::newRow("6") << "#6" << 6;
    // 7 lies past the six criteria and falls back to 1, like unset values and letters.
    QTest::newRow("7") << "#7" << 1;
    // A text holding a digit is read as that number.
    QTest::newRow("text 5") << "5" << 5;
    QTest::newRow("letters") << "abc" << 1;
}

void TestRipartizione::criterionRoundsTheType()
{
    QFETCH(QString, tipo);
    QFETCH(int, criterio);
    QCOMPARE(vemiro::criterio(valueOf(tipo)), criterio);
}

void TestRipartizione::formattedSharesFormatAgain()
{
    seriespese s;
    registrocondominio reg;
    buildUnits(s, reg, "#1|#500;#1|#500");
    s.tipocalcolo = Value(2);
    // 80 + 30 exceed 100, so the run computes nothing and only reformats the shares it finds.
    s.percentuale[1] = Value(QStringLiteral("80"));
    s.percentuale[2] = Value(QStringLiteral("30"));
    s.quota[1] = Value(QStringLiteral("1.234,56"));
    s.quota[2] = Value(QString());
    ripartizione(s, reg, QStringLiteral("10"));
    QCOMPARE(s.quota[1].toText(), QStringLiteral("1.234,56"));
    // An empty share stays an empty text rather than becoming 0,00.
    QCOMPARE(s.quota[2], Value(QString()));
}

// Builds a main around a QCoreApplication with no GUI; the .moc include supplies the meta-object
// code for a Q_OBJECT class declared in a .cpp.
QTEST_GUILESS_MAIN(TestRipartizione)
#include "test_ripartizione.moc"
