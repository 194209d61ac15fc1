// The data check's first fault over small registers, and the guidance line at each stage of
// typing a register in from nothing.
#include "datifixture.h"

#include "frame/modvemiro.h"
#include "platform/messagebox.h"

#include <QLabel>
#include <QRadioButton>
#include <QTest>

using namespace vemiro;
using namespace vemiro::testing;

Q_DECLARE_METATYPE(QList<vemiro::testing::UnitEntry>)

namespace
{

UnitEntry complete(const QString& owner)
{
    return UnitEntry{owner, QStringLiteral("via Po"), QStringLiteral("1"), {RoomSpec{}}};
}

} // namespace

class TestDatiControllo : public QObject
{
    Q_OBJECT
private slots:
    void firstFault_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<UnitEntry>>("units");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icon");

        const QString aurora = QStringLiteral("Aurora");
        UnitEntry noAddress = complete(QStringLiteral("B"));
        noAddress.address.clear();
        UnitEntry noFloor = complete(QStringLiteral("B"));
        noFloor.floor.clear();
        UnitEntry noRooms = complete(QStringLiteral("B"));
        noRooms.rooms.clear();
        UnitEntry noSurface = complete(QStringLiteral("C"));
        noSurface.rooms << RoomSpec{QStringLiteral("Bagno"), QString()};
        UnitEntry noCoefficients = complete(QStringLiteral("B"));
        noCoefficients.rooms[0].coefficient.clear();
        UnitEntry noHeating = complete(QStringLiteral("B"));
        noHeating.rooms[0].heating.clear();
        // Nameless rooms within the room count (as a file may hold them) lose nothing.
        UnitEntry noRoomName = complete(QStringLiteral("A"));
        noRoomName.rooms[0].name.clear();
        noRoomName.rooms << RoomSpec{QString()};
        UnitEntry noAddressNoSurface = noAddress;
        noAddressNoSurface.rooms[0].surface.clear();

