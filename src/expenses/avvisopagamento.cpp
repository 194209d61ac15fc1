#include "codicecivile.h"
#include "expenseprintouts.h"
#include "filespesa.h"
#include "ripartizione.h"
#include "seriespese.h"

#include "frame/documentoword.h"
#include "frame/modvemiro.h"
#include "frame/registrocondominio.h"
#include "platform/clock.h"
#include "platform/messagebox.h"
#include "platform/numbers.h"

#include <QDate>

namespace vemiro
{

namespace
{

using printoutsteps::pageBreak;
using printoutsteps::paragraphEnd;

const QString CR(paragraphEnd);

// How the share was computed, by calculation type 1 to 6.
QString criteriocalcolo(int tipo)
{
    static const char* const frasi[] = {
        "",
        "la spesa da ripartire è stata moltiplicata per i millesimi di proprietà e diviso per "
        "1000.",
        "la spesa da ripartire è stata moltiplicata per i millesimi di proprietà diviso 1000 e poi "
        "è stata aggiunta la percentuale della convenzione stabilita.",
        "la spesa da ripartire è stata moltiplicata per la cubatura dell'unità immobiliare e "
        "divisa per la somma di tutte le cubature.",
        "la spesa da ripartire è stata moltiplicata per la superficie radiante dell'unità "
        "immobiliare e divisa per la somma di tutte le superfici radianti.",
        "la spesa da ripartire è stata moltiplicata per la semisomma dei millesimi di proprietà e "
        "di uso della propria unità immobiliare e divisa per la semisomma dei millesimi totali di "
        "proprietà e di uso (art.1124 C.C.).",
        "la spesa da ripartire è stata divisa secondo i dettami dell'art.1126 del Codice Civile "
        "che si riporta.",
    };
    QString frase = QString::fromUtf8(frasi[tipo]) + CR;
    if (tipo == 6)
        frase += testoart1126() + CR;
    return frase;
}

// The unit table every notice carries: all units, paid or not.
QStringList tabellaunita(const seriespese& s, const registrocondominio& reg, int tipo)
{
    const int units = reg.unitsInUse();
    QStringList cells{
        QStringLiteral("sì/no"),     QStringLiteral("num."),     QStringLiteral("nome"),
        QStringLiteral("indirizzo"), QStringLiteral("%"),        QStringLiteral("millesimi"),
        QStringLiteral("uso"),       QStringLiteral("risc."),    QStringLiteral("1/3"),
        QStringLiteral("perc.2/3"),  QStringLiteral("rip.spese")};
    cells.reserve((units + 1) * 11);
    for (int j = 1; j <= units; ++j) {
        QString unterzo;
        if (tipo == 6)
            unterzo = s.unterzo[j].toNumberOr0() == 0 ? QStringLiteral("no") : QStringLiteral("sì");
        cells << (s.partecipa[j].toNumberOr0() == 1 ? QStringLiteral("sì") : QStringLiteral("no"))
              << numberText(j) << reg.nomecondomino[j].toText() << reg.indirizzo[j].toText()
              << s.percentuale[j].toText() << reg.millesimi[j].toText()
              << formatNumber(reg.millesimiuso[j], NumberFormat::Millesimi)
              << s.riscaldamento[j].toText() << unterzo << s.dueterzi[j].toText()
              << s.quota[j].toText();
    }
    return cells;
}

struct Spesa {
    int numero;
    int tipo;
    QStringList tabella; // the expense table's cells
    QStringList unita;   // the unit table's cells
    QString oggi;
};

void avviso(const Spesa& spesa, int k, bool ultimo)
{
    using namespace documentoword;
    const registrocondominio& reg = registro();
    const seriespese& s = serie();
    const int units = reg.unitsInUse();
    const int n = spesa.numero;

    intestazionespesa(QStringLiteral("SPESE"), n);
    aggiungitabella(5, 2, 10, spesa.tabella);

    aggiungiparagrafo(std::nullopt, CR + CR);
    scrividestinatario(std::nullopt, reg.nomecondomino[k].toText(), reg.indirizzo[k].toText());
    for (const Testo& testo : std::initializer_list<Testo>{
             {std::nullopt, CR + CR},
             {10, QStringLiteral("Oggetto: avviso di pagamento al condomino n.") + numberText(k) +
                      CR + CR},
             {std::nullopt, QStringLiteral("Si invita la S/V a voler pagare il contributo "
                                           "relativo alla sua proprietà e riguardante la spesa "
                                           "in oggetto.") +
                                CR},
             {std::nullopt,
              QStringLiteral("La somma da pagare è la seguente: euro ") + s.quota[k].toText() + CR},
             {std::nullopt,
              QStringLiteral("Il calcolo è stato effettuato secondo i seguenti criteri:") + CR},
             {std::nullopt, criteriocalcolo(spesa.tipo)}})
        continuaparagrafo(testo.size, testo.text);

    aggiungiparagrafo();
    aggiungitabella(units + 1, 11, 8, spesa.unita);

    // A page break follows every notice but the last, which would leave an empty page.
    aggiungiparagrafo({{10, CR + QStringLiteral("Data: ") + spesa.oggi + CR + CR},
                       {std::nullopt, QStringLiteral("Distinti saluti") + CR},
                       {std::nullopt, QStringLiteral("L'Amministratore") + CR + CR},
                       {std::nullopt, QString(26, u'_') + CR},
                       {std::nullopt, ultimo ? QString() : pageBreak + CR}});
}

} // namespace

void avvisopagamento(const ExpensePrintoutWindow& window)
{
    const registrocondominio& reg = registro();
    if (reg.unitsInUse() == 0) {
        msgbox(messaggionullodastampare(), style::Exclamation, identity().titolocontrollo);
        return;
    }
    if (window.gestione() == gestionepreventivi) {
        msgbox(QStringLiteral("Attenzione: la stampa deve riguardare le spese e non i preventivi."),
               style::Question, identity().titolocontrollo);
        return;
    }
    if (const std::optional<QString> rifiuto = rifiutoavvisi(window)) {
        msgbox(*rifiuto, style::Exclamation, identity().titolocontrollo);
        return;
    }
    const seriespese& s = serie();
    const int n = window.numero();
    const std::vector<int> destinatari = condominidebitori(s, reg.unitsInUse());
    if (destinatari.empty()) {
        msgbox(messaggionessundebitore(
                   n, QStringLiteral("Nessun avviso di pagamento è stato stampato.")),
               style::Exclamation, identity().titolocontrollo);
        return;
    }
    const QString previous = printoutsteps::begin(window, QStringLiteral("sto caricando WORD"));

    const int tipo = criterio(s.tipocalcolo);
    const Spesa spesa{n, tipo, tabellaspesa(n, QStringLiteral("data della spesa")),
                      tabellaunita(s, reg, tipo), today().toString(QStringLiteral("dd/MM/yyyy"))};
    for (int k : destinatari)
        avviso(spesa, k, k == destinatari.back());
    for (int i = 1; i <= int(destinatari.size()); ++i)
        documentoword::allineacolonne(2 * i, {5, 6, 7, 8, 9, 10, 11});

    // The notices keep the loading text in `passo` once the document is open.
    printoutsteps::finish(window, previous,
                          QStringLiteral("Avvisi di pagamento spesa n. ") + digitsText(n) +
                              QStringLiteral(" - ") + reg.nomecondominio.toText(),
                          QString());
}

} // namespace vemiro
