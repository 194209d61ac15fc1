#include "printoutsteps.h"

#include "documentoword.h"

namespace vemiro::printoutsteps
{

QString begin(const GuidanceLine& window, const QString& loading)
{
    const QString previous = window.passo();
    window.impostapasso(loading);
    documentoword::aprireword(QStringLiteral("Century Gothic"));
    return previous;
}

bool finish(const GuidanceLine& window, const QString& previous, const QString& document,
            const QString& success)
{
    const bool shown = documentoword::mostradocumento(document);
    if (!shown || !success.isEmpty())
        window.impostapasso(shown ? success : previous);
    return shown;
}

} // namespace vemiro::printoutsteps
