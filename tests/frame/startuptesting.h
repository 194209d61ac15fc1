#pragma once

#include "frame/expensecommands.h"
#include "frame/registercommands.h"
#include "platform/form.h"
#include "platform/forms.h"
#include "platform/mediaplayer.h"
#include "unloading.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QShowEvent>
#include <QStringList>
#include <memory>

namespace vemiro::testing
{

// What the windows and the player did, in order.
struct StartupLog {
    static QStringList& player()
    {
        static QStringList log;
        return log;
    }
    static QStringList& windows()
    {
        static QStringList log;
        return log;
    }
    static QHash<QString, int>& created()
    {
        static QHash<QString, int> counts;
        return counts;
    }
    static void clear()
    {
        player().clear();
        windows().clear();
        created().clear();
    }
};

class RecordingBackend : public MidiBackend
{
public:
    void open(const QString& path) override
    {
        StartupLog::player() << QStringLiteral("open");
        lastOpened() = path;
    }
    void play() override { StartupLog::player() << QStringLiteral("play"); }
    void pause() override { StartupLog::player() << QStringLiteral("pause"); }
    void close() override { StartupLog::player() << QStringLiteral("close"); }
    static QString& lastOpened()
    {
        static QString path;
        return path;
    }
};

inline void recordPlayer()
{
    struct RecordingBackends : MidiBackends {
        std::unique_ptr<MidiBackend> create() override
        {
            return std::make_unique<RecordingBackend>();
        }
    };
    static RecordingBackends backends;
    setMidiBackends(&backends);
}

// A window standing in for one of the program's windows: it records being loaded, shown and
// unloaded.
class RecordingForm : public Form
{
public:
    explicit RecordingForm(const QString& name) : Form(name) { ++StartupLog::created()[name]; }
    void Form_Unload(int&) override { StartupLog::windows() << QStringLiteral("unload:") + name(); }

protected:
    void showEvent(QShowEvent* event) override
    {
        Form::showEvent(event);
        StartupLog::windows() << QStringLiteral("show:") + name();
    }
};

inline void defineRecording(const QString& name)
{
    Forms::instance().define(name, [name] { return new RecordingForm(name); });
}

// Stand-ins of the register and expense windows: they record the commands run on them.
class RecordingRegister : public RecordingForm, public RegisterCommands
{
public:
    RecordingRegister() : RecordingForm(QStringLiteral("dati")) {}
    void apri_Click() override { StartupLog::windows() << QStringLiteral("dati.apri_Click"); }
    void cancella_Click() override
    {
        StartupLog::windows() << QStringLiteral("dati.cancella_Click");
    }
    void avvisocancellati() override {}
    void showFromFirstUnit() override {}
};

class RecordingExpenses : public RecordingForm, public ExpenseCommands
{
public:
    RecordingExpenses() : RecordingForm(QStringLiteral("spese")) {}
    void apri_Click() override { StartupLog::windows() << QStringLiteral("spese.apri_Click"); }
    void cancella_Click() override
    {
        StartupLog::windows() << QStringLiteral("spese.cancella_Click");
    }
};

// Unloads every window and clears the start-up log, so the next test starts clean.
inline void unloadEverything()
{
    unloadAllWindows();
    StartupLog::clear();
}

} // namespace vemiro::testing
