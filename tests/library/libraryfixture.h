#pragma once

#include "docxreader.h"
#include "frame/registrocondominio.h"
#include "library/librarywindows.h"
#include "platform/forms.h"
#include "printoutcapture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

namespace vemiro::testing
{

// A library window loaded afresh, with printouts written to a scratch folder, the desktop and
// the message boxes answered by script, and a register named as given (empty: none open).
template <class Window> class LibraryRun : public PrintoutCapture
{
public:
    explicit LibraryRun(const char* name, const QString& condominio = QStringLiteral("Roma"))
    {
        registrocondominio reg;
        if (!condominio.isEmpty())
            reg.nomecondominio = Value(condominio);
        replaceRegister(std::move(reg));
        defineLibraryWindows();
        window = Forms::instance().load<Window>(QString::fromUtf8(name));
    }
    ~LibraryRun()
    {
        Forms::instance().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        replaceRegister(registrocondominio());
    }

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
