#include "expenses/filespesa.h"
#include "expenses/ripartizione.h"
#include "fullregister.h"
#include "register/millesimi.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace vemiro;
using vemiro::bench::fullRegister;

namespace
{

// A full register with its millesimi and an expense over all 500 units, every quantity typed.
struct FullExpense {
    registrocondominio reg = fullRegister(registrocondominio::maxcondomini, 4);
    seriespese s;

    FullExpense()
    {
        calcolamillesimi(reg);
        impostaunita(s, reg);
        for (int k = 1; k <= registrocondominio::maxcondomini; ++k) {
            s.partecipa[k] = Value(k % 7 ? 1 : 0);
            s.percentuale[k] = Value(k <= 20 ? QStringLiteral("1,5") : QString());
            s.unterzo[k] = Value(k % 50 == 0 ? 1 : 0);
            s.dueterzi[k] = Value(k % 3 ? QStringLiteral("50") : QString());
        }
        s.importospesa[1] = Value(QStringLiteral("12.345,67"));
        s.descrizionespesa[1] = Value(QStringLiteral("Rifacimento facciata"));
        s.datespesa[1] = Value(QStringLiteral("15/01/2026"));
    }
};

// One keystroke in the amount box recomputes every share.
void BM_ripartizione(benchmark::State& state)
{
    FullExpense e;
    e.s.tipocalcolo = Value(int(state.range(0)));
    const QString amounts[] = {QStringLiteral("12.345,67"), QStringLiteral("12.345,6")};
    int keystroke = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(ripartizione(e.s, e.reg, amounts[keystroke++ % 2]));
}
BENCHMARK(BM_ripartizione)->DenseRange(1, 6)->Unit(benchmark::kMicrosecond);

// Walking a whole series: the count, then every file read and committed in turn.
void BM_walkSeries(benchmark::State& state)
{
    FullExpense e;
    e.s.tipocalcolo = Value(1);
    ripartizione(e.s, e.reg, e.s.importospesa[1].toText());
    QTemporaryDir dir;
    const ArchivioSpese archivio{dir.path(), gestionespese, QStringLiteral("Condominio Grande"),
                                 2026};
    for (int n = 1; n <= seriespese::maxspese; ++n)
        salvaspesa(archivio.percorso(n), e.s, e.reg, 1, gestionespese);
    for (auto _ : state) {
        const ConteggioSpese conteggio = contaspese(archivio);
        for (int n = 1; n <= conteggio.file; ++n) {
            const LetturaSpesa letta = leggifilespesa(archivio.percorso(n), gestionespese, n == 1);
            applicaspesa(std::get<SpesaLetta>(letta), e.s, e.reg, n);
        }
    }
}
BENCHMARK(BM_walkSeries)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
