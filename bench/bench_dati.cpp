// One keystroke in a room cell of the register window on a full register (500 units of 50
// rooms): the store, the guidance line and the whole millesimal computation. Opening a file of
// that register: reading it, filling both grids and computing the tables.
#include "frame/registrocondominio.h"
#include "fullregister.h"
#include "offscreenmain.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "register/dati.h"
#include "register/filedati.h"
#include "register/millesimi.h"
#include "workcheck.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace vemiro;

namespace
{

void fillFullRegister()
{
    registrocondominio reg = bench::fullRegister();
    calcolamillesimi(reg);
    replaceRegister(std::move(reg));
}

void press(QWidget* box, int key, const QString& text)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(box, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(box, &up);
}

// Alternately types a digit into a room cell and erases it, so the text changes on every
// keystroke; with the heating basis chosen the guidance line looks at every room as well. Every
// keystroke stores the entry and computes the millesimi once.
void typeIntoRoomCell(benchmark::State& state, bool heatingChosen)
{
    bench::WorkCheck check(state);
    fillFullRegister();
    Forms::instance().define(QStringLiteral("dati"), [] { return new dati; });
    auto* w = Forms::instance().load<dati>(QStringLiteral("dati"));
    if (heatingChosen)
        w->Option1[1]->click();
    w->VScroll1->setValue(250);
    TextBox* box = w->sup[3];
    box->setFocus();
    const QString typed = box->text();
    const int computations = w->computations;
    bool grow = true;
    for (auto _ : state) {
        if (grow)
            press(box, Qt::Key_5, QStringLiteral("5"));
        else
            press(box, Qt::Key_Backspace, QString());
        grow = !grow;
    }
    const QString expected = grow ? typed : typed + u'5';
    check.holds(!typed.isEmpty() && box->text() == expected &&
                    registro().superficielocale(250, 3).toText() == expected &&
                    w->computations - computations == state.iterations(),
                "the keystrokes were not stored and computed");
    Forms::instance().unload(QStringLiteral("dati"));
}

void BM_keystrokeInRoomCell(benchmark::State& state)
{
    typeIntoRoomCell(state, false);
}
BENCHMARK(BM_keystrokeInRoomCell)->Unit(benchmark::kMillisecond);

void BM_keystrokeInRoomCellHeatingChosen(benchmark::State& state)
{
    typeIntoRoomCell(state, true);
}
BENCHMARK(BM_keystrokeInRoomCellHeatingChosen)->Unit(benchmark::kMillisecond);

// Every run picks the same file in the open dialog and reads it.
void BM_openFullRegisterFile(benchmark::State& state)
{
    bench::WorkCheck check(state);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Vemiro-dati-Grande"));
    if (!check.holds(!salvafiledati(path, bench::fullRegister()),
                     "the register file could not be written"))
        return;
    testing::ScriptedFileDialogs dialogs;
    Forms::instance().define(QStringLiteral("dati"), [] { return new dati; });
    auto* w = Forms::instance().load<dati>(QStringLiteral("dati"));
    replaceRegister(registrocondominio());
    for (auto _ : state) {
        dialogs.files.enqueue(path);
        w->apri_Click();
    }
    check.holds(dialogs.asked.size() == state.iterations() && dialogs.files.isEmpty() &&
                    w->nomefile == path &&
                    registro().numerocondomini == registrocondominio::maxcondomini,
                "the register file was not read");
    Forms::instance().unload(QStringLiteral("dati"));
}
BENCHMARK(BM_openFullRegisterFile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runOffscreen(argc, argv);
}
