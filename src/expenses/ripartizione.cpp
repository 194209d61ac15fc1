/*
 * Computes each unit's share of an expense by one of six calculation types: by millesimi (1 and
 * any unlisted type), by millesimi plus agreed percentages (2), by heating quantity (3, 4), by the
 * mean of millesimi and floor millesimi (5) and by the one-third/two-thirds roof-terrace split
 * (6). A Calcolo reads the series and the register, fills a vector of shares indexed by unit
 * (place 0 unused) and records either a fault or the unit whose percentage pushed the total past
 * 100. calcola parses the amount and runs Calcolo. ripartizione writes the results back, while
 * guastoripartizione and quoteattuali run the same computation and change nothing.
 */
#include "ripartizione.h"

#include "platform/numbers.h"

#include <cmath>
#include <vector>

namespace vemiro
{

namespace
{

// Sums compared with 100 % allow for floating-point noise: 0,2 + 83,9 + 15,9 is exactly 100.
constexpr double sumTolerance = wholeNumberNoise;

// A quantity as the distribution reads it: blank as 0, a number as itself, a text by Italian
// conversion; nothing for a text that is not a number.
std::optional<double> quantita(const Value& value)
{
    // Numbers pass through as they are and blanks count as 0; anything else is parsed as Italian
    // text, so "1.234,5" reads as 1234.5.
    if (const double* number = value.numberIf())
        return *number;
    if (value.isBlank())
        return 0.0;
    return parseItalian(*value.textIf());
}

// One run's arithmetic, on the data as they stand; nothing is written here.
class Calcolo
{
public:
    // quote_ is sized from units_, which works because units_ is declared before quote_ and so is
    // initialised first. Every share starts empty; a unit that no branch writes stays without a
    // share.
    Calcolo(const seriespese& s, const registrocondominio& reg, int tipo, double importo)
        : s_(s), reg_(reg), tipo_(tipo), T_(importo), units_(reg.unitsInUse()), quote_(units_ + 1)
    {
    }

    void esegui()
    {
        // Type 1 and any value with no case of its own fall to the millesimi distribution.
        switch (tipo_) {
        case 2:
            convenzione();
            break;
        case 3:
        case 4:
            perriscaldamento();
            break;
        case 5:
            scale();
            break;
        case 6:
            lastrici();
            break;
        default:
            permillesimi();
        }
        // After the branch, each computed share is checked: the first one that is not finite
        // records troppogrande and ends the check.
        if (!guasto)
            for (const std::optional<double>& quota : quote_)
                if (quota && !finito(*quota))
                    break;
        // A fault writes no share at all, so that no unit keeps half a computation.
        if (guasto)
            quote_.assign(quote_.size(), std::nullopt);
    }

    const std::vector<std::optional<double>>& quote() const { return quote_; }
    std::optional<GuastoRipartizione> guasto;
    int percentualecancellata = 0;

private:
    // Reads a quantity of unit k; a text that is not a number ends the run with its fault.
    bool leggi(const Value& value, int k, const char* campo, double& out)
    {
        if (const std::optional<double> number = quantita(value)) {
            out = *number;
            return true;
        }
        // The field text is kept so that messaggioguasto can name it after "Condomino n.".
        guasto = GuastoRipartizione{GuastoRipartizione::Tipo::valore, k, QString::fromUtf8(campo)};
        return false;
    }
    bool partecipa(int k, double& out)
    {
        return leggi(s_.partecipa[k], k, "la partecipazione non è un numero", out);
    }
    bool millesimi(int k, double& out)
    {
        return leggi(reg_.millesimi[k], k, "i millesimi non sono un numero", out);
    }
    // Faults that concern the whole expense rather than one unit carry unit 0 and no field.
    void zero(GuastoRipartizione::Tipo tipo) { guasto = GuastoRipartizione{tipo, 0, {}}; }
    // A sum or share beyond the range of a double would give blank or wrong shares.
    bool finito(double value)
    {
        if (std::isfinite(value))
            return true;
        zero(GuastoRipartizione::Tipo::troppogrande);
        return false;
    }

