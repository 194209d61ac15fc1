#pragma once

#include "platform/value.h"

#include <QString>
#include <QStringList>

#include <vector>

// The documents the payments window prints, built from the texts the window shows. Each
// function appends to the current document (documentoword); the window opens it before and
// hands it to the desktop after.
namespace vemiro::stampepagamenti
{

inline const QString nullaDaStampare =
    QStringLiteral("Non vi è nulla da stampare: prelevare i dati dall'archivio.");
inline const QString soloSpese =
    QStringLiteral("Attenzione: la stampa deve riguardare le spese e non i preventivi.");
inline const QString caricando = QStringLiteral("sto caricando WORD");
inline const QString visualizzato = QStringLiteral("ho visualizzato i dati su WORD");

// "PREVENTIVI" for the budget series, "SPESE" for anything else.
QString tipogestione(const QString& gestione);
// A payment or reminder date in a cell: ten hyphens when there is none.
QString datacella(const QString& data);

// The heading every payments document shares.
struct Condominio {
    QString nome;
    int condomini = 0;
    QString gestione;
};

// One unit's account card: one row per archived expense and the totals.
struct Scheda {
    struct Riga {
        QString spesatotale, tipospesa, dataspesa, pagato, sollecito, quota;
    };
    int condomini = 0; // the unit count of its heading
    QString anno;      // the year with its leading blank, empty when the date gives none
    QString nomecondomino, indirizzo;
    std::vector<Riga> righe;
    QString totanno, totale;
};

// The cards one after the other, a page break between two; the document holds nothing else.
void scrivischede(const Condominio& c, const std::vector<Scheda>& schede);

// The window printout of one expense.
struct Sezione {
    struct Riga {
        QString nomecondomino, indirizzo, quota, pagato, sollecito, totale;
    };
    int numero = 0;
    QString anno;
    QString totanno;
    QString importo, descrizione, data;
    Value tipocalcolo;       // as the expense holds it, named as the distribution reads it
    std::vector<Riga> righe; // units 1..N
};

// A section of the window printout; `tabella` is the number its first table takes in the
// document (each section adds three).
void scrivisezione(const Condominio& c, const Sezione& sezione, int tabella);

// The yearly balance.
struct Bilancio {
    struct Riga {
        double entrate = 0, dapagare = 0, importo = 0;
        QString dataspesa, tipospesa;
    };
    QString anno;
    std::vector<Riga> righe;
    double totaleuscite = 0;
    // Expenses whose amount is blank or not a number, counted as 0.
    std::vector<int> senzaimporto;
};

void scrivibilancio(const Condominio& c, const Bilancio& bilancio);

// A reminder or a receipt.
enum class Lettera { Sollecito, Ricevuta };
struct DatiLettera {
    int numero = 0;
    QString anno;
    QString totanno;
    QString importo, descrizione, data;
    Value tipocalcolo; // as the expense holds it, named as the distribution reads it
    QString oggi;      // today in the short date form
};
struct Destinatario {
    int unita = 0;
    QString nomecondomino, indirizzo, quota;
};

// One letter; a page break follows when `interruzione`.
void scrivilettera(Lettera tipo, const Condominio& c, const DatiLettera& dati,
                   const Destinatario& d, bool interruzione);

} // namespace vemiro::stampepagamenti
