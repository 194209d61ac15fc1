#pragma once

#include "docxreader.h"
#include "frame/documentoword.h"
#include "frame/finestraprincipale.h"
#include "frame/modvemiro.h"
#include "frame/registercommands.h"
#include "frame/registrocondominio.h"
#include "meeting/convocazione.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "scripted.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QTemporaryDir>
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
class ConvocazioneWindow
{
public:
    ConvocazioneWindow()
    {
        inizializza();
        replaceRegister(registrocondominio());
        documentoword::setOutputFolder(folder.filePath(QStringLiteral("Stampe")));
        Forms& forms = Forms::instance();
        forms.define(QStringLiteral("dati"), [] { return new RegisterStandIn; });
        forms.define(QStringLiteral("convocazione"), [] { return new convocazione; });
        w = forms.load<convocazione>(QStringLiteral("convocazione"));
        w->show();
        (void)QTest::qWaitForWindowExposed(w);
    }
    ~ConvocazioneWindow()
    {
        Forms::instance().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        replaceRegister(registrocondominio());
        documentoword::setOutputFolder({});
    }

    RegisterStandIn* registerWindow()
    {
        return Forms::instance().load<RegisterStandIn>(QStringLiteral("dati"));
    }

    // Types as the user does, the cursor at the end of the text.
    static void type(QLineEdit* box, const QString& keys)
    {
        box->setFocus();
        box->end(false);
        QTest::keyClicks(box, keys);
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

    QStringList prompts() const
    {
        QStringList list;
        for (const auto& shown : boxes.shown)
            list << shown.prompt;
        return list;
    }

    // The document the desktop was last asked to open, read back.
    std::optional<DocxDocument> lastDocument() const
    {
        if (desktop.documents.isEmpty())
            return std::nullopt;
        QString error;
        auto doc = DocxDocument::read(desktop.documents.last(), &error);
        if (!doc)
            qWarning("%s", qPrintable(error));
        return doc;
    }

    QTemporaryDir folder;
    ScriptedMessageBoxes boxes;
    ScriptedFileDialogs dialogs;
    RecordingDesktop desktop;
    convocazione* w = nullptr;
};

} // namespace vemiro::testing
