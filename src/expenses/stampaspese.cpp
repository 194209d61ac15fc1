#include "expenseprintouts.h"
#include "filespesa.h"
#include "ripartizione.h"
#include "seriespese.h"

#include "frame/documentoword.h"
#include "frame/modvemiro.h"
#include "frame/registrocondominio.h"
#include "platform/messagebox.h"
#include "platform/numbers.h"

namespace vemiro
{

namespace
{

using printoutsteps::paragraphEnd;

const QString loading = QStringLiteral("sto caricando WORD");

// The unit table's columns: symbol and meaning, as the legend lists them.
struct Colonna {
    const char* simbolo;
    const char* significato;
};
const Colonna colonne[] = {
    {"sì/no", "partecipazione alla spesa"},
    {"n.", "numero d'ordine del condomino"},
    {"nome", "nome del condomino"},
    {"indirizzo", "indirizzo del condomino"},
    {"perc.%", "percetuale di ripartizione per convenzione"},
    {"millesimi", "millesimi di proprietà"},
    {"piano", "millesimi di piano o d'uso"},
    {"risc.", "cubatura o superficie radiante per le spese di riscaldamento"},
    {"1/3", "partecipazione alla ripartizione di un terzo per lastrici solari"},
    {"2/3 %", "percentuale di partecipazione alla ripartizione di due terzo per lastrici solari"},
    {"spesa", "spesa ripartita"},
};

QString siono(const Value& flag)
{
    return flag.toNumberOr0() == 0 ? QStringLiteral("no") : QStringLiteral("sì");
}

// Unit k's row: the columns the calculation type uses are filled, the others stay empty.
void rigaunita(QStringList& cells, const seriespese& s, const registrocondominio& reg, int tipo,
               int k)
{
    const auto se = [](bool usata, const QString& text) { return usata ? text : QString(); };
    cells << siono(s.partecipa[k]) << numberText(k) << reg.nomecondomino[k].toText()
          << reg.indirizzo[k].toText() << se(tipo == 2, s.percentuale[k].toText())
          << se(tipo == 5, reg.millesimi[k].toText()) << se(tipo == 5, s.piano[k].toText())
          << se(tipo == 3 || tipo == 4, s.riscaldamento[k].toText())
          << se(tipo == 6, siono(s.unterzo[k])) << se(tipo == 6, s.dueterzi[k].toText())
          << s.quota[k].toText();
}

// Expense n's block at the end of the document; `blocco` counts the blocks from 1, for the
// place of its unit table among the document's tables.
void bloccospesa(int n, const QString& gestione, int blocco)
{
    using namespace documentoword;
    const registrocondominio& reg = registro();
    const seriespese& s = serie();
    const int units = reg.unitsInUse();
    const QString tipo =
        gestione == gestionepreventivi ? QStringLiteral("PREVENTIVI") : QStringLiteral("SPESE");
    intestazionespesa(tipo, n);
    aggiungiparagrafo();
    aggiungitabella(5, 2, 10, tabellaspesa(n, QStringLiteral("data")));
    // Title, data and legend stay on the page where the unit table starts.
    keepTableWithNext();

    aggiungiparagrafo(10, paragraphEnd + QStringLiteral("Legenda"));
    QStringList legenda{QStringLiteral("simbolo"), QStringLiteral("significato")};
    for (const Colonna& c : colonne)
        legenda << QString::fromUtf8(c.simbolo) << QString::fromUtf8(c.significato);
    aggiungiparagrafo();
    aggiungitabella(12, 2, 10, legenda);
    keepTableWithNext();

    const int criteriocalcolo = criterio(s.tipocalcolo);
    QStringList cells;
    cells.reserve((units + 1) * 11);
    for (const Colonna& c : colonne)
        cells << QString::fromUtf8(c.simbolo);
    for (int k = 1; k <= units; ++k)
        rigaunita(cells, s, reg, criteriocalcolo, k);
    aggiungiparagrafo();
    aggiungitabella(units + 1, 11, 8, std::move(cells));
    allineacolonne(3 * blocco, {5, 6, 7, 8, 9, 10, 11});
}

} // namespace

void stampaspese(const ExpensePrintoutWindow& window, int stampainserie)
{
    if (registro().unitsInUse() == 0) {
        msgbox(messaggionullodastampare(), style::Exclamation, identity().titolocontrollo);
        return;
    }
    const QString previous = printoutsteps::begin(window, loading);
    const int prima = window.numero();
    int n = prima;
    int blocchi = 1;
    bloccospesa(n, window.gestione(), blocchi);
    // Each step loads the next expense into the window; the series ends at the first one without
    // amount, and where the window cannot step forward (after expense 200, or moved back over a
    // gap) so that no expense is printed twice.
    while (stampainserie == 1 && n < seriespese::maxspese) {
        window.vaiaspesa(n + 1);
        const int successiva = window.numero();
        if (successiva <= n || serie().importospesa[successiva].isBlank())
            break;
        n = successiva;
        bloccospesa(n, window.gestione(), ++blocchi);
    }

    const QString nome = registro().nomecondominio.toText();
    const QString documento =
        (n == prima ? QStringLiteral("Ripartizione spesa n. ") + digitsText(prima)
                    : QStringLiteral("Ripartizione spese n. ") + digitsText(prima) + u'-' +
                          digitsText(n)) +
        QStringLiteral(" - ") + nome;
    // Loading the following expenses rewrites the guidance for the expense now shown; after a
    // failure that guidance stays rather than the text of an expense no longer shown.
    const QString current = window.passo();
    printoutsteps::finish(window, current == loading ? previous : current, documento,
                          QStringLiteral("ho visualizzato i dati su WORD"));
}

} // namespace vemiro
