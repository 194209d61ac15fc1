#include "frame/documentoword.h"
#include "frame/registrocondominio.h"
#include "platform/numbers.h"
#include "registerprintouts.h"
#include "registersteps.h"
#include "tabellaanalitica.h"

namespace vemiro
{

void stampadaticondomini(const PrintoutWindow& window, int& condominostampa)
{
    using namespace printoutsteps;
    const int unit = condominostampa;
    // The request holds for this printout only, however it ends.
    condominostampa = 0;
    QString previous;
    if (!begin(window, QStringLiteral("sto caricando WORD per la stampa dei dati dei condomini"),
               previous))
        return;
    if (unit > 0)
        tabellaanalitica(unit, false, 1);
    else
        tabelleanalitiche();
    const QString name = registro().nomecondominio.toText();
    const QString document = (unit > 0 ? QStringLiteral("Condomino ") + digitsText(unit)
                                       : QStringLiteral("Dati condomini")) +
                             QStringLiteral(" - ") + name;
    finish(window, previous, document, QStringLiteral("ho visualizzato i dati su WORD"));
}

} // namespace vemiro
