#include "tabellamillesimi.h"

#include "frame/documentoword.h"
#include "frame/registrocondominio.h"
#include "platform/numbers.h"
#include "registerprintouts.h"
#include "registersteps.h"
#include "tabellaanalitica.h"

namespace vemiro
{

namespace
{

using printoutsteps::pageBreak;
using printoutsteps::paragraphEnd;

const QString firstExplanation = QStringLiteral(
    "Tabella dei millesimi di proprietà per la ripartizione delle spese generali e delle spese "
    "per scale ed ascensori ai sensi dell'art.1124 C.C. (millesimi di proprietà + millesimi "
    "d'uso : 2 = millesimi per scale).");
const QString secondExplanation = QStringLiteral(
    "La tabella può essere usata nel seguente modo: le spese generali, o per le scale, vanno "
    "moltiplicate per ciascun valore dei rispettivi millesimi e diviso 1000.");

QString twoEnds()
{
    return QString(paragraphEnd) + paragraphEnd;
}

} // namespace

void tabellamillesimi()
{
    const registrocondominio& reg = registro();
    const int count = registro().unitsInUse();
    QStringList cells;
    cells.reserve((count + 2) * 7);
    cells << QStringLiteral("numero") << QStringLiteral("nome condomino")
          << QStringLiteral("indirizzo") << QStringLiteral("piano")
          << QStringLiteral("millesimi di proprietà") << QStringLiteral("millesimi d'uso")
          << QStringLiteral("millesimi per scale");
    for (int i = 1; i <= count; ++i)
        cells << numberText(i) << reg.nomecondomino[i].toText() << reg.indirizzo[i].toText()
              << reg.pianocondomino[i].toText()
              << formatValue(reg.millesimi[i], NumberFormat::Millesimi)
              << formatNumber(reg.millesimiuso[i], NumberFormat::Millesimi)
              << formatNumber(reg.millesimiscale[i], NumberFormat::Millesimi);
    // Fixed texts, not sums of the rows above.
    const QString thousand = QStringLiteral("1000,000");
    cells << QStringLiteral("Totale") << QString() << QString() << QString() << thousand << thousand
          << thousand;
    documentoword::aggiungitabella(count + 2, 7, 8, std::move(cells));
}

void stampatabellamillesimi(const PrintoutWindow& window)
{
    using namespace documentoword;
    using namespace printoutsteps;
    QString previous;
    if (!begin(window, QStringLiteral("sto caricando Word per la stampa della tabella millesimale"),
               previous))
        return;

    const QString name = registro().nomecondominio.toText();
    grassettoalterna();
    scrivitesto(20, QStringLiteral("Condominio: ") + name + twoEnds());
    grassettoalterna();
    scrivitesto(10, firstExplanation + paragraphEnd);
    scrivitesto(10, secondExplanation + twoEnds());
    tabellamillesimi();
    giustificatutto();
    allineacolonne(1, {4, 5, 6, 7});
    finish(window, previous, QStringLiteral("Tabella millesimale - %1").arg(name),
           QStringLiteral("ho visualizzato i dati su WORD"));
}

void stampacompleta(const PrintoutWindow& window)
{
    using namespace documentoword;
    using namespace printoutsteps;
    QString previous;
    if (!begin(window, QStringLiteral("sto caricando WORD per la stampa dei dati dei condomini"),
               previous))
        return;

    const int count = tabelleanalitiche();
    // The explanations go into the empty paragraph that ends the last unit's piece, in the
    // size the pieces set last.
    aggiungiparagrafo({{std::nullopt, pageBreak + firstExplanation + paragraphEnd},
                       {std::nullopt, secondExplanation + twoEnds()}});
    tabellamillesimi();
    giustificatutto();
    allineacolonne(3 * count + 1, {4, 5, 6, 7});
    finish(window, previous,
           QStringLiteral("Stampa completa - %1").arg(registro().nomecondominio.toText()),
           QStringLiteral("ho visualizzato i dati su WORD"));
}

} // namespace vemiro
