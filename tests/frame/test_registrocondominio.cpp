// The register in memory: readings follow writes, copies keep theirs, stamps follow every write.
#include "frame/registrocondominio.h"

#include <QTest>

using namespace vemiro;

// Room entries keep their readings for the computation that reruns on every keystroke: a reading
// must follow every write, whichever way it is asked for.
class TestRegistrocondominio : public QObject
{
    Q_OBJECT

private slots:
    void readingsFollowWrites()
    {
        RoomValues values;
        QVERIFY(values.isBlank(3, 2));
        QCOMPARE(values.number(3, 2), 0.0);
        QVERIFY(values.row(3, 50).isBlank(2));

        values.set(3, 2, Value(QStringLiteral("1,5")));
        QCOMPARE(values.row(3, 2).number(2), 1.5);
        values.set(3, 2, Value(QStringLiteral("2,25")));
        QCOMPARE(values.number(3, 2), 2.25);
        QCOMPARE(values.row(3, 2).number(2), 2.25);

        values.set(3, 2, Value(QString()));
        QVERIFY(values.row(3, 2).isBlank(2));
        QCOMPARE(values.row(3, 2).number(2), 0.0);

        values.setNumber(3, 2, 7.0);
        QCOMPARE(values(3, 2), Value(7.0));
        values.set(3, 2, Value(QStringLiteral("7")));
        QVERIFY(values(3, 2).isText()); // a typed 7 replaces the computed one
        values.setNumber(3, 2, 7.0);
        QVERIFY(values(3, 2).isNumber());

        values.set(3, 2, Value(QStringLiteral("abc")));
        QVERIFY(!values.row(3, 2).isBlank(2));
        QCOMPARE(values.row(3, 2).number(2), 0.0); // unreadable reads as 0
    }

    void copiesKeepTheirOwnReadings()
    {
        registrocondominio reg;
        reg.superficielocale.set(1, 1, Value(QStringLiteral("10")));
        QCOMPARE(reg.superficielocale.number(1, 1), 10.0);
        registrocondominio copy = reg;
        copy.superficielocale.set(1, 1, Value(QStringLiteral("20")));
        QCOMPARE(copy.superficielocale.row(1, 1).number(1), 20.0);
        QCOMPARE(reg.superficielocale.row(1, 1).number(1), 10.0);
    }

    // What the computation derived from a unit is kept under the unit's stamp: every write that
    // changes an entry changes it, in the original and in copies alike, and no two writes share
    // one.
    void stampsFollowWrites()
    {
        RoomValues values;
        QCOMPARE(values.stamp(4), 0u); // never written
        values.set(4, 1, Value(QStringLiteral("1")));
        const auto typed = values.stamp(4);
        QVERIFY(typed != 0);
        QCOMPARE(values.stamp(5), 0u); // the other units keep theirs

        values.setNumber(4, 2, 3.5);
        const auto computed = values.stamp(4);
        QVERIFY(computed != typed);
        values.setNumber(4, 2, 3.5); // the same number again is no write
        QCOMPARE(values.stamp(4), computed);
        (void)values.row(4, 50); // reading changes nothing
        QCOMPARE(values.stamp(4), computed);
        values.set(4, 2, Value(3.5)); // a set is always a write
        QVERIFY(values.stamp(4) != computed);

        // A copy and its original written apart never meet on one stamp.
        RoomValues copy = values;
        QCOMPARE(copy.stamp(4), values.stamp(4));
        copy.set(4, 1, Value(QStringLiteral("2")));
        values.set(4, 1, Value(QStringLiteral("9")));
        QVERIFY(copy.stamp(4) != values.stamp(4));
        values = copy;
        QCOMPARE(values.stamp(4), copy.stamp(4));
        QCOMPARE(values(4, 1), Value(QStringLiteral("2")));
    }
};

QTEST_GUILESS_MAIN(TestRegistrocondominio)
#include "test_registrocondominio.moc"
