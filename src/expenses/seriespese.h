#pragma once

#include "frame/registrocondominio.h"
#include "platform/value.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace vemiro
{

// The open expense and the series it belongs to. The per-expense fields hold every expense of
// the series typed or loaded so far; the per-unit fields describe one expense at a time, the one
// loaded last by the expense or the payments window.
//
// Payment fields, maintained by the payments window and stored by the expense file writer of
// this subsystem (filespesa.h), "spese" series only:
// - pagato(k): the date the unit paid its share of the loaded expense, as typed or stamped
//   ("dd/mm/yyyy"); blank means not paid. Read from and written to the unit's payment line.
// - sollecito(k): the date of the last payment reminder; blank means none. Same line.
// - totaleprogressivo(k): the unit's running total of shares over expenses 1..n, a number built
//   by the payments window; the empty text after a clearing; in no file.
// - schedastampata(k): the unit's account card was printed since the program started; no
//   clearing resets it; in no file.
struct seriespese {
    static constexpr int maxspese = 200;
    static constexpr int maxcondomini = registrocondominio::maxcondomini;

    seriespese();

    // 1..6 as the calculation types number them; never set until chosen or loaded.
    Value tipocalcolo;

    // Per expense number 1..200; place 0 is never used.
    std::vector<Value> importospesa;
    std::vector<Value> descrizionespesa;
    std::vector<Value> datespesa;

    // Per unit 1..500; place 0 is never used.
    UnitValues<Value> partecipa; // 1 takes part, 0 or never set does not
    UnitValues<Value> percentuale;
    UnitValues<Value> piano;
    UnitValues<Value> riscaldamento;
    UnitValues<Value> unterzo; // 1 in the one-third part of a roof terrace
    UnitValues<Value> dueterzi;
    UnitValues<Value> quota; // the share, "##,##0.00" after every completed distribution
    UnitValues<Value> pagato;
    UnitValues<Value> sollecito;
    UnitValues<Value> totaleprogressivo;
    std::vector<bool> schedastampata;

    // Which load the per-unit fields come from. Both windows write the same fields, so each
    // takes a new mark whenever it loads or starts an expense and keeps a copy; a window's save
    // must find its own mark still here, or it would write another expense's shares and dates
    // into its file.
    unsigned long long caricamento = 0;
    // The register in use (registerGeneration) that the series was taken under: under another
    // one, the per-unit fields describe another condominium's units.
    std::uint64_t registrocaricamento = 0;
    // The first mark given under that register: a window holding an older mark shows what it
    // showed of another condominium.
    unsigned long long primamarca = 0;
    // The last mark given, to a load or to a window that only shows the series.
    unsigned long long ultimamarca = 0;
};

// A new mark for an expense just loaded or started: the windows holding an older one may no
// longer save.
unsigned long long nuovocaricamento(seriespese& s);

// An edit by the window holding `marca`. When the state holds the other window's expense, that
// expense now mixes both windows' data: it takes a new mark that neither window holds, so
// neither may save it.
void segnamodifica(seriespese& s, unsigned long long marca);

// The refusal of a window whose expense n is no longer the one the state holds.
QString messaggiospesasostituita(int n);

// Whether what a window shows under its mark `marca` belongs to the register in use: the series
// was taken under that register and the window's mark was given since. A window that holds no
// mark yet (0), such as one just built, has still to take the series through serieinuso.
bool vistainuso(const seriespese& s, unsigned long long marca);

// The mark a window holds once it starts from the register in use, the only step that decides
// whether the series in memory belongs to that register.
// A series taken under the register in use stays as it is (it may be the other window's
// expense): a window whose mark was given under it keeps its mark; any other window gets a new
// one that shows the series but does not hold its load, so it cannot save it.
// A series of a condominium no longer in use is forgotten: every expense's amount, description
// and date, and every unit's entries, share and dates, so that nothing of it is shown over,
// mixed with or saved for the units of the register in use (the calculation type and the card
// marks stay); it now belongs to the register in use, and the emptied state's new mark is
// returned. The program's series taken by no window yet is empty already and is kept.
unsigned long long serieinuso(seriespese& s, unsigned long long marca);

// The series just emptied (cancellaspese) with the register: it now belongs to the register in
// use, and the new mark returned is the first under it.
unsigned long long serieazzerata(seriespese& s);

// What a window says when the condominium in use is no longer the one its expense n belongs to:
// `finestra` names the window ("Spese"), `prima` and `ora` are the two condominiums' names. The
// same name twice means the register was replaced and then read (or typed) again: the message
// says so instead of naming the condominium as another one.
QString messaggioaltrocondominio(const QString& finestra, int n, const QString& prima,
                                 const QString& ora);

// The series of the running program, empty at start.
seriespese& serie();

// The unit presets that the expense window's set-up takes from the register for units 1..N:
// floor-use millesimi as "##0.000" text, heating quantity summed room by room.
void impostaunita(seriespese& s, const registrocondominio& reg);

// The unit's heating quantity: its rooms' quantities added one by one, the running sum cut
// down to one decimal after each room (1,26 + 1,26 gives 2,4). A room whose quantity is blank
// or not a number counts as 0.
double sommariscaldamento(const registrocondominio& reg, int unit);

// The expense window's clearing: every unit and expense field but the payment dates, the card
// marks and the calculation type is reset, together with the register part that expense files
// carry (name, unit count, owners, addresses, millesimi).
void cancellaspese(seriespese& s, registrocondominio& reg);
// Every unit's property millesimi the number 0, as the expense window's clearing leaves them:
// the data check does not count them as missing.
void azzeramillesimi(registrocondominio& reg);

// The calculation type a value names, by the one rule of the distribution, of every printout
// and of the file reader: its number rounded half to even (1,5 names 2, 3,5 names 4, 0,6
// names 1) when that is 1 to 6. Nothing for a blank value, a text that is not a number or a
// number out of range.
std::optional<int> tiponominato(const Value& tipocalcolo);

// The criterion the distribution computes by and the printouts name: the type the value
// names, type 1 when it names none (never set, blank, a text, 0, 7).
int criterio(const Value& tipocalcolo);

// Whether a unit's share asks for money: it reads as a number that shows above 0,00 once
// rounded to the cent. A share of 0,00 (a unit that takes no part), a negative one (a refund),
// a blank one or one that is not a number owes nothing: it gets no payment notice, reminder or
// receipt.
bool devepagare(const Value& quota);

// The units 1..units whose letters ask for their share: no payment date yet, a share owed.
std::vector<int> condominidebitori(const seriespese& s, int units);

// Why a run over all units writes no letter for expense n: no unit owes anything for it (a
// refund, an amount of 0, every share already paid). `esito` says what was not printed.
QString messaggionessundebitore(int n, const QString& esito);

// A new expense, or one written under another number or kind, starts with no payment or
// reminder date: those of the expense loaded before must not be saved into it.
void svuotapagamenti(seriespese& s, int units);

} // namespace vemiro
