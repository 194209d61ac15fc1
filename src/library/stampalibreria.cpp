#include "stampalibreria.h"

#include "frame/documentoword.h"
#include "frame/registrocondominio.h"

#include <QLabel>

namespace vemiro::stampalibreria
{

QString inizia(QLabel* passo, const QString& loading, const QString& font, const QString& after)
{
    const QString previous = passo->text();
    passo->setText(loading);
    documentoword::aprireword(font);
    documentoword::aggiungiparagrafo(20, QStringLiteral("Condominio: ") +
                                             registro().nomecondominio.toText() + after);
    return previous;
}

void concludi(QLabel* passo, const QString& document, const QString& success, const QString& failed)
{
    documentoword::giustificatutto();
    passo->setText(documentoword::mostradocumento(document) ? success : failed);
}

} // namespace vemiro::stampalibreria
