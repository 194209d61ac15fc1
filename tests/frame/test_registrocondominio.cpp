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
};

QTEST_GUILESS_MAIN(TestRegistrocondominio)
#include "test_registrocondominio.moc"
