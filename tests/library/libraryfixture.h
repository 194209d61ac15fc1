#pragma once

#include "docxreader.h"
#include "frame/finestraprincipale.h"
#include "frame/registrocondominio.h"
#include "library/librarywindows.h"
#include "platform/forms.h"
#include "printoutcapture.h"
#include "unloading.h"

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
        unloadAllWindows();
        replaceRegister(registrocondominio());
    }

    Window* window = nullptr;
};
// The three ways to a library window's printout, a row each: its menu item, tool-bar button 4 and
// the window's own button.
inline void printCommandRows()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("menu item") << "menu";
    QTest::newRow("tool-bar button 4") << "tool";
    QTest::newRow("button Stampa") << "button";
}

// Runs the printout the way a row of printCommandRows() names; `menuItem` is the window's own.
inline void runPrintCommand(finestraprincipale& w, const QString& menuItem, const QString& command)
{
    if (command == "menu")
        w.menuItem(menuItem)->trigger();
    else if (command == "tool")
        w.toolButton(4)->trigger();
    else
        w.ownButton->click();
}

// Every paragraph of a document is justified.
inline bool allJustified(const DocxDocument& doc)
{
    for (const DocxParagraph& p : doc.paragraphs)
        if (p.alignment != QStringLiteral("both"))
            return false;
    return true;
}

} // namespace vemiro::testing
