/*
 * Writes the payments printouts into the document through documentoword calls: unit cards, expense
 * sections, the balance and letters. Each writer opens a paragraph, writes the building heading,
 * then adds tables whose cells are given row by row in one flat list. Table numbers passed to
 * allineacolonne count the tables in the order they are written, as the callers' numbering shows.
 * The number a caller passes must therefore match the tables already in the document.
 */
#include "stampepagamenti.h"

#include "expenses/expenseprintouts.h"
#include "frame/documentoword.h"
#include "frame/printoutsteps.h"
#include "platform/numbers.h"

namespace vemiro::stampepagamenti
{

namespace
{

namespace word = documentoword;

const QString cr(printoutsteps::paragraphEnd);
// A page break closed by a paragraph end, written between cards and between letters.
const QString paginanuova = QString(printoutsteps::pageBreak) + printoutsteps::paragraphEnd;
// Ten dashes, shown in a date cell that has no date.
const QString trattini(10, u'-');

void intestazione(const Condominio& c, const QString& dopo)
{
    word::continuaparagrafo(20, QStringLiteral("Condominio: ") + c.nome + dopo);
}

QString numerocondomini(int condomini)
{
    return QStringLiteral("numero condomini: ") + numberText(condomini);
}

QString money(double value)
{
    return formatNumber(value, NumberFormat::Money);
}

// The expense table of the window printout and of the letters.
void tabellaspesa(const QString& importo, const QString& descrizione, const QString& data,
                  const QString& etichettadata, const Value& tipocalcolo)
{
    // Five rows of two columns: the header row, then the amount, description, date and calculation
    // type each beside its label.
    word::aggiungitabella(5, 2, 10,
                          {QStringLiteral("tipologia"), QStringLiteral("valore"),
                           QStringLiteral("somma da ripartire"), importo,
                           QStringLiteral("tipo di spesa"), descrizione, etichettadata, data,
                           QStringLiteral("tipo di calcolo"), nometipocalcolo(tipocalcolo)});
}

void scheda(const Condominio& c, const Scheda& s, int tabella)
{
    intestazione(c, cr);
    word::continuaparagrafo(12, numerocondomini(s.condomini) + cr + cr + cr);
    word::continuaparagrafo({}, QStringLiteral("GESTIONE PAGAMENTI ") + tipogestione(c.gestione) +
                                    u' ' + s.anno + cr);
    word::continuaparagrafo({}, QStringLiteral("scheda condomino: ") + s.nomecondomino +
                                    QStringLiteral("   -  ") + s.indirizzo + cr + cr);
    // One row per expense, plus the header and the totals row.
    const int rows = int(s.righe.size()) + 2;
    QStringList cells{QStringLiteral("n."),
                      QStringLiteral("spesa totale"),
                      QStringLiteral("tipo di spesa"),
                      QStringLiteral("data della spesa"),
                      QStringLiteral("data del pagamento"),
                      QStringLiteral("data del sollecito"),
                      QStringLiteral("spesa ripartita")};
    cells.reserve(rows * 7);
    int e = 0;
    for (const Scheda::Riga& r : s.righe)
        cells << numberText(++e) << r.spesatotale << r.tipospesa << r.dataspesa
              << datacella(r.pagato) << datacella(r.sollecito) << r.quota;
    // The totals row puts the overall total under the total expense column and the unit's total
    // under the share column.
    cells << QStringLiteral("totali") << s.totanno << QString() << QString() << QString()
          << QString() << s.totale;
    word::aggiungitabella(rows, 7, 10, std::move(cells));
    word::allineacolonne(tabella, {4, 5, 6, 7, 2});
}

// Index 0 is the reminder and 1 the receipt, matching t in scrivilettera; the same holds for corpi
// and somme.
const QString oggetti[2] = {
    QStringLiteral("Oggetto: sollecito di pagamento al condomino n."),
    QStringLiteral("Oggetto: ricvevuta di pagamento al condomino n."),
};
const QString corpi[2] = {
    QStringLiteral("Si sollecita la S/V a voler pagare il contributo relativo alla sua proprietà "
                   "e riguardante la spesa in oggetto."),
    QStringLiteral("Si riceve dalla S/V il contributo relativo alla sua proprietà e riguardante "
                   "la spesa in oggetto."),
};
const QString somme[2] = {
    QStringLiteral("La somma da pagare è la seguente: euro "),
    QStringLiteral("La somma pagata è la seguente: euro "),
};

} // namespace

QString tipogestione(const QString& gestione)
{
    // Any value other than "preventivi", the empty string included, gives SPESE.
    return gestione == QLatin1String("preventivi") ? QStringLiteral("PREVENTIVI")
                                                   : QStringLiteral("SPESE");
}

QString datacella(const QString& data)
{
    return data.isEmpty() ? trattini : data;
}

void scrivischede(const Condominio& c, const std::vector<Scheda>& schede)
{
    // All cards go into one paragraph; card i is table i + 1, since each card adds a single table.
    word::aggiungiparagrafo();
    for (size_t i = 0; i < schede.size(); ++i) {
        if (i > 0)
            word::continuaparagrafo({}, paginanuova);
        scheda(c, schede[i], int(i) + 1);
    }
}

void scrivisezione(const Condominio& c, const Sezione& s, int tabella)
{
    const bool preventivi = tipogestione(c.gestione) == QLatin1String("PREVENTIVI");
    word::aggiungiparagrafo();
    intestazione(c, cr + cr);
    word::continuaparagrafo(12, QStringLiteral("GESTIONE PAGAMENTI ") + tipogestione(c.gestione) +
                                    u' ' + s.anno + QStringLiteral("  (spesa n.") +
                                    numberText(s.numero) + u')' + cr);
    word::continuaparagrafo({}, QStringLiteral("Totale progressivo spese ") +
                                    (preventivi ? QStringLiteral("preventivate") : QString()) +
                                    QStringLiteral(": euro ") + s.totanno + cr);
    word::continuaparagrafo({}, numerocondomini(c.condomini) + cr + cr);
    tabellaspesa(s.importo, s.descrizione, s.data, QStringLiteral("data"), s.tipocalcolo);
    // Title, data and legend stay on the page where the unit table starts.
    word::keepTableWithNext();
    word::continuaparagrafo(10, cr + QStringLiteral("Legenda") + cr);
    word::aggiungitabella(8, 2, {},
                          {QStringLiteral("tipologia"), QStringLiteral("significato"),
                           QStringLiteral("n."), QStringLiteral("numero d'ordine del condomino"),
                           QStringLiteral("nome"), QStringLiteral("nome del condomino"),
                           QStringLiteral("indirizzo"), QStringLiteral("indirizzo del condomino"),
                           QStringLiteral("spese"), QStringLiteral("spese da pagare"),
                           QStringLiteral("pagamento"), QStringLiteral("data del pagamento"),
                           QStringLiteral("sollecito"),
                           QStringLiteral("data dell'ultimo sollecito"), QStringLiteral("totale"),
                           QStringLiteral("totale progressivo delle spese a carico")});
    word::keepTableWithNext();
    word::aggiungiparagrafo();
    // One row per unit, plus the header.
    const int rows = int(s.righe.size()) + 1;
    QStringList cells{QStringLiteral("n."),         QStringLiteral("nome"),
                      QStringLiteral("indirizzo"),  QStringLiteral("spese euro"),
                      QStringLiteral("pagamento"),  QStringLiteral("sollecito"),
                      QStringLiteral("totale euro")};
    cells.reserve(rows * 7);
    int i = 0;
    for (const Sezione::Riga& r : s.righe)
        cells << numberText(++i) << r.nomecondomino << r.indirizzo << r.quota << datacella(r.pagato)
              << datacella(r.sollecito) << r.totale;
    word::aggiungitabella(rows, 7, 10, std::move(cells));
    // A section writes three tables (expense, legend, units), so its unit table is tabella + 2.
    word::allineacolonne(tabella + 2, {4, 5, 6, 7});
}

void scrivibilancio(const Condominio& c, const Bilancio& b)
{
    const bool preventivi = tipogestione(c.gestione) == QLatin1String("PREVENTIVI");
    word::aggiungiparagrafo();
    intestazione(c, cr + cr);
    word::continuaparagrafo(12, numerocondomini(c.condomini) + cr + cr);
    word::continuaparagrafo(
        {}, QStringLiteral("BILANCIO ") +
                (preventivi ? QStringLiteral("PREVENTIVO") : QStringLiteral("CONSUNTIVO")) +
                QStringLiteral(" - anno ") + b.anno + cr);
    if (!preventivi)
        word::continuaparagrafo({}, QStringLiteral("Situazione contabile dal 01/01/") + b.anno +
                                        QStringLiteral(" al 31/12/") + b.anno + cr);
    const int rows = int(b.righe.size()) + 2;
    QStringList cells{QStringLiteral("n."),
                      QStringLiteral("ENTRATE"),
                      QStringLiteral("quote da pagare"),
                      QStringLiteral("data della spesa"),
                      QStringLiteral("tipo di spesa"),
                      QStringLiteral("USCITE")};
    // The income and amount-to-pay totals are summed here from the rows, while the outgoings total
    // comes from the caller.
    double entrate = 0;
    double dapagare = 0;
    int e = 0;
    for (const Bilancio::Riga& r : b.righe) {
        cells << numberText(++e) << money(r.entrate) << money(r.dapagare) << r.dataspesa
              << r.tipospesa << money(r.importo);
        entrate += r.entrate;
        dapagare += r.dapagare;
    }
    cells << QStringLiteral("totali") << money(entrate) << money(dapagare) << QString() << QString()
          << money(b.totaleuscite);
    word::aggiungitabella(rows, 6, 10, std::move(cells));
    // The balance table is the only table, so it is table 1.
    word::allineacolonne(1, {2, 3, 4, 6});
    // Each expense whose amount did not read as a number gets its own warning paragraph.
    for (int numero : b.senzaimporto)
        word::aggiungiparagrafo(10, QStringLiteral("Attenzione: la spesa n.") + numberText(numero) +
                                        QStringLiteral(" non ha un importo valido ed è stata "
                                                       "contata come 0."));
}

void scrivilettera(Lettera tipo, const Condominio& c, const DatiLettera& dati,
                   const Destinatario& d, bool interruzione)
{
    // 0 for a reminder, 1 for a receipt, the index into oggetti, corpi and somme.
    const int t = tipo == Lettera::Sollecito ? 0 : 1;
    word::aggiungiparagrafo();
    intestazione(c, cr + cr);
    word::continuaparagrafo(12, QStringLiteral("GESTIONE SPESE ") + dati.anno +
                                    QStringLiteral("  (spesa n.") + numberText(dati.numero) + u')' +
                                    cr);
    word::continuaparagrafo({},
                            QStringLiteral("Totale progressivo spese : euro ") + dati.totanno + cr);
    word::continuaparagrafo({}, numerocondomini(c.condomini) + cr + cr);
    tabellaspesa(dati.importo, dati.descrizione, dati.data, QStringLiteral("data della spesa"),
                 dati.tipocalcolo);
    word::continuaparagrafo(12, cr + cr);
    word::scrividestinatario(12, d.nomecondomino, d.indirizzo);
    word::continuaparagrafo({}, cr + cr);
    word::continuaparagrafo(10, oggetti[t] + numberText(d.unita) + cr + cr);
    word::continuaparagrafo({}, corpi[t] + cr);
    // The amount asked or received in Italian form: "1234.5" would read as thousands.
    word::continuaparagrafo({}, somme[t] + money(parseItalian(d.quota).value_or(0)) + u'.' + cr);
    word::continuaparagrafo({}, QStringLiteral("Data: ") + dati.oggi + cr + cr);
    word::continuaparagrafo({}, QStringLiteral("Distinti saluti") + cr);
    word::continuaparagrafo({}, QStringLiteral("L'Amministratore") + cr + cr);
    word::continuaparagrafo({}, QString(26, u'_') + cr);
    // Only the caller knows whether another letter follows, so it decides the page break.
    if (interruzione)
        word::continuaparagrafo({}, paginanuova);
}

} // namespace vemiro::stampepagamenti
