#pragma once

#include "platform/value.h"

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

    const Value& operator()(int unit, int room) const { return values_[index(unit, room)]; }
    void set(int unit, int room, const Value& value);

    // The entry read as a number (Italian conversion for texts), 0 when blank or unreadable.
    double number(int unit, int room) const;
    bool isBlank(int unit, int room) const { return values_[index(unit, room)].isBlank(); }

private:
    static int index(int unit, int room);
    std::vector<Value> values_;
    mutable std::vector<double> numbers_;
    mutable std::vector<bool> known_;
};

// The open condominium: the register of units and rooms and the millesimal tables computed
// from it. The other subsystems read it and partly overwrite it (name, units, owners,
// addresses, millesimi).
struct registrocondominio {
    static constexpr int maxcondomini = 500;
    static constexpr int maxlocali = 50;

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
