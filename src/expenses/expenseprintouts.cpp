#include "expenseprintouts.h"

#include "filespesa.h"
#include "ripartizione.h"
#include "seriespese.h"

#include "frame/documentoword.h"
#include "frame/registrocondominio.h"
#include "platform/numbers.h"

namespace vemiro
{

QString nometipocalcolo(const Value& tipocalcolo)
{
    static const char* const nomi[] = {"",
                                       "per millesimi",
                                       "per convenzione",
                                       "riscaldamento per cubatura",
                                       "riscaldamento per superficie radiante",
                                       "art.1124 Codice Civile (scale)",
                                       "art.1126 Codice Civile (lastrici solari)"};
    return QString::fromUtf8(nomi[criterio(tipocalcolo)]);
}

QString titolospesa(const QString& tipo, const Value& data, int numero)
{
    // A blank date would read as the year 1899.
    const std::optional<int> anno = data.isBlank() ? std::nullopt : annodata(data);
    return QStringLiteral("GESTIONE ") + tipo + u' ' + (anno ? numberText(*anno) : QString()) +
           QStringLiteral("  (spesa n.") + numberText(numero) + u')';
}

void intestazionespesa(const QString& tipo, int n)
{
    using printoutsteps::paragraphEnd;
    const registrocondominio& reg = registro();
    documentoword::aggiungiparagrafo(
        {{20, QStringLiteral("Condominio: ") + reg.nomecondominio.toText() + paragraphEnd +
                  paragraphEnd},
         {12, titolospesa(tipo, serie().datespesa[n], n) + paragraphEnd},
         {std::nullopt, QStringLiteral("numero condomini: ") + numberText(reg.unitsInUse()) +
                            paragraphEnd + paragraphEnd}});
}

QStringList tabellaspesa(int n, const QString& etichettadata)
{
    const seriespese& s = serie();
    return {QStringLiteral("tipologia"),
            QStringLiteral("valore"),
            QStringLiteral("somma da ripartire"),
            s.importospesa[n].toText(),
            QStringLiteral("tipo di spesa"),
            s.descrizionespesa[n].toText(),
            etichettadata,
            s.datespesa[n].toText(),
            QStringLiteral("tipo di calcolo"),
            nometipocalcolo(s.tipocalcolo)};
}

std::optional<QString> rifiutoavvisi(const ExpensePrintoutWindow& window)
{
    const QString n = numberText(window.numero());
    if (window.importo().isEmpty())
        return QStringLiteral("La spesa n.%1 non ha una somma da ripartire: non vi sono quote da "
                              "chiedere ai condomini. Prelevare la spesa dall'archivio o "
                              "digitarne la somma prima di stampare gli avvisi di pagamento.")
            .arg(n);
    if (!window.quotecorrenti())
        return QStringLiteral("Le quote in memoria non sono quelle della spesa n.%1: un'altra "
                              "finestra ha caricato un'altra spesa, oppure la ripartizione non è "
                              "riuscita o non è stata rifatta dopo l'ultima modifica. Eseguire il "
                              "controllo dei dati immessi o riaprire la spesa n.%1 prima di "
                              "stampare gli avvisi di pagamento.")
            .arg(n);
    return std::nullopt;
}

QString messaggionullodastampare()
{
    return QStringLiteral("Non vi è nulla da stampare: prelevare i dati dall'archivio.");
}

} // namespace vemiro