    void permillesimi()
    {
        // The first pass checks every unit's participation and sums the millesimi of units with
        // participation exactly 1. Example: A with 300 and B with 700, both taking part, give S =
        // 1000, so an amount of 1000 splits 300/700.
        double S = 0;
        for (int k = 1; k <= units_; ++k) {
            double p, m;
            if (!partecipa(k, p))
                return;
            if (p == 1) {
                if (!millesimi(k, m))
                    return;
                S += m;
            }
        }
        if (!finito(S))
            return;
        for (int k = 1; k <= units_; ++k) {
            // Participation already parsed in the first pass, so it is read without checks here.
            double p = s_.partecipa[k].toNumberOr0(), m;
            if (p == 0) {
                quote_[k] = 0.0;
                continue;
            }
            if (!millesimi(k, m))
                return;
            // Reached only by a unit that takes part, so when no unit takes part every share is 0
            // and no fault is raised.
            if (S == 0)
                return zero(GuastoRipartizione::Tipo::millesimi);
            quote_[k] = ((p * T_) / S) * m;
        }
    }

    void convenzione()
    {
        double S = 0, P = 0;
        std::vector<double> percentuali(units_ + 1, 0.0);
        for (int k = 1; k <= units_; ++k) {
            double p = 0, part, m;
            if (!partecipa(k, part))
                return;
            // The percentage of a unit that does not take part is not read: it counts nowhere.
            if (part != 0 &&
                !leggi(s_.percentuale[k], k, "la percentuale fissa non è un numero", p))
                return;
            percentuali[k] = p;
            // P adds up percentage times participation. With 60 and 50 both taking part, P reaches
            // 110 at unit 2, so unit 2 is recorded and the run stops with no shares written.
            P += p * part;
            if (P > 100 * (1 + sumTolerance)) {
                percentualecancellata = k;
                return;
            }
            if (part == 1) {
                if (!millesimi(k, m))
                    return;
                S += m;
            }
        }
        // R is what remains after the fixed percentages are taken out. Example: amount 1000, A at
        // 20 % with 400 millesimi, B at 0 % with 600: R = 800, A = 800·0.4 + 200 = 520, B = 480.
        double R = T_;
        for (int k = 1; k <= units_; ++k)
            R -= ((T_ * percentuali[k]) / 100) * s_.partecipa[k].toNumberOr0();
        if (!finito(S) || !finito(R))
            return;
        for (int k = 1; k <= units_; ++k) {
            const double part = s_.partecipa[k].toNumberOr0();
            // When S is 0, a unit that takes part ends the run with a fault, and a unit that does
            // not is skipped with no share written.
            if (S == 0) {
                if (part != 0)
                    return zero(GuastoRipartizione::Tipo::millesimi);
                continue;
            }
            double m = 0;
            if (part != 0 && !millesimi(k, m))
                return;
            quote_[k] = part == 0 ? 0.0 : part * (((R / S) * m) + ((percentuali[k] / 100) * T_));
        }
    }

    void perriscaldamento()
    {
        // H sums the heating quantities of units with participation exactly 1. Quantities of 2 and
        // 4 on an amount of 600 give shares of 200 and 400.
        double H = 0;
        for (int k = 1; k <= units_; ++k) {
            double p, r;
            if (!partecipa(k, p))
                return;
            if (p == 1) {
                if (!leggi(s_.riscaldamento[k], k, "la quantità di riscaldamento non è un numero",
                           r))
                    return;
                H += r;
            }
        }
        if (!finito(H))
            return;
        for (int k = 1; k <= units_; ++k) {
            const double p = s_.partecipa[k].toNumberOr0();
            double r = 0;
            if (p != 0 &&
                !leggi(s_.riscaldamento[k], k, "la quantità di riscaldamento non è un numero", r))
                return;
            // A zero quantity gives a zero share before the H check, so the zero-sum fault comes
            // only from a taking-part unit with a nonzero quantity.
            if (p == 0 || r == 0) {
                quote_[k] = 0.0;
                continue;
            }
            if (H == 0)
                return zero(GuastoRipartizione::Tipo::riscaldamento);
            quote_[k] = ((p * T_) / H) * r;
        }
    }

    bool piano(int k, double& f)
    {
        return leggi(s_.piano[k], k, "i millesimi di piano non sono un numero", f);
    }

    void scale()
    {
        // Each participating unit weighs half the sum of its millesimi and floor millesimi. For
        // example, 200 and 400 weigh 300, and 600 and 800 weigh 700, so an amount of 1000 splits
        // 300/700.
        double M = 0;
        for (int k = 1; k <= units_; ++k) {
            double p, m, f;
            if (!partecipa(k, p))
                return;
            if (p == 1) {
                if (!millesimi(k, m) || !piano(k, f))
                    return;
                M += (m + f) / 2;
            }
        }
        if (!finito(M))
            return;
        for (int k = 1; k <= units_; ++k) {
            const double p = s_.partecipa[k].toNumberOr0();
            double m, f;
            // Unlike the other types, a zero total here gives every unit 0 with no fault.
            if (M == 0 || p == 0) {
                quote_[k] = 0.0;
                continue;
            }
            if (!millesimi(k, m) || !piano(k, f))
                return;
            quote_[k] = (((p * T_) / M) * (m + f)) / 2;
        }
    }

