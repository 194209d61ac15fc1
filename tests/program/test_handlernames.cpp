// Every handler that a window's menus and buttons name is registered by that window.
#include "frame/finestraprincipale.h"
#include "frame/frametables.h"
#include "platform/forms.h"
#include "programwindows.h"
#include "scripted.h"
#include "unloading.h"

#include <QCoreApplication>
#include <QTest>

using namespace vemiro;
using namespace vemiro::testing;

namespace
{

// Handlers of windows still being built, as "window:handler". Whoever builds a window removes
// its entries when the window registers them; an entry whose handler is registered fails the
// test, so the list only ever shrinks.
const QStringList notBuiltYet = {};

} // namespace

// Menus, tool-bar buttons and bottom buttons reach their commands by handler name: a misspelt
// name would compile and do nothing. Every name the nine windows' tables give must be
// registered by the window the program defines under that name.
class TestHandlerNames : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { defineProgramWindows(); }

    void everyNamedHandlerIsRegistered()
    {
        // Nothing a window's set-up might show may block the test.
        ScriptedMessageBoxes boxes;
        ScriptedFileDialogs dialogs;
        QStringList unregistered;
        QStringList registeredButListed;
        QStringList named;
        for (int k = 1; k <= frame::windowCount; ++k) {
            const QString name = finestraprincipale::windowName(k);
            auto* w = Forms::instance().load<finestraprincipale>(name);
            QVERIFY2(w, qPrintable(name));
            for (const QString& handler : w->namedHandlers()) {
                const QString entry = name + u':' + handler;
                named << entry;
                if (w->hasHandler(handler) && notBuiltYet.contains(entry))
                    registeredButListed << entry;
                else if (!w->hasHandler(handler) && !notBuiltYet.contains(entry))
                    unregistered << entry;
            }
        }
        QStringList unknown;
        for (const QString& entry : notBuiltYet) {
            if (!named.contains(entry))
                unknown << entry;
        }
        QVERIFY2(unregistered.isEmpty(),
                 qPrintable("named but not registered: " + unregistered.join(u' ')));
        QVERIFY2(registeredButListed.isEmpty(),
                 qPrintable("registered now, remove from notBuiltYet: " +
                            registeredButListed.join(u' ')));
        QVERIFY2(unknown.isEmpty(), qPrintable("no window names these, remove from notBuiltYet: " +
                                               unknown.join(u' ')));
        unloadAllWindows();
    }
};

QTEST_MAIN(TestHandlerNames)
#include "test_handlernames.moc"
