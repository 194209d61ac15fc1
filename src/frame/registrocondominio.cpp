#include "registrocondominio.h"

namespace vemiro
{

namespace
{

constexpr int unitPlaces = registrocondominio::maxcondomini + 1;
constexpr int roomPlaces = registrocondominio::maxlocali + 1;

std::uint64_t newStamp()
{
    static std::uint64_t last = 0;
    return ++last;
}

registrocondominio& current()
{
    static registrocondominio reg;
    return reg;
}

std::uint64_t& generation()
{
    static std::uint64_t value = 1;
    return value;
}

} // namespace

RoomValues::RoomValues() : units_(unitPlaces)
{
}

RoomValues::Unit& RoomValues::allocated(int unit)
{
    Unit& u = units_[unit];
    if (u.values.empty()) {
        u.values.resize(roomPlaces);
        u.numbers.resize(roomPlaces);
        u.flags.resize(roomPlaces, blank | known);
    }
    return u;
}

const Value& RoomValues::neverSet()
{
    static const Value unset;
    return unset;
}

void RoomValues::set(int unit, int room, const Value& value)
{
    check(unit, room);
    Unit& u = allocated(unit);
    if (u.flags[room] & known)
        ++u.unread;
    u.stamp = newStamp();
    u.values[room] = value;
    u.flags[room] = value.isBlank() ? blank : 0;
}

void RoomValues::storeNumber(int unit, int room, double number)
{
    Unit& u = allocated(unit);
    if (!(u.flags[room] & known))
        --u.unread;
    u.stamp = newStamp();
    u.values[room] = Value(number);
    u.numbers[room] = number;
    u.flags[room] = known | computed;
}

RoomValues::Row RoomValues::row(int unit, int rooms) const
{
    check(unit, rooms);
    // A unit never written reads as blank rooms worth 0.
    static const std::vector<double> zeros(roomPlaces, 0.0);
    static const std::vector<unsigned char> blanks(roomPlaces, blank | known);
    Row result;
    const Unit& u = units_[unit];
    if (u.flags.empty()) {
        result.numbers_ = zeros.data();
        result.flags_ = blanks.data();
        return result;
    }
    for (int room = 1; u.unread > 0 && room <= rooms; ++room) {
        if (!(u.flags[room] & known))
            read(unit, room);
    }
    result.numbers_ = u.numbers.data();
    result.flags_ = u.flags.data();
    return result;
}

double RoomValues::read(int unit, int room) const
{
    const Unit& u = units_[unit];
    u.numbers[room] = u.values[room].toNumberOr0();
    u.flags[room] |= known;
    --u.unread;
    return u.numbers[room];
}

registrocondominio::registrocondominio()
    : nomecondomino(unitPlaces), indirizzo(unitPlaces), pianocondomino(unitPlaces),
      numerolocali(unitPlaces), millesimi(unitPlaces), superficievirtualecondomino(unitPlaces),
      totalepiano(unitPlaces), millesimiuso(unitPlaces), millesimiscale(unitPlaces),
      derivations(unitPlaces)
{
}

registrocondominio& registro()
{
    return current();
}

void replaceRegister(registrocondominio&& replacement)
{
    current() = std::move(replacement);
    markRegisterReplaced();
}

void reloadRegister(registrocondominio&& replacement)
{
    current() = std::move(replacement);
}

std::uint64_t registerGeneration()
{
    return generation();
}

void markRegisterReplaced()
{
    ++generation();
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
            for (const RoomField& field : roomFields)
                (reg.*field.values).set(i, j, empty);
        }
        reg.numerolocali[i] = Value(0);
        // A unit without rooms keeps its millesimi through the computation: left here, those of
        // the condominium cleared would pass to a unit typed next as its own.
        reg.millesimi[i] = Value();
        reg.millesimiuso[i] = 0;
        reg.millesimiscale[i] = 0;
    }
    reg.nomecondominio = empty;
    reg.numerocondomini = 0;
}

} // namespace vemiro
