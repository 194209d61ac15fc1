// Windows by name: the close box asks before unloading, unloading asks nothing.
#include "platform/form.h"
#include "platform/forms.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTest>

using namespace vemiro;

namespace
{

// A window that records its unloads.
class RecordingForm : public Form
{
public:
    using Form::Form;
    void Form_Unload(int&) override { ++unloads; }
    int unloads = 0;
};

const QString windowName = QStringLiteral("finestra");

} // namespace

class TestForms : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Forms::instance().define(windowName, [] { return new RecordingForm(windowName); });
    }
    void cleanup()
    {
        Forms::instance().setCloseQuery({});
        Forms::instance().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The close box asks the program first, while the window is still loaded and in sight; a
    // refusal leaves it loaded and shown, its unload never run; an allowed close, or one with no
    // query installed, unloads it.
    void theCloseBoxAsksBeforeUnloading_data()
    {
        QTest::addColumn<bool>("hasQuery");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("no query") << false << true;
        QTest::newRow("allowed") << true << true;
        QTest::newRow("refused") << true << false;
    }
    void theCloseBoxAsksBeforeUnloading()
    {
        QFETCH(bool, hasQuery);
        QFETCH(bool, allowed);
        Forms& forms = Forms::instance();
        const QPointer<RecordingForm> form = static_cast<RecordingForm*>(forms.show(windowName));
        QStringList asked;
        if (hasQuery) {
            forms.setCloseQuery([&](const QString& name) {
                asked << name;
                // Still as the user left it when asked.
                const bool untouched =
                    forms.isLoaded(name) && form->isVisible() && form->unloads == 0;
                return untouched && allowed;
            });
        }

        QCOMPARE(form->close(), allowed);
        QCOMPARE(asked, hasQuery ? QStringList{windowName} : QStringList{});
        QCOMPARE(forms.isLoaded(windowName), !allowed);
        QCOMPARE(form->unloads, allowed ? 1 : 0);
        QCOMPARE(form->isVisible(), !allowed);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(form.isNull(), allowed);
    }

    // Unloading by the program's own commands (the exit procedure among them) never asks.
    void unloadingAsksNothing()
    {
        Forms& forms = Forms::instance();
        forms.show(windowName);
        int asked = 0;
        forms.setCloseQuery([&](const QString&) {
            ++asked;
            return false;
        });
        QVERIFY(forms.unload(windowName));
        QVERIFY(!forms.isLoaded(windowName));
        QCOMPARE(asked, 0);
    }
};

QTEST_MAIN(TestForms)
#include "test_forms.moc"