    void lastrici()
    {
        double U = 0, D = 0;
        std::vector<double> coperti(units_ + 1, 0.0);
        for (int k = 1; k <= units_; ++k) {
            // The one-third flag is read for every unit, whatever its participation. A non-blank
            // two-thirds field marks the unit as covered by the terrace, with d the percentage
            // covered.
            double u, m = 0, d = 0;
            if (!leggi(s_.unterzo[k], k, "la ripartizione per un terzo non è un numero", u))
                return;
            const bool dueterzi = !s_.dueterzi[k].isBlank();
            if ((u == 1 || dueterzi) && !millesimi(k, m))
                return;
            if (dueterzi &&
                !leggi(s_.dueterzi[k], k, "la percentuale dei due terzi non è un numero", d))
                return;
            coperti[k] = d;
            if (u == 1)
                U += m;
            if (dueterzi)
                D += (m * d) / 100;
        }
        if (!finito(U) || !finito(D))
            return;
        // Example: amount 900, A with 400 millesimi, flag 1 and 100 % covered, and B with 600
        // millesimi, flag 1 and not covered. Then U = 1000 and D = 400, so A = 120 + 600 = 720 and
        // B = 180.
        const double T3 = T_ / 3;
        const double T23 = (T_ + T_) / 3;
        for (int k = 1; k <= units_; ++k) {
            const double d = coperti[k];
            const double u = s_.unterzo[k].toNumberOr0();
            const bool dueterzi = !s_.dueterzi[k].isBlank();
            // In neither part (no one-third share exists when U is 0): the unit owes nothing of
            // this expense and must not keep the share of an earlier computation.
            if (U == 0 && d == 0) {
                quote_[k] = 0.0;
                continue;
            }
            if (u == 0 && !dueterzi) {
                quote_[k] = 0.0;
                continue;
            }
            double m = 0;
            if (!millesimi(k, m))
                return;
            // The fault is met only by a covered unit, so covered millesimi that sum to zero with
            // no covered unit are harmless.
            if (dueterzi && D == 0)
                return zero(GuastoRipartizione::Tipo::dueterzi);
            const double dueparti = dueterzi ? (((T23 / D) * m) * d) / 100 : 0.0;
            if (U == 0)
                quote_[k] = dueparti;
            else
                quote_[k] = ((T3 / U) * m) * u + dueparti;
        }
    }

