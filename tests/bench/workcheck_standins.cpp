// Stand-in benchmarks for the check every benchmark relies on (bench/workcheck.h): work that
// shows a message, asks for a file or a colour, or leaves no result must stop with an error
// naming it; work done must not. Run by workcheck.cmake.
#include "offscreenmain.h"
#include "platform/commondialog.h"
#include "platform/messagebox.h"
#include "workcheck.h"

#include <QApplication>

#include <benchmark/benchmark.h>

using namespace vemiro;

namespace
{

void BM_messageShown(benchmark::State& state)
{
    bench::WorkCheck check(state);
    for (auto _ : state)
        if (!check.holds(msgbox(QStringLiteral("Il file non esiste")) == answerOk, "no answer"))
            break;
}
BENCHMARK(BM_messageShown);

void BM_openDialogShown(benchmark::State& state)
{
    bench::WorkCheck check(state);
    CommonDialog dialog;
    dialog.DialogTitle = QStringLiteral("Apri il file");
    for (auto _ : state)
        if (!check.holds(!dialog.ShowOpen(), "the dialog was not cancelled"))
            break;
}
BENCHMARK(BM_openDialogShown);

// Shown while setting up: the first check stops the benchmark.
void BM_saveDialogInSetUp(benchmark::State& state)
{
    bench::WorkCheck check(state);
    CommonDialog dialog;
    dialog.DialogTitle = QStringLiteral("Salva con nome");
    dialog.ShowSave();
    for (auto _ : state)
        if (!check.holds(true, "not reached"))
            break;
}
BENCHMARK(BM_saveDialogInSetUp);

void BM_colourDialogShown(benchmark::State& state)
{
    bench::WorkCheck check(state);
    CommonDialog dialog;
    for (auto _ : state)
        dialog.ShowColor(QStringLiteral("Colore dello sfondo"));
    check.holds(true, "not reached");
}
BENCHMARK(BM_colourDialogShown);

void BM_workNotDone(benchmark::State& state)
{
    bench::WorkCheck check(state);
    for (auto _ : state)
        if (!check.holds(false, "the work left no result"))
            break;
}
BENCHMARK(BM_workNotDone);

void BM_workDone(benchmark::State& state)
{
    bench::WorkCheck check(state);
    int runs = 0;
    for (auto _ : state)
        if (!check.holds(++runs > 0, "not counted"))
            break;
    check.holds(runs == state.iterations(), "runs lost");
}
BENCHMARK(BM_workDone);

} // namespace

int main(int argc, char** argv)
{
    return runOffscreen(argc, argv);
}
