// One keystroke in a room cell of the register window on a full register (500 units of 50
// rooms): the store, the guidance line and the whole millesimal computation. Opening a file of
// that register: reading it, filling both grids and computing the tables.
#include "frame/registrocondominio.h"
#include "fullregister.h"
#include "platform/commondialog.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "register/dati.h"
#include "register/filedati.h"
#include "register/millesimi.h"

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
// keystroke; with the heating basis chosen the guidance line looks at every room as well.
void typeIntoRoomCell(benchmark::State& state, bool heatingChosen)
{
    Forms::instance().define(QStringLiteral("dati"), [] { return new dati; });
    auto* w = Forms::instance().load<dati>(QStringLiteral("dati"));
    fillFullRegister();
    if (heatingChosen)
        w->Option1[1]->click();
    w->VScroll1->setValue(250);
    w->VScroll1_Change();
    TextBox* box = w->sup[3];
    box->setFocus();
    bool grow = true;
    for (auto _ : state) {
        if (grow)
            press(box, Qt::Key_5, QStringLiteral("5"));
        else
            press(box, Qt::Key_Backspace, QString());
        grow = !grow;
    }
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

// The open dialog answers with one file every time.
class OneFile : public FileDialogs
{
public:
    explicit OneFile(QString path) : path_(std::move(path)) {}
    std::optional<QString> open(const FileDialogRequest&) override { return path_; }
    std::optional<QString> save(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QColor> color(const QColor&, const QString&) override { return std::nullopt; }

private:
    QString path_;
};

void BM_openFullRegisterFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Vemiro-dati-Grande"));
    if (salvafiledati(path, bench::fullRegister())) {
        state.SkipWithError("the register file could not be written");
        return;
    }
    OneFile dialogs(path);
    setFileDialogs(&dialogs);
    Forms::instance().define(QStringLiteral("dati"), [] { return new dati; });
    auto* w = Forms::instance().load<dati>(QStringLiteral("dati"));
    for (auto _ : state)
        w->apri_Click();
    Forms::instance().unload(QStringLiteral("dati"));
    setFileDialogs(nullptr);
}
BENCHMARK(BM_openFullRegisterFile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
