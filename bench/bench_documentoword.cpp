#include "frame/documentoword.h"
#include "platform/worddocument.h"
#include "workcheck.h"

#include <QFileInfo>

#include <benchmark/benchmark.h>

using namespace vemiro::documentoword;

// The largest printout: 500 tables of 50 rows x 12 columns, built and saved.
static void BM_BuildAndSaveLargeDocument(benchmark::State& state)
{
    vemiro::bench::WorkCheck check(state);
    const int tables = int(state.range(0));
    for (auto _ : state) {
        aprireword(QStringLiteral("Century Gothic"));
        for (int t = 1; t <= tables; ++t) {
            aggiungiparagrafo(10, QStringLiteral("Tabella analitica del condomino n. %1\r").arg(t));
            QStringList cells;
            cells.reserve(50 * 12);
            for (int i = 0; i < 50 * 12; ++i)
                cells << QString::number(i * 1.25, 'f', 2).replace(u'.', u',');
            aggiungitabella(50, 12, 8, std::move(cells));
            aggiungiparagrafo();
            allineacolonne(t, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
        }
        giustificatutto();
        if (!check.holds(salvadocumento(QStringLiteral("prova.docx")), "save failed"))
            break;
    }
    check.holds(docword() && int(docword()->tables().size()) == tables &&
                    QFileInfo::exists(check.folder.filePath(QStringLiteral("prova.docx"))),
                "the document was not built or saved whole");
    state.SetItemsProcessed(state.iterations() * tables * 50 * 12);
}
BENCHMARK(BM_BuildAndSaveLargeDocument)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
