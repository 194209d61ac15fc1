#include "frame/esciprogramma.h"
#include "frame/frmsplash.h"
#include "frame/modvemiro.h"
#include "frame/registrocondominio.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/forms.h"
#include "platform/mediaplayer.h"
#include "platform/messagebox.h"
#include "programtesting.h"
#include "register/dati.h"
#include "scripted.h"
#include "typing.h"
#include "unloading.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace vemiro;
using namespace vemiro::testing;

namespace
{

const QString exitPrompt = QStringLiteral("Vuoi uscire da Vemiro?");
const QString exitTitle = QStringLiteral("Attenzione: i dati non archiviati andranno persi !");

// Sees the toolkit being told to end the program.
class QuitWatch : public QObject
{
public:
    QuitWatch() { qApp->installEventFilter(this); }
    ~QuitWatch() override { qApp->removeEventFilter(this); }
    bool seen = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Quit)
            seen = true;
        return false;
    }
};

// Runs `step` inside the program's event loop, as the user's action runs, and lets the program
// react; true when the program ended.
bool programEndsAfter(const std::function<void()>& step)
{
    QuitWatch watch;
    QTimer::singleShot(0, qApp, [&] {
        step();
        // Queued after everything the step queued: the program has reacted by then.
        QTimer::singleShot(0, qApp, [&] {
            if (!watch.seen)
                QCoreApplication::exit(1);
        });
    });
    QCoreApplication::exec();
    return watch.seen;
}

// The real program from its start-up window, ending as it does when windows close; a register
// name typed and not saved.
struct RunningProgram {
    RunningProgram()
    {
        replaceRegister(registrocondominio());
        endWithTheLastWindow();
        Forms& forms = Forms::instance();
        splash = static_cast<frmSplash*>(forms.show(QStringLiteral("frmSplash")));
        QTest::mouseClick(splash->client(), Qt::LeftButton, {}, QPoint(400, 300));
        dati* register_ = forms.load<dati>(QStringLiteral("dati"));
        forms.show(QStringLiteral("dati"));
        typeAtEnd(register_->nome, QStringLiteral("Aurora"));
    }
    ~RunningProgram()
    {
        Forms::instance().setAfterHiding({});
        unloadAllWindows();
        QCoreApplication::processEvents();
        replaceRegister(registrocondominio());
    }
    Form* window(const QString& name) { return Forms::instance().ifLoaded(name); }

    ScriptedMessageBoxes boxes;
    ScriptedFileDialogs dialogs;
    frmSplash* splash = nullptr;
};

} // namespace

class TestClosing : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { prepareProgramWindows(); }

    // Closing the last window in sight, the start-up window left behind the menu or unloaded by
    // a key, runs the exit procedure: No brings the main menu back with the data kept, any
    // other answer unloads every window and shows the start-up window, where a key ends.
    void closingTheLastWindowAsks_data()
    {
        QTest::addColumn<bool>("splashUnloaded");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("exits");
        QTest::newRow("start-up window behind, No") << false << answerNo << false;
        QTest::newRow("start-up window behind, Yes") << false << answerYes << true;
        QTest::newRow("start-up window unloaded, No") << true << answerNo << false;
        QTest::newRow("start-up window unloaded, Yes") << true << answerYes << true;
    }
    void closingTheLastWindowAsks()
    {
        QFETCH(bool, splashUnloaded);
        QFETCH(int, answer);
        QFETCH(bool, exits);
        RunningProgram program;
        if (splashUnloaded)
            QTest::keyClick(program.splash, Qt::Key_X);
        Forms& forms = Forms::instance();
        // The register window first: the menu is still in sight, so nothing is asked.
        QVERIFY(!programEndsAfter([&] { program.window(QStringLiteral("dati"))->close(); }));
        QVERIFY(program.boxes.shown.isEmpty());
        QVERIFY(!forms.isLoaded(QStringLiteral("dati")));

        program.boxes.answers << answer;
        QVERIFY(!programEndsAfter([&] { program.window(QStringLiteral("scelta"))->close(); }));
        QCOMPARE(program.boxes.prompts(), QStringList{exitPrompt});
        QCOMPARE(program.boxes.shown[0].title, exitTitle);
        QCOMPARE(program.boxes.shown[0].style, 292);
        if (exits) {
            QCOMPARE(forms.loadedNames(), QStringList{"frmSplash"});
            auto* splash = static_cast<frmSplash*>(program.window(QStringLiteral("frmSplash")));
            QVERIFY(splash->isVisible());
            QVERIFY(programEndsAfter([&] { QTest::keyClick(splash, Qt::Key_X); }));
            QCOMPARE(program.boxes.shown.size(), 1);
            return;
        }
        QVERIFY(program.window(QStringLiteral("scelta")) &&
                program.window(QStringLiteral("scelta"))->isVisible());
        QCOMPARE(registro().nomecondominio.toText(), QStringLiteral("Aurora"));
    }

    // A hidden box closed last (the tips window's own close button) asks as well.
    void closingTheLastBoxAsks()
    {
        RunningProgram program;
        QTest::keyClick(program.splash, Qt::Key_X);
        Forms::instance().show(QStringLiteral("frmTip"));
        QVERIFY(!programEndsAfter([&] {
            program.window(QStringLiteral("dati"))->close();
            program.window(QStringLiteral("scelta"))->close();
        }));
        QVERIFY(program.boxes.shown.isEmpty());

        program.boxes.answers << answerNo;
        QVERIFY(!programEndsAfter([&] { program.window(QStringLiteral("frmTip"))->close(); }));
        QCOMPARE(program.boxes.prompts(), QStringList{exitPrompt});
        QVERIFY(program.window(QStringLiteral("scelta"))->isVisible());
    }

    // The exit procedure closes every window itself and shows the start-up window: it asks
    // once, and the program waits there for a key.
    void exitProcedureAsksOnceAndGoesOn()
    {
        RunningProgram program;
        QTest::keyClick(program.splash, Qt::Key_X);
        const bool ended = programEndsAfter([] { esciprogramma(); });
        QVERIFY(!ended);
        QCOMPARE(program.boxes.prompts(), QStringList{exitPrompt});
        QCOMPARE(Forms::instance().loadedNames(), QStringList{"frmSplash"});
        QVERIFY(program.window(QStringLiteral("frmSplash"))->isVisible());

        // Then a key on it ends the program without a further question.
        auto* splash = static_cast<frmSplash*>(program.window(QStringLiteral("frmSplash")));
        QVERIFY(programEndsAfter([&] { QTest::keyClick(splash, Qt::Key_X); }));
        QCOMPARE(program.boxes.shown.size(), 1);
    }
};

QTEST_MAIN(TestClosing)
#include "test_closing.moc"
