#include "stampalibreria.h"

#include "frame/documentoword.h"
#include "frame/fitfont.h"
#include "frame/registrocondominio.h"

#include <QLabel>

namespace vemiro::stampalibreria
{

void impostapasso(QLabel* passo, const QString& text)
{
    passo->setText(text);
    shrinkWrappedToFit(passo);
}

QString inizia(QLabel* passo, const QString& loading, const QString& font, const QString& after)
{
    const QString previous = passo->text();
    impostapasso(passo, loading);
    documentoword::aprireword(font);
    documentoword::aggiungiparagrafo(20, QStringLiteral("Condominio: ") +
                                             registro().nomecondominio.toText() + after);
    return previous;
}

void concludi(QLabel* passo, const QString& document, const QString& success, const QString& failed)
{
    documentoword::giustificatutto();
    impostapasso(passo, documentoword::mostradocumento(document) ? success : failed);
}

} // namespace vemiro::stampalibreria
