#include "controllospese.h"

#include "filespesa.h"
#include "ripartizione.h"

#include "platform/messagebox.h"
#include "platform/numbers.h"

#include <algorithm>
#include <array>

namespace vemiro
{

namespace
{

double sommapartecipa(const seriespese& s, int units)
{
    double sum = 0;
    for (int k = 1; k <= units; ++k)
        sum += s.partecipa[k].toNumberOr0();
    return sum;
}

bool tuttivuoti(const UnitValues<Value>& field, int units)
{
    return std::all_of(field.begin() + 1, field.begin() + 1 + units,
                       [](const Value& v) { return v.isBlank(); });
}

// The leading-number read of a floor value: numbers as they are, texts up to the first
// character that does not belong to a number with '.' as decimal separator.
double pianoletto(const Value& value)
{
    if (const double* number = value.numberIf())
        return *number;
    return leadingNumber(value.toText());
}

QString prefissocondomino(int k)
{
    return QStringLiteral("Condomino n.") + numberText(k) + QStringLiteral(":\r");
}

// The first pass over the units: what each unit lacks for the selected type.
std::optional<QString> primopasso(int tipo, const seriespese& s, const registrocondominio& reg,
                                  int k)
{
    if (tipo == 2 && s.percentuale[k].isBlank())
        return QStringLiteral("- digitare la percentuale fissa.");
    if (reg.millesimi[k].isBlank())
        return QStringLiteral("- digitare i millesimi.");
    if (tipo == 5 && s.piano[k].isBlank())
        return QStringLiteral("- digitare i millesimi di piano.");
    if (tipo == 3 && s.riscaldamento[k].isBlank())
        return QStringLiteral("- digitare la cubatura.");
    if (tipo == 4 && s.riscaldamento[k].isBlank())
        return QStringLiteral("- digitare la superficie radiante.");
    return std::nullopt;
}

} // namespace

std::optional<ErroreSpese> controllaspese(const StatoFinestraSpese& finestra, const seriespese& s,
                                          const registrocondominio& reg)
{
    using namespace style;
    const int units = reg.unitsInUse();
    if (units == 0)
        return ErroreSpese{
            QStringLiteral("Non esistono dati riconosciuti:\r- per procedere è necessario avere "
                           "un elenco di condomini;\r- prelevarli dall'archivio o tornare alla "
                           "finestra Dati per digitarli."),
            Exclamation};
    if (finestra.spesatotale.isEmpty())
        return ErroreSpese{QStringLiteral("Digitare la somma da ripartire."), Critical};
    if (finestra.tipospesa.isEmpty())
        return ErroreSpese{QStringLiteral("Digitare il tipo di spesa."), Exclamation};
    if (finestra.dataspesa.isEmpty())
        return ErroreSpese{QStringLiteral("Digitare la data della spesa."), Critical};
    // A day that does not exist gives no year to the file names and the printed headings; any
    // date they can read (two-digit years, '-' or '.' between) stays acceptable.
    if (!annodata(Value(finestra.dataspesa)))
        return ErroreSpese{QStringLiteral("La data della spesa (\"%1\") non è una data valida: "
                                          "digitarla nel formato gg/mm/aaaa.")
                               .arg(finestra.dataspesa),
                           Critical};
    if (finestra.gestione.isEmpty())
        return ErroreSpese{
            QStringLiteral("Scegliere il tipo di gestione dei dati (preventivi o spese)."),
            Critical};
    const int tipo = finestra.tiposcelto;
    if (tipo == 0)
        return ErroreSpese{
            QStringLiteral("Scegliere il tipo di calcolo per la ripartizione delle spese."),
            Critical};
    // Roof terraces ignore participation and disable its boxes: no unit need be ticked.
    if (tipo != 6 && sommapartecipa(s, units) == 0)
        return ErroreSpese{QStringLiteral("Scegliere i condomini che partecipano alla "
                                          "ripartizione della spesa."),
                           Critical};
    for (int k = 1; k <= units; ++k)
        if (const std::optional<QString> manca = primopasso(tipo, s, reg, k))
            return ErroreSpese{prefissocondomino(k) + *manca, Critical};
    if (tipo == 6) {
        for (int k = 1; k <= units; ++k)
            if (s.dueterzi[k].isBlank())
                return ErroreSpese{prefissocondomino(k) +
                                       QStringLiteral("- digitare la percentuale dei millesimi "
                                                      "che partecipa per due terzi."),
                                   Critical};
    }
    if (const auto guasto = guastoripartizione(s, reg, finestra.spesatotale))
        return ErroreSpese{messaggioguasto(*guasto), Critical};
    return std::nullopt;
}

QString messaggiodaticorretti()
{
    return QStringLiteral("I dati sono stati immessi correttamente.");
}

QString aggiornapassospese(const StatoFinestraSpese& finestra, const seriespese& s,
                           const registrocondominio& reg)
{
    const int units = reg.unitsInUse();
    const int tipo = finestra.tiposcelto;
    if (!finestra.gestionescelta)
        return QStringLiteral("scegliere il tipo di gestione (preventivi o spese)");
    if (units == 0)
        return QStringLiteral("aprire un file con i dati archiviati o andare alla finestra Dati "
                              "(creare un condominio)");
    if (finestra.spesatotale.isEmpty())
        return QStringLiteral("prelevare i dati dall'archivio o digitare la somma da ripartire");
    if (finestra.tipospesa.isEmpty())
        return QStringLiteral("digitare il tipo di spesa");
    if (finestra.dataspesa.isEmpty())
        return QStringLiteral("digitare la data della spesa");
    if (finestra.gestione.isEmpty())
        return QStringLiteral("cliccare sul tipo di gestione (preventivi o spese)");
    // Under roof terraces the participation boxes are disabled: asking to tick one would
    // leave the user stuck.
    if (tipo != 6 && sommapartecipa(s, units) == 0)
        return QStringLiteral("spuntare almeno un condomino per la ripartizione delle spese");
    if (tipo == 0)
        return QStringLiteral("scegliere la tipologia di calcolo");
    if (tipo == 2 && tuttivuoti(s.percentuale, units))
        return QStringLiteral("digitare le percentuali fisse per la ripartizione delle spese");
    if (tipo == 5) {
        double floors = 0;
        for (int k = 1; k <= units; ++k)
            floors += pianoletto(s.piano[k]);
        if (floors == 0)
            return QStringLiteral("digitare i millesimi di piano");
    }
    if (tipo == 6) {
        double terzi = 0;
        for (int k = 1; k <= units; ++k)
            terzi += s.unterzo[k].toNumberOr0();
        if (terzi == 0)
            return QStringLiteral("cliccare nelle rispettive caselle per i condomini che "
                                  "partecipano alla ripartizione per un terzo della spesa");
        if (tuttivuoti(s.dueterzi, units))
            return QStringLiteral("digitare le percentuali di millesimi dei condomini che "
                                  "partecipano alla ripartizione per due terzi della spesa");
    }
    if (tipo == 3 && tuttivuoti(s.riscaldamento, units))
        return QStringLiteral("digitare le quantità delle cubature per la ripartizione delle "
                              "spese di riscaldamento");
    if (tipo == 4 && tuttivuoti(s.riscaldamento, units))
        return QStringLiteral("digitare le quantità delle superfici radianti per la ripartizione "
                              "delle spese di riscaldamento");
    return QStringLiteral("correggere, archiviare quanto immesso, digitare ulteriori dati, andare "
                          "oltre (stampa, altro tipo di calcolo)");
}

} // namespace vemiro