    const seriespese& s_;
    const registrocondominio& reg_;
    int tipo_;
    double T_;
    int units_;
    std::vector<std::optional<double>> quote_;
};

// Runs the arithmetic for the amount text; nothing when the amount box is empty.
std::optional<Calcolo> calcola(const seriespese& s, const registrocondominio& reg,
                               const QString& importo, int tipo)
{
    // An empty box means no run at all. This differs from a text that is not a number, which
    // yields a Calcolo holding the importo fault and no shares, since esegui is never called.
    if (importo.isEmpty())
        return std::nullopt;
    const std::optional<double> T = parseItalian(importo);
    Calcolo calcolo(s, reg, tipo, T.value_or(0));
    if (!T)
        calcolo.guasto = GuastoRipartizione{GuastoRipartizione::Tipo::importo, 0, {}};
    else
        calcolo.esegui();
    return calcolo;
}

} // namespace

ColonneAbilitate colonneabilitate(int criterio)
{
    ColonneAbilitate c;
    // Type 6 also disables the Check1 column and the tick-every-unit button. Types 1 to 5 keep
    // both enabled.
    switch (criterio) {
    case 0:
        break;
    case 2:
        c.pian = c.risc = c.unterz = c.dueterz = false;
        break;
    case 3:
    case 4:
        c.perc = c.mill = c.pian = c.unterz = c.dueterz = false;
        break;
    case 5:
        c.perc = c.risc = c.unterz = c.dueterz = false;
        break;
    case 6:
        c.Check1 = c.perc = c.pian = c.risc = c.tutti = false;
        break;
    default:
        c.perc = c.pian = c.risc = c.unterz = c.dueterz = false;
    }
    return c;
}

QString messaggiopercentuale()
{
    return QStringLiteral("La percentuale totale non può superare il 100% della spesa");
}

QString messaggioguasto(const GuastoRipartizione& guasto)
{
    const QString ripartibile = QStringLiteral(": la spesa non può essere ripartita.");
    switch (guasto.tipo) {
    case GuastoRipartizione::Tipo::importo:
        return QStringLiteral("La somma da ripartire non è un numero.");
    case GuastoRipartizione::Tipo::valore:
        // The unit number and the field go on separate lines, joined by CR.
        return QStringLiteral("Condomino n.") + numberText(guasto.unita) + QStringLiteral(":\r- ") +
               guasto.campo + u'.';
    case GuastoRipartizione::Tipo::percentuali:
        return messaggiopercentuale() + u'.';
    case GuastoRipartizione::Tipo::millesimi:
        return QStringLiteral("I millesimi dei condomini che partecipano alla spesa sommano a "
                              "zero") +
               ripartibile;
    case GuastoRipartizione::Tipo::riscaldamento:
        return QStringLiteral("Le quantità di riscaldamento dei condomini che partecipano alla "
                              "spesa sommano a zero") +
               ripartibile;
    case GuastoRipartizione::Tipo::troppogrande:
        return QStringLiteral("La somma da ripartire o i valori dei condomini sono troppo grandi") +
               ripartibile;
    case GuastoRipartizione::Tipo::dueterzi:
        return QStringLiteral("I millesimi coperti dal lastrico solare sommano a zero: i due terzi "
                              "della spesa non possono essere ripartiti.");
    }
    // Reached only by a tipo outside the listed enumerators; it gives an empty message.
    return {};
}

EsitoRipartizione ripartizione(seriespese& s, const registrocondominio& reg, const QString& importo)
{
    EsitoRipartizione esito;
    // With an empty box the result keeps its defaults: not computed, criterion 0, every column
    // enabled, and no share touched.
    if (importo.isEmpty())
        return esito;
    esito.calcolata = true;
    esito.criterio = criterio(s.tipocalcolo);
    esito.colonne = colonneabilitate(esito.criterio);
    const int units = reg.unitsInUse();
    const bool riscaldamento = esito.criterio == 3 || esito.criterio == 4;
    // Blank heating quantities become 0 only when the amount parses, so a bad amount leaves the
    // data as they were.
    if (riscaldamento && parseItalian(importo)) {
        for (int k = 1; k <= units; ++k)
            if (s.riscaldamento[k].isBlank())
                s.riscaldamento[k] = Value(0);
    }
    // The amount is non-empty here, so calcola always returns a run and the dereferences below
    // hold.
    const std::optional<Calcolo> calcolo = calcola(s, reg, importo, esito.criterio);
    if (calcolo->percentualecancellata) {
        esito.percentualecancellata = calcolo->percentualecancellata;
        // The offending percentage becomes empty text, so the next run no longer counts it.
        s.percentuale[esito.percentualecancellata] = Value(QString());
    }
    esito.guasto = calcolo->guasto;
    const auto& quote = calcolo->quote();
    // A unit the run did not write keeps its share, reformatted as money. An empty-text share is
    // left as it is rather than formatted.
    for (int k = 1; k <= units; ++k) {
        if (quote[k])
            s.quota[k] = Value(formatNumber(*quote[k], NumberFormat::Money));
        else if (!s.quota[k].isText() || !s.quota[k].textIf()->isEmpty())
            s.quota[k] = Value(formatValue(s.quota[k], NumberFormat::Money));
    }
    return esito;
}

std::optional<GuastoRipartizione>
guastoripartizione(const seriespese& s, const registrocondominio& reg, const QString& importo)
{
    const std::optional<Calcolo> calcolo = calcola(s, reg, importo, criterio(s.tipocalcolo));
    if (!calcolo)
        return std::nullopt;
    // The percentages passing 100 are reported here as a fault naming the unit, while ripartizione
    // instead clears that unit's percentage.
    if (calcolo->percentualecancellata)
        return GuastoRipartizione{
            GuastoRipartizione::Tipo::percentuali, calcolo->percentualecancellata, {}};
    return calcolo->guasto;
}

bool quoteattuali(const seriespese& s, const registrocondominio& reg, const QString& importo)
{
    const std::optional<Calcolo> calcolo = calcola(s, reg, importo, criterio(s.tipocalcolo));
    if (!calcolo || calcolo->percentualecancellata || calcolo->guasto)
        return false;
    const auto& quote = calcolo->quote();
    // Shares are compared as formatted money text, so differences below one cent do not count as a
    // change.
    for (int k = 1; k <= reg.unitsInUse(); ++k)
        if (!quote[k] || formatNumber(*quote[k], NumberFormat::Money) !=
                             formatValue(s.quota[k], NumberFormat::Money))
            return false;
    return true;
}

} // namespace vemiro
