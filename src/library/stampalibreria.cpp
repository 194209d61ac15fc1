#include "stampalibreria.h"

#include "frame/documentoword.h"
#include "frame/registrocondominio.h"

namespace vemiro::stampalibreria
{

QString inizia(const GuidanceLine& window, const QString& loading, const QString& font,
               const QString& after)
{
    const QString previous = window.passo();
    window.impostapasso(loading);
    documentoword::aprireword(font);
    documentoword::aggiungiparagrafo(20, QStringLiteral("Condominio: ") +
                                             registro().nomecondominio.toText() + after);
    return previous;
}

void concludi(const GuidanceLine& window, const QString& previous, const QString& document,
              const QString& success)
{
    documentoword::giustificatutto();
    printoutsteps::finish(window, previous, document, success);
}

} // namespace vemiro::stampalibreria
