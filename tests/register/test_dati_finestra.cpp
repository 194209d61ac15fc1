// The register window itself: its controls, paging, floor spinner, heating basis, hover colours,
// coefficient buttons, reload warning, and a screenshot for review.
#include "datifixture.h"
#include "frame/nomecondominioview.h"

#include "frame/modvemiro.h"
#include "platform/messagebox.h"
#include "register/coefficientwindow.h"
#include "register/millesimi.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace vemiro;
using namespace vemiro::testing;

namespace
{

registrocondominio smallRegister()
{
    return makeRegister(
        QStringLiteral("Condominio Aurora"),
        {{QStringLiteral("Rossi Mario"),
          QStringLiteral("via Po 1, int. 1"),
          QStringLiteral("1"),
          {RoomSpec{QStringLiteral("Cucina"), QStringLiteral("12,5")},
           RoomSpec{QStringLiteral("Soggiorno"), QStringLiteral("24"), QStringLiteral("1,1")},
           RoomSpec{QStringLiteral("Camera"), QStringLiteral("16")}}},
         {QStringLiteral("Bianchi Anna"),
          QStringLiteral("via Po 1, int. 2"),
          QStringLiteral("1"),
          {RoomSpec{QStringLiteral("Monolocale"), QStringLiteral("38")}}},
         {QStringLiteral("Verdi Luigi"),
          QStringLiteral("via Po 1, int. 3"),
          QStringLiteral("2"),
          {RoomSpec{QStringLiteral("Appartamento"), QStringLiteral("70")}}}});
}

void mouseMove(QWidget* widget)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

} // namespace

class TestDatiFinestra : public QObject
{
    Q_OBJECT
private slots:
    void controlsAreLaidOutAndScaled()
    {
        DatiWindow f;
        dati* w = f.w;
        QCOMPARE(w->windowTitle(), QStringLiteral("Vemiro: tabella dati dei condomini"));
        for (QWidget* control :
             {static_cast<QWidget*>(w->nome), static_cast<QWidget*>(w->pian[3]),
              static_cast<QWidget*>(w->Frame1), static_cast<QWidget*>(w->sup[2]),
              static_cast<QWidget*>(w->Command[7]), static_cast<QWidget*>(w->VScroll2)})
            QVERIFY(w->controls().contains(control));
        // Room controls sit in the frame, at positions relative to it.
        QCOMPARE(w->sup[2]->parentWidget(), w->Frame1);
        const double rx = w->client()->width() / (9480.0 / 15);
        QVERIFY(qAbs(w->sup[2]->x() - 2640 / 15.0 * rx) <= 2);
        QVERIFY(qAbs(w->pian[3]->x() - 6600 / 15.0 * rx) <= 2);
        QCOMPARE(w->Label16->text(),
                 QStringLiteral("Ripartizione delle spese di riscaldamanento:"));
        QCOMPARE(w->Command[5]->text(), QStringLiteral("lumin."));
        QCOMPARE(w->rum[3]->toolTip(),
                 QStringLiteral("cliccare per copiare i dati del condomino precedente"));
        QCOMPARE(w->canc2[1]->toolTip(),
                 QStringLiteral("cancella tutti i dati relativi al locale"));
        QVERIFY(!w->Option1[1]->isChecked() && !w->Option1[2]->isChecked());
        QCOMPARE(w->VScroll1->maximum(), 496);
        QCOMPARE(w->VScroll2->maximum(), 46);
    }

    void pagingReachesTheLastUnitAndRoom()
    {
        DatiWindow f;
        registrocondominio reg;
        reg.nomecondomino[500] = Value(QStringLiteral("Ultimo"));
        reg.nomelocale.set(496, 50, Value(QStringLiteral("Soffitta")));
        f.show(std::move(reg));
        f.w->VScroll1->setValue(496);
        QCOMPARE(f.w->rum[1]->text(), QStringLiteral("496"));
        QCOMPARE(f.w->rum[5]->text(), QStringLiteral("500"));
        QCOMPARE(f.w->nomcond[5]->text(), QStringLiteral("Ultimo"));
        f.w->VScroll2->setValue(46);
        QCOMPARE(f.w->num[5]->text(), QStringLiteral("50"));
        QCOMPARE(f.w->nom[5]->text(), QStringLiteral("Soffitta"));

        f.w->VScroll1->setValue(1);
        f.w->VScroll1->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(f.w->rum[1]->text(), QStringLiteral("6"));
        f.w->VScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(f.w->rigacondomino, 7);
        // A new page of units restarts the room grid at room 1.
        QCOMPARE(f.w->VScroll2->value(), 1);
        QCOMPARE(f.w->num[1]->text(), QStringLiteral("1"));
    }

