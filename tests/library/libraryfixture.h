#pragma once

#include "docxreader.h"
#include "frame/documentoword.h"
#include "frame/modvemiro.h"
#include "frame/registrocondominio.h"
#include "library/librarywindows.h"
#include "platform/forms.h"
#include "scripted.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

namespace vemiro::testing
{

// A library window loaded afresh, with printouts written to a scratch folder, the desktop and
// the message boxes answered by script, and a register named as given (empty: none open).
template <class Window> class LibraryRun
{
public:
    explicit LibraryRun(const char* name, const QString& condominio = QStringLiteral("Roma"))
    {
        inizializza();
        registrocondominio reg;
        if (!condominio.isEmpty())
            reg.nomecondominio = Value(condominio);
        replaceRegister(std::move(reg));
        documentoword::setOutputFolder(folder.path());
        defineLibraryWindows();
        window = Forms::instance().load<Window>(QString::fromUtf8(name));
    }
    ~LibraryRun()
    {
        Forms::instance().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        documentoword::setOutputFolder({});
        replaceRegister(registrocondominio());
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
    int filesWritten() const { return int(QDir(folder.path()).entryList(QDir::Files).size()); }

    QTemporaryDir folder;
    RecordingDesktop desktop;
    ScriptedMessageBoxes boxes;
    Window* window = nullptr;
};

// Every paragraph of a document is justified.
inline bool allJustified(const DocxDocument& doc)
{
    for (const DocxParagraph& p : doc.paragraphs)
        if (p.alignment != QStringLiteral("both"))
            return false;
    return true;
}

} // namespace vemiro::testing
