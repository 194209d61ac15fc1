#include "registersteps.h"

#include "frame/modvemiro.h"
#include "frame/registrocondominio.h"
#include "platform/messagebox.h"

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
    if (registro().unitsInUse() > 5)
        window.scorricondomini();
    previous = begin(static_cast<const GuidanceLine&>(window), loading);
    return true;
}

} // namespace vemiro::printoutsteps
