#pragma once

#include "platform/value.h"

#include <QtGlobal>

#include <vector>

namespace vemiro
{

// Per-unit values, units 1 to 500; place 0 is never used.
template <class T> using UnitValues = std::vector<T>;

// Room entries of every unit (1 to 500) and room (1 to 50); place 0 is never used in either
// dimension. Each entry keeps its Italian reading once asked for, so that the computation that
// reruns on every keystroke does not parse the 25,000 rooms' texts again: writes go through set().
class RoomValues
{
public:
    RoomValues();

    const Value& operator()(int unit, int room) const
    {
        const int at = index(unit, room);
        return values_.empty() ? neverSet() : values_[at];
    }
    void set(int unit, int room, const Value& value);
    void setNumber(int unit, int room, double number);

    bool isBlank(int unit, int room) const
    {
        const int at = index(unit, room);
        return flags_.empty() || (flags_[at] & blank);
    }
    // The entry read as a number (Italian conversion for texts), 0 when blank or unreadable.
    double number(int unit, int room) const
    {
        const int at = index(unit, room);
        if (flags_.empty())
            return 0;
        return (flags_[at] & known) ? numbers_[at] : read(at);
    }

private:
    static constexpr int maxUnit = 500;
    static constexpr int maxRoom = 50;
    static constexpr unsigned char blank = 1;
    static constexpr unsigned char known = 2;

    static int index(int unit, int room)
    {
        Q_ASSERT(unit >= 0 && unit <= maxUnit && room >= 0 && room <= maxRoom);
        return unit * (maxRoom + 1) + room;
    }
    double read(int at) const;
    static const Value& neverSet();
    void allocate();

    // Allocated on the first write: a register holds 25,500 room places per entry.
    std::vector<Value> values_;
    // Kept apart from the values so that the computation reads few bytes per room.
    mutable std::vector<double> numbers_;
    mutable std::vector<unsigned char> flags_;
};

// The open condominium: the register of units and rooms and the millesimal tables computed
// from it. The other subsystems read it and partly overwrite it (name, units, owners,
// addresses, millesimi).
struct registrocondominio {
    static constexpr int maxcondomini = 500;
    static constexpr int maxlocali = 50;
    static_assert(maxcondomini == 500 && maxlocali == 50, "RoomValues holds 500 x 50 rooms");

    registrocondominio();

    Value nomecondominio;
    int numerocondomini = 0;
    Value criterioriscaldamento; // 1 per cubatura, 2 per superficie radiante, or never chosen

    UnitValues<Value> nomecondomino;
    UnitValues<Value> indirizzo;
    UnitValues<Value> pianocondomino;
    UnitValues<Value> numerolocali; // never counted is written differently from 0
    UnitValues<Value> millesimi;    // computed, read from a file, or typed in the expense window
    UnitValues<double> superficievirtualecondomino;
    UnitValues<double> totalepiano;
    UnitValues<double> millesimiuso;
    UnitValues<double> millesimiscale;

    RoomValues nomelocale;
    RoomValues superficielocale;
    RoomValues destinazionelocale;
    RoomValues pianolocale;
    RoomValues orientamentolocale;
    RoomValues prospettolocale;
    RoomValues luminositalocale;
    RoomValues funzionalitalocale;
    RoomValues volumelocale;
    RoomValues riscaldamentolocale;
    RoomValues superficievirtuale; // never set until computed
    RoomValues millesimiparziali;  // never set until computed
};

// The register of the running program, empty at start.
registrocondominio& registro();

// Replaces the whole register at once, as a file read that passed its checks does.
void replaceRegister(registrocondominio&& replacement);

// Empties the entries as the register window's clear command does: the unit inputs and the
// rooms in use become empty texts, the room counts 0, the name empty and the unit count 0.
// The millesimi, the computed unit tables and the heating basis are kept.
void emptyEntries(registrocondominio& reg);

} // namespace vemiro
