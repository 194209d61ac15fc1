// The complete register printout of a full register: 500 units of 50 rooms each.
#include "frame/documentoword.h"
#include "frame/registrocondominio.h"
#include "fullregister.h"
#include "platform/desktop.h"
#include "register/millesimi.h"
#include "register/registerprintouts.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QUrl>
#include <benchmark/benchmark.h>

using namespace vemiro;

namespace
{

// Opens nothing: the document is written, not shown.
class NoDesktop : public Desktop
{
public:
    bool openDocument(const QString&) override { return true; }
    bool openUrl(const QUrl&) override { return true; }
};

void fillRegister(int units, int rooms)
{
    registrocondominio reg = bench::fullRegister(units, rooms);
    calcolamillesimi(reg);
    replaceRegister(std::move(reg));
}

void BM_StampaCompleta(benchmark::State& state)
{
    QTemporaryDir folder;
    documentoword::setOutputFolder(folder.path());
    NoDesktop none;
    setDesktop(&none);
    fillRegister(registrocondominio::maxcondomini, registrocondominio::maxlocali);
    const PrintoutWindow window{{[] { return QString(); }, [](const QString&) {}}, [] {}};
    for (auto _ : state)
        stampacompleta(window);
    setDesktop(nullptr);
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
