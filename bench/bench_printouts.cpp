// The complete register printout of a full register: 500 units of 50 rooms each.
#include "frame/documentoword.h"
#include "frame/registrocondominio.h"
#include "platform/desktop.h"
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
    registrocondominio reg;
    reg.nomecondominio = Value("Condominio di prova");
    reg.numerocondomini = units;
    for (int i = 1; i <= units; ++i) {
        reg.nomecondomino[i] = Value(QStringLiteral("Condomino numero %1").arg(i));
        reg.indirizzo[i] =
            Value(QStringLiteral("Via delle Prove %1, interno %2").arg(i / 10).arg(i));
        reg.pianocondomino[i] = Value(QString::number(i % 8));
        reg.numerolocali[i] = Value(rooms);
        reg.millesimi[i] = Value(1000.0 / units);
        reg.millesimiuso[i] = 1.987654;
        reg.millesimiscale[i] = 1.993827;
        for (int j = 1; j <= rooms; ++j) {
            reg.nomelocale.set(i, j, Value(QStringLiteral("locale %1").arg(j)));
            reg.superficielocale.set(i, j, Value("12,5"));
            for (RoomValues* c :
                 {&reg.destinazionelocale, &reg.pianolocale, &reg.orientamentolocale,
                  &reg.prospettolocale, &reg.luminositalocale, &reg.funzionalitalocale,
                  &reg.volumelocale})
                c->set(i, j, Value("0,95"));
            reg.superficievirtuale.set(i, j, Value(8.7));
            reg.millesimiparziali.set(i, j, Value(0.04));
        }
    }
    replaceRegister(std::move(reg));
}

void BM_StampaCompleta(benchmark::State& state)
{
    QTemporaryDir folder;
    documentoword::setOutputFolder(folder.path());
    NoDesktop none;
    setDesktop(&none);
    fillRegister(registrocondominio::maxcondomini, registrocondominio::maxlocali);
    const PrintoutWindow window{[] {}, [] { return QString(); }, [](const QString&) {}};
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
    stampacompleta({[] {}, [] { return QString(); }, [](const QString&) {}});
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
