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

bool confermauscita()
{
    return msgbox(QStringLiteral("Vuoi uscire da ") + identity().nomeprogramma +
                      QStringLiteral("?"),
                  style::YesNo + style::Question + style::SecondDefault,
                  QStringLiteral("Attenzione: i dati non archiviati andranno persi !")) != answerNo;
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
    auto* splash = forms.load<frmSplash>(QStringLiteral("frmSplash"));
    if (!splash)
        return;
    splash->MMControl1.setCommand(QStringLiteral("play"));
    forms.show(QStringLiteral("frmSplash"));
    splash->label[2]->setText(QStringLiteral("          elaborazione eseguita con"));
}

void dopochiusura()
{
    static bool chiedendo = false;
    Forms& forms = Forms::instance();
    if (chiedendo || forms.anyVisible({QStringLiteral("frmSplash")}))
        return;
    if (!menuAperto) {
        if (!forms.anyVisible())
            forms.end();
        return;
    }
    // The user closed the last window: it is the exit procedure, whose question keeps data typed
    // and not saved from being lost without a word.
    chiedendo = true;
    const bool esce = confermauscita();
    chiedendo = false;
    if (!esce) {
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
    Forms::instance().setAfterHiding(dopochiusura);
}

} // namespace vemiro