    void floorSpinner_data()
    {
        QTest::addColumn<QString>("floor");
        QTest::addColumn<int>("spinner");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole") << "3" << 3 << "3";
        QTest::newRow("half goes to even, down") << "2,5" << 2 << "2";
        QTest::newRow("half goes to even, up") << "3,5" << 4 << "4";
        QTest::newRow("basement") << "-1" << -1 << "-1";
        QTest::newRow("above the spinner") << "50" << 0 << "50";
        QTest::newRow("not a number") << "terra" << 0 << "terra";
    }
    void floorSpinner()
    {
        QFETCH(QString, floor);
        QFETCH(int, spinner);
        QFETCH(QString, shown);
        DatiWindow f;
        registrocondominio reg;
        reg.pianocondomino[1] = Value(floor);
        f.show(std::move(reg));
        QCOMPARE(f.w->VScroll3[1]->value(), spinner);
        QCOMPARE(f.w->pian[1]->text(), shown);
        QCOMPARE(registro().pianocondomino[1], Value(shown));
    }

    void upperArrowLowersTheFloor()
    {
        DatiWindow f;
        registrocondominio reg;
        reg.pianocondomino[1] = Value(QStringLiteral("2"));
        f.show(std::move(reg));
        f.w->VScroll3[1]->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(f.w->pian[1]->text(), QStringLiteral("1"));
        QCOMPARE(registro().pianocondomino[1], Value(QStringLiteral("1")));
        f.w->VScroll3[1]->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        f.w->VScroll3[1]->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(registro().pianocondomino[1], Value(QStringLiteral("3")));
    }

    void heatingBasis()
    {
        DatiWindow f;
        f.w->Option1[2]->click();
        QCOMPARE(f.w->Label13->text(), QStringLiteral("sup. radiante"));
        QCOMPARE(f.w->Label14->text(), QStringLiteral("mq"));
        QCOMPARE(registro().criterioriscaldamento, Value(2));
        f.w->Option1[1]->click();
        QCOMPARE(f.w->Label13->text(), QStringLiteral("cubatura"));
        QCOMPARE(f.w->Label14->text(), QStringLiteral("mc"));
        QCOMPARE(registro().criterioriscaldamento, Value(1));
        QVERIFY(!f.w->Option1[2]->isChecked());
    }

    // The register stays in memory when its window is closed: loaded again, the window shows it
    // as an open does, and typing goes to the unit shown in the row.
    void reloadedWindowShowsTheRegister()
    {
        DatiWindow f;
        f.show(smallRegister());
        f.w->Option1[1]->click();
        const Value millesimi1 = registro().millesimi[1];
        f.w->close();
        QVERIFY(!Forms::instance().isLoaded("dati"));
        QCOMPARE(registro().numerocondomini, 3);

        f.w = static_cast<dati*>(Forms::instance().show("dati"));
        QVERIFY(QTest::qWaitForWindowExposed(f.w));
        dati* w = f.w;
        QCOMPARE(w->nome->text(), QStringLiteral("Condominio Aurora"));
        QCOMPARE(w->Label1->text(), QStringLiteral("3"));
        QCOMPARE(w->nomcond[1]->text(), QStringLiteral("Rossi Mario"));
        QCOMPARE(w->indir[3]->text(), QStringLiteral("via Po 1, int. 3"));
        QCOMPARE(w->pian[3]->text(), QStringLiteral("2"));
        QCOMPARE(w->nomcond[4]->text(), QString());
        QCOMPARE(w->nom[2]->text(), QStringLiteral("Soggiorno"));
        QCOMPARE(w->sup[2]->text(), QStringLiteral("24"));
        QCOMPARE(w->dest[2]->text(), QStringLiteral("1,1"));
        QCOMPARE(w->nom[4]->text(), QString());
        QCOMPARE(w->Frame1->title(), roomFrameCaption(registro(), 1));
        QVERIFY(!w->Frame1->title().isEmpty());
        QCOMPARE(registro().millesimi[1], millesimi1);
        // As after an open: the basis is kept, the option buttons wait for a choice.
        QCOMPARE(registro().criterioriscaldamento, Value(1));
        QVERIFY(!w->Option1[1]->isChecked());
        QVERIFY(!w->Option1[2]->isChecked());
        QCOMPARE(w->Label13->text(), QStringLiteral("riscald."));

        // Typing into the first free row adds a unit; the others stay as they were.
        typeAtEnd(w->nomcond[4], QStringLiteral("Neri Carla"));
        QCOMPARE(registro().numerocondomini, 4);
        QCOMPARE(w->Label1->text(), QStringLiteral("4"));
        QCOMPARE(registro().nomecondomino[1], Value(QStringLiteral("Rossi Mario")));
        QCOMPARE(registro().nomecondomino[4], Value(QStringLiteral("Neri Carla")));
        QCOMPARE(registro().nomelocale(1, 1), Value(QStringLiteral("Cucina")));
    }

