#include "fullregister.h"
#include "register/filedati.h"
#include "register/millesimi.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace vemiro;
using vemiro::bench::fullRegister;

namespace
{

// The computation as a keystroke reruns it: one entry changed, everything recomputed.
void BM_calcolamillesimi(benchmark::State& state)
{
    registrocondominio reg = fullRegister();
    calcolamillesimi(reg);
    int keystroke = 0;
    for (auto _ : state) {
        reg.superficielocale.set(250, 25, Value(QStringLiteral("%1").arg(10 + keystroke++ % 9)));
        benchmark::DoNotOptimize(calcolamillesimi(reg));
    }
}
BENCHMARK(BM_calcolamillesimi)->Unit(benchmark::kMillisecond);

// The first computation after a file was opened reads every typed entry once.
void BM_calcolamillesimiAfterOpen(benchmark::State& state)
{
    const registrocondominio full = fullRegister();
    for (auto _ : state) {
        state.PauseTiming();
        registrocondominio reg = full;
        for (int i = 1; i <= registrocondominio::maxcondomini; ++i)
            for (int j = 1; j <= registrocondominio::maxlocali; ++j)
                reg.superficielocale.set(i, j, full.superficielocale(i, j));
        state.ResumeTiming();
        benchmark::DoNotOptimize(calcolamillesimi(reg));
    }
}
BENCHMARK(BM_calcolamillesimiAfterOpen)->Unit(benchmark::kMillisecond);

void BM_salvafiledati(benchmark::State& state)
{
    registrocondominio reg = fullRegister();
    calcolamillesimi(reg);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Vemiro-dati-grande"));
    for (auto _ : state)
        benchmark::DoNotOptimize(salvafiledati(path, reg));
}
BENCHMARK(BM_salvafiledati)->Unit(benchmark::kMillisecond);

void BM_leggifiledati(benchmark::State& state)
{
    registrocondominio reg = fullRegister();
    calcolamillesimi(reg);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Vemiro-dati-grande"));
    if (salvafiledati(path, reg)) {
        state.SkipWithError("cannot write the register file");
        return;
    }
    for (auto _ : state) {
        RegisterRead read = leggifiledati(path);
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_leggifiledati)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
