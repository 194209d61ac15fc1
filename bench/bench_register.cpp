#include "register/filedati.h"
#include "register/millesimi.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace vemiro;

namespace
{

// 500 units of 50 rooms, ten units a floor from the basement up, coefficients as typed.
registrocondominio fullRegister()
{
    registrocondominio reg;
    reg.nomecondominio = Value(QStringLiteral("Condominio Grande"));
    reg.numerocondomini = registrocondominio::maxcondomini;
    reg.criterioriscaldamento = Value(1);
    const QStringList factors = {"1", "0,95", "1,05", "1,1", "0,9", "1", "1,02"};
    for (int i = 1; i <= registrocondominio::maxcondomini; ++i) {
        reg.nomecondomino[i] = Value(QStringLiteral("Condomino %1").arg(i));
        reg.indirizzo[i] = Value(QStringLiteral("Scala %1, interno %2").arg(i % 4).arg(i));
        reg.pianocondomino[i] = Value(QString::number((i - 1) / 10 - 1));
        reg.numerolocali[i] = Value(registrocondominio::maxlocali);
        for (int j = 1; j <= registrocondominio::maxlocali; ++j) {
            reg.nomelocale.set(i, j, Value(QStringLiteral("Locale %1").arg(j)));
            reg.superficielocale.set(i, j,
                                     Value(QStringLiteral("%1,%2").arg(5 + j % 20).arg(j % 10)));
            RoomValues* coefficients[] = {&reg.destinazionelocale, &reg.pianolocale,
                                          &reg.orientamentolocale, &reg.prospettolocale,
                                          &reg.luminositalocale,   &reg.funzionalitalocale,
                                          &reg.volumelocale};
            for (int k = 0; k < 7; ++k)
                coefficients[k]->set(i, j, Value(factors[(k + i + j) % 7]));
            reg.riscaldamentolocale.set(i, j, Value(QStringLiteral("%1,5").arg(10 + j)));
        }
    }
    return reg;
}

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
