#pragma once

#include "seriespese.h"

#include "platform/datafile.h"

#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace vemiro
{

// The two management kinds; each has its own series of files.
inline const QString gestionepreventivi = QStringLiteral("preventivi");
inline const QString gestionespese = QStringLiteral("spese");

// Only the actual expenses carry each unit's payment line (payment and reminder dates).
inline bool conpagamenti(const QString& gestione)
{
    return gestione == gestionespese;
}

// The year of a date as the file names take it from expense 1's date: day/month/year ('/', '-'
// or '.' between, two-digit years 00-29 as 20xx), a date never set as 30/12/1899, a number as
// days after that day. Nothing for a text that is not a date, the empty text included.
std::optional<int> annodata(const Value& data);

// The name of expense `numero`: "Vemiro-", the kind, "-", the condominium name, "-", then the
// year and the number each with a leading blank ("Vemiro-spese-Roma- 2003 1").
QString nomefilespesa(const QString& gestione, const QString& nomecondominio, int anno, int numero);

// One series of expense files: where they are and what their names are made of. The folder is
// the one of the file picked in the open dialog, never the process's current folder.
struct ArchivioSpese {
    QString cartella;
    QString gestione;
    QString condominio;
    int anno = 0;

    QString nomefile(int numero) const;
    QString percorso(int numero) const;
};

// The series the state names, or the message saying why no file name can be built: no kind
// chosen, a condominium name that cannot be part of a file name, expense 1's date not a date.
std::variant<ArchivioSpese, QString> archiviospese(const QString& cartella, const QString& gestione,
                                                   const Value& nomecondominio,
                                                   const Value& datespesa1);

// Whether the series has a file numbered above n: a missing file with later ones was deleted
// from the series, not yet to be written.
bool archiviatedopo(const ArchivioSpese& archivio, int numero);

// The message of a command that needs file `numero` of a series and finds it missing while the
// series goes on after it.
QString messaggiospesamancante(const ArchivioSpese& archivio, int numero);

// Only the first file of a series may be picked to open one: its name ends in a blank and 1.
bool primofile(const QString& path);
QString messaggioprimofile();
QString messaggiogestione();

// Writes expense n: its line, then each unit's line, followed in "spese" files by the unit's
// payment line.
void scrivispesa(ItemWriter& writer, const seriespese& s, const registrocondominio& reg, int n,
                 const QString& gestione);

// Saves expense n atomically; a failed save leaves the previous file intact.
std::optional<FileError> salvaspesa(const QString& path, const seriespese& s,
                                    const registrocondominio& reg, int n, const QString& gestione);

// An expense file read whole, before anything in memory changes.
struct SpesaLetta {
    struct Unita {
        Value partecipa, nomecondomino, indirizzo, percentuale, millesimi, piano, riscaldamento,
            unterzo, dueterzi, quota, pagato, sollecito;
    };
    Value nomecondominio;
    int numerocondomini = 0;
    Value importospesa, descrizionespesa, datespesa, tipocalcolo;
    bool pagamenti = false;
    std::vector<Unita> unita; // 1..N; place 0 unused
};
using LetturaSpesa = std::variant<SpesaLetta, FileError>;

// Reads an expense file in the layout of its kind and checks it: enough items, a whole unit
// count up to 500, a calculation type 1..6, nothing left over (a file of the other kind), and,
// for the first expense of a series, a date that gives the year. The path serves the messages.
LetturaSpesa leggispesa(ItemReader& reader, const QString& path, const QString& gestione,
                        bool primaspesa);
LetturaSpesa leggifilespesa(const QString& path, const QString& gestione, bool primaspesa);

// Commits a read expense as number n: its header and calculation type, every unit field of
// units 1..N, the payment dates from "spese" files only, and the register's copies (name,
// unit count, owners, addresses, millesimi).
void applicaspesa(const SpesaLetta& letta, seriespese& s, registrocondominio& reg, int n);

// How many files of the series exist one after the other from 1, and the first number without
// a file (nothing when all 200 exist).
struct ConteggioSpese {
    int file = 0;
    std::optional<int> primalibera;
};
ConteggioSpese contaspese(const ArchivioSpese& archivio);

// The number the no-gap rule settles on from n: the highest m not above n for which m is 1 or
// expense m - 1 has an amount.
int numerosenzavuoti(const seriespese& s, int n);

// Choosing a management kind empties every amount in memory.
void sceltagestione(seriespese& s);

// Copies expense n's header to number m; the unit fields belong to no number and stay.
void copiaintestazione(seriespese& s, int n, int m);

} // namespace vemiro
