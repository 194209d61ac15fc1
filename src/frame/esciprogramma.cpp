#include "esciprogramma.h"

#include "frmsplash.h"
#include "modvemiro.h"
#include "platform/forms.h"
#include "platform/messagebox.h"

#include <QApplication>
#include <QLabel>

namespace vemiro
{

namespace
{

// Between the first click on the start-up window and the exit procedure the user works with
// the main menu and the windows it opens; the start-up window only stands behind them.
bool menuAperto = false;
// The start-up window, which stands behind the others and does not count as one in sight.
const QString avvio = QStringLiteral("frmSplash");
// The exit question is up: a window closing meanwhile asks nothing more.
bool chiedendo = false;

bool confermauscita()
{
    chiedendo = true;
    const bool esce =
        msgbox(QStringLiteral("Vuoi uscire da ") + identity().nomeprogramma + QStringLiteral("?"),
               style::YesNo + style::Question + style::SecondDefault,
               QStringLiteral("Attenzione: i dati non archiviati andranno persi !")) != answerNo;
    chiedendo = false;
    return esce;
}

} // namespace

const QStringList& ordineScaricamento()
{
    static const QStringList order = {
        QStringLiteral("scelta"),
        QStringLiteral("dati"),
        QStringLiteral("coeffdestinazione"),
        QStringLiteral("coeffpiano"),
        QStringLiteral("coefforientamento"),
        QStringLiteral("coeffprospetto"),
        QStringLiteral("coeffluminosità"),
        QStringLiteral("coeffglobale"),
        QStringLiteral("coeffvolume"),
        QStringLiteral("spese"),
        QStringLiteral("pagamenti"),
        QStringLiteral("conduttore"),
        QStringLiteral("assemblea"),
        QStringLiteral("convocazione"),
        QStringLiteral("sentenze"),
        QStringLiteral("regolamento"),
        QStringLiteral("modelli"),
        QStringLiteral("guidadati"),
        QStringLiteral("guidaspese"),
        QStringLiteral("guidapagamenti"),
        QStringLiteral("guidaassemblea"),
        QStringLiteral("guidaconvocazione"),
        QStringLiteral("guidasentenze"),
        QStringLiteral("guidaregolamento"),
        QStringLiteral("guidamodelli"),
        QStringLiteral("guidaattuazione"),
        QStringLiteral("guidacodice"),
        QStringLiteral("sommario"),
        QStringLiteral("manuale"),
        QStringLiteral("guidastampa"),
        QStringLiteral("guidaarchivio"),
        QStringLiteral("guidafunzionamento"),
        QStringLiteral("frmTip"),
        QStringLiteral("prodotti"),
        QStringLiteral("supportoclienti"),
        QStringLiteral("informa"),
        QStringLiteral("guidaconduttore"),
    };
    return order;
}

namespace
{

// What follows the owner's Yes: every window unloaded and the start-up window back with its
// music, where a key ends the program.
void congedo()
{
    menuAperto = false;
    Forms& forms = Forms::instance();
    for (const QString& name : ordineScaricamento())
        forms.unload(name);

    // Loaded again if a key unloaded it meanwhile: its set-up restarts the music and the texts.
    auto* splash = forms.load<frmSplash>(avvio);
    if (!splash)
        return;
    splash->MMControl1.setCommand(QStringLiteral("play"));
    forms.show(avvio);
    splash->label[2]->setText(QStringLiteral("          elaborazione eseguita con"));
}

// The close box of the last window in sight is an exit command: it asks while the window is
// still loaded, so that No leaves it open with everything typed in it.
bool chiusura(const QString& name)
{
    if (chiedendo || !menuAperto || Forms::instance().anyVisible({name, avvio}))
        return true;
    if (!confermauscita())
        return false;
    congedo();
    return true;
}

// The last window in sight went some other way (a command of its own hid or unloaded it).
void dopochiusura()
{
    Forms& forms = Forms::instance();
    if (chiedendo || forms.anyVisible({avvio}))
        return;
    if (!menuAperto) {
        if (!forms.anyVisible())
            forms.end();
        return;
    }
    // The exit procedure, whose question keeps data typed and not saved from being lost without
    // a word; No brings the main menu back in place of the window that went.
    if (!confermauscita()) {
        mostramenu();
        return;
    }
    congedo();
}

} // namespace

void esciprogramma()
{
    if (confermauscita())
        congedo();
}

void mostramenu()
{
    menuAperto = true;
    Forms::instance().show(QStringLiteral("scelta"));
}

void endWithTheLastWindow()
{
    QApplication::setQuitOnLastWindowClosed(false);
    Forms& forms = Forms::instance();
    forms.setCloseQuery(chiusura);
    forms.setAfterHiding(dopochiusura);
}

} // namespace vemiro
