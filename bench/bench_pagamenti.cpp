// The payments window on the largest series: 200 expenses of 500 units each. Moving to the last
// expense reads every file and rebuilds the running totals; the cards of every unit read the
// series once and write 500 tables of 202 rows.
#include "expenses/filespesa.h"
#include "frame/documentoword.h"
#include "frame/modvemiro.h"
#include "payments/pagamenti.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/forms.h"
#include "platform/messagebox.h"

#include <QApplication>
#include <QRadioButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

using namespace vemiro;

namespace
{

constexpr int units = 500;
constexpr int expenses = 200;

class NoDesktop : public Desktop
{
public:
    bool openDocument(const QString&) override { return true; }
    bool openUrl(const QUrl&) override { return true; }
};

// Nothing may wait for an answer; a message here means the benchmark measures the wrong thing.
class CountingBoxes : public MessageBoxes
{
public:
    int show(const QString&, int, const QString&) override
    {
        ++shown;
        return answerOk;
    }
    int shown = 0;
};

// Writes the series with the program's own writer and leaves expense 200 in memory.
void writeSeries(const QString& folder)
{
    seriespese& s = serie();
    registrocondominio reg;
    reg.nomecondominio = Value(QStringLiteral("Grande"));
    reg.numerocondomini = units;
    for (int k = 1; k <= units; ++k) {
        reg.nomecondomino[size_t(k)] = Value(QStringLiteral("Condomino numero %1").arg(k));
        reg.indirizzo[size_t(k)] = Value(QStringLiteral("Via del Corso %1, Roma").arg(k));
        reg.millesimi[size_t(k)] = Value(2.0);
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
        if (salvaspesa(archivio.percorso(n), s, reg, n, gestionespese))
            qFatal("cannot write the series");
    }
    replaceRegister(std::move(reg));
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

double maxResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void BM_rebuildToTheLastExpense(benchmark::State& state)
{
    QTemporaryDir folder;
    CountingBoxes boxes;
    setMessageBoxes(&boxes);
    writeSeries(folder.path());
    pagamenti* w = openOnLastExpense(folder.path());
    for (auto _ : state)
        w->VScroll2_Change();
    state.counters["messages"] = boxes.shown;
    Forms::instance().unload(QStringLiteral("pagamenti"));
    setMessageBoxes(nullptr);
}
BENCHMARK(BM_rebuildToTheLastExpense)->Unit(benchmark::kMillisecond);

void BM_cardsOfEveryUnit(benchmark::State& state)
{
    QTemporaryDir folder;
    CountingBoxes boxes;
    setMessageBoxes(&boxes);
    NoDesktop none;
    setDesktop(&none);
    documentoword::setOutputFolder(folder.filePath(QStringLiteral("Stampe")));
    writeSeries(folder.path());
    pagamenti* w = openOnLastExpense(folder.path());
    w->VScroll2_Change();
    for (auto _ : state)
        w->schedatutti_Click();
    state.counters["messages"] = boxes.shown;
    state.counters["maxRSS_MB"] = maxResidentMegabytes();
    Forms::instance().unload(QStringLiteral("pagamenti"));
    documentoword::setOutputFolder({});
    setDesktop(nullptr);
    setMessageBoxes(nullptr);
}
BENCHMARK(BM_cardsOfEveryUnit)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    inizializza();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
