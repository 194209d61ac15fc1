// Typing into the register window's cells: the number filter, the "+" copy, the floor order and
// the millesimi that follow every keystroke.
#include "datifixture.h"

#include "frame/modvemiro.h"
#include "platform/messagebox.h"
#include "textfit.h"

#include <QGroupBox>
#include <QLabel>
#include <QTest>

using namespace vemiro;
using namespace vemiro::testing;

namespace
{

registrocondominio twoUnits(const QString& firstSurface)
{
    RoomSpec kitchen{QStringLiteral("Cucina"), firstSurface};
    RoomSpec living{QStringLiteral("Soggiorno"), QStringLiteral("60")};
    return makeRegister(
        QStringLiteral("Condominio Aurora"),
        {{QStringLiteral("Rossi"), QStringLiteral("via Po 1"), QStringLiteral("1"), {kitchen}},
         {QStringLiteral("Bianchi"), QStringLiteral("via Po 1"), QStringLiteral("1"), {living}}});
}

} // namespace

class TestDatiCelle : public QObject
{
    Q_OBJECT
private slots:
    void filterWhileTyping_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("messages");
        QTest::newRow("digits and comma") << "1,5"
                                          << "1,5" << 0;
        QTest::newRow("letter last") << "12a"
                                     << "" << 1;
        QTest::newRow("comma alone, then a digit") << ",5"
                                                   << "5" << 0;
        QTest::newRow("minus alone") << "-"
                                     << "" << 1;
        QTest::newRow("minus first") << "-5"
                                     << "5" << 1;
        QTest::newRow("minus last passes") << "5-"
                                           << "5-" << 0;
        QTest::newRow("two commas pass") << "1,2,3"
                                         << "1,2,3" << 0;
        QTest::newRow("point last") << "1."
                                    << "" << 1;
    }
    void filterWhileTyping()
    {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(int, messages);
        DatiWindow f;
        f.show(twoUnits(QStringLiteral("80")));
        f.w->dest[1]->selectAll();
        QTest::keyClick(f.w->dest[1], Qt::Key_Delete);
        typeAtEnd(f.w->dest[1], keys);
        QCOMPARE(f.w->dest[1]->text(), shown);
        QCOMPARE(registro().destinazionelocale(1, 1), Value(shown));
        QCOMPARE(f.boxes.shown.size(), messages);
        for (const auto& box : f.boxes.shown) {
            QCOMPARE(box.prompt, filterMessage);
            QCOMPARE(box.style, style::Critical);
            QCOMPARE(box.title, identity().titolocontrollo);
        }
    }

    void letterInsideIsDroppedSilently()
    {
        DatiWindow f;
        f.show(twoUnits(QStringLiteral("12")));
        TextBox* box = f.w->sup[1];
        box->setFocus();
        box->setCursorPosition(1);
        QTest::keyClicks(box, QStringLiteral("a"));
        QCOMPARE(box->text(), QStringLiteral("12"));
        QCOMPARE(registro().superficielocale(1, 1), Value(QStringLiteral("12")));
        QVERIFY(f.boxes.shown.isEmpty());
    }

    void pastedPointIsDropped()
    {
        DatiWindow f;
        f.show(twoUnits(QStringLiteral("80")));
        f.w->pia[1]->selectAll();
        f.w->pia[1]->insert(QStringLiteral("1.5"));
        QCOMPARE(f.w->pia[1]->text(), QStringLiteral("15"));
        QCOMPARE(registro().pianolocale(1, 1), Value(QStringLiteral("15")));
        QVERIFY(f.boxes.shown.isEmpty());
    }

    void textColumnsTakeAnyText()
    {
        DatiWindow f;
        f.show(twoUnits(QStringLiteral("80")));
        f.w->nom[1]->clear();
        typeAtEnd(f.w->nom[1], QStringLiteral("12a."));
        QCOMPARE(registro().nomelocale(1, 1), Value(QStringLiteral("12a.")));
        typeAtEnd(f.w->pian[2], QStringLiteral("bis"));
        QCOMPARE(registro().pianocondomino[2], Value(QStringLiteral("1bis")));
        QVERIFY(f.boxes.shown.isEmpty());
    }

    void plusCopiesThePreviousEntry_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("scroll");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("expected");
        QTest::newRow("room row 3 takes row 2") << "dest" << 1 << 3 << "2";
        QTest::newRow("room row 1 of a scrolled grid") << "dest" << 4 << 1 << "3";
        QTest::newRow("room 1 has no previous room") << "dest" << 1 << 1 << "";
        QTest::newRow("unit row 1 of a scrolled grid") << "indir" << 6 << 1 << "via 5";
        QTest::newRow("unit row 4 takes row 3") << "indir" << 1 << 4 << "via 3";
        QTest::newRow("unit 1 has no previous unit") << "indir" << 1 << 1 << "";
    }
    void plusCopiesThePreviousEntry()
    {
        QFETCH(QString, column);
        QFETCH(int, scroll);
        QFETCH(int, row);
        QFETCH(QString, expected);
        QList<UnitEntry> units;
        for (int i = 1; i <= 8; ++i) {
            UnitEntry unit{QStringLiteral("Condomino %1").arg(i), QStringLiteral("via %1").arg(i),
                           QString::number(i)};
            for (int j = 1; j <= 8; ++j)
                unit.rooms << RoomSpec{QStringLiteral("Vano %1").arg(j), QStringLiteral("20"),
                                       QString::number(j)};
            units << unit;
        }
        DatiWindow f;
        f.show(makeRegister(QStringLiteral("Condominio Aurora"), units));
        const bool roomGrid = column == QLatin1String("dest");
        (roomGrid ? f.w->VScroll2 : f.w->VScroll1)->setValue(scroll);
        TextBox* box = roomGrid ? f.w->dest[row] : f.w->indir[row];
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("+"));
        QCOMPARE(box->text(), expected);
        const int entry = scroll + row - 1;
        if (roomGrid)
            QCOMPARE(registro().destinazionelocale(1, entry), Value(expected));
        else
            QCOMPARE(registro().indirizzo[entry], Value(expected));
        QVERIFY(f.boxes.shown.isEmpty());
    }

    void floorOrderMessageStopsTheUpdate()
    {
        registrocondominio reg = twoUnits(QStringLiteral("80"));
        reg.pianocondomino[1] = Value(QStringLiteral("2"));
        reg.pianocondomino[2] = Value(QStringLiteral("2"));
        DatiWindow f;
        f.show(std::move(reg));
        QTest::keyClick(f.w->pian[2], Qt::Key_Backspace);
        QVERIFY(f.boxes.shown.isEmpty());
        // The empty floor of the last unit weighs nothing: its use share is 0.
        QCOMPARE(registro().millesimiuso[2], 0.0);
        const QString guidance = f.w->passo->text();

        typeAtEnd(f.w->pian[2], QStringLiteral("1"));
        QCOMPARE(f.boxes.shown.size(), 1);
        QCOMPARE(f.boxes.shown[0].prompt, QStringLiteral("Inserisci prima i piani più bassi."));
        QCOMPARE(f.boxes.shown[0].style, style::Critical);
        QCOMPARE(f.boxes.shown[0].title, identity().titoloaiuto);
        QCOMPARE(registro().pianocondomino[2], Value(QStringLiteral("1")));
        // Not recomputed: with floors 2 and 1 unit 2 would get a third of the use millesimi.
        QCOMPARE(registro().millesimiuso[2], 0.0);
        QCOMPARE(f.w->passo->text(), guidance);
    }

    void floorsAreComparedAsNumbers()
    {
        QList<UnitEntry> units;
        for (const char* floor : {"1", "2", "3", "9", ""})
            units << UnitEntry{QStringLiteral("Condomino"),
                               QStringLiteral("via Po"),
                               QString::fromLatin1(floor),
                               {RoomSpec{}}};
        DatiWindow f;
        f.show(makeRegister(QStringLiteral("Condominio Aurora"), units));
        f.w->pian[5]->setFocus();
        f.w->pian[5]->insert(QStringLiteral("10"));
        QVERIFY(f.boxes.shown.isEmpty());
        QCOMPARE(registro().pianocondomino[5], Value(QStringLiteral("10")));
        // Recomputed: A = 1 + 2 + 3 + 9 + 10.
        QVERIFY(qAbs(registro().millesimiuso[5] - 200 * (10.0 / 25 * 1000) / 200) < 1e-9);
    }

    void onlyUnitsTwoToNAreTested()
    {
        DatiWindow f;
        f.show(twoUnits(QStringLiteral("80")));
        f.w->pian[1]->clear();
        typeAtEnd(f.w->pian[1], QStringLiteral("5"));
        typeAtEnd(f.w->pian[3], QStringLiteral("0"));
        QVERIFY(f.boxes.shown.isEmpty());
        QCOMPARE(registro().pianocondomino[1], Value(QStringLiteral("5")));
        QCOMPARE(registro().pianocondomino[3], Value(QStringLiteral("0")));
    }

    void millesimiFollowTheTyping()
    {
        DatiWindow f;
        f.show(twoUnits(QString()));
        QCOMPARE(
            f.w->Frame1->title(),
            QStringLiteral("Condomino n. 1: Rossi - numero locali:  1 - millesimi totali:  0"));
        QCOMPARE(f.w->mill[1]->text(), QString());

        typeAtEnd(f.w->sup[1], QStringLiteral("8"));
        QCOMPARE(f.w->virt[1]->text(), QStringLiteral("8"));
        QCOMPARE(f.w->mill[1]->text(), QStringLiteral("117,647"));
        QCOMPARE(f.w->Frame1->title(), QStringLiteral("Condomino n. 1: Rossi - numero locali:  1 "
                                                      "- millesimi totali:  117.647"));

        typeAtEnd(f.w->sup[1], QStringLiteral("0"));
        QCOMPARE(f.w->virt[1]->text(), QStringLiteral("80"));
        QCOMPARE(f.w->mill[1]->text(), QStringLiteral("571,429"));
        QCOMPARE(f.w->Frame1->title(), QStringLiteral("Condomino n. 1: Rossi - numero locali:  1 "
                                                      "- millesimi totali:  571.429"));
        QCOMPARE(registro().millesimi[2], Value(428.571));

        // A second room typed by name is counted at once.
        typeAtEnd(f.w->nom[2], QStringLiteral("Bagno"));
        QCOMPARE(registro().numerolocali[1], Value(2));
        QVERIFY(f.w->Frame1->title().contains(QStringLiteral("numero locali:  2")));
        QVERIFY(f.boxes.shown.isEmpty());
    }

    // The room frame's caption carries the owner's name as typed and still shows whole.
    void roomFrameCaptionShowsALongNameWhole()
    {
        DatiWindow f;
        f.show(twoUnits(QString()));
        const QString name =
            QStringLiteral("Condominio Residenziale Giardini di Primavera, scala B");
        typeAtEnd(f.w->nomcond[1], name);
        typeAtEnd(f.w->sup[1], QStringLiteral("8"));
        QVERIFY(f.w->Frame1->title().contains(name));
        const QStringList cut = testing::textsCut(f.w->Frame1);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }

    // The computed cells show their widest values whole in the design font, unshrunk.
    void computedCellsHoldTheirTextsAtTheDesignSize_data()
    {
        QTest::addColumn<QString>("surface");
        QTest::addColumn<QString>("virtualSurface");
        QTest::addColumn<QString>("share");
        QTest::newRow("a large room") << "9999,99"
                                      << "9999,99"
                                      << "994,036";
        QTest::newRow("a hall") << "99999,99"
                                << "99999,99"
                                << "999,4";
    }
    void computedCellsHoldTheirTextsAtTheDesignSize()
    {
        QFETCH(QString, surface);
        QFETCH(QString, virtualSurface);
        QFETCH(QString, share);
        DatiWindow f;
        f.show(twoUnits(QString()));
        typeAtEnd(f.w->sup[1], surface);
        QCOMPARE(f.w->virt[1]->text(), virtualSurface);
        QCOMPARE(f.w->mill[1]->text(), share);
        for (QLabel* cell : {f.w->virt[1], f.w->mill[1]}) {
            QCOMPARE(cell->font().pointSizeF(), 8.25);
            const QStringList cut = testing::textsCut(cell);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
        }
    }

    void ownerNameCountsTheUnit()
    {
        DatiWindow f;
        f.show(twoUnits(QStringLiteral("80")));
        QCOMPARE(f.w->Label1->text(), QStringLiteral("2"));
        typeAtEnd(f.w->indir[3], QStringLiteral("via Po 3"));
        QCOMPARE(registro().numerocondomini, 2);
        typeAtEnd(f.w->nomcond[3], QStringLiteral("Verdi"));
        QCOMPARE(registro().numerocondomini, 3);
        QCOMPARE(f.w->Label1->text(), QStringLiteral("3"));
        QCOMPARE(registro().nomecondomino[3], Value(QStringLiteral("Verdi")));
    }
};

QTEST_MAIN(TestDatiCelle)
#include "test_dati_celle.moc"
