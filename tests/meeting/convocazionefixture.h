#pragma once

#include "docxreader.h"
#include "frame/finestraprincipale.h"
#include "frame/registercommands.h"
#include "frame/registrocondominio.h"
#include "meeting/convocazione.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "printoutcapture.h"
#include "typing.h"
#include "unloading.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QTest>

namespace vemiro::testing
{

// The register window as the meeting windows reach it: its open command loads the register
// held in `next` (nothing when it is empty, as a cancelled dialog) and is counted.
class RegisterStandIn : public Form, public RegisterCommands
{
public:
    RegisterStandIn() : Form(QStringLiteral("dati")) {}
    void apri_Click() override
    {
        ++opened;
        if (next)
            replaceRegister(std::move(*next));
        next.reset();
    }
    void cancella_Click() override {}
    void avvisocancellati() override {}
    void showFromFirstUnit() override {}

    int opened = 0;
    std::optional<registrocondominio> next;
};

// Whether a word-wrapped label shows all of its text.
inline bool showsWhole(const QLabel* label)
{
    const QRect area = label->contentsRect();
    return label->fontMetrics()
               .boundingRect(QRect(0, 0, area.width(), 10000), Qt::TextWordWrap, label->text())
               .height() <= area.height();
}

inline registrocondominio ownersRegister(const QString& name, int owners)
{
    registrocondominio reg;
    reg.nomecondominio = Value(name);
    reg.numerocondomini = owners;
    for (int k = 1; k <= owners; ++k) {
        reg.nomecondomino[k] = Value(QStringLiteral("Condomino %1").arg(k));
        reg.indirizzo[k] = Value(QStringLiteral("Via %1, interno %1").arg(k));
    }
    return reg;
}

// The convocation window, loaded and shown over an empty register, with scripted boxes,
// dialogs and desktop, printouts written to a temporary folder; unloaded at the end.
class ConvocazioneWindow : public PrintoutCapture
{
public:
    ConvocazioneWindow() : PrintoutCapture(QStringLiteral("Stampe"))
    {
        replaceRegister(registrocondominio());
        Forms& forms = Forms::instance();
        forms.define(QStringLiteral("dati"), [] { return new RegisterStandIn; });
        forms.define(QStringLiteral("convocazione"), [] { return new convocazione; });
        w = forms.load<convocazione>(QStringLiteral("convocazione"));
        w->show();
        (void)QTest::qWaitForWindowExposed(w);
    }
    ~ConvocazioneWindow()
    {
        unloadAllWindows();
        replaceRegister(registrocondominio());
    }

    RegisterStandIn* registerWindow()
    {
        return Forms::instance().load<RegisterStandIn>(QStringLiteral("dati"));
    }

    // Every field and agenda item 1 filled, so that the guidance line reaches its last step.
    void fillAll()
    {
        w->oggett->setEditText(QStringLiteral("assemblea ordinaria"));
        const auto boxes = {w->numer, w->test,  w->dat1,   w->or1,  w->luog1, w->dat2,
                            w->or2,   w->luog2, w->discut, w->dat0, w->notes};
        for (TextBox* box : boxes)
            box->setText(box->objectName() + QStringLiteral(" typed"));
        w->giorn[1]->setText(QStringLiteral("Bilancio"));
    }

    QString path(const QString& name) const { return folder.filePath(name); }

    ScriptedFileDialogs dialogs;
    convocazione* w = nullptr;
};

} // namespace vemiro::testing
