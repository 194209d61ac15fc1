// Row commands of the register window: copy the previous unit or room, delete a unit or a room,
// clear the window; results compared with registers worked out by hand.
#include "datifixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace vemiro;
using namespace vemiro::testing;

namespace
{

// Seven units on floors 1, 1, 2, 2, 3, 3, 4; unit i has (i mod 3) + 1 rooms named "Ui Rj",
// 10 m² each with every coefficient 1.
registrocondominio sevenUnits()
{
    // (i + 1) / 2 gives the floors 1, 1, 2, 2, 3, 3, 4. i % 3 + 1 gives units 1 to 7 the room
    // counts 2, 3, 1, 2, 3, 1, 2, which is 14 rooms in all.
    QList<UnitEntry> units;
    for (int i = 1; i <= 7; ++i) {
        UnitEntry unit{QStringLiteral("Condomino %1").arg(i), QStringLiteral("via %1").arg(i),
                       QString::number((i + 1) / 2)};
        for (int j = 1; j <= i % 3 + 1; ++j)
            unit.rooms << RoomSpec{QStringLiteral("U%1 R%2").arg(i).arg(j)};
        units << unit;
    }
    return makeRegister(QStringLiteral("Condominio Aurora"), units);
}

// Places are read up to count whatever numerocondomini is, so places past the last unit show up as
// empty strings.
QStringList owners(int count)
{
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list << registro().nomecondomino[i].toText();
    return list;
}

// Every room place up to maxlocali is scanned and blank ones are skipped. The list therefore
// includes names beyond numerolocali and closes up any gaps.
QStringList roomNames(int unit)
{
    QStringList list;
    for (int j = 1; j <= registrocondominio::maxlocali; ++j)
        if (!registro().nomelocale.isBlank(unit, j))
            list << registro().nomelocale(unit, j).toText();
    return list;
}

} // namespace

class TestDatiRighe : public QObject
{
    Q_OBJECT
private slots:
    void deleteUnitInTheMiddleOfAPage()
    {
        DatiWindow f;
        f.show(sevenUnits());
        // On page one, row 3 is unit 3, which has the single room U3 R1. Units 4 to 7 each move up
        // one place.
        QTest::mouseClick(f.w->canc[3], Qt::LeftButton);

        QCOMPARE(registro().numerocondomini, 6);
        // Label1 shows the unit count, so it must follow the deletion.
        QCOMPARE(f.w->Label1->text(), QStringLiteral("6"));
        // Place 7 is included to show that it is now empty.
        QCOMPARE(owners(7), (QStringList{"Condomino 1", "Condomino 2", "Condomino 4", "Condomino 5",
                                         "Condomino 6", "Condomino 7", ""}));
        QCOMPARE(registro().indirizzo[3], Value(QStringLiteral("via 4")));
        QCOMPARE(registro().pianocondomino[3], Value(QStringLiteral("2")));
        // Place 3 now holds old unit 4, which had two rooms.
        QCOMPARE(registro().numerolocali[3], Value(2));
        QCOMPARE(roomNames(3), (QStringList{"U4 R1", "U4 R2"}));
        // Place 5 takes unit 6's single room; unit 5's rooms 2 and 3 are gone.
        QCOMPARE(roomNames(5), (QStringList{"U6 R1"}));
        // Rows past place 5's new single room must be blank in every table, not left over from old
        // unit 5's three rooms.
        QVERIFY(registro().superficielocale.isBlank(5, 2));
        QVERIFY(registro().superficievirtuale.isBlank(5, 3));
        QCOMPARE(roomNames(6), (QStringList{"U7 R1", "U7 R2"}));
        // The last place ends empty, with all its rooms.
        QVERIFY(registro().indirizzo[7].isBlank());
        QCOMPARE(registro().numerolocali[7].toCount(), 0);
        QVERIFY(roomNames(7).isEmpty());
        QVERIFY(registro().millesimi[7].isBlank());
        // None of unit 3's room remains anywhere.
        for (int i = 1; i <= 7; ++i)
            QVERIFY(!roomNames(i).contains(QStringLiteral("U3 R1")));
        // 13 rooms of 10 m² remain: 2, 3, 2, 3, 1 and 2 of them.
        QCOMPARE(registro().millesimi[1], Value(153.846));
        QCOMPARE(registro().millesimi[2], Value(230.769));
        QCOMPARE(registro().millesimi[5], Value(76.923));
        // The page still starts at unit 1, so rows 3 and 5 now show old units 4 and 6.
        QCOMPARE(f.w->nomcond[3]->text(), QStringLiteral("Condomino 4"));
        QCOMPARE(f.w->nomcond[5]->text(), QStringLiteral("Condomino 6"));
        QVERIFY(f.boxes.shown.isEmpty());
    }

