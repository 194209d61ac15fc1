#pragma once

#include "frame/finestraprincipale.h"
#include "frame/modvemiro.h"
#include "frame/registercommands.h"
#include "platform/forms.h"
#include "unloading.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QStringList>

namespace vemiro::testing
{

// What happened, in order: handlers run through the frame and set-ups of the nine windows.
inline QStringList& eventLog()
{
    static QStringList log;
    return log;
}

// A main window that logs each run of its set-up.
class CountingWindow : public finestraprincipale
{
public:
    using finestraprincipale::finestraprincipale;
    void Form_Load() override
    {
        finestraprincipale::Form_Load();
        eventLog() << QStringLiteral("load:") + name();
    }
};

// The register window's stand-in: it logs the commands other windows run on it.
class RegisterStandIn : public CountingWindow, public RegisterCommands
{
public:
    RegisterStandIn() : CountingWindow(1) {}
    void apri_Click() override { eventLog() << QStringLiteral("dati.apri_Click"); }
    void cancella_Click() override { eventLog() << QStringLiteral("dati.cancella_Click"); }
    void avvisocancellati() override { eventLog() << QStringLiteral("avvisocancellati"); }
    void showFromFirstUnit() override { eventLog() << QStringLiteral("dati.showFromFirstUnit"); }
};

// Puts a command that logs its own name in place of the window's handler.
inline void logWhenRun(finestraprincipale* w, const QString& handler)
{
    w->setHandler(handler, [handler] { eventLog() << handler; });
}

inline const QStringList& nineNames()
{
    static const QStringList names = {"dati",      "spese",       "conduttore",
                                      "pagamenti", "assemblea",   "convocazione",
                                      "sentenze",  "regolamento", "modelli"};
    return names;
}

// The nine windows and the bare windows the frame shows (guide, tips, support, about).
inline void defineWindows()
{
    inizializza();
    Forms& forms = Forms::instance();
    forms.define(nineNames().at(0), [] { return new RegisterStandIn; });
    for (int k = 2; k <= 9; ++k)
        forms.define(nineNames().at(k - 1), [k] { return new CountingWindow(k); });
    for (const char* other :
         {"sommario", "frmTip", "supportoclienti", "informa", "guidadati", "guidaspese",
          "guidaconduttore", "guidapagamenti", "guidaassemblea", "guidaconvocazione",
          "guidasentenze", "guidaregolamento", "guidamodelli"}) {
        const QString name = QString::fromUtf8(other);
        forms.define(name, [name] { return new Form(name); });
    }
}

inline void unloadEverything()
{
    unloadAllWindows();
    eventLog().clear();
}

inline finestraprincipale* window(int k)
{
    return Forms::instance().load<finestraprincipale>(nineNames().at(k - 1));
}

} // namespace vemiro::testing
