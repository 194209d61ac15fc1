#pragma once

#include "frame/printoutsteps.h"
#include "platform/value.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace vemiro
{

// What the expense printouts need of the expense window `spese`. The window wires its commands
// in a few lines:
//
//     ExpensePrintoutWindow window{lineaguida(), [this] { return VScroll2->value(); },
//                                  [this](int n) { VScroll2->setValue(n); },
//                                  [this] { return gestione; },
//                                  [this] { return spesatotale->text(); },
//                                  [this] { return quotedellaspesa(); }};
//     stampa_Click:      stampaspese(window, stampainserie);
//     stampatutto_Click: stampainserie = 1; stampa_Click(); stampainserie = 0;
//     avviso_click:      avvisopagamento(window);
//
// Each printout reads the register and the expense series as they stand and builds a new
// document, which it hands to the desktop.
struct ExpensePrintoutWindow : GuidanceLine {
    Required<int()> numero; // the expense shown: the value of VScroll2, 1 to 200
    // Sets the value of VScroll2; its change handler runs at once and loads that expense, or
    // moves back to the first number the series reaches without a gap.
    Required<void(int)> vaiaspesa;
    Required<QString()> gestione; // "", "preventivi" or "spese"
    Required<QString()> importo;  // the text of the amount box
    // The shares in memory are those of the expense shown: the state still holds the expense the
    // window loaded or started, and a distribution on its data gives them.
    Required<bool()> quotecorrenti;
};
static_assert(RequiresEveryElement<ExpensePrintoutWindow>);

// The distribution of the current expense. While `stampainserie` is 1 the window then steps to
// each following expense and adds its distribution to the same document, until it reaches an
// expense without amount or can step no further (expense 200 is the last). With no units only
// a message is shown. The success text goes to `passo` only when the document was written and
// opened.
void stampaspese(const ExpensePrintoutWindow& window, int stampainserie);

// One payment notice for every unit without a payment date that owes its share, in one
// document. Refused, with a message, with no units, for the budget series, and when the
// expense has no amount or the shares in memory are not its own (rifiutoavvisi), and when no
// unit owes anything for it (messaggionessundebitore): no document then. `passo` keeps
// "sto caricando WORD" once the document is open, and gets its earlier text back after a failure.
void avvisopagamento(const ExpensePrintoutWindow& window);

// Why the payment notices of the expense shown cannot ask for its shares: its amount box is
// empty, or the shares in memory are not its own. Nothing when they can.
std::optional<QString> rifiutoavvisi(const ExpensePrintoutWindow& window);

// The name of the type the distribution computes by (criterio): every printout names it so.
QString nometipocalcolo(const Value& tipocalcolo);

// The title line of an expense: "GESTIONE ", the kind, then the year of the expense's date and
// the expense number, each with its leading blank ("GESTIONE SPESE  2011  (spesa n. 1)"). A
// date that is blank or gives no year leaves the year out.
QString titolospesa(const QString& tipo, const Value& data, int numero);

// Adds the heading of expense n: the condominium's name, the title line of kind `tipo` and the
// number of units.
void intestazionespesa(const QString& tipo, int n);

// The cells of expense n's table: amount, description, date (under `etichettadata`) and
// calculation type, below the header row.
QStringList tabellaspesa(int n, const QString& etichettadata);

// The message of a printout that finds nothing to print.
QString messaggionullodastampare();

} // namespace vemiro
