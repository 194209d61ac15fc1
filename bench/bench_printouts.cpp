// The complete register printout of a full register: 500 units of 50 rooms each.
#include "frame/registrocondominio.h"
#include "fullregister.h"
#include "register/millesimi.h"
#include "register/registerprintouts.h"
#include "workcheck.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace vemiro;

namespace
{

void fillRegister(int units, int rooms)
{
    registrocondominio reg = bench::fullRegister(units, rooms);
    calcolamillesimi(reg);
    replaceRegister(std::move(reg));
}

void BM_StampaCompleta(benchmark::State& state)
{
    bench::WorkCheck check(state);
    fillRegister(registrocondominio::maxcondomini, registrocondominio::maxlocali);
    const PrintoutWindow window{{[] { return QString(); }, [](const QString&) {}}, [] {}};
    for (auto _ : state)
        stampacompleta(window);
    check.holds(check.desktop.documents.size() == state.iterations(),
                "not every run handed over its document");
}
BENCHMARK(BM_StampaCompleta)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
