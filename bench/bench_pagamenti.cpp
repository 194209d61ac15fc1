// The payments window on the largest series: 200 expenses of 500 units each. Moving to the last
// expense reads every file and rebuilds the running totals; the cards of every unit read the
// series once and write 500 tables of 202 rows.
#include "expenses/filespesa.h"
#include "frame/modvemiro.h"
#include "offscreenmain.h"
#include "payments/pagamenti.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "workcheck.h"

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

using namespace vemiro;

namespace
{

constexpr int units = 500;
constexpr int expenses = 200;
constexpr double amount = 617280.0;

// The register in use first, as a file read puts it; then the series is taken under it, as the
// expense window does when it starts: a series filled under another register belongs to another
// condominium, and the payments window would forget it. Writes the series with the program's
// own writer and leaves expense 200 in memory; false when a file could not be written.
bool writeSeries(const QString& folder)
{
    registrocondominio condominium;
    condominium.nomecondominio = Value(QStringLiteral("Grande"));
    condominium.numerocondomini = units;
    for (int k = 1; k <= units; ++k) {
        condominium.nomecondomino[size_t(k)] = Value(QStringLiteral("Condomino numero %1").arg(k));
        condominium.indirizzo[size_t(k)] = Value(QStringLiteral("Via del Corso %1, Roma").arg(k));
        condominium.millesimi[size_t(k)] = Value(2.0);
    }
    replaceRegister(std::move(condominium));
    seriespese& s = serie();
    serieinuso(s, 0);
    for (int k = 1; k <= units; ++k) {
        s.partecipa[size_t(k)] = Value(1);
        s.quota[size_t(k)] = Value(QStringLiteral("1.234,56"));
        s.pagato[size_t(k)] = Value(k % 3 ? QStringLiteral("01/02/2011") : QString());
        s.sollecito[size_t(k)] = Value(QString());
    }
    s.tipocalcolo = Value(1);
    const ArchivioSpese archivio{folder, gestionespese, QStringLiteral("Grande"), 2011};
    for (int n = 1; n <= expenses; ++n) {
        s.importospesa[size_t(n)] = Value(QStringLiteral("617.280,00"));
        s.descrizionespesa[size_t(n)] = Value(QStringLiteral("spesa %1").arg(n));
        s.datespesa[size_t(n)] = Value(QStringLiteral("10/01/2011"));
        if (salvaspesa(archivio.percorso(n), s, registro(), n, gestionespese))
            return false;
    }
    return true;
}

pagamenti* openOnLastExpense(const QString& folder)
{
    Forms::instance().define(QStringLiteral("pagamenti"), [] { return new pagamenti; });
    auto* w = Forms::instance().load<pagamenti>(QStringLiteral("pagamenti"));
    w->Option1[2]->setChecked(true);
    w->gestione = gestionespese;
    w->cartella = folder;
    w->nomefile = QStringLiteral("Vemiro-spese-Grande- 2011 1");
    w->VScroll2->blockSignals(true);
    w->VScroll2->setValue(expenses);
    w->VScroll2->blockSignals(false);
    return w;
}

// The window shows the last expense, read from its file, with the running total of all 200.
bool onLastExpense(const pagamenti* w)
{
    return w->caricata && w->spesacaricata == expenses &&
           w->totanno->text() == testototale(expenses * amount);
}

double maxResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void BM_rebuildToTheLastExpense(benchmark::State& state)
{
    bench::WorkCheck check(state);
    QTemporaryDir folder;
    if (!check.holds(writeSeries(folder.path()), "the series could not be written"))
        return;
    pagamenti* w = openOnLastExpense(folder.path());
    for (auto _ : state)
        w->VScroll2_Change();
    check.holds(onLastExpense(w), "the last expense was not read");
    Forms::instance().unload(QStringLiteral("pagamenti"));
}
BENCHMARK(BM_rebuildToTheLastExpense)->Unit(benchmark::kMillisecond);

void BM_cardsOfEveryUnit(benchmark::State& state)
{
    bench::WorkCheck check(state);
    QTemporaryDir folder;
    if (!check.holds(writeSeries(folder.path()), "the series could not be written"))
        return;
    pagamenti* w = openOnLastExpense(folder.path());
    w->VScroll2_Change();
    if (check.holds(onLastExpense(w), "the last expense was not read")) {
        for (auto _ : state)
            w->schedatutti_Click();
        check.holds(check.desktop.documents.size() == state.iterations(),
                    "not every run wrote its cards");
    }
    state.counters["maxRSS_MB"] = maxResidentMegabytes();
    Forms::instance().unload(QStringLiteral("pagamenti"));
}
BENCHMARK(BM_cardsOfEveryUnit)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    return runOffscreen(argc, argv, [] { inizializza(); });
}
