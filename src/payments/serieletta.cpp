/*
 * Reads the archived expense files of a series into memory once per command, builds the message
 * that stops a command when one of them fails, and keeps running totals. leggiserie fills a
 * SerieLetta in number order from expense 1. TotaliProgressivi::aggiungi must be fed expenses in
 * that order; caricaserie also loads each expense into the shared state and finally copies the
 * unit totals into it through impostatotali.
 */
#include "serieletta.h"

#include "platform/numbers.h"

#include <QFileInfo>

namespace vemiro
{

SerieLetta leggiserie(const ArchivioSpese& archivio, int fino)
{
    SerieLetta serie;
    serie.spese.reserve(size_t(std::max(fino, 0)));
    for (int e = 1; e <= fino; ++e) {
        const QString path = archivio.percorso(e);
        // A missing file sets nonletta and leaves errore empty; for example, with fino = 4 and
        // file 3 missing, spese holds expenses 1 and 2 and nonletta is 3.
        if (!QFileInfo::exists(path)) {
            serie.nonletta = e;
            break;
        }
        LetturaSpesa letta = leggifilespesa(path, archivio.gestione, e == 1);
        if (FileError* error = std::get_if<FileError>(&letta)) {
            serie.nonletta = e;
            serie.errore = *error;
            break;
        }
        serie.spese.push_back(std::move(std::get<SpesaLetta>(letta)));
    }
    return serie;
}

QString messaggiofilemancante(const ArchivioSpese& archivio, const SerieLetta& serie)
{
    // With no unread number this falls back to 0.
    const int e = serie.nonletta.value_or(0);
    if (serie.errore)
        return QStringLiteral("Non si può leggere la spesa n.%1 dell'archivio:\r%2")
            .arg(numberText(e), serie.errore->message);
    return messaggiospesamancante(archivio, e);
}

void TotaliProgressivi::aggiungi(const SpesaLetta& spesa)
{
    const std::optional<double> importo = spesa.importospesa.toNumber();
    totanno += importo.value_or(0);
    // The same expenses count for the units as for the overall total, so that the units'
    // totals add up to it.
    if (!importo || *importo == 0)
        return;
    for (int k = 1; k <= spesa.numerocondomini; ++k)
        unita[size_t(k)] += spesa.unita[size_t(k)].quota.toNumberOr0();
}

QString testototale(double totale)
{
    return italianText(totale);
}

QString testototaleunita(const Value& totale)
{
    // A blank total shows as nothing, not as "0".
    return totale.isBlank() ? QString() : testototale(totale.toNumberOr0());
}

TotaliProgressivi caricaserie(const SerieLetta& serie, int n, seriespese& s,
                              registrocondominio& reg)
{
    TotaliProgressivi totali;
    for (int e = 1; e <= n; ++e) {
        const SpesaLetta& spesa = serie.spesa(e);
        // Each expense is applied to the state before it is added to the totals.
        applicaspesa(spesa, s, reg, e);
        totali.aggiungi(spesa);
    }
    impostatotali(totali, reg.unitsInUse(), s);
    return totali;
}

void impostatotali(const TotaliProgressivi& totali, int units, seriespese& s)
{
    for (int k = 1; k <= units; ++k)
        s.totaleprogressivo[size_t(k)] = Value(totali.unita[size_t(k)]);
}

} // namespace vemiro
