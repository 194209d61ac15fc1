#include "controllopagamenti.h"

#include "expenses/filespesa.h"
#include "platform/messagebox.h"
#include "platform/numbers.h"

#include <QDate>
#include <QRegularExpression>

namespace vemiro
{

namespace
{

const QChar cr(13);

ErrorePagamenti errore(const QString& messaggio, int icona)
{
    return {messaggio, icona};
}

QString messaggiocondomino(int k, const QString& riga)
{
    return QStringLiteral("Condomino n.") + numberText(k) + u':' + cr + riga;
}

} // namespace

bool datavalida(const QString& text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{4})\\s*$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    return QDate(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt())
        .isValid();
}

std::optional<ErrorePagamenti> controllapagamenti(const StatoFinestraPagamenti& finestra,
                                                  const seriespese& s,
                                                  const registrocondominio& reg)
{
    const int units = reg.unitsInUse();
    if (units == 0)
        return errore(QStringLiteral("Non esistono dati riconosciuti:") + cr +
                          QStringLiteral("- per procedere è necessario avere un elenco di "
                                         "condomini;") +
                          cr +
                          QStringLiteral("- prelevarli dall'archivio o tornare alla finestra "
                                         "Dati per digitarli."),
                      style::Exclamation);
    if (!finestra.gestionescelta)
        return errore(QStringLiteral("Scegliere il tipo di gestione (preventivi o spese)."),
                      style::Critical);
    if (finestra.spesatotale.isEmpty())
        return errore(QStringLiteral("Manca la somma da ripartire: prelevarla dall'archivio o "
                                     "tornare alla finestra Spese per digitarla."),
                      style::Critical);
    if (finestra.tipospesa.isEmpty())
        return errore(QStringLiteral("Manca il tipo di spesa: tornare alla finestra Spese per "
                                     "digitarla."),
                      style::Exclamation);
    if (finestra.dataspesa.isEmpty())
        return errore(QStringLiteral("Manca la data della spesa: tornare alla finestra Spese per "
                                     "digitarla."),
                      style::Critical);
    if (finestra.gestione.isEmpty())
        return errore(QStringLiteral("Scegliere il tipo di gestione dei dati (preventivi o "
                                     "spese)."),
                      style::Critical);
    if (conpagamenti(finestra.gestione)) {
        for (int k = 1; k <= units; ++k) {
            const Value& pagato = s.pagato[size_t(k)];
            if (!pagato.isBlank() && !datavalida(pagato.toText()))
                return errore(messaggiocondomino(k, QStringLiteral("- digitare la data del "
                                                                   "pagamento.")),
                              style::Critical);
            const Value& sollecito = s.sollecito[size_t(k)];
            if (!sollecito.isBlank() && !datavalida(sollecito.toText()))
                return errore(messaggiocondomino(k, QStringLiteral("- digitare la data del "
                                                                   "sollecito.")),
                              style::Critical);
        }
    }
    return std::nullopt;
}

std::optional<QString> aggiornapassopagamenti(const StatoFinestraPagamenti& finestra,
                                              const registrocondominio& reg)
{
    if (!finestra.gestionescelta)
        return QStringLiteral("scegliere il tipo di gestione (preventivi o spese)");
    if (reg.numerocondomini <= 0)
        return QStringLiteral("aprire un file con i dati archiviati o andare alla finestra Dati "
                              "(creare un condominio)");
    if (finestra.spesatotale.isEmpty())
        return QStringLiteral("prelevare i dati dall'archivio o andare alla finestra Spese "
                              "(creare un file delle spese)");
    if (finestra.gestione == gestionespese)
        return QStringLiteral("immettere eventuali date di pagamento o di sollecito, correggere, "
                              "archiviare quanto immesso, digitare ulteriori dati, stampare");
    return std::nullopt;
}

} // namespace vemiro
