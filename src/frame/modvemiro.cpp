#include "modvemiro.h"

#include "platform/messagebox.h"

namespace vemiro
{

namespace
{
Identity current;
}

const Identity& identity()
{
    return current;
}

void inizializza()
{
    current.nomeprogramma = QStringLiteral("Vemiro");
    current.descrizioneprogramma = QStringLiteral("gestione di condomini");
    current.versione = QStringLiteral("3.08.05");
    current.dataprimaedizione = QStringLiteral("29/12/00");
    current.dataaggiornamento = QStringLiteral("281211");
    current.titolocontrollo =
        current.nomeprogramma + QStringLiteral(": controllo dati immessi nella finestra attiva");
    current.titoloaiuto = current.nomeprogramma + QStringLiteral(": aiuto in linea");
    current.titoloelimina =
        QStringLiteral("Elimina: seleziona il file desiderato e clicca su Apri per cancellarlo");
    setApplicationTitle(current.nomeprogramma);
}

} // namespace vemiro
