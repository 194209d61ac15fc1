#include "fullregister.h"
#include "register/filedati.h"
#include "register/millesimi.h"
#include "workcheck.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace vemiro;
using vemiro::bench::fullRegister;

namespace
{

// The computation as a keystroke reruns it: one entry changed, everything recomputed.
void BM_calcolamillesimi(benchmark::State& state)
{
    bench::WorkCheck check(state);
    registrocondominio reg = fullRegister();
    if (!check.holds(calcolamillesimi(reg), "the full register does not compute"))
        return;
    int keystroke = 0;
    for (auto _ : state) {
        reg.superficielocale.set(250, 25, Value(QStringLiteral("%1").arg(10 + keystroke++ % 9)));
        if (!check.holds(calcolamillesimi(reg), "the computation stopped"))
            break;
    }
}
BENCHMARK(BM_calcolamillesimi)->Unit(benchmark::kMillisecond);

// The first computation after a file was opened reads every typed entry once.
void BM_calcolamillesimiAfterOpen(benchmark::State& state)
{
    bench::WorkCheck check(state);
    const registrocondominio full = fullRegister();
    for (auto _ : state) {
        state.PauseTiming();
        registrocondominio reg = full;
        for (int i = 1; i <= registrocondominio::maxcondomini; ++i)
            for (int j = 1; j <= registrocondominio::maxlocali; ++j)
                reg.superficielocale.set(i, j, full.superficielocale(i, j));
        state.ResumeTiming();
        if (!check.holds(calcolamillesimi(reg), "the computation stopped"))
            break;
    }
}
BENCHMARK(BM_calcolamillesimiAfterOpen)->Unit(benchmark::kMillisecond);

void BM_salvafiledati(benchmark::State& state)
{
    bench::WorkCheck check(state);
    registrocondominio reg = fullRegister();
    calcolamillesimi(reg);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Vemiro-dati-grande"));
    for (auto _ : state)
        if (!check.holds(!salvafiledati(path, reg), "the register file could not be written"))
            break;
}
BENCHMARK(BM_salvafiledati)->Unit(benchmark::kMillisecond);

void BM_leggifiledati(benchmark::State& state)
{
    bench::WorkCheck check(state);
    registrocondominio reg = fullRegister();
    calcolamillesimi(reg);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Vemiro-dati-grande"));
    if (!check.holds(!salvafiledati(path, reg), "the register file could not be written"))
        return;
    for (auto _ : state) {
        const RegisterRead read = leggifiledati(path);
        if (!check.holds(std::holds_alternative<registrocondominio>(read),
                         "the register file could not be read"))
            break;
    }
}
BENCHMARK(BM_leggifiledati)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
