#pragma once

#include "frame/registrocondominio.h"

#include <QList>
#include <QString>

namespace vemiro::testing
{

// One unit of a hand-made register: its floor, one room per surface, every coefficient the same
// text, and the millesimi it held before (as a file read would leave them).
struct UnitSpec {
    QString floor;
    QList<QString> surfaces;
    QString coefficient = QStringLiteral("1");
    Value millesimi = {};
};

// Builds units 1 to N with owners "Condomino i" and rooms named "Locale j", counted.
inline registrocondominio buildRegister(const QList<UnitSpec>& units)
{
    registrocondominio reg;
    reg.nomecondominio = Value(QStringLiteral("Condominio di prova"));
    reg.numerocondomini = int(units.size());
    for (int i = 1; i <= units.size(); ++i) {
        const UnitSpec& unit = units[i - 1];
        reg.nomecondomino[i] = Value(QStringLiteral("Condomino %1").arg(i));
        reg.pianocondomino[i] = Value(unit.floor);
        reg.numerolocali[i] = Value(int(unit.surfaces.size()));
        reg.millesimi[i] = unit.millesimi;
        for (int j = 1; j <= unit.surfaces.size(); ++j) {
            reg.nomelocale.set(i, j, Value(QStringLiteral("Locale %1").arg(j)));
            reg.superficielocale.set(i, j, Value(unit.surfaces[j - 1]));
            for (RoomValues* factor :
                 {&reg.destinazionelocale, &reg.pianolocale, &reg.orientamentolocale,
                  &reg.prospettolocale, &reg.luminositalocale, &reg.funzionalitalocale,
                  &reg.volumelocale})
                factor->set(i, j, Value(unit.coefficient));
        }
    }
    return reg;
}

} // namespace vemiro::testing
