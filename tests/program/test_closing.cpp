// Closing windows: the last one in sight asks whether to exit, No keeps it as typed.
#include "frame/esciprogramma.h"
#include "frame/frmsplash.h"
#include "frame/frmtip.h"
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
#include <QLineEdit>
#include <QPointer>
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

// Types texts[k] into the window's text box named boxes[k], as the user types.
void typeInto(Form* window, const QStringList& boxes, const QStringList& texts)
{
    for (qsizetype k = 0; k < boxes.size(); ++k) {
        auto* box = window->findChild<QLineEdit*>(boxes[k]);
        QVERIFY2(box, qPrintable(boxes[k]));
        typeAtEnd(box, texts[k]);
    }
}

QStringList textsOf(Form* window, const QStringList& boxes)
{
    QStringList texts;
    for (const QString& name : boxes) {
        const auto* box = window->findChild<QLineEdit*>(name);
        texts << (box ? box->text() : QStringLiteral("(no box %1)").arg(name));
    }
    return texts;
}

void addTypedWindowColumns()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("texts");
}

struct TypedWindow {
    const char* row;
    const char* window;
    QStringList boxes;
    QStringList texts;
};

// Windows that show what was typed in them only while they stay loaded (loading sets them up
// afresh), with a few of their boxes and what the user types there.
const QList<TypedWindow>& typedWindows()
{
    static const QList<TypedWindow> windows = {
        {"expense: amount and description",
         "spese",
         {"spesatotale", "tipospesa"},
         {"1250,50", "Pulizia delle scale"}},
        {"notice: date and agenda item",
         "convocazione",
         {"dat1", "giorn(1)"},
         {"12 marzo 2027", "Approvazione del bilancio"}},
    };
    return windows;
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
        Forms::instance().setCloseQuery({});
        unloadAllWindows();
        QCoreApplication::processEvents();
        replaceRegister(registrocondominio());
    }
    Form* window(const QString& name) { return Forms::instance().ifLoaded(name); }
    // Closes with their close boxes the windows in sight but those named, which asks nothing
    // while one of those stays in sight.
    void closeAllBut(const QStringList& kept)
    {
        for (const QString& name : Forms::instance().loadedNames()) {
            Form* form = window(name);
            if (!kept.contains(name) && name != QStringLiteral("frmSplash") && form->isVisible())
                form->close();
        }
        QCoreApplication::processEvents();
        QVERIFY(boxes.shown.isEmpty());
    }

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
    // a key, runs the exit procedure: No leaves the main menu open with the data kept, any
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
        const QPointer<Form> menu = program.window(QStringLiteral("scelta"));
        QVERIFY(!programEndsAfter([&] { menu->close(); }));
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
        // The same menu, never unloaded and loaded again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(menu);
        QCOMPARE(program.window(QStringLiteral("scelta")), menu.data());
        QVERIFY(menu->isVisible());
        QCOMPARE(registro().nomecondominio.toText(), QStringLiteral("Aurora"));
    }

    // The close box of the last window in sight asks before the window goes: No leaves it
    // open, the same window with everything typed in it and nothing loaded in its place; Yes
    // then runs the whole exit procedure.
    void noKeepsTheLastWindowAsTyped_data()
    {
        addTypedWindowColumns();
        for (const TypedWindow& typed : typedWindows())
            QTest::newRow(typed.row) << typed.window << typed.boxes << typed.texts;
    }
    void noKeepsTheLastWindowAsTyped()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, texts);
        RunningProgram program;
        Forms& forms = Forms::instance();
        const QPointer<Form> form = forms.show(window);
        typeInto(form, boxes, texts);
        QCOMPARE(textsOf(form, boxes), texts);
        program.closeAllBut({window});

        program.boxes.answers << answerNo;
        QVERIFY(!programEndsAfter([&] { form->close(); }));
        QCOMPARE(program.boxes.prompts(), QStringList{exitPrompt});
        QCOMPARE(program.boxes.shown[0].title, exitTitle);
        QCOMPARE(program.boxes.shown[0].style, 292);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(form);
        QCOMPARE(forms.ifLoaded(window), form.data());
        QVERIFY(form->isVisible());
        QCOMPARE(textsOf(form, boxes), texts);
        // Nothing comes up in its place: the main menu and the register window stay closed.
        QVERIFY(!forms.isLoaded(QStringLiteral("scelta")));
        QVERIFY(!forms.isLoaded(QStringLiteral("dati")));
        QVERIFY(!forms.anyVisible({window, QStringLiteral("frmSplash")}));

        program.boxes.answers << answerYes;
        QVERIFY(!programEndsAfter([&] { form->close(); }));
        QCOMPARE(program.boxes.prompts(), (QStringList{exitPrompt, exitPrompt}));
        QCOMPARE(forms.loadedNames(), QStringList{"frmSplash"});
        QVERIFY(program.splash->isVisible());
        QCOMPARE(program.splash->label[2]->text(),
                 QStringLiteral("          elaborazione eseguita con"));
    }

    // While another window stays in sight the close box unloads at once, asking nothing,
    // whatever was typed.
    void closingAWindowNotLastUnloadsIt_data()
    {
        addTypedWindowColumns();
        QTest::addColumn<QString>("kept");
        for (const TypedWindow& typed : typedWindows()) {
            for (const char* kept : {"scelta", "dati"})
                QTest::addRow("%s, %s in sight", typed.row, kept)
                    << typed.window << typed.boxes << typed.texts << QString::fromUtf8(kept);
        }
    }
    void closingAWindowNotLastUnloadsIt()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, texts);
        QFETCH(QString, kept);
        RunningProgram program;
        Forms& forms = Forms::instance();
        Form* form = forms.show(window);
        typeInto(form, boxes, texts);
        program.closeAllBut({window, kept});

        QVERIFY(!programEndsAfter([&] { form->close(); }));
        QVERIFY(program.boxes.shown.isEmpty());
        QVERIFY(!forms.isLoaded(window));
        QVERIFY(program.window(kept)->isVisible());
    }

    // A box that only hides, in sight last: its close box asks first and No leaves it in sight;
    // its own button hides it first, and No then brings the main menu back.
    void closingTheLastBoxAsks_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("close box") << true;
        QTest::newRow("its own button") << false;
    }
    void closingTheLastBoxAsks()
    {
        QFETCH(bool, closeBox);
        RunningProgram program;
        QTest::keyClick(program.splash, Qt::Key_X);
        auto* tip = Forms::instance().load<frmTip>(QStringLiteral("frmTip"));
        QVERIFY(tip);
        Forms::instance().show(QStringLiteral("frmTip"));
        program.closeAllBut({QStringLiteral("frmTip")});
        QVERIFY(!program.window(QStringLiteral("scelta")));

        program.boxes.answers << answerNo;
        QVERIFY(!programEndsAfter([&] {
            if (closeBox)
                tip->close();
            else
                tip->cmdOK_Click();
        }));
        QCOMPARE(program.boxes.prompts(), QStringList{exitPrompt});
        QCOMPARE(tip->isVisible(), closeBox);
        QVERIFY(Forms::instance().isLoaded(QStringLiteral("frmTip")));
        QCOMPARE(program.window(QStringLiteral("scelta")) != nullptr, !closeBox);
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
