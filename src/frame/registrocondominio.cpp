#include "registrocondominio.h"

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

RoomValues::RoomValues() = default;

void RoomValues::allocate()
{
    values_.resize(unitPlaces * roomPlaces);
    numbers_.resize(unitPlaces * roomPlaces);
    flags_.resize(unitPlaces * roomPlaces, blank | known);
}

const Value& RoomValues::neverSet()
{
    static const Value unset;
    return unset;
}

void RoomValues::set(int unit, int room, const Value& value)
{
    const int at = index(unit, room);
    if (values_.empty())
        allocate();
    values_[at] = value;
    flags_[at] = value.isBlank() ? blank : 0;
}

void RoomValues::setNumber(int unit, int room, double number)
{
    const int at = index(unit, room);
    if (values_.empty())
        allocate();
    values_[at] = Value(number);
    numbers_[at] = number;
    flags_[at] = known;
}

double RoomValues::read(int at) const
{
    numbers_[at] = values_[at].toNumberOr0();
    flags_[at] |= known;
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
