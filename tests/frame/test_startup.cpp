// The start-up window: tune and texts, a click opens the menu, a key ends, the exit procedure.
#include "frame/esciprogramma.h"
#include "frame/frmsplash.h"
#include "frame/modvemiro.h"
#include "frame/scelta.h"
#include "platform/forms.h"
#include "platform/twips.h"
#include "scripted.h"
#include "startuptesting.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

using namespace vemiro;
using namespace vemiro::testing;

namespace
{

// Stands in for the main menu, recording its unload among the others.
class RecordingScelta : public scelta
{
public:
    // Counts each creation, so later tests can tell a fresh menu from a reused one (a count of 2
    // after an exit and a new click).
    RecordingScelta() { ++StartupLog::created()[QStringLiteral("scelta")]; }
    // Logs "unload:scelta" first and then runs the menu's own unload, passing cancel through.
    void Form_Unload(int& cancel) override
    {
        StartupLog::windows() << QStringLiteral("unload:scelta");
        scelta::Form_Unload(cancel);
    }
};

// Returns the splash only while it is loaded; several tests rely on a null result once it has been
// unloaded.
frmSplash* splash()
{
    return Forms::instance().ifLoaded<frmSplash>(QStringLiteral("frmSplash"));
}

QStringList unloads()
{
    // mid(7) strips the seven characters of "unload:", so "unload:dati" becomes "dati".
    QStringList names;
    for (const QString& entry : StartupLog::windows()) {
        if (entry.startsWith(QStringLiteral("unload:")))
            names << entry.mid(7);
    }
    return names;
}

// The leading blanks are part of the expected text, so a trimmed label would fail the comparison.
const QString presenta = QStringLiteral("                        presenta");
const QString eseguita = QStringLiteral("          elaborazione eseguita con");

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Keeps hidden or closed windows from ending the test run; the last two tests use
        // endWithTheLastWindow for the ending behaviour.
        QApplication::setQuitOnLastWindowClosed(false);
        // From here on the player's actions (open, play, pause, close) go to StartupLog::player().
        recordPlayer();
        Forms& forms = Forms::instance();
        forms.define(QStringLiteral("frmSplash"), [] { return new frmSplash; });
        forms.define(QStringLiteral("scelta"), [] { return new RecordingScelta; });
        for (const QString& name : ordineScaricamento()) {
            if (name != QStringLiteral("scelta"))
                defineRecording(name);
        }
    }
    void cleanup() { unloadEverything(); }

    void loadOpensAndPlaysAndSetsTexts()
    {
        Forms::instance().show(QStringLiteral("frmSplash"));
        // Showing the splash opens and plays the tune once, with no other player action.
        QCOMPARE(StartupLog::player(), (QStringList{"open", "play"}));
        // Accepts either no file at all or a path ending in the expected tune file.
        QVERIFY(RecordingBackend::lastOpened().isEmpty() ||
                RecordingBackend::lastOpened().endsWith(QStringLiteral("/Internet.mid")));
        QCOMPARE(identity().nomeprogramma, QStringLiteral("Vemiro"));
        QCOMPARE(splash()->label[1]->text(), QStringLiteral("software SOLVARIN"));
        QCOMPARE(splash()->label[2]->text(), presenta);
        QCOMPARE(splash()->label[3]->text(), QStringLiteral("Vemiro"));
        QCOMPARE(splash()->label[4]->text(), QStringLiteral("gestione di condomini"));
        QCOMPARE(splash()->label[5]->text(),
                 QStringLiteral("EDIZIONE PROFESSIONALE - VERSIONE 3.08.05"));
        QCOMPARE(
            splash()->label[8]->text(),
            QStringLiteral("(cliccare sulla finestra per iniziare; premere un tasto per uscire)"));
        // Labels 6 and 7 do not exist in the array.
        QVERIFY(!splash()->label[6] && !splash()->label[7]);
        // The menu waits for a click; showing the splash does not load it.
        QVERIFY(!Forms::instance().isLoaded(QStringLiteral("scelta")));
    }

    void splashLayout_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QRect>("design");
        // The four bands frame the window: the top band spans 0 to 8775, the right band starts at
        // 8520 and also ends at 8775, and both side bands start at 255, just below the top band.
        QTest::newRow("band top") << 0 << pixelRect(0, 0, 8775, 255);
        QTest::newRow("band bottom") << 9 << pixelRect(240, 5160, 8295, 255);
        QTest::newRow("band right") << 10 << pixelRect(8520, 255, 255, 5175);
        QTest::newRow("band left") << 11 << pixelRect(0, 255, 255, 5175);
        QTest::newRow("presenta") << 2 << pixelRect(3840, 1200, 3855, 375);
        QTest::newRow("description") << 4 << pixelRect(3000, 2640, 5415, 375);
        QTest::newRow("version") << 5 << pixelRect(3840, 3070, 3855, 375);
        QTest::newRow("hint") << 8 << pixelRect(3960, 4800, 4455, 255);
    }
    void splashLayout()
    {
        QFETCH(int, index);
        QFETCH(QRect, design);
        auto* s = static_cast<frmSplash*>(Forms::instance().show(QStringLiteral("frmSplash")));
        QCOMPARE(s->label[index]->geometry(), design);
        // The inner scale is 8790 by 5415, slightly wider than the 8775 spanned by the bands.
        QCOMPARE(s->ScaleWidth(), 8790.0);
        QCOMPARE(s->ScaleHeight(), 5415.0);
        QCOMPARE(s->Image1->geometry(), pixelRect(480, 600, 2295, 3225));
        QCOMPARE(s->Shape1->geometry(), pixelRect(3720, 3000, 4050, 350));
    }

    void splashHasABorderButNoCaptionNorWindowButtonsAndIsNamed()
    {
        auto* s = Forms::instance().show(QStringLiteral("frmSplash"));
        const Qt::WindowFlags flags = s->windowFlags();
        // CustomizeWindowHint with every title hint cleared keeps the frame but drops the caption
        // and its buttons; FramelessWindowHint would remove the frame as well.
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(!flags.testFlag(Qt::FramelessWindowHint));
        for (const Qt::WindowType hint :
             {Qt::WindowTitleHint, Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
              Qt::WindowCloseButtonHint, Qt::WindowMaximizeButtonHint})
            QVERIFY(!flags.testFlag(hint));
        // The title is still set even though no caption shows it.
        QCOMPARE(s->windowTitle(), QStringLiteral("Vemiro"));
    }

    void splashIsCentredOnTheScreen()
    {
        // The override applies only while loading, so centring is computed for a 19200 by 12000
        // screen; it is cleared at once so other tests see the real screen.
        setScreenTwipsOverride(QSizeF(19200, 12000));
        auto* s = static_cast<frmSplash*>(Forms::instance().load(QStringLiteral("frmSplash")));
        setScreenTwipsOverride(QSizeF());
        // The centre must fall within 15 design units of 9600 by 6000, which allows for rounding
        // to whole pixels.
        QVERIFY(qAbs(s->Left() + s->Width() / 2 - 9600) <= 15);
        QVERIFY(qAbs(s->Top() + s->Height() / 2 - 6000) <= 15);
    }

    void nameAndMakerKeepTheirCentres()
    {
        auto* s = static_cast<frmSplash*>(Forms::instance().show(QStringLiteral("frmSplash")));
        // Label 1 stays centred on 2880 + 5520 / 2 = 5640 and label 3 on 5535 + 225 / 2 = 5647.5,
        // within one pixel, even after sizing to their text.
        QVERIFY(qAbs(s->label[1]->geometry().center().x() - toPixels(2880 + 5520 / 2.0)) <= 1);
        QVERIFY(qAbs(s->label[3]->geometry().center().x() - toPixels(5535 + 225 / 2.0)) <= 1);
        // Label 3 grows at least wide enough for its word, although its designed width is only
        // 225.
        QVERIFY(s->label[3]->width() >= s->label[3]->fontMetrics().horizontalAdvance("Vemiro"));
        // They size themselves to their text: their fonts stay as designed.
        QCOMPARE(s->label[1]->font().pointSizeF(), 21.75);
        QCOMPARE(s->label[3]->font().pointSizeF(), 27.75);
    }

    // Clicks on the window, on two labels, on a band and on the picture must all behave alike.
    void clickPausesAndOpensMenu_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("window") << "client";
        QTest::newRow("label 1") << "label1";
        QTest::newRow("label 8") << "label8";
        QTest::newRow("band") << "label0";
        QTest::newRow("picture") << "image";
    }
    void clickPausesAndOpensMenu()
    {
        QFETCH(QString, target);
        auto* s = static_cast<frmSplash*>(Forms::instance().show(QStringLiteral("frmSplash")));
        // For the label rows, mid(5) takes the index from the name, so "label8" gives 8 and
        // "label0" the top band.
        QWidget* widget = target == "client"  ? s->client()
                          : target == "image" ? static_cast<QWidget*>(s->Image1)
                                              : s->label[target.mid(5).toInt()];
        // The window itself is clicked at (400, 300), a point clear of the labels and picture,
        // while a widget is clicked near its corner.
        const QPoint where = target == "client" ? QPoint(400, 300) : QPoint(2, 2);
        QTest::mouseClick(widget, Qt::LeftButton, {}, where);
        // A click pauses the tune and opens the menu, while the splash stays visible behind it.
        QCOMPARE(StartupLog::player(), (QStringList{"open", "play", "pause"}));
        QVERIFY(Forms::instance().ifLoaded(QStringLiteral("scelta"))->isVisible());
        QVERIFY(splash() && splash()->isVisible());
    }

    void exitAnsweredNoChangesNothing()
    {
        ScriptedMessageBoxes boxes;
        boxes.answers << answerNo;
        Forms::instance().show(QStringLiteral("frmSplash"));
        // Opens the menu just as a click would, so the exit has something to unload.
        splash()->Form_Click();
        Forms::instance().show(QStringLiteral("dati"));
        // Clearing the log means any unload by a declined exit would show up.
        StartupLog::windows().clear();
        esciprogramma();
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].prompt, QStringLiteral("Vuoi uscire da Vemiro?"));
        QCOMPARE(boxes.shown[0].title,
                 QStringLiteral("Attenzione: i dati non archiviati andranno persi !"));
        // The style is compared as the raw number recorded for the box.
        QCOMPARE(boxes.shown[0].style, 292);
        // Declining leaves everything as it was: nothing is unloaded, the player is untouched and
        // label 2 keeps its start-up text.
        QVERIFY(StartupLog::windows().isEmpty());
        QCOMPARE(StartupLog::player(), (QStringList{"open", "play", "pause"}));
        QVERIFY(Forms::instance().isLoaded(QStringLiteral("scelta")));
        QVERIFY(Forms::instance().isLoaded(QStringLiteral("dati")));
        QCOMPARE(splash()->label[2]->text(), presenta);
    }

    void exitAnsweredYesUnloadsInOrderAndPlaysAgain()
    {
        ScriptedMessageBoxes boxes;
        Forms& forms = Forms::instance();
        forms.show(QStringLiteral("frmSplash"));
        splash()->Form_Click();
        // Loaded in another order than the exit's, some of them only hidden.
        const QStringList opened = {"guidaconduttore", "informa",     "modelli", "frmTip", "dati",
                                    "sommario",        "coeffvolume", "prodotti"};
        for (const QString& name : opened)
            forms.show(name);
        forms.ifLoaded(QStringLiteral("frmTip"))->hide();
        forms.ifLoaded(QStringLiteral("sommario"))->hide();
        StartupLog::windows().clear();

        esciprogramma();

        // The menu goes first and the rest follow the exit's fixed order, whatever order they were
        // loaded in.
        QCOMPARE(unloads(), (QStringList{"scelta", "dati", "coeffvolume", "modelli", "sommario",
                                         "frmTip", "prodotti", "informa", "guidaconduttore"}));
        // After the exit no name in the exit order is still loaded.
        for (const QString& name : ordineScaricamento())
            QVERIFY2(!forms.isLoaded(name), qPrintable(name));
        // Windows never loaded were not created by the exit.
        QCOMPARE(StartupLog::created().value(QStringLiteral("spese")), 0);
        QCOMPARE(StartupLog::created().value(QStringLiteral("guidastampa")), 0);
        // The exit plays the tune again, without reopening it.
        QCOMPARE(StartupLog::player(), (QStringList{"open", "play", "pause", "play"}));
        // The splash is shown once more, with label 2 changed to the exit's text while the name
        // keeps its text.
        QVERIFY(splash()->isVisible());
        QCOMPARE(splash()->label[2]->text(), eseguita);
        QCOMPARE(splash()->label[3]->text(), QStringLiteral("Vemiro"));
    }

    void clickAfterExitOpensFreshMenu()
    {
        ScriptedMessageBoxes boxes;
        Forms& forms = Forms::instance();
        forms.show(QStringLiteral("frmSplash"));
        splash()->Form_Click();
        esciprogramma();
        // Flushes pending deferred deletions so the unloaded menu is gone before the next click.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!forms.isLoaded(QStringLiteral("scelta")));
        // Clicking label 2 after an exit creates a second menu, pauses the tune again and leaves
        // the exit text in place.
        splash()->label_click(2);
        QVERIFY(forms.isLoaded(QStringLiteral("scelta")));
        QCOMPARE(StartupLog::created().value(QStringLiteral("scelta")), 2);
        QCOMPARE(splash()->label[2]->text(), eseguita);
        QCOMPARE(StartupLog::player(), (QStringList{"open", "play", "pause", "play", "pause"}));
    }

    void characterKeyEndsFromSplash_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("letter") << int(Qt::Key_A) << "a";
        QTest::newRow("blank") << int(Qt::Key_Space) << " ";
        QTest::newRow("enter") << int(Qt::Key_Return) << "\r";
        QTest::newRow("escape") << int(Qt::Key_Escape) << "\x1b";
    }
    void characterKeyEndsFromSplash()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        Forms& forms = Forms::instance();
        forms.show(QStringLiteral("frmSplash"));
        forms.load(QStringLiteral("prodotti"));
        // Each row sends a key press together with its text; letters, the space bar, Return and
        // Escape all end the program from the splash.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(splash(), &press);
        // The tune is closed rather than paused, and the splash and any other loaded form, such as
        // prodotti, are unloaded.
        QCOMPARE(StartupLog::player(), (QStringList{"open", "play", "close"}));
        QVERIFY(!forms.isLoaded(QStringLiteral("frmSplash")));
        QVERIFY(!forms.isLoaded(QStringLiteral("prodotti")));
    }

    void bareModifierKeysDoNothing_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("shift") << int(Qt::Key_Shift);
        QTest::newRow("control") << int(Qt::Key_Control);
        QTest::newRow("alt") << int(Qt::Key_Alt);
        QTest::newRow("arrow") << int(Qt::Key_Left);
    }
    // Keys pressed on their own, such as Shift, Control, Alt or an arrow, leave the splash loaded
    // and the player untouched.
    void bareModifierKeysDoNothing()
    {
        QFETCH(int, key);
        Forms::instance().show(QStringLiteral("frmSplash"));
        QTest::keyClick(splash(), Qt::Key(key));
        QVERIFY(splash());
        QCOMPARE(StartupLog::player(), (QStringList{"open", "play"}));
    }

    void keyWhileMenuOpenKeepsMenu()
    {
        Forms& forms = Forms::instance();
        forms.show(QStringLiteral("frmSplash"));
        splash()->Form_Click();
        // A key press with the menu open unloads the splash but keeps the menu.
        splash()->Form_KeyPress();
        QVERIFY(!forms.isLoaded(QStringLiteral("frmSplash")));
        QVERIFY(forms.isLoaded(QStringLiteral("scelta")));
    }

    void exitLoadsUnloadedSplashAgain()
    {
        ScriptedMessageBoxes boxes;
        Forms& forms = Forms::instance();
        forms.show(QStringLiteral("frmSplash"));
        splash()->Form_Click();
        splash()->Form_KeyPress();
        // The unloaded splash is destroyed before the exit runs, so the exit has to load it from
        // scratch.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        StartupLog::player().clear();

        esciprogramma();

        QVERIFY(splash() && splash()->isVisible());
        // The log was cleared after the first play, so "open, play, play" shows the exit opening
        // the reloaded splash's tune, playing it and playing it again.
        QCOMPARE(StartupLog::player(), (QStringList{"open", "play", "play"}));
        // The reloaded splash gets the exit text on label 2 while labels 3 to 5 keep their
        // start-up texts.
        QCOMPARE(splash()->label[2]->text(), eseguita);
        QCOMPARE(splash()->label[3]->text(), QStringLiteral("Vemiro"));
        QCOMPARE(splash()->label[4]->text(), QStringLiteral("gestione di condomini"));
        QCOMPARE(splash()->label[5]->text(),
                 QStringLiteral("EDIZIONE PROFESSIONALE - VERSIONE 3.08.05"));
    }

    // After the exit procedure, as at the start, a key on the start-up window ends the program.
    void programEndsWhenOnlyHiddenWindowsRemain()
    {
        ScriptedMessageBoxes boxes;
        Forms& forms = Forms::instance();
        forms.show(QStringLiteral("frmSplash"));
        splash()->Form_Click();
        // The exit unloads the menu and shows the splash again, raising the one message box
        // counted at the end.
        esciprogramma();
        // From here on, the application's end is expected to follow the last visible window.
        endWithTheLastWindow();
        // Loaded but hidden forms do not keep the program alive.
        forms.show(QStringLiteral("frmTip"))->hide();
        forms.show(QStringLiteral("sommario"))->hide();
        QCoreApplication::processEvents();
        QVERIFY(forms.isLoaded(QStringLiteral("frmTip")));

        // X is a character key, so it ends the program from the splash as at the start.
        QTest::keyClick(splash(), Qt::Key_X);
        QCoreApplication::processEvents();

        // Both hooks are reset to empty before the checks.
        forms.setAfterHiding({});
        forms.setCloseQuery({});
        // No form remains loaded, hidden ones included, and no further box was raised.
        QVERIFY(forms.loadedNames().isEmpty());
        QCOMPARE(boxes.shown.size(), 1);
    }

    void programGoesOnWhileAWindowIsVisible()
    {
        Forms& forms = Forms::instance();
        endWithTheLastWindow();
        forms.show(QStringLiteral("frmSplash"));
        splash()->Form_Click();
        // With the menu still visible, the key unloads the splash but the program goes on.
        QTest::keyClick(splash(), Qt::Key_X);
        QCoreApplication::processEvents();

        forms.setAfterHiding({});
        forms.setCloseQuery({});
        // Only the menu remains loaded.
        QCOMPARE(forms.loadedNames(), QStringList{"scelta"});
    }
};

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
