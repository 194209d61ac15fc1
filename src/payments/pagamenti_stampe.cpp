/*
 * Click handlers of the payments window that write printouts: cards of each unit's payments,
 * sections of the expense shown (optionally followed by later archived expenses), a yearly
 * balance, and reminder or receipt letters. Each handler first lets rifiutastampa refuse when
 * there is nothing to print. Where a printout needs archived expenses, the handler asks to save,
 * reads the series once through leggiarchiviate and builds plain data (Scheda, Sezione, Bilancio,
 * DatiLettera). It hands that data to the stampepagamenti writers between printoutsteps::begin and
 * finish. The "all" and single-row variants set stampainserie, unsolosollecito or unasolaricevuta
 * around a call to the shared handler and set it back to 0 afterwards.
 */
#include "pagamenti.h"

#include "frame/documentoword.h"
#include "frame/modvemiro.h"
#include "frame/printoutsteps.h"
#include "frame/registrocondominio.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/messagebox.h"
#include "platform/numbers.h"

#include <QLabel>
#include <QRadioButton>

namespace vemiro
{

using namespace stampepagamenti;

namespace
{

// The year of a date value as text, or an empty string when annodata finds no year in it.
QString annodi(const Value& data)
{
    const std::optional<int> anno = annodata(data);
    return anno ? numberText(*anno) : QString();
}

QString testo(const Value& value)
{
    return value.toText();
}

// A unit of a read expense, or nothing for a number past its units.
const SpesaLetta::Unita* unitadi(const SpesaLetta& spesa, int k)
{
    // Units are numbered from 1, so index 0 and any number past the expense's own unit count give
    // nullptr; for example, k = 5 on an expense of 4 units gives nullptr.
    return k >= 1 && k <= spesa.numerocondomini ? &spesa.unita[size_t(k)] : nullptr;
}

// The number of archived expenses, taken from the leading number of the totspe label and clamped
// to 0..maxspese so that it can bound reads of the series.
int archiviate(const QLabel* totspe)
{
    return std::clamp(int(leadingNumber(totspe->text())), 0, seriespese::maxspese);
}

// The printouts of the expense shown take its shares and dates from the shared state. Once the
// expense window has loaded another expense into it, they would print (and stamp) that
// expense's units under this one's heading: refused until the expense is read again.
bool spesasostituita(unsigned long long caricamento, int n)
{
    // caricamento is compared with the token the shared state holds for the load; equal tokens
    // mean the state still holds the expense this window loaded.
    if (serie().caricamento == caricamento)
        return false;
    msgbox(QStringLiteral("I dati in memoria non sono più quelli della spesa n.%1: nel frattempo "
                          "è stata caricata un'altra spesa. Selezionare di nuovo la spesa n.%1 "
                          "prima di stampare.")
               .arg(numberText(n)),
           style::Exclamation, identity().titolocontrollo);
    return true;
}

} // namespace

// Returns true when the command must stop. With no building in use it returns silently. It also
// returns true, after a warning, when no total is shown or the registry has no units.
bool pagamenti::rifiutastampa()
{
    if (!condominioinuso())
        return true;
    if (!spesatotale->text().isEmpty() && registro().numerocondomini > 0)
        return false;
    msgbox(nullaDaStampare, style::Exclamation, identity().titolocontrollo);
    return true;
}

// The heading data of every printout: the building's name and unit count from the registry, plus
// the window's management type.
Condominio pagamenti::condominio() const
{
    const registrocondominio& reg = registro();
    return {reg.nomecondominio.toText(), reg.numerocondomini, gestione};
}

// Reading up to 0 files gives an empty series without touching the archive. std::nullopt tells the
// caller to stop: either archiviooppure gave no archive, or a file of 1..fino is missing or
// unreadable, the latter after a critical message naming it.
std::optional<SerieLetta> pagamenti::leggiarchiviate(int fino)
{
    if (fino <= 0)
        return SerieLetta{};
    const std::optional<ArchivioSpese> a = archiviooppure();
    if (!a)
        return std::nullopt;
    SerieLetta letta = leggiserie(*a, fino);
    if (letta.nonletta) {
        msgbox(messaggiofilemancante(*a, letta), style::Critical, identity().titolocontrollo);
        return std::nullopt;
    }
    return letta;
}

void pagamenti::sched_Click(int Index)
{
    seriespese& s = serie();
    // The unit of this row, clamped into 0..maxcondomini so that it stays inside schedastampata.
    const int k = std::clamp(int(leadingNumber(num[Index]->text())), 0, seriespese::maxcondomini);
    // A click toggles the button; the mark shows only what was printed.
    sched[Index]->setChecked(s.schedastampata[size_t(k)]);
    // Stops when printing is refused or chiedisalvataggio returns false, before any archive is
    // read.
    if (rifiutastampa() || !chiedisalvataggio())
        return;
    const int t = archiviate(totspe);
    const std::optional<SerieLetta> letta = leggiarchiviate(t);
    if (!letta)
        return;
    const registrocondominio& reg = registro();
    const int n = VScroll2->value();

    // Every card is built from the one reading of the series: row e shows expense e as the
    // window shows it when it stands on e, the totals those of the last archived expense.
    TotaliProgressivi totali;
    // The totals run through the last archived expense t, and every card's totals row comes from
    // them.
    for (int e = 1; e <= t; ++e)
        totali.aggiungi(letta->spesa(e));
    const SpesaLetta* ultima = t > 0 ? &letta->spesa(t) : nullptr;
    // The unit count of the last archived expense, or the registry's count when nothing is
    // archived.
    const int unitadopo = ultima ? ultima->numerocondomini : reg.numerocondomini;

    std::vector<int> unita;
    // In series mode a card is made for every unit 1..unitadopo, and at least for unit 1 even when
    // that count is 0; otherwise only for this row's unit k.
    if (stampainserie == 1)
        for (int u = 1; u <= std::max(unitadopo, 1); ++u)
            unita.push_back(u);
    else
        unita.push_back(k);

    std::vector<Scheda> schede;
    schede.reserve(unita.size());
    for (int u : unita) {
        const bool prima = schede.empty();
        Scheda scheda;
        // The first card is headed by the expense shown when the command starts; the next
        // ones by the last archived expense, where the first card left the window.
        scheda.condomini = prima || !ultima ? reg.numerocondomini : unitadopo;
        scheda.anno = annodi(prima || !ultima ? s.datespesa[size_t(n)] : ultima->datespesa);
        if (prima || !ultima) {
            scheda.nomecondomino = testo(reg.nomecondomino[size_t(u)]);
            scheda.indirizzo = testo(reg.indirizzo[size_t(u)]);
        } else if (const SpesaLetta::Unita* unit = unitadi(*ultima, u)) {
            scheda.nomecondomino = testo(unit->nomecondomino);
            scheda.indirizzo = testo(unit->indirizzo);
        }
        scheda.righe.reserve(size_t(t));
        for (int e = 1; e <= t; ++e) {
            const SpesaLetta& spesa = letta->spesa(e);
            Scheda::Riga riga{testo(spesa.importospesa),
                              testo(spesa.descrizionespesa),
                              testo(spesa.datespesa),
                              {},
                              {},
                              {}};
            // A unit past this expense's own unit count leaves payment, reminder and share empty
            // in this row.
            if (const SpesaLetta::Unita* unit = unitadi(spesa, u)) {
                riga.pagato = testo(unit->pagato);
                riga.sollecito = testo(unit->sollecito);
                // As the window shows it: no share where the expense has no amount.
                if (conquote(spesa.importospesa))
                    riga.quota = testo(unit->quota);
            }
            scheda.righe.push_back(std::move(riga));
        }
        // With archived expenses the totals come from the fresh reading, and units past unitadopo
        // get no total. With none, the card takes the window's total label and the unit's running
        // total from the shared state.
        if (ultima) {
            scheda.totanno = testototale(totali.totanno);
            scheda.totale = u <= unitadopo ? testototale(totali.unita[size_t(u)]) : QString();
        } else {
            scheda.totanno = totanno->text();
            scheda.totale = testototaleunita(s.totaleprogressivo[size_t(u)]);
        }
        schede.push_back(std::move(scheda));
    }

    // The value begin returns is handed back to finish, which closes the printout.
    const QString precedente = printoutsteps::begin(lineaguida(), caricando);
    scrivischede(condominio(), schede);
    // Moves the window onto the last archived expense, the expense heading every card after the
    // first.
    if (t > 0)
        mostraserie(*letta, t, t);
    // The row's mark is set only when finish reports success.
    if (printoutsteps::finish(
            lineaguida(), precedente,
            QStringLiteral("Scheda dei pagamenti - ") + reg.nomecondominio.toText(), visualizzato))
        s.schedastampata[size_t(k)] = true;
    sched[Index]->setChecked(s.schedastampata[size_t(k)]);
}

// Series mode entered through row 1; that row's button is unchecked again afterwards, whatever the
// mark of its unit.
void pagamenti::schedatutti_Click()
{
    stampainserie = 1;
    sched_Click(1);
    sched[1]->setChecked(false);
    stampainserie = 0;
}

// One section built from the shared state for the expense at the scroll position, with a row for
// each unit 1..unitsInUse taken from the registry and the state.
Sezione pagamenti::sezionecorrente() const
{
    const seriespese& s = serie();
    const registrocondominio& reg = registro();
    const int n = VScroll2->value();
    Sezione sezione;
    sezione.numero = n;
    sezione.anno = annodi(s.datespesa[size_t(n)]);
    sezione.totanno = totanno->text();
    sezione.importo = testo(s.importospesa[size_t(n)]);
    sezione.descrizione = testo(s.descrizionespesa[size_t(n)]);
    sezione.data = testo(s.datespesa[size_t(n)]);
    sezione.tipocalcolo = s.tipocalcolo;
    for (size_t k = 1; k <= size_t(reg.unitsInUse()); ++k)
        sezione.righe.push_back({testo(reg.nomecondomino[k]), testo(reg.indirizzo[k]),
                                 testo(s.quota[k]), testo(s.pagato[k]), testo(s.sollecito[k]),
                                 testototaleunita(s.totaleprogressivo[k])});
    return sezione;
}

void pagamenti::stampa_Click()
{
    // spesasostituita stops the print when the state no longer holds the expense loaded by this
    // window.
    if (rifiutastampa() || spesasostituita(caricamento, spesacaricata))
        return;
    const int n = VScroll2->value();
    const Condominio c = condominio();
    const Sezione prima = sezionecorrente();
    std::optional<SerieLetta> letta;
    int t = 0;
    if (stampainserie == 1) {
        // The following archived expenses: the series is counted afresh and read once.
        if (!chiedisalvataggio())
            return;
        const std::optional<ArchivioSpese> a = archiviooppure();
        if (!a)
            return;
        // The files are counted again, so the series reflects the archive as it is now.
        t = vemiro::contaspese(*a).file;
        // When the expense shown is past the count, nothing is read (fino 0) and no later sections
        // follow.
        letta = leggiarchiviate(n <= t ? t : 0);
        if (!letta)
            return;
    }
    const QString precedente = printoutsteps::begin(lineaguida(), caricando);
    // The first section is table 1 of the document.
    scrivisezione(c, prima, 1);
    if (stampainserie == 1 && n <= t) {
        TotaliProgressivi totali;
        // The window moves on to the number after the last section printed: the first
        // archived expense without an amount ends the series, else the number after the last
        // archived one, which has no file; never past the last number a series has.
        int lette = t;
        int dopo = std::min(t + 1, seriespese::maxspese);
        // Expenses up to n are not printed again, but they still feed the running totals, so each
        // later section shows its totals through its own number.
        for (int e = 1; e <= t; ++e) {
            const SpesaLetta& spesa = letta->spesa(e);
            totali.aggiungi(spesa);
            if (e <= n)
                continue;
            if (spesa.importospesa.isBlank()) {
                // For example, with t = 5 and n = 2 and a blank amount on expense 4, only section
                // 3 is printed and the window moves to expense 4.
                lette = dopo = e;
                break;
            }
            Sezione sezione;
            sezione.numero = e;
            sezione.anno = annodi(spesa.datespesa);
            sezione.totanno = testototale(totali.totanno);
            sezione.importo = testo(spesa.importospesa);
            sezione.descrizione = testo(spesa.descrizionespesa);
            sezione.data = testo(spesa.datespesa);
            sezione.tipocalcolo = spesa.tipocalcolo;
            for (int k = 1; k <= spesa.numerocondomini; ++k) {
                const SpesaLetta::Unita& unit = spesa.unita[size_t(k)];
                sezione.righe.push_back({testo(unit.nomecondomino), testo(unit.indirizzo),
                                         testo(unit.quota), testo(unit.pagato),
                                         testo(unit.sollecito),
                                         testototale(totali.unita[size_t(k)])});
            }
            // A later section is headed by its own file's building name and unit count, not the
            // registry's.
            const Condominio ce{testo(spesa.nomecondominio), spesa.numerocondomini, gestione};
            // Each section writes three tables, so section e starts at table 3 * (e - n) + 1; for
            // n = 2, section 3 starts at table 4.
            scrivisezione(ce, sezione, 3 * (e - n) + 1);
        }
        mostraserie(*letta, lette, dopo);
    }
    // The result of finish is not used: this printout records nothing in the state.
    printoutsteps::finish(lineaguida(), precedente,
                          QStringLiteral("Pagamenti - ") + c.nome + QStringLiteral(" - spesa n.") +
                              numberText(n),
                          visualizzato);
}

void pagamenti::stampatutto_Click()
{
    stampainserie = 1;
    stampa_Click();
    stampainserie = 0;
}

// One balance row per archived expense. Income is the sum of the shares of units whose payment
// date is not blank. What remains to be paid is the amount minus that income. For example, an
// amount of 300 with three shares of 100, two of them paid, gives income 200 and 100 to pay. An
// amount that does not read as a number counts as 0, and its number is listed for a warning.
void pagamenti::bilancio_click()
{
    if (rifiutastampa() || !chiedisalvataggio())
        return;
    const seriespese& s = serie();
    const Condominio c = condominio();
    Bilancio bilancio;
    // The year is taken from the expense shown before the series is read and the window moves.
    bilancio.anno = annodi(s.datespesa[size_t(VScroll2->value())]);
    const int m = archiviate(totspe);
    const std::optional<SerieLetta> letta = leggiarchiviate(m);
    if (!letta)
        return;
    const QString precedente = printoutsteps::begin(lineaguida(), caricando);
    TotaliProgressivi totali;
    for (int e = 1; e <= m; ++e) {
        const SpesaLetta& spesa = letta->spesa(e);
        totali.aggiungi(spesa);
        Bilancio::Riga riga;
        for (int k = 1; k <= spesa.numerocondomini; ++k) {
            const SpesaLetta::Unita& unit = spesa.unita[size_t(k)];
            if (!unit.pagato.isBlank())
                riga.entrate += unit.quota.toNumberOr0();
        }
        const std::optional<double> importo = spesa.importospesa.toNumber();
        if (!importo)
            bilancio.senzaimporto.push_back(e);
        riga.importo = importo.value_or(0);
        riga.dapagare = riga.importo - riga.entrate;
        riga.dataspesa = testo(spesa.datespesa);
        riga.tipospesa = testo(spesa.descrizionespesa);
        bilancio.righe.push_back(std::move(riga));
    }
    // With archived expenses the outgoings are the summed amounts; with none, the window's total
    // label read in Italian form, or 0 when it does not read.
    bilancio.totaleuscite = m > 0 ? totali.totanno : parseItalian(totanno->text()).value_or(0);
    scrivibilancio(c, bilancio);
    // Leaves the window on the last archived expense, as the card printout does.
    if (m > 0)
        mostraserie(*letta, m, m);
    printoutsteps::finish(lineaguida(), precedente, QStringLiteral("Bilancio - ") + c.nome,
                          visualizzato);
}

void pagamenti::sollecitiamo_Click()
{
    lettere(Lettera::Sollecito, unsolosollecito);
}

void pagamenti::riceviamo_Click()
{
    lettere(Lettera::Ricevuta, unasolaricevuta);
}

// A letter for this row's unit only: its number is set for the shared handler and cleared back to
// 0 afterwards.
void pagamenti::unsollecito_Click(int Index)
{
    unsolosollecito = int(leadingNumber(num[Index]->text()));
    sollecitiamo_Click();
    unsolosollecito = 0;
}

void pagamenti::unaricevuta_Click(int Index)
{
    unasolaricevuta = int(leadingNumber(num[Index]->text()));
    riceviamo_Click();
    unasolaricevuta = 0;
}

// singola > 0 picks that unit alone; 0 sends letters to every unit that owes a sum for the expense
// shown.
void pagamenti::lettere(Lettera tipo, int singola)
{
    if (rifiutastampa())
        return;
    // Letters are refused under preventivi management.
    if (gestione == gestionepreventivi) {
        msgbox(soloSpese, style::Question, identity().titolocontrollo);
        return;
    }
    if (spesasostituita(caricamento, spesacaricata))
        return;
    seriespese& s = serie();
    const registrocondominio& reg = registro();
    const int units = reg.unitsInUse();
    const int n = VScroll2->value();
    const bool sollecito = tipo == Lettera::Sollecito;

    // A letter asks for, or acknowledges, a sum: a unit that owes none gets no letter and no
    // date, in the run over all units and from its row alike.
    std::vector<int> scelte;
    if (singola > 0) {
        // Only the upper bound needs capping here, since singola is already at least 1.
        const int k = std::min(singola, seriespese::maxcondomini);
        if (!devepagare(s.quota[size_t(k)])) {
            msgbox(QStringLiteral("Il condomino n.%1 non ha nessuna somma da pagare per la spesa "
                                  "n.%2: %3")
                       .arg(numberText(k), numberText(n),
                            sollecito ? QStringLiteral("il sollecito non è stato stampato.")
                                      : QStringLiteral("la ricevuta non è stata stampata.")),
                   style::Exclamation, identity().titolocontrollo);
            return;
        }
        scelte.push_back(k);
    } else {
        // The unit list comes from condominidebitori over the units in use.
        scelte = condominidebitori(s, units);
        if (scelte.empty()) {
            msgbox(messaggionessundebitore(
                       n, sollecito ? QStringLiteral("Nessun sollecito è stato stampato.")
                                    : QStringLiteral("Nessuna ricevuta è stata stampata.")),
                   style::Exclamation, identity().titolocontrollo);
            return;
        }
    }

    const QString precedente = printoutsteps::begin(lineaguida(), caricando);
    // Today's date, written in each letter and later stamped as the payment or reminder date.
    const QString oggi = today().toString(QStringLiteral("dd/MM/yyyy"));
    const DatiLettera dati{n,
                           annodi(s.datespesa[size_t(n)]),
                           totanno->text(),
                           testo(s.importospesa[size_t(n)]),
                           testo(s.descrizionespesa[size_t(n)]),
                           testo(s.datespesa[size_t(n)]),
                           s.tipocalcolo,
                           oggi};
    const Condominio c = condominio();
    for (int k : scelte) {
        const Destinatario d{k, testo(reg.nomecondomino[size_t(k)]),
                             testo(reg.indirizzo[size_t(k)]), testo(s.quota[size_t(k)])};
        // A page break follows every letter but the last.
        scrivilettera(tipo, c, dati, d, k != scelte.back());
    }
    const QString documento =
        (sollecito ? QStringLiteral("Solleciti - ") : QStringLiteral("Ricevute - ")) + c.nome +
        QStringLiteral(" - spesa n.") + numberText(n);
    // The dates are stamped only once their letters are really written and opened.
    if (!printoutsteps::finish(lineaguida(), precedente, documento, QString())) {
        msgbox(sollecito ? QStringLiteral("Nessuna data di sollecito è stata registrata.")
                         : QStringLiteral("Nessuna data di pagamento è stata registrata."),
               style::Exclamation, identity().titolocontrollo);
        return;
    }
    // Each chosen unit's reminder or payment date becomes today's date.
    for (int k : scelte) {
        Value& campo = sollecito ? s.sollecito[size_t(k)] : s.pagato[size_t(k)];
        campo = Value(oggi);
    }
    // Marks the stamped dates for saving, then calls VScroll1_Change.
    datedasalvare = true;
    VScroll1_Change();
}

} // namespace vemiro
