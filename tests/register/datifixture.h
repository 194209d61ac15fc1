#pragma once

#include "frame/registrocondominio.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "register/dati.h"
#include "scripted.h"
#include "typing.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QString>
#include <QTest>

namespace vemiro::testing
{

// A room as typed: name, surface, seven coefficients (one text for all) and heating quantity.
struct RoomSpec {
    QString name = QStringLiteral("Locale");
    QString surface = QStringLiteral("10");
    QString coefficient = QStringLiteral("1");
    QString heating = QStringLiteral("30");
};

// A unit as typed: owner, address, floor and rooms.
struct UnitEntry {
    QString owner;
    QString address = QStringLiteral("via Roma 1");
    QString floor = QStringLiteral("1");
    QList<RoomSpec> rooms;
};

inline RoomValues registrocondominio::*const coefficientFields[7] = {
    &registrocondominio::destinazionelocale, &registrocondominio::pianolocale,
    &registrocondominio::orientamentolocale, &registrocondominio::prospettolocale,
    &registrocondominio::luminositalocale,   &registrocondominio::funzionalitalocale,
    &registrocondominio::volumelocale};

// A register holding the units given, counted as the window counts them.
inline registrocondominio makeRegister(const QString& name, const QList<UnitEntry>& units)
{
    registrocondominio reg;
    reg.nomecondominio = Value(name);
    reg.numerocondomini = int(units.size());
    for (int i = 1; i <= units.size(); ++i) {
        const UnitEntry& unit = units[i - 1];
        reg.nomecondomino[i] = Value(unit.owner);
        reg.indirizzo[i] = Value(unit.address);
        reg.pianocondomino[i] = Value(unit.floor);
        reg.numerolocali[i] = Value(int(unit.rooms.size()));
        for (int j = 1; j <= unit.rooms.size(); ++j) {
            const RoomSpec& room = unit.rooms[j - 1];
            reg.nomelocale.set(i, j, Value(room.name));
            reg.superficielocale.set(i, j, Value(room.surface));
            for (auto field : coefficientFields)
                (reg.*field).set(i, j, Value(room.coefficient));
            reg.riscaldamentolocale.set(i, j, Value(room.heating));
        }
    }
    return reg;
}

// The first unit whose property, use or stairs millesimi differ between two registers, named;
// empty when they agree. Values compare by kind too: never set is not the empty text.
inline QString firstMillesimiDifference(const registrocondominio& a, const registrocondominio& b)
{
    for (int i = 1; i <= registrocondominio::maxcondomini; ++i) {
        if (a.millesimi[i] != b.millesimi[i])
            return QStringLiteral("millesimi of unit %1: %2").arg(i).arg(a.millesimi[i].toText());
        if (a.millesimiuso[i] != b.millesimiuso[i])
            return QStringLiteral("millesimiuso of unit %1: %2").arg(i).arg(a.millesimiuso[i]);
        if (a.millesimiscale[i] != b.millesimiscale[i])
            return QStringLiteral("millesimiscale of unit %1: %2").arg(i).arg(a.millesimiscale[i]);
    }
    return {};
}

// The register window, loaded and shown over an empty register, with scripted boxes and
// dialogs; unloaded again at the end.
class DatiWindow
{
public:
    DatiWindow()
    {
        replaceRegister(registrocondominio());
        Forms::instance().define(QStringLiteral("dati"), [] { return new dati; });
        w = Forms::instance().load<dati>(QStringLiteral("dati"));
        w->show();
        (void)QTest::qWaitForWindowExposed(w);
    }
    ~DatiWindow()
    {
        Forms::instance().unload(QStringLiteral("dati"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        replaceRegister(registrocondominio());
    }

    // Puts a register in memory and shows it from unit 1, as the expense window does.
    void show(registrocondominio&& reg)
    {
        replaceRegister(std::move(reg));
        w->VScroll1->setValue(1);
        w->VScroll1_Change();
    }

    ScriptedMessageBoxes boxes;
    ScriptedFileDialogs dialogs;
    dati* w = nullptr;
};

inline const QString filterMessage = QStringLiteral(
    "Attenzione! il dato digitato non è corretto: usare solo numeri e la virgola per i decimali.");

} // namespace vemiro::testing