    void deleteOnARowPastTheLastUnitChangesNothing()
    {
        DatiWindow f;
        f.show(sevenUnits());
        // With the page starting at unit 6, row 5 is unit 10, three places past the seventh and
        // last unit.
        f.w->VScroll1->setValue(6);
        f.w->canc[5]->click(); // unit 10
        QCOMPARE(registro().numerocondomini, 7);
        QCOMPARE(owners(7).last(), QStringLiteral("Condomino 7"));
        QCOMPARE(roomNames(7), (QStringList{"U7 R1", "U7 R2"}));
    }

    // Place 501 counts as empty: deleting at the end of a full register empties place 500.
    void deleteUnitInAFullRegister_data()
    {
        // Row 5 deletes unit 500 and row 4 deletes unit 499. Place 499 then keeps its own owner,
        // or takes unit 500's owner moving up.
        QTest::addColumn<int>("row"); // on the last page, units 496 to 500
        QTest::addColumn<QString>("owner499");
        QTest::newRow("unit 500") << 5 << "Condomino 499";
        QTest::newRow("unit 499") << 4 << "Condomino 500";
    }
    void deleteUnitInAFullRegister()
    {
        QFETCH(int, row);
        QFETCH(QString, owner499);
        QList<UnitEntry> units;
        // A full register: maxcondomini units with one room each.
        for (int i = 1; i <= registrocondominio::maxcondomini; ++i)
            units << UnitEntry{QStringLiteral("Condomino %1").arg(i),
                               QStringLiteral("via %1").arg(i),
                               QStringLiteral("1"),
                               {RoomSpec{QStringLiteral("U%1 R1").arg(i)}}};
        // Unit 500 gets a second room, so the emptied last place must lose both rooms, which the j
        // loop below checks.
        units.last().rooms << RoomSpec{QStringLiteral("U500 R2")};
        DatiWindow f;
        f.show(makeRegister(QStringLiteral("Condominio Aurora"), units));
        // Starting the page at 496 puts units 496 to 500 in rows 1 to 5.
        f.w->VScroll1->setValue(496);
        f.w->canc[row]->click();

        QCOMPARE(registro().numerocondomini, 499);
        QCOMPARE(f.w->Label1->text(), QStringLiteral("499"));
        QCOMPARE(registro().nomecondomino[499], Value(owner499));
        QVERIFY(registro().nomecondomino[500].isBlank());
        QVERIFY(registro().indirizzo[500].isBlank());
        QVERIFY(registro().pianocondomino[500].isBlank());
        QVERIFY(registro().millesimi[500].isBlank());
        QCOMPARE(registro().numerolocali[500].toCount(), 0);
        for (int j = 1; j <= 2; ++j) {
            QVERIFY(registro().nomelocale.isBlank(500, j));
            QVERIFY(registro().superficielocale.isBlank(500, j));
            QVERIFY(registro().superficievirtuale.isBlank(500, j));
            QVERIFY(registro().millesimiparziali.isBlank(500, j));
        }
        // Row 5 now shows the emptied place 500.
        QCOMPARE(f.w->nomcond[5]->text(), QString());
        QVERIFY(f.boxes.shown.isEmpty());
    }

