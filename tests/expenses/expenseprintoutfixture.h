#pragma once

#include "printoutcapture.h"

#include "expenses/expenseprintouts.h"
#include "expenses/filespesa.h"
#include "expenses/seriespese.h"
#include "frame/registrocondominio.h"

#include <QMap>
#include <QStringList>

// The expense printouts run against a stand-in for the expense window, with the register and the
// expense series filled by the tests; the documents are read back.
namespace vemiro::testing
{

// An expense as its file would bring it back: header and every unit's share.
struct SavedExpense {
    QString importo;
    QString descrizione;
    QString data;
    QString quota; // every unit's share
};

// The expense window as the printouts see it. Stepping the expense number behaves as the
// window's scroll bar does: values stay within 1..200, the number settles where the series has
// no gap, the expense is loaded from `archivio` (or its header emptied when it has no file), and
// the guidance line is rewritten as the window's handlers do.
struct ExpenseWindowProbe {
    int numero = 1;
    QString gestione = QStringLiteral("spese");
    QString passo = QStringLiteral("correggere, archiviare quanto immesso");
    QStringList passoTexts;
    QList<int> steps; // every value the printout asked for
    QMap<int, SavedExpense> archivio;
    // The shares in memory are those of the expense shown, as the window finds them.
    bool quotecorrenti = true;

    void carica(int n)
    {
        seriespese& s = serie();
        const SavedExpense saved = archivio.value(n);
        s.importospesa[n] = Value(saved.importo);
        s.descrizionespesa[n] = Value(saved.descrizione);
        s.datespesa[n] = Value(saved.data);
        if (archivio.contains(n))
            for (int k = 1; k <= registro().unitsInUse(); ++k)
                s.quota[k] = Value(saved.quota);
        passo = QStringLiteral("guida della spesa %1").arg(n);
    }

    void vaiaspesa(int value)
    {
        steps << value;
        const int target = std::clamp(value, 1, seriespese::maxspese);
        if (target == numero)
            return; // an unchanged value runs no handler
        numero = numerosenzavuoti(serie(), target);
        carica(numero);
    }

    ExpensePrintoutWindow window()
    {
        return {{[this] { return passo; },
                 [this](const QString& text) {
                     passo = text;
                     passoTexts << text;
                 }},
                [this] { return numero; },
                [this](int n) { vaiaspesa(n); },
                [this] { return gestione; },
                [this] { return serie().importospesa[numero].toText(); },
                [this] { return quotecorrenti; }};
    }
};

// A register of `units` units named "Condomino k" at "Via k", and an expense series whose
// expense `numero` is dated 15/03/2011 with amount "1.000,00".
inline void fillExpense(int units, int numero = 1)
{
    replaceRegister(registrocondominio());
    serie() = seriespese();
    registrocondominio& reg = registro();
    seriespese& s = serie();
    reg.nomecondominio = Value("Roma");
    reg.numerocondomini = units;
    for (int k = 1; k <= units; ++k) {
        reg.nomecondomino[k] = Value(QStringLiteral("Condomino %1").arg(k));
        reg.indirizzo[k] = Value(QStringLiteral("Via %1").arg(k));
        reg.millesimi[k] = Value(QStringLiteral("%1,5").arg(100 + k));
        reg.millesimiuso[k] = 10 + k / 8.0;
        s.partecipa[k] = Value(1);
        s.percentuale[k] = Value(QStringLiteral("%1").arg(k));
        s.piano[k] = Value(QStringLiteral("2%1,000").arg(k));
        s.riscaldamento[k] = Value(30.5 + k);
        s.unterzo[k] = Value(k % 2);
        s.dueterzi[k] = Value(QStringLiteral("%1").arg(10 * k));
        s.quota[k] = Value(QStringLiteral("%1,00").arg(k * 100));
    }
    s.tipocalcolo = Value(1);
    s.importospesa[numero] = Value("1.000,00");
    s.descrizionespesa[numero] = Value("Pulizia scale");
    s.datespesa[numero] = Value("15/03/2011");
}

// The title lines of the blocks, in document order.
inline QStringList titles(const DocxDocument& doc)
{
    QStringList found;
    for (const QString& text : doc.paragraphTexts())
        if (text.startsWith(QLatin1String("GESTIONE")))
            found << text;
    return found;
}

struct ExpensePrintoutRun : PrintoutCapture {
    ExpenseWindowProbe probe;
};

} // namespace vemiro::testing