    void hoverColours()
    {
        DatiWindow f;
        const QColor yellow(0xFF, 0xFF, 0x00);
        const QColor cyan(0x00, 0xFF, 0xFF);
        mouseMove(f.w->num[2]);
        QCOMPARE(background(f.w->num[2]), yellow);
        mouseMove(f.w->Frame1);
        QCOMPARE(background(f.w->num[2]), yellow);
        mouseMove(f.w->rum[4]);
        QCOMPARE(background(f.w->num[2]), cyan);
        QCOMPARE(background(f.w->rum[4]), yellow);
        mouseMove(f.w->client());
        QCOMPARE(background(f.w->rum[4]), cyan);
    }

    void coefficientButtonsShowTheirWindows()
    {
        defineCoefficientWindows();
        DatiWindow f;
        f.w->Command[5]->click();
        QVERIFY(Forms::instance().isLoaded(QStringLiteral("coeffluminosità")));
        f.w->Command[1]->click();
        QVERIFY(Forms::instance().isLoaded(QStringLiteral("coeffdestinazione")));
        Forms::instance().unload(QStringLiteral("coeffluminosità"));
        Forms::instance().unload(QStringLiteral("coeffdestinazione"));
    }

    void nameFollowsIntoTheConvocationWindowCreatedUnseen()
    {
        struct Convocazione : Form, NomeCondominioView {
            Convocazione() : Form(QStringLiteral("convocazione")) {}
            void mostranomecondominio(const QString& nome) override { shown = nome; }
            QString shown;
        };
        Forms::instance().define(QStringLiteral("convocazione"), [] { return new Convocazione; });
        DatiWindow f;
        QVERIFY(!Forms::instance().isLoaded(QStringLiteral("convocazione")));
        typeAtEnd(f.w->nome, QStringLiteral("Aurora"));
        QCOMPARE(registro().nomecondominio, Value(QStringLiteral("Aurora")));
        auto* convocazione =
            Forms::instance().ifLoaded<Convocazione>(QStringLiteral("convocazione"));
        QVERIFY(convocazione);
        QVERIFY(!convocazione->isVisible());
        QCOMPARE(convocazione->shown, QStringLiteral("Aurora"));

        typeAtEnd(f.w->nome, QStringLiteral(" 2"));
        QCOMPARE(convocazione->shown, QStringLiteral("Aurora 2"));
        Forms::instance().unload(QStringLiteral("convocazione"));
    }

    void reloadWarning()
    {
        DatiWindow f;
        registrocondominio reg = smallRegister();
        reg.numerolocali[1] = Value(0);
        replaceRegister(std::move(reg));
        f.boxes.answers << answerNo;
        f.w->avvisocancellati();
        QCOMPARE(f.boxes.shown.size(), 1);
        QCOMPARE(f.boxes.shown[0].prompt,
                 QStringLiteral("Attenzione:\rsono stati cancellati dei dati, riprenderli "
                                "dall'archivio se si deve operare nella finestra Spese."));
        QCOMPARE(f.boxes.shown[0].style, style::YesNo);
        QCOMPARE(f.boxes.shown[0].title, identity().titolocontrollo);
        QVERIFY(f.dialogs.asked.isEmpty());

        f.boxes.answers << answerYes;
        f.w->avvisocancellati();
        QCOMPARE(f.dialogs.asked.size(), 1);
        QCOMPARE(f.dialogs.asked[0].request.title, QStringLiteral("Apri file"));
        QCOMPARE(f.w->ricaricadati, 0);

        // Rooms in the first unit: no warning.
        registro().numerolocali[1] = Value(3);
        f.w->avvisocancellati();
        QCOMPARE(f.boxes.shown.size(), 2);
    }

    void screenshot()
    {
        DatiWindow f;
        f.show(smallRegister());
        f.w->Option1[1]->click();
        const QString path = QDir::current().filePath(QStringLiteral("dati.png"));
        QVERIFY(f.w->grab().save(path));
        QVERIFY(QFile::exists(path));
    }
};

QTEST_MAIN(TestDatiFinestra)
#include "test_dati_finestra.moc"
