#include "seriespese.h"

#include "platform/numbers.h"

#include <cmath>

namespace vemiro
{

seriespese::seriespese()
    : importospesa(maxspese + 1), descrizionespesa(maxspese + 1), datespesa(maxspese + 1),
      partecipa(maxcondomini + 1), percentuale(maxcondomini + 1), piano(maxcondomini + 1),
      riscaldamento(maxcondomini + 1), unterzo(maxcondomini + 1), dueterzi(maxcondomini + 1),
      quota(maxcondomini + 1), pagato(maxcondomini + 1), sollecito(maxcondomini + 1),
      totaleprogressivo(maxcondomini + 1), schedastampata(maxcondomini + 1, false)
{
}

seriespese& serie()
{
    static seriespese instance;
    return instance;
}

double sommariscaldamento(const registrocondominio& reg, int unit)
{
    double sum = 0;
    const int rooms = reg.roomsInUse(unit);
    for (int j = 1; j <= rooms; ++j)
        sum = floorSnapped((sum + reg.riscaldamentolocale.number(unit, j)) * 10) / 10;
    return sum;
}

void impostaunita(seriespese& s, const registrocondominio& reg)
{
    const int units = reg.unitsInUse();
    for (int k = 1; k <= units; ++k) {
        s.piano[k] = Value(formatNumber(reg.millesimiuso[k], NumberFormat::Millesimi));
        s.riscaldamento[k] = Value(sommariscaldamento(reg, k));
    }
}

void cancellaspese(seriespese& s, registrocondominio& reg)
{
    const Value empty{QString()};
    for (int k = 1; k <= seriespese::maxcondomini; ++k) {
        reg.nomecondomino[k] = empty;
        reg.indirizzo[k] = empty;
        for (UnitValues<Value>* field : {&s.totaleprogressivo, &s.sollecito, &s.percentuale,
                                         &s.piano, &s.riscaldamento, &s.dueterzi, &s.quota})
            (*field)[k] = empty;
        s.partecipa[k] = Value(0);
        s.unterzo[k] = Value(0);
    }
    for (int n = 1; n <= seriespese::maxspese; ++n) {
        s.importospesa[n] = empty;
        s.descrizionespesa[n] = empty;
        s.datespesa[n] = empty;
    }
    azzeramillesimi(reg);
    reg.nomecondominio = empty;
    reg.numerocondomini = 0;
}

void azzeramillesimi(registrocondominio& reg)
{
    for (int k = 1; k <= seriespese::maxcondomini; ++k)
        reg.millesimi[k] = Value(0);
}

unsigned long long nuovocaricamento(seriespese& s)
{
    // The register the series belongs to is not changed here: only serieinuso, which forgets
    // another condominium's series, makes it the one in use.
    s.caricamento = ++s.ultimamarca;
    return s.caricamento;
}

void segnamodifica(seriespese& s, unsigned long long marca)
{
    if (s.caricamento != marca)
        nuovocaricamento(s);
}

QString messaggiospesasostituita(int n)
{
    return QStringLiteral("I dati in memoria non sono più quelli della spesa n.%1: nel frattempo "
                          "un'altra finestra ha caricato un'altra spesa o ne ha modificato i "
                          "dati. Per non sovrascrivere il file con dati di un'altra spesa, il "
                          "salvataggio è stato annullato: riaprire o selezionare di nuovo la "
                          "spesa n.%1.")
        .arg(numberText(n));
}

std::optional<int> tiponominato(const Value& tipocalcolo)
{
    const std::optional<double> number = tipocalcolo.toNumber();
    if (!number || !(std::fabs(*number) < 1e9))
        return std::nullopt;
    const double whole = std::nearbyint(*number); // halves to even
    return whole >= 1 && whole <= 6 ? std::optional<int>(int(whole)) : std::nullopt;
}

int criterio(const Value& tipocalcolo)
{
    return tiponominato(tipocalcolo).value_or(1);
}

namespace
{

// The window's mark was given since the series was taken under its register.
bool marcadellaserie(const seriespese& s, unsigned long long marca)
{
    return marca != 0 && marca >= s.primamarca;
}

} // namespace

bool vistainuso(const seriespese& s, unsigned long long marca)
{
    return s.registrocaricamento == registerGeneration() && marcadellaserie(s, marca);
}

unsigned long long serieinuso(seriespese& s, unsigned long long marca)
{
    if (s.registrocaricamento == registerGeneration())
        return marcadellaserie(s, marca) ? marca : ++s.ultimamarca;
    // The program's empty series, taken by no window yet, is nobody's: it is kept as it is,
    // its values never set.
    if (s.registrocaricamento == 0)
        return serieazzerata(s);
    const Value empty{QString()};
    for (int n = 1; n <= seriespese::maxspese; ++n) {
        s.importospesa[n] = empty;
        s.descrizionespesa[n] = empty;
        s.datespesa[n] = empty;
    }
    for (int k = 1; k <= seriespese::maxcondomini; ++k) {
        for (UnitValues<Value>* field : {&s.percentuale, &s.piano, &s.riscaldamento, &s.dueterzi,
                                         &s.quota, &s.pagato, &s.sollecito, &s.totaleprogressivo})
            (*field)[k] = empty;
        s.partecipa[k] = Value(0);
        s.unterzo[k] = Value(0);
    }
    return serieazzerata(s);
}

unsigned long long serieazzerata(seriespese& s)
{
    s.registrocaricamento = registerGeneration();
    s.primamarca = nuovocaricamento(s);
    return s.primamarca;
}

QString messaggioaltrocondominio(const QString& finestra, int n, const QString& prima,
                                 const QString& ora)
{
    // The same name again: the register was replaced meanwhile and then came back, so what the
    // window shows is of the register read before, not of another condominium.
    const bool stessonome = !ora.isEmpty() && prima == ora;
    QString cambio;
    if (ora.isEmpty())
        cambio =
            QStringLiteral("Nel frattempo i dati del condominio in uso sono stati cancellati.");
    else if (stessonome)
        cambio = QStringLiteral("Nel frattempo è stato letto un altro registro e poi di nuovo "
                                "quello del condominio \"%1\" (oppure i dati del condominio sono "
                                "stati cancellati e digitati di nuovo).")
                     .arg(ora);
    else
        cambio =
            QStringLiteral("Nel frattempo il condominio in uso è cambiato: ora è \"%1\".").arg(ora);
    QString spesa;
    if (stessonome)
        spesa = QStringLiteral("La spesa n.%1 mostrata nella finestra %2 era stata caricata dal "
                               "registro di prima")
                    .arg(numberText(n), finestra);
    else
        spesa = (prima.isEmpty() ? QStringLiteral("La spesa n.%1").arg(numberText(n))
                                 : QStringLiteral("La spesa n.%1 del condominio \"%2\"")
                                       .arg(numberText(n), prima)) +
                QStringLiteral(" mostrata nella finestra %1 non appartiene al condominio in uso")
                    .arg(finestra);
    const QString mescolati = stessonome ? QStringLiteral("registri") : QStringLiteral("condomini");
    const QString inuso = stessonome ? QStringLiteral("registro") : QStringLiteral("condominio");
    return cambio + QLatin1Char(' ') + spesa +
           QStringLiteral(": per non mescolare i dati di due %1, non può essere salvata né "
                          "stampata e le modifiche non archiviate non sono conservate.\rLa "
                          "finestra riparte dal %2 in uso: scegliere il tipo di gestione "
                          "(preventivi o spese) e aprire il primo file della serie.")
               .arg(mescolati, inuso);
}

bool devepagare(const Value& quota)
{
    const std::optional<double> value = quota.toNumber();
    // Rounded as the share is shown, so that what reads 0,00 asks for nothing.
    return value && parseItalian(formatNumber(*value, NumberFormat::Money)).value_or(0) > 0;
}

std::vector<int> condominidebitori(const seriespese& s, int units)
{
    std::vector<int> debitori;
    for (int k = 1; k <= units && k <= seriespese::maxcondomini; ++k)
        if (s.pagato[k].isBlank() && devepagare(s.quota[k]))
            debitori.push_back(k);
    return debitori;
}

QString messaggionessundebitore(int n, const QString& esito)
{
    return QStringLiteral("Nessun condomino ha una somma da pagare per la spesa n.%1: le quote "
                          "non pagate sono nulle o negative (rimborso), oppure sono già state "
                          "pagate tutte. %2")
        .arg(numberText(n), esito);
}

void svuotapagamenti(seriespese& s, int units)
{
    for (int k = 1; k <= units && k <= seriespese::maxcondomini; ++k) {
        s.pagato[k] = Value(QString());
        s.sollecito[k] = Value(QString());
    }
}

} // namespace vemiro
