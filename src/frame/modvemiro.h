#pragma once

#include <QString>

namespace vemiro
{

// The program's identity texts and message titles, set by inizializza().
struct Identity {
    QString nomeprogramma;
    QString descrizioneprogramma;
    QString versione;
    QString dataprimaedizione;
    QString dataaggiornamento;
    QString titolocontrollo;
    QString titoloaiuto;
    QString titoloelimina;
};

// The identity of the running program; empty until inizializza() runs.
const Identity& identity();

// Sets the identity texts and message titles; setting them again gives the same values.
void inizializza();

} // namespace vemiro
