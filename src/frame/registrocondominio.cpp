#include "registrocondominio.h"

#include <QtGlobal>

namespace vemiro
{

namespace
{

constexpr int unitPlaces = registrocondominio::maxcondomini + 1;
constexpr int roomPlaces = registrocondominio::maxlocali + 1;

registrocondominio& current()
{
    static registrocondominio reg;
    return reg;
}

} // namespace

RoomValues::RoomValues()
    : values_(unitPlaces * roomPlaces), numbers_(unitPlaces * roomPlaces),
      known_(unitPlaces * roomPlaces)
{
}

int RoomValues::index(int unit, int room)
{
    Q_ASSERT(unit >= 0 && unit < unitPlaces && room >= 0 && room < roomPlaces);
    return unit * roomPlaces + room;
}

void RoomValues::set(int unit, int room, const Value& value)
{
    const int at = index(unit, room);
    values_[at] = value;
    known_[at] = false;
}

double RoomValues::number(int unit, int room) const
{
    const int at = index(unit, room);
    if (!known_[at]) {
        numbers_[at] = values_[at].toNumberOr0();
        known_[at] = true;
    }
    return numbers_[at];
}

registrocondominio::registrocondominio()
    : nomecondomino(unitPlaces), indirizzo(unitPlaces), pianocondomino(unitPlaces),
      numerolocali(unitPlaces), millesimi(unitPlaces), superficievirtualecondomino(unitPlaces),
      totalepiano(unitPlaces), millesimiuso(unitPlaces), millesimiscale(unitPlaces)
{
}

registrocondominio& registro()
{
    return current();
}

void replaceRegister(registrocondominio&& replacement)
{
    current() = std::move(replacement);
}

void emptyEntries(registrocondominio& reg)
{
    const Value empty{QString()};
    for (int i = 1; i <= registrocondominio::maxcondomini; ++i) {
        reg.nomecondomino[i] = empty;
        reg.indirizzo[i] = empty;
        reg.pianocondomino[i] = empty;
        const int rooms = qBound(0, reg.numerolocali[i].toCount(), registrocondominio::maxlocali);
        for (int j = 1; j <= rooms; ++j) {
            for (RoomValues* entry :
                 {&reg.nomelocale, &reg.superficielocale, &reg.destinazionelocale, &reg.pianolocale,
                  &reg.orientamentolocale, &reg.prospettolocale, &reg.luminositalocale,
                  &reg.funzionalitalocale, &reg.volumelocale, &reg.riscaldamentolocale,
                  &reg.superficievirtuale, &reg.millesimiparziali})
                entry->set(i, j, empty);
        }
        reg.numerolocali[i] = Value(0);
    }
    reg.nomecondominio = empty;
    reg.numerocondomini = 0;
}

} // namespace vemiro
