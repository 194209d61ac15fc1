#include "convocazione.h"
#include "stampaavvisi.h"

#include "frame/documentoword.h"
#include "frame/registrocondominio.h"

#include <QLabel>
#include <QRadioButton>

namespace vemiro
{

void convocazione::cmdStampa_Click()
{
    stampa_Click();
}

// The success text only once the document was written and opened; after a failure, already
// shown to the user, the guidance line comes back.
void convocazione::stampa_Click()
{
    controllodasalva = 1;
    controllaavviso();
    if (controllodasalva == 1) {
        controllodasalva = 0;
        return;
    }
    impostapasso(QStringLiteral("sto caricando WORD"));
    documentoword::aprireword(QStringLiteral("Century Gothic"));
    for (int value : {6, 11, 16})
        mostrapunti(value);
    const registrocondominio& reg = registro();
    scriviavvisi(avviso(), ncopie[2]->isChecked() ? 2 : 1, reg);
    const bool shown = documentoword::mostradocumento(
        QStringLiteral("Avvisi di convocazione - %1").arg(reg.nomecondominio.toText()));
    if (shown)
        impostapasso(QStringLiteral("ho visualizzato i dati su WORD"));
    else
        aggiornapasso();
}

} // namespace vemiro
