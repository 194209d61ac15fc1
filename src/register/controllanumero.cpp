#include "controllanumero.h"

#include "frame/modvemiro.h"
#include "platform/messagebox.h"

namespace vemiro
{

QString datodigitato;
QString datocorretto;

namespace
{

bool allowed(QChar c)
{
    return c == u',' || c == u'-' || (c >= u'0' && c <= u'9');
}

} // namespace

void controllanumero()
{
    datocorretto.clear();
    if (datodigitato.isEmpty() || datodigitato == QStringLiteral(","))
        return;
    for (const QChar c : datodigitato) {
        if (allowed(c))
            datocorretto += c;
    }
    if (!allowed(datodigitato.back()) || datodigitato == QStringLiteral("-")) {
        msgbox(QStringLiteral("Attenzione! il dato digitato non è corretto: usare solo numeri e "
                              "la virgola per i decimali."),
               style::Critical, identity().titolocontrollo);
        datocorretto.clear();
    }
}

} // namespace vemiro