    // A unit moving up without rooms takes none of the deleted unit's rooms with it.
    void deleteUnitFollowedByOneWithoutRooms()
    {
        DatiWindow f;
        f.show(makeRegister(
            QStringLiteral("Condominio Aurora"),
            {{QStringLiteral("Rossi"),
              QStringLiteral("via 1"),
              QStringLiteral("1"),
              {RoomSpec{QStringLiteral("U1 R1")}}},
             {QStringLiteral("Bianchi"),
              QStringLiteral("via 2"),
              QStringLiteral("1"),
              {RoomSpec{QStringLiteral("U2 R1")}, RoomSpec{QStringLiteral("U2 R2")}}},
             {QStringLiteral("Verdi"), QStringLiteral("via 3"), QStringLiteral("2"), {}}}));
        // Bianchi, with two rooms, is deleted. Verdi, who has no rooms, moves into place 2.
        f.w->canc[2]->click();
        QCOMPARE(registro().numerocondomini, 2);
        QCOMPARE(registro().nomecondomino[2], Value(QStringLiteral("Verdi")));
        QCOMPARE(registro().numerolocali[2], Value(0));
        for (int i = 1; i <= 3; ++i) {
            QVERIFY(!roomNames(i).contains(QStringLiteral("U2 R1")));
            QVERIFY(!roomNames(i).contains(QStringLiteral("U2 R2")));
        }
        // Verdi's new place must not keep Bianchi's room values in any table.
        QVERIFY(registro().superficielocale.isBlank(2, 1));
        QVERIFY(registro().superficievirtuale.isBlank(2, 2));
        QVERIFY(registro().nomecondomino[3].isBlank());
        // Unit 1 alone has rooms now: all the millesimi are its own.
        QCOMPARE(registro().millesimi[1], Value(1000.0));
    }

    // Room 51 counts as empty: deleting at the end of a unit with 50 rooms empties room 50.
    void deleteRoomOfAFullUnit_data()
    {
        // Row 5 deletes room 50 and row 4 deletes room 49. Place 49 then keeps R49, or takes R50
        // moving up.
        QTest::addColumn<int>("row"); // on the last page, rooms 46 to 50
        QTest::addColumn<QString>("name49");
        QTest::newRow("room 50") << 5 << "R49";
        QTest::newRow("room 49") << 4 << "R50";
    }
    void deleteRoomOfAFullUnit()
    {
        QFETCH(int, row);
        QFETCH(QString, name49);
        UnitEntry unit{QStringLiteral("Rossi")};
        // One unit with maxlocali rooms named R1 to R50.
        for (int j = 1; j <= registrocondominio::maxlocali; ++j)
            unit.rooms << RoomSpec{QStringLiteral("R%1").arg(j)};
        DatiWindow f;
        f.show(makeRegister(QStringLiteral("Condominio Aurora"), {unit}));
        // VScroll2 scrolls the room grid. Setting it to 46 puts rooms 46 to 50 in rows 1 to 5.
        f.w->VScroll2->setValue(46);
        f.w->canc2[row]->click();

        QCOMPARE(registro().numerolocali[1], Value(49));
        QCOMPARE(registro().nomelocale(1, 49), Value(name49));
        QVERIFY(registro().nomelocale.isBlank(1, 50));
        QVERIFY(registro().superficielocale.isBlank(1, 50));
        // Every column of room place 50 is emptied, including volume and heating, as well as the
        // computed tables.
        QVERIFY(registro().volumelocale.isBlank(1, 50));
        QVERIFY(registro().riscaldamentolocale.isBlank(1, 50));
        QVERIFY(registro().superficievirtuale.isBlank(1, 50));
        QVERIFY(registro().millesimiparziali.isBlank(1, 50));
        QCOMPARE(f.w->nom[5]->text(), QString());
        QCOMPARE(f.w->nom[4]->text(), name49);
        // The frame title carries the room count, written with two spaces after the colon.
        QVERIFY(f.w->Frame1->title().contains(QStringLiteral("numero locali:  49")));
    }

