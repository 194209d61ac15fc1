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

// With "--sample FOLDER" writes the complete printout of a small register into FOLDER instead,
// for a look with a real word processor (scripts/check-printout-pdf).
int writeSample(const QString& folder)
{
    documentoword::setOutputFolder(folder);
    NoDesktop none;
    setDesktop(&none);
    fillRegister(4, 6);
    stampacompleta({{[] { return QString(); }, [](const QString&) {}}, [] {}});
    setDesktop(nullptr);
    return 0;
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--sample")
        return writeSample(QString::fromLocal8Bit(argv[2]));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