        const QString ok = QStringLiteral("I dati sono stati immessi correttamente.");
        QTest::newRow("empty register")
            << QString() << QList<UnitEntry>{} << 0
            << QStringLiteral("Digitare il nome del condominio.") << style::Critical;
        QTest::newRow("name without units")
            << aurora << QList<UnitEntry>{} << 0
            << QStringLiteral("Non esistono dati riconosciuti:\r- per procedere è necessario avere "
                              "un elenco di condomini;\r- prelevarli dall'archivio o digitarli nei "
                              "campi della finestra.")
            << style::Exclamation;
        QTest::newRow("address") << aurora << QList<UnitEntry>{complete("A"), noAddress} << 0
                                 << QStringLiteral("Condomino n. 2:\r- digitare l'indirizzo.")
                                 << style::Critical;
        QTest::newRow("address before the rooms")
            << aurora << QList<UnitEntry>{noAddressNoSurface} << 0
            << QStringLiteral("Condomino n. 1:\r- digitare l'indirizzo.") << style::Critical;
        QTest::newRow("floor") << aurora << QList<UnitEntry>{complete("A"), noFloor} << 0
                               << QStringLiteral("Condomino n. 2:\r- digitare il numero del piano.")
                               << style::Critical;
        QTest::newRow("rooms") << aurora << QList<UnitEntry>{complete("A"), noRooms} << 0
                               << QStringLiteral(
                                      "Condomino n. 2:\r- digitare i dati di almeno un locale.")
                               << style::Critical;
        QTest::newRow("surface of room 2")
            << aurora << QList<UnitEntry>{complete("A"), complete("B"), noSurface} << 0
            << QStringLiteral("Condomino n. 3:\r- digitare la superficie del locale n. 2")
            << style::Critical;
        QTest::newRow("first coefficient")
            << aurora << QList<UnitEntry>{noCoefficients} << 0
            << QStringLiteral(
                   "Condomino n. 1:\r- digitare il coefficiente di destinazione del locale n. 1")
            << style::Critical;
        QTest::newRow("cubatura") << aurora << QList<UnitEntry>{complete("A"), noHeating} << 1
                                  << QStringLiteral(
                                         "Condomino n. 2:\r- digitare la cubatura del locale n. 1")
                                  << style::Critical;
        QTest::newRow("superficie radiante")
            << aurora << QList<UnitEntry>{noHeating} << 2
            << QStringLiteral("Condomino n. 1:\r- digitare la superficie radiante del locale n. 1")
            << style::Critical;
        QTest::newRow("heating not needed without a basis")
            << aurora << QList<UnitEntry>{noHeating} << 0 << ok << style::Information;
        QTest::newRow("room names are not checked")
            << aurora << QList<UnitEntry>{noRoomName} << 0 << ok << style::Information;
    }
    void firstFault()
    {
        QFETCH(QString, name);
        QFETCH(QList<UnitEntry>, units);
        QFETCH(int, option);
        QFETCH(QString, message);
        QFETCH(int, icon);
        DatiWindow f;
        f.show(makeRegister(name, units));
        if (option)
            f.w->Option1[option]->click();
        QVERIFY(f.w->run(QStringLiteral("controlla_Click")));
        QCOMPARE(f.boxes.shown.size(), 1);
        QCOMPARE(f.boxes.shown[0].prompt, message);
        QCOMPARE(f.boxes.shown[0].style, icon);
        QCOMPARE(f.boxes.shown[0].title, identity().titolocontrollo);
    }

    void silentWhenRunForTheSave()
    {
        DatiWindow f;
        f.show(makeRegister(QStringLiteral("Aurora"), {complete("A")}));
        f.w->controllodasalva = 1;
        f.w->controlla_Click();
        QCOMPARE(f.w->controllodasalva, 0);
        QVERIFY(f.boxes.shown.isEmpty());
    }

    void guidanceFromNothingToComplete()
    {
        DatiWindow f;
        dati* w = f.w;
        const QString unit1 = QStringLiteral(" del locale n. 1 del condomino n. 1");
        const QString unit2 = QStringLiteral(" del locale n. 1 del condomino n. 2");
        QCOMPARE(w->passo->text(), QStringLiteral("aprire un file con i dati archiviati o iniziare "
                                                  "l'immissione digitando il nome del condominio"));

        // Each step: the cell typed into (nullptr clicks the option), what is typed, and the
        // guidance that follows.
        struct Step {
            TextBox* box;
            const char* keys;
            QString guidance;
        };
        const QList<Step> steps = {
            {w->nome, "Aurora", "digitare il nome del primo condomino"},
            {w->nomcond[1], "Rossi", "digitare l'indirizzo del primo condomino"},
            {w->indir[1], "via Po 1", "digitare il numero del piano del primo condomino"},
            {w->pian[1], "1", "scegliere il tipo di ripartizione delle spese di riscaldamento"},
            {nullptr, "1",
             "visualizzare (con la barra di scorrimento) alla prima riga il condomino n. 1 e "
             "digitare i dati dei locali"},
            {w->nom[1], "Cucina", "digitare la superficie" + unit1},
            {w->sup[1], "12", "digitare il coefficiente di destinazione" + unit1},
            {w->dest[1], "1", "digitare il coefficiente di piano" + unit1},
            {w->pia[1], "1", "digitare il coefficiente di orientamento" + unit1},
            {w->ori[1], "1", "digitare il coefficiente di prospetto" + unit1},
            {w->pros[1], "1", "digitare il coefficiente di luminosità" + unit1},
            {w->lum[1], "1", "digitare il coefficiente di funzionalità globale" + unit1},
            {w->funz[1], "1", "digitare il coefficiente di volume" + unit1},
            {w->vol[1], "1",
             "digitare la cubatura (per la ripartizione delle spese di riscaldamento)" + unit1},
            {w->rad[1], "30", "digitare i dati di almeno un altro condomino"},
            {w->nomcond[2], "Bianchi",
             "visualizzare (con la barra di scorrimento) alla prima riga il condomino n. 2 e "
             "digitare i dati dei locali"},
            {w->indir[2], "via Po 2",
             "visualizzare (con la barra di scorrimento) alla prima riga il condomino n. 2 e "
             "digitare i dati dei locali"},
            {w->pian[2], "2",
             "visualizzare (con la barra di scorrimento) alla prima riga il condomino n. 2 e "
             "digitare i dati dei locali"},
            {nullptr, "2",
             "visualizzare (con la barra di scorrimento) alla prima riga il condomino n. 2 e "
             "digitare i dati dei locali"},
        };
        for (int k = 0; k < steps.size(); ++k) {
            const Step& step = steps[k];
            if (step.box)
                typeAtEnd(step.box, QString::fromUtf8(step.keys));
            else
                w->Option1[QByteArray(step.keys).toInt()]->click();
            QVERIFY2(w->passo->text() == step.guidance,
                     qPrintable(QStringLiteral("step %1: %2").arg(k).arg(w->passo->text())));
        }

        w->VScroll1->setValue(2);
        const QList<Step> secondUnit = {
            {w->nom[1], "Camera", "digitare la superficie" + unit2},
            {w->sup[1], "14", "digitare il coefficiente di destinazione" + unit2},
            {w->dest[1], "1", "digitare il coefficiente di piano" + unit2},
            {w->pia[1], "1", "digitare il coefficiente di orientamento" + unit2},
            {w->ori[1], "1", "digitare il coefficiente di prospetto" + unit2},
            {w->pros[1], "1", "digitare il coefficiente di luminosità" + unit2},
            {w->lum[1], "1", "digitare il coefficiente di funzionalità globale" + unit2},
            {w->funz[1], "1", "digitare il coefficiente di volume" + unit2},
            {w->vol[1], "1",
             "digitare la superficie radiante (per la ripartizione delle spese di riscaldamento)" +
                 unit2},
            {w->rad[1], "20",
             "correggere, archiviare quanto immesso, digitare ulteriori dati, andare oltre "
             "(stampa, ripartizione spese)"},
        };
        for (int k = 0; k < secondUnit.size(); ++k) {
            typeAtEnd(secondUnit[k].box, QString::fromUtf8(secondUnit[k].keys));
            QVERIFY2(
                w->passo->text() == secondUnit[k].guidance,
                qPrintable(QStringLiteral("unit 2, step %1: %2").arg(k).arg(w->passo->text())));
        }
        QVERIFY(f.boxes.shown.isEmpty());
        w->controlla_Click();
        QCOMPARE(f.boxes.lastPrompt(), QStringLiteral("I dati sono stati immessi correttamente."));
    }
};

QTEST_MAIN(TestDatiControllo)
#include "test_dati_controllo.moc"