    void deleteRoom()
    {
        DatiWindow f;
        f.show(sevenUnits());
        // Unit 2 is the one with three rooms.
        f.w->VScroll1->setValue(2); // unit 2: rooms U2 R1 .. U2 R3
        QCOMPARE(f.w->nom[1]->text(), QStringLiteral("U2 R1"));
        // Row 1 deletes U2 R1. Rooms 2 and 3 move up, and place 3 is emptied.
        f.w->canc2[1]->click();
        QCOMPARE(registro().numerolocali[2], Value(2));
        QCOMPARE(roomNames(2), (QStringList{"U2 R2", "U2 R3"}));
        QVERIFY(registro().superficielocale.isBlank(2, 3));
        QVERIFY(registro().superficievirtuale.isBlank(2, 3));
        QCOMPARE(f.w->nom[1]->text(), QStringLiteral("U2 R2"));
        // Row 3 is now past the last of the two rooms, so it shows nothing.
        QCOMPARE(f.w->nom[3]->text(), QString());
        QVERIFY(f.w->Frame1->title().contains(QStringLiteral("numero locali:  2")));

        // A row past the last room holds nothing to delete.
        f.w->canc2[4]->click();
        // Row 4 was two places past the last room, so the count and the names stay as they were.
        QCOMPARE(registro().numerolocali[2], Value(2));
        QCOMPARE(roomNames(2), (QStringList{"U2 R2", "U2 R3"}));
    }

    void clearEmptiesRegisterAndWindow()
    {
        DatiWindow f;
        registrocondominio reg = sevenUnits();
        // The heating basis is set before the window is shown, and option 2 is clicked as well.
        // The clear must keep the basis value but uncheck both options.
        reg.criterioriscaldamento = Value(2);
        f.show(std::move(reg));
        f.w->nomefile = QStringLiteral("/tmp/Vemiro-dati-aurora");
        f.w->Option1[2]->click();
        f.w->VScroll1->setValue(3);
        QVERIFY(!registro().millesimi[3].isBlank());
        QVERIFY(registro().millesimiuso[3] != 0);
        // A unit place past the units in use holds millesimi too.
        registro().millesimi[500] = Value(QStringLiteral("125"));
        // Use and stairs millesimi are also set on place 500. They must return to their defaults,
        // which the comparison with a freshly constructed register checks below.
        registro().millesimiuso[500] = 80;
        registro().millesimiscale[500] = 102.5;
        // The floor total is saved now to prove that clearing leaves it untouched.
        const double piano3 = registro().totalepiano[3];
        // A room place above unit 4's two rooms, outside its count.
        registro().superficielocale.set(4, 5, Value(QStringLiteral("7")));

        // The clear handler is invoked by name through run.
        f.w->run(QStringLiteral("cancella_Click"));

        QCOMPARE(registro().numerocondomini, 0);
        QVERIFY(registro().nomecondominio.isBlank());
        for (int i = 1; i <= 7; ++i) {
            QVERIFY(registro().nomecondomino[i].isBlank());
            QCOMPARE(registro().numerolocali[i], Value(0));
            QVERIFY(roomNames(i).isEmpty());
        }
        // Every unit place's property, use and stairs millesimi are those of a register just
        // started.
        const QString left = firstMillesimiDifference(registro(), registrocondominio());
        QVERIFY2(left.isEmpty(), qPrintable(left));
        // Kept: the floor totals, the room places above each count, the heating basis and the
        // file name.
        QCOMPARE(registro().totalepiano[3], piano3);
        // Unit 4's room place 5, which lies outside its count, survives the clear.
        QCOMPARE(registro().superficielocale(4, 5), Value(QStringLiteral("7")));
        QCOMPARE(registro().criterioriscaldamento, Value(2));
        QCOMPARE(f.w->nomefile, QStringLiteral("/tmp/Vemiro-dati-aurora"));
        QCOMPARE(f.w->nome->text(), QString());
        // Both scrollbars go back to 1, so the window shows unit 1 and room 1.
        QCOMPARE(f.w->VScroll1->value(), 1);
        QCOMPARE(f.w->VScroll2->value(), 1);
        QCOMPARE(f.w->nomcond[1]->text(), QString());
        QCOMPARE(f.w->nom[1]->text(), QString());
        QCOMPARE(f.w->sup[2]->text(), QString());
        QVERIFY(!f.w->Option1[1]->isChecked());
        QVERIFY(!f.w->Option1[2]->isChecked());
        QCOMPARE(f.w->Label13->text(), QStringLiteral("riscald."));
        QCOMPARE(f.w->Label14->text(), QStringLiteral("mc-mq"));
        QCOMPARE(f.w->Frame1->title(), QString());
        QVERIFY(f.boxes.shown.isEmpty());
    }

