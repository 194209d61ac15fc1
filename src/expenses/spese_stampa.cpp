/*
 * Gives the printouts callbacks over the window: reading or moving the expense number, reading its
 * kind and typed amount, and telling whether the shares in memory are its own. The series printout
 * is the single printout run with stampainserie at 1.
 */
#include "spese.h"

#include "platform/controls.h"

namespace vemiro
{

ExpensePrintoutWindow spese::finestrastampa()
{
    return {lineaguida(),
            [this] { return VScroll2->value(); },
            [this](int n) { VScroll2->setValue(n); },
            [this] { return gestione; },
            [this] { return spesatotale->text(); },
            [this] { return quotedellaspesa(); }};
}

bool spese::quotedellaspesa() const
{
    // When the state holds another window's expense, the shares are not this expense's, whatever
    // the amount.
    return serie().caricamento == caricamento &&
           quoteattuali(serie(), registro(), spesatotale->text());
}

void spese::stampa_Click()
{
    if (!condominioinuso())
        return;
    stampaspese(finestrastampa(), stampainserie);
}

void spese::stampatutto_Click()
{
    stampainserie = 1;
    stampa_Click();
    stampainserie = 0;
}

void spese::avviso_click()
{
    if (!condominioinuso())
        return;
    avvisopagamento(finestrastampa());
}

} // namespace vemiro
