#include "printoutsteps.h"

#include "frame/documentoword.h"
#include "frame/modvemiro.h"
#include "frame/registrocondominio.h"
#include "platform/messagebox.h"

#include <algorithm>

namespace vemiro::printoutsteps
{

bool noData()
{
    if (registro().unitsInUse() > 0)
        return false;
    msgbox(QStringLiteral("Attenzione: non vi sono dati da stampare."), style::Question,
           identity().titolocontrollo);
    return true;
}

bool begin(const PrintoutWindow& window, const QString& loading, QString& previous)
{
    if (noData())
        return false;
    if (registro().unitsInUse() > 5 && window.scorricondomini)
        window.scorricondomini();
    previous = window.passo ? window.passo() : QString();
    if (window.impostapasso)
        window.impostapasso(loading);
    documentoword::aprireword(QStringLiteral("Century Gothic"));
    return true;
}

void finish(const PrintoutWindow& window, const QString& previous, const QString& document,
            const QString& success)
{
    const bool shown = documentoword::mostradocumento(document);
    if (window.impostapasso)
        window.impostapasso(shown ? success : previous);
}

} // namespace vemiro::printoutsteps
