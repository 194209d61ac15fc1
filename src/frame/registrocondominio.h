#pragma once

#include "platform/numbers.h"
#include "platform/value.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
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
        check(unit, room);
        const Unit& u = units_[unit];
        return u.values.empty() ? neverSet() : u.values[room];
    }
    void set(int unit, int room, const Value& value);
    void setNumber(int unit, int room, double number)
    {
        check(unit, room);
        // The computation writes every room on every keystroke, mostly the same value again.
        const Unit& u = units_[unit];
        if (!u.flags.empty() && u.flags[room] == (known | computed) && u.numbers[room] == number)
            return;
        storeNumber(unit, room, number);
    }

    bool isBlank(int unit, int room) const
    {
        check(unit, room);
        const Unit& u = units_[unit];
        return u.flags.empty() || (u.flags[room] & blank);
    }
    // The entry read as a number (Italian conversion for texts), 0 when blank or unreadable.
    double number(int unit, int room) const
    {
        check(unit, room);
        const Unit& u = units_[unit];
        if (u.flags.empty())
            return 0;
        return (u.flags[room] & known) ? u.numbers[room] : read(unit, room);
    }

    // The first blank entry among a unit's first `rooms`, 0 when none is: one pass over the
    // unit's flags, for checks that run over every room on every keystroke.
    int firstBlank(int unit, int rooms) const
    {
        check(unit, rooms);
        const Unit& u = units_[unit];
        if (u.flags.empty())
            return rooms > 0 ? 1 : 0;
        for (int room = 1; room <= rooms; ++room) {
            if (u.flags[room] & blank)
                return room;
        }
        return 0;
    }

    // The first `rooms` entries of a unit with their readings made, for loops over many rooms:
    // a unit's tables are looked up once instead of once per room.
    class Row
    {
    public:
        bool isBlank(int room) const { return flags_[room] & blank; }
        double number(int room) const { return numbers_[room]; }

    private:
        friend class RoomValues;
        const double* numbers_;
        const unsigned char* flags_;
    };
    Row row(int unit, int rooms) const;

    // Changes with every write to a unit's entries (a computed number written again unchanged is
    // none) and is never given twice, in any register: what was derived from a unit under its
    // stamp still holds while the stamp is the same, however the tables were copied since.
    std::uint64_t stamp(int unit) const
    {
        check(unit, 0);
        return units_[unit].stamp;
    }

private:
    static constexpr int maxUnit = 500;
    static constexpr int maxRoom = 50;
    static constexpr unsigned char blank = 1;
    static constexpr unsigned char known = 2;
    static constexpr unsigned char computed = 4; // the value is the number itself

    static void check(int unit, int room)
    {
        Q_ASSERT(unit >= 0 && unit <= maxUnit && room >= 0 && room <= maxRoom);
        Q_UNUSED(unit);
        Q_UNUSED(room);
    }
    double read(int unit, int room) const;
    void storeNumber(int unit, int room, double number);
    static const Value& neverSet();
    struct Unit;
    Unit& allocated(int unit);

    // One unit's rooms, allocated on the first write to that unit: most units of a register
    // use a few of their 50 room places, and a file read builds a whole new register.
    struct Unit {
        std::vector<Value> values;
        // Kept apart from the values so that the computation reads few bytes per room.
        mutable std::vector<double> numbers;
        mutable std::vector<unsigned char> flags;
        mutable int unread = 0;  // entries whose number has not been read yet
        std::uint64_t stamp = 0; // 0 only while never written
    };
    std::vector<Unit> units_;
};

// The room values multiplied into a virtual surface: the surface and the seven coefficients.
inline constexpr int roomFactorCount = 8;

// What the millesimal computation derived from one unit's rooms, and the stamps of the tables it
// read: a keystroke recomputes only the units whose entries changed since.
struct UnitDerivation {
    // The factors' tables, then the virtual surfaces'.
    std::array<std::uint64_t, roomFactorCount + 1> stamps{};
    int rooms = -1;                   // never derived
    long long cents = 0;              // S of the unit, in cents
    std::vector<long long> roomCents; // each room's virtual surface in cents, room 1 at index 1
    // The building total the rooms' millesimi were last written for, and the stamp they left.
    long long sharesTotal = 0;
    std::uint64_t sharesStamp = 0;
    bool sharesWritten = false;
};

// The open condominium: the register of units and rooms and the millesimal tables computed
// from it. The other subsystems read it and partly overwrite it (name, units, owners,
// addresses, millesimi).
struct registrocondominio {
    static constexpr int maxcondomini = 500;
    static constexpr int maxlocali = 50;
    static_assert(maxcondomini == 500 && maxlocali == 50, "RoomValues holds 500 x 50 rooms");

    registrocondominio();

    // The unit count N and the room count R of a unit as loops over them use them: within the
    // places the register holds, a room count never set counting as 0.
    int unitsInUse() const { return std::clamp(numerocondomini, 0, maxcondomini); }
    int roomsInUse(int unit) const
    {
        return std::clamp(numerolocali[unit].toCount(), 0, maxlocali);
    }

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

