#include "stampaavvisi.h"

#include "frame/documentoword.h"
#include "platform/numbers.h"

namespace vemiro
{

namespace
{

const QString CR(QChar(13));
const QString FF(QChar(12));

void pezzo(std::optional<double> size, const QString& text)
{
    documentoword::continuaparagrafo(size, text);
}

// Every item typed is printed with its number, also after an empty one: an item left out of
// the notice is not on the agenda, and the meeting could not validly decide on it.
void ordinedelgiorno(const Avviso& avviso)
{
    for (int i = 1; i <= Avviso::punti; ++i) {
        const Value& item = avviso.ordinedelgiorno[i];
        if (item.isBlank())
            continue;
        pezzo({}, numberText(i) + QStringLiteral(") - ") + item.toText() + CR);
    }
}

// A page break ends every notice but the last, which would leave an empty page.
void avvisocondomino(const Avviso& a, const QString& condominio, const QString& condomino,
                     const QString& indirizzo, bool ultimo)
{
    using enum Avviso::Campo;
    const auto& f = a.campo;
    pezzo(20, QStringLiteral("Condominio: ") + condominio + CR + CR);
    pezzo(12, QStringLiteral("Avviso di convocazione di assemblea di condominio") + CR + CR);
    documentoword::scrividestinatario({}, condomino, indirizzo);
    pezzo({}, CR + CR);
    pezzo(10,
          QStringLiteral("Oggetto: ") + f[oggett] + QStringLiteral("   - n.") + f[numer] + CR + CR);
    pezzo({}, f[test] + QStringLiteral(" in prima convocazione:") + CR);
    pezzo({}, QStringLiteral("in data ") + f[dat1] + CR);
    pezzo({}, QStringLiteral("alle ore ") + f[or1] + CR);
    pezzo({}, QStringLiteral("presso ") + f[luog1] + CR);
    pezzo({}, QStringLiteral("e in seconda convocazione:") + CR);
    pezzo({}, QStringLiteral("in data ") + f[dat2] + CR);
    pezzo({}, QStringLiteral("alle ore ") + f[or2] + CR);
    pezzo({}, QStringLiteral("presso ") + f[luog2] + CR);
    pezzo({}, f[discut] + CR + CR);
    ordinedelgiorno(a);
    pezzo({}, CR + QStringLiteral("data: ") + f[dat0] + CR);
    pezzo({}, CR + QStringLiteral("L'amministratore: ") + CR + CR + CR);
    pezzo({}, QString(26, u'_') + CR + CR);
    if (!f[notes].isEmpty())
        pezzo({}, CR + QStringLiteral("note: ") + f[notes] + CR + CR);
    pezzo({}, QStringLiteral("data e firma per ricevuta:") + CR + CR + CR);
    pezzo({}, QString(26, u'_') + CR + CR + CR);
    pezzo({}, QStringLiteral("DELEGA") + CR);
    pezzo({}, QStringLiteral("Io sottoscritto condomino ") + condomino +
                  QStringLiteral(" delego a rappresentarmi all'assemblea del giorno ") + f[dat1] +
                  QStringLiteral(" il Sig. ") + QString(35, u'_') +
                  QStringLiteral(" con mandato di discutere e deliberare in mia rappresentanza su "
                                 "tutto quanto forma oggetto dell'ordine del giorno previsto, "
                                 "dando sin d'ora per valido ed approvato il suo operato.") +
                  CR);
    pezzo({}, QStringLiteral("Firma ") + QString(23, u'_') + CR);
    if (!ultimo)
        pezzo({}, FF + CR);
}

} // namespace

void scriviavvisi(const Avviso& avviso, int copie, const registrocondominio& reg)
{
    documentoword::aggiungiparagrafo();
    const QString condominio = reg.nomecondominio.toText();
    const int condomini = reg.unitsInUse();
    for (int k = 1; k <= condomini; ++k) {
        for (int copia = 1; copia <= copie; ++copia)
            avvisocondomino(avviso, condominio, reg.nomecondomino[k].toText(),
                            reg.indirizzo[k].toText(), k == condomini && copia == copie);
    }
}

} // namespace vemiro
