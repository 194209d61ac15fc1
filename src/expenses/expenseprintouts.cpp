#include "expenseprintouts.h"

#include "filespesa.h"
#include "ripartizione.h"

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

QString messaggionullodastampare()
{
    return QStringLiteral("Non vi è nulla da stampare: prelevare i dati dall'archivio.");
}

} // namespace vemiro
