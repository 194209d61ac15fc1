#pragma once

#include "expenses/spese.h"
#include "frame/modvemiro.h"
#include "frame/registercommands.h"
#include "frame/registrocondominio.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "scripted.h"
#include "unloading.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace vemiro::testing
{

// The register window as the expense window reaches it: its clearing empties the register's
// entries and begins a new register as the real one does; every command is counted.
class RegisterStandIn : public Form, public RegisterCommands
{
public:
    RegisterStandIn() : Form(QStringLiteral("dati")) {}
    void apri_Click() override {}
    void cancella_Click() override
    {
        ++cleared;
        emptyEntries(registro());
        markRegisterReplaced();
    }
    void avvisocancellati() override {}
    void showFromFirstUnit() override { ++shownFromFirst; }

    int cleared = 0;
    int shownFromFirst = 0;
};

// Units 1..N owned by "Condomino k" with the given property millesimi.
inline registrocondominio unitsRegister(const QList<double>& millesimi)
{
    registrocondominio reg;
    reg.nomecondominio = Value(QStringLiteral("Condominio Aurora"));
    reg.numerocondomini = int(millesimi.size());
    for (int k = 1; k <= millesimi.size(); ++k) {
        reg.nomecondomino[k] = Value(QStringLiteral("Condomino %1").arg(k));
        reg.indirizzo[k] = Value(QStringLiteral("Scala A, interno %1").arg(k));
        reg.millesimi[k] = Value(millesimi[k - 1]);
        reg.millesimiuso[k] = 100.0 * k;
    }
    return reg;
}

// The expense window, loaded and shown over the register given and an empty series, with
// scripted boxes and dialogs; its series folder is a temporary one. Unloaded at the end.
class SpeseWindow
{
public:
    explicit SpeseWindow(registrocondominio reg = registrocondominio())
    {
        inizializza();
        replaceRegister(std::move(reg));
        serie() = seriespese();
        Forms& forms = Forms::instance();
        forms.define(QStringLiteral("dati"), [] { return new RegisterStandIn; });
        forms.define(QStringLiteral("spese"), [] { return new spese; });
        w = forms.load<spese>(QStringLiteral("spese"));
        w->show();
        (void)QTest::qWaitForWindowExposed(w);
    }
    ~SpeseWindow()
    {
        unloadAllWindows();
        replaceRegister(registrocondominio());
        serie() = seriespese();
    }

    RegisterStandIn* register_() const
    {
        return Forms::instance().ifLoaded<RegisterStandIn>(QStringLiteral("dati"));
    }

    // Chooses a kind with no series picked yet: the open dialog is cancelled.
    void chooseNewSeries(int kind)
    {
        w->cartella = folder.path();
        w->Option2[kind]->click();
    }

    static void type(TextBox* box, const QString& text)
    {
        box->selectAll();
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        else
            QTest::keyClicks(box, text);
    }

    // Amount, description and date of the expense shown.
    void typeHeader(const QString& amount, const QString& description, const QString& date)
    {
        type(w->spesatotale, amount);
        type(w->tipospesa, description);
        type(w->dataspesa, date);
    }

    QStringList shares(int rows) const
    {
        QStringList texts;
        for (int i = 1; i <= rows; ++i)
            texts << w->spe[i]->text();
        return texts;
    }

    QString path(const QString& kind, int n) const
    {
        return folder.filePath(nomefilespesa(kind, registro().nomecondominio.toText(), 2026, n));
    }

    QTemporaryDir folder;
    ScriptedMessageBoxes boxes;
    ScriptedFileDialogs dialogs;
    spese* w = nullptr;
};

// Types and saves expenses 1..count of the kind chosen, each amount 100 times its number, every
// unit taking part by millesimi; the window stays on the last one.
inline void typeSeries(SpeseWindow& f, int kind, int count)
{
    f.chooseNewSeries(kind);
    for (int n = 1; n <= count; ++n) {
        if (n > 1)
            f.w->VScroll2->setValue(n);
        f.typeHeader(QString::number(100 * n), QStringLiteral("spesa %1").arg(n),
                     QStringLiteral("%1/02/2026").arg(n));
        if (n == 1) {
            f.w->Option1[1]->click();
            f.w->tutti->click();
        }
        f.w->run(QStringLiteral("salva_Click"));
    }
}

} // namespace vemiro::testing