    // Kept by the millesimal computation alone; it travels with the register it describes.
    std::vector<UnitDerivation> derivations;
};

// One room value of the register: where it is held, what it is and how messages name it.
struct RoomField {
    enum Kind {
        Name,     // the room's name, which makes it count
        Factor,   // the surface and the seven coefficients, multiplied in this order
        Heating,  // the heating quantity
        Computed, // computed from the factors, never typed
    };
    RoomValues registrocondominio::*values;
    Kind kind;
    // As the data check and the guidance line name it after "digitare " ("la superficie");
    // the guidance line's words where they are longer.
    const char* what;
    const char* whatInFull;
    // How printouts show it; texts are shown as typed.
    std::optional<NumberFormat> format;
};

// Every room value, in the order of the register file's room line (the ten typed values) followed
// by the two computed ones. Places that copy, move, empty, read, write, check or show rooms walk
// this table.
inline constexpr int roomFieldCount = 12;
inline constexpr int roomInputCount = 10;
inline constexpr RoomField roomFields[roomFieldCount] = {
    {&registrocondominio::nomelocale, RoomField::Name, "il nome", "il nome", std::nullopt},
    {&registrocondominio::superficielocale, RoomField::Factor, "la superficie", "la superficie",
     NumberFormat::Surface},
    {&registrocondominio::destinazionelocale, RoomField::Factor, "il coefficiente di destinazione",
     "il coefficiente di destinazione", NumberFormat::Coefficient},
    {&registrocondominio::pianolocale, RoomField::Factor, "il coefficiente di piano",
     "il coefficiente di piano", NumberFormat::Coefficient},
    {&registrocondominio::orientamentolocale, RoomField::Factor, "il coefficiente di orientamento",
     "il coefficiente di orientamento", NumberFormat::Coefficient},
    {&registrocondominio::prospettolocale, RoomField::Factor, "il coefficiente di prospetto",
     "il coefficiente di prospetto", NumberFormat::Coefficient},
    {&registrocondominio::luminositalocale, RoomField::Factor, "il coefficiente di luminosità",
     "il coefficiente di luminosità", NumberFormat::Coefficient},
    {&registrocondominio::funzionalitalocale, RoomField::Factor, "il coefficiente di funzionalità",
     "il coefficiente di funzionalità globale", NumberFormat::Coefficient},
    {&registrocondominio::volumelocale, RoomField::Factor, "il coefficiente di volume",
     "il coefficiente di volume", NumberFormat::Coefficient},
    {&registrocondominio::riscaldamentolocale, RoomField::Heating, "il riscaldamento",
     "il riscaldamento", std::nullopt},
    {&registrocondominio::superficievirtuale, RoomField::Computed, "la superficie virtuale",
     "la superficie virtuale", NumberFormat::Surface},
    {&registrocondominio::millesimiparziali, RoomField::Computed, "i millesimi parziali",
     "i millesimi parziali", NumberFormat::Millesimi},
};

// The ten typed values, as a room copy takes them and the file holds them.
constexpr std::span<const RoomField> roomInputFields()
{
    return std::span(roomFields).first<roomInputCount>();
}
// The surface and the seven coefficients, in the order they are multiplied.
constexpr std::span<const RoomField> roomFactorFields()
{
    return std::span(roomFields).subspan<1, roomFactorCount>();
}

static_assert(std::ranges::all_of(roomFactorFields(),
                                  [](const RoomField& f) { return f.kind == RoomField::Factor; }));
static_assert(std::ranges::none_of(roomInputFields(), [](const RoomField& f) {
    return f.kind == RoomField::Computed;
}));

// The register of the running program, empty at start.
registrocondominio& registro();

// Replaces the whole register at once, as a file read that passed its checks does: another
// condominium is in use from now on.
void replaceRegister(registrocondominio&& replacement);
// The same for the condominium in use read again: it stays the one in use.
void reloadRegister(registrocondominio&& replacement);

// Which condominium the register holds, as a number that changes whenever another one takes the
// place of the one in use: a register of another name read from a file, or the register emptied
// to begin a new one. Editing the one in use or reading it again keeps it, and so does an expense
// file read: the name and owners it writes come with the expense that the reading window then
// holds. What a window read or showed under another number belongs to another condominium.
std::uint64_t registerGeneration();
// The register in use is no longer the one it was (replaceRegister marks it itself).
void markRegisterReplaced();

// Empties the entries as the register window's clear command does: the unit inputs and the
// rooms in use become empty texts, the room counts 0, the name empty and the unit count 0; the
// property, use and stairs millesimi are as at start (never set, 0 and 0). The floor totals,
// the virtual surfaces of the units and the heating basis are kept.
void emptyEntries(registrocondominio& reg);

} // namespace vemiro