    // The owner, address and floor boxes of rows 1 to 5 are emptied by hand before the clear. The
    // room grid still shows unit 1's room, and the clear must still empty both the grid and the
    // register's room places.
    void clearOnPageOneEmptiesTheRoomGrid()
    {
        DatiWindow f;
        registrocondominio reg = sevenUnits();
        f.show(std::move(reg));
        f.w->nomcond[1]->clear(); // the first row's name is already empty
        f.w->indir[1]->clear();
        f.w->pian[1]->clear();
        f.w->nomcond[2]->clear();
        f.w->indir[2]->clear();
        f.w->pian[2]->clear();
        for (int i = 3; i <= 5; ++i) {
            f.w->nomcond[i]->clear();
            f.w->indir[i]->clear();
            f.w->pian[i]->clear();
        }
        QCOMPARE(f.w->nom[1]->text(), QStringLiteral("U1 R1"));
        f.w->cancella_Click();
        QCOMPARE(f.w->nom[1]->text(), QString());
        QVERIFY(registro().nomelocale.isBlank(1, 1));
    }

    void copyThePreviousUnit()
    {
        DatiWindow f;
        f.show(sevenUnits());
        // With the page starting at unit 5, row 4 is unit 8, one past the last of seven, so the
        // copy raises the count to 8.
        f.w->VScroll1->setValue(5);                     // units 5 .. 9
        QTest::mouseClick(f.w->rum[4], Qt::LeftButton); // unit 8 takes unit 7
        QCOMPARE(registro().numerocondomini, 8);
        QCOMPARE(registro().nomecondomino[8], Value(QStringLiteral("Condomino 7")));
        QCOMPARE(registro().indirizzo[8], Value(QStringLiteral("via 7")));
        QCOMPARE(registro().pianocondomino[8], Value(QStringLiteral("4")));
        // The copy carries owner, address and floor but no rooms, so unit 8 has a room count of 0.
        QCOMPARE(registro().numerolocali[8].toCount(), 0);
        QCOMPARE(f.w->nomcond[4]->text(), QStringLiteral("Condomino 7"));

        // Unit 1 has no previous unit: nothing is copied, nothing is emptied.
        f.w->VScroll1->setValue(1);
        // Row 1 on page one is unit 1, which has no previous unit.
        QTest::mouseClick(f.w->rum[1], Qt::LeftButton);
        QCOMPARE(registro().nomecondomino[1], Value(QStringLiteral("Condomino 1")));
    }

    void copyThePreviousRoom()
    {
        DatiWindow f;
        f.show(sevenUnits());
        // Unit 2 has three rooms, so row 4 is room 4, one past its last room. The copy raises the
        // count to 4.
        f.w->VScroll1->setValue(2);
        QTest::mouseClick(f.w->num[4], Qt::LeftButton); // room 4 takes room 3
        QCOMPARE(registro().numerolocali[2], Value(4));
        QCOMPARE(roomNames(2), (QStringList{"U2 R1", "U2 R2", "U2 R3", "U2 R3"}));
        // The copied room keeps room 3's surface and heating values.
        QCOMPARE(registro().superficielocale(2, 4), Value(QStringLiteral("10")));
        QCOMPARE(registro().riscaldamentolocale(2, 4), Value(QStringLiteral("30")));
        QCOMPARE(f.w->nom[4]->text(), QStringLiteral("U2 R3"));
        // The grid's virtual surface for row 4 is computed for the new room at once.
        QCOMPARE(f.w->virt[4]->text(), QStringLiteral("10"));
        QVERIFY(f.w->Frame1->title().contains(QStringLiteral("numero locali:  4")));

        // Room 1 has no previous room, so its name stays.
        QTest::mouseClick(f.w->num[1], Qt::LeftButton);
        QCOMPARE(registro().nomelocale(2, 1), Value(QStringLiteral("U2 R1")));
    }
};

QTEST_MAIN(TestDatiRighe)
#include "test_dati_righe.moc"
