#include "expenses/filespesa.h"
#include "expenses/ripartizione.h"
#include "fullregister.h"
#include "register/millesimi.h"
#include "workcheck.h"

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
    bench::WorkCheck check(state);
    FullExpense e;
    e.s.tipocalcolo = Value(int(state.range(0)));
    const QString amounts[] = {QStringLiteral("12.345,67"), QStringLiteral("12.345,6")};
    int keystroke = 0;
    for (auto _ : state) {
        const EsitoRipartizione esito = ripartizione(e.s, e.reg, amounts[keystroke++ % 2]);
        if (!check.holds(esito.calcolata && !esito.guasto, "the shares were not computed"))
            break;
    }
}
BENCHMARK(BM_ripartizione)->DenseRange(1, 6)->Unit(benchmark::kMicrosecond);

// Walking a whole series: the count, then every file read and committed in turn.
void BM_walkSeries(benchmark::State& state)
{
    bench::WorkCheck check(state);
    FullExpense e;
    e.s.tipocalcolo = Value(1);
    ripartizione(e.s, e.reg, e.s.importospesa[1].toText());
    QTemporaryDir dir;
    const ArchivioSpese archivio{dir.path(), gestionespese, QStringLiteral("Condominio Grande"),
                                 2026};
    bool written = true;
    for (int n = 1; n <= seriespese::maxspese && written; ++n)
        written = !salvaspesa(archivio.percorso(n), e.s, e.reg, 1, gestionespese);
    if (!check.holds(written, "the series could not be written"))
        return;
    for (auto _ : state) {
        const ConteggioSpese conteggio = contaspese(archivio);
        int read = 0;
        for (int n = 1; n <= conteggio.file; ++n) {
            const LetturaSpesa letta = leggifilespesa(archivio.percorso(n), gestionespese, n == 1);
            if (const SpesaLetta* spesa = std::get_if<SpesaLetta>(&letta)) {
                applicaspesa(*spesa, e.s, e.reg, n);
                ++read;
            }
        }
        if (!check.holds(read == seriespese::maxspese, "not every file of the series was read"))
            break;
    }
}
BENCHMARK(BM_walkSeries)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
