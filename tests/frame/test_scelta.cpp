// The main menu: texts and size, each procedure's window and status line, help, guide, exit.
#include "frame/modvemiro.h"
#include "frame/scelta.h"
#include "platform/forms.h"
#include "platform/twips.h"
#include "scripted.h"
#include "startuptesting.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>

using namespace vemiro;
using namespace vemiro::testing;

namespace
{

// Form names of the nine procedures, in the order of the menu's options: index 1 maps to
// mainWindows[0], so test row 3 looks up "conduttore".
const QStringList mainWindows = {"dati",      "spese",       "conduttore",
                                 "pagamenti", "assemblea",   "convocazione",
                                 "sentenze",  "regolamento", "modelli"};

scelta* menu()
{
    // Called again and again within one test; the tests rely on it giving back the same loaded
    // menu each time, for instance when status() reads its status bar after a click.
    return Forms::instance().load<scelta>(QStringLiteral("scelta"));
}

QString status()
{
    return menu()->StatusBar1->currentMessage();
}

// Sends a move with no buttons straight to the widget, bypassing the event queue, so the menu's
// mouse-move handling runs at once; the default point (2, 2) lies just inside the widget's corner.
void moveOver(QWidget* widget, QPoint where = QPoint(2, 2))
{
    QMouseEvent move(QEvent::MouseMove, where, widget->mapToGlobal(where), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

} // namespace

class TestScelta : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Must run before any form is defined or loaded, because every test here relies on the
        // start-up set-up it performs.
        inizializza();
        Forms::instance().define(QStringLiteral("scelta"), [] { return new scelta; });
        for (const QString& name : mainWindows)
            defineRecording(name);
        Forms::instance().define("dati", [] { return new RecordingRegister; });
        Forms::instance().define("spese", [] { return new RecordingExpenses; });
    }
    // Unloading after each test means that the next call to menu() loads a fresh menu, whose
    // status line starts again from its loading text.
    void cleanup() { unloadEverything(); }

    void fixedTexts()
    {
        scelta* m = menu();
        QCOMPARE(m->windowTitle(), QStringLiteral("Vemiro: menu di scelta delle procedure"));
        QCOMPARE(m->Lb->text(), QStringLiteral("Cliccare sulla procedura scelta"));
        QCOMPARE(m->Label61->text(), QStringLiteral("Procedure principali"));
        QCOMPARE(m->Label71->text(), QStringLiteral(" il programma elabora o visualizza..."));
        QCOMPARE(m->aiuto->text(), QStringLiteral("&AIUTO"));
        QCOMPARE(m->aiuto->toolTip(),
                 QStringLiteral("cliccare per avere informazioni sull'uso della finestra"));
        QCOMPARE(m->guida->text(), QStringLiteral("&Guida in linea"));
        QCOMPARE(m->guida->toolTip(),
                 QStringLiteral("cliccare per visualizzare gli Argomenti della guida"));
        QCOMPARE(m->cmdesci->text(), QStringLiteral("&USCITA"));
        QCOMPARE(m->cmdesci->toolTip(), QStringLiteral("cliccare per uscire da Vemiro"));
        // The status line set while loading, before any mouse movement.
        QCOMPARE(status(), QStringLiteral("Menu di scelta."));
        // Yellow text on a red background for the instruction label.
        QCOMPARE(m->Lb->palette().color(QPalette::WindowText), QColor(0xFF, 0xFF, 0x00));
        QCOMPARE(m->Lb->palette().color(QPalette::Window), QColor(0xFF, 0x00, 0x00));
    }

    void sizeAfterLoad()
    {
        scelta* m = menu();
        // The outer size and the inner scale differ by 120 across and 405 down, so both are
        // checked.
        QCOMPARE(m->Width(), 9600.0);
        QCOMPARE(m->Height(), 6825.0);
        QCOMPARE(m->ScaleWidth(), 9480.0);
        QCOMPARE(m->ScaleHeight(), 6420.0);
        // The exit button is checked at its exact place; pixelRect turns design units into the
        // pixel rectangle Qt reports.
        QCOMPARE(m->cmdesci->geometry(), pixelRect(7800, 5400, 1575, 495));
        // The status bar runs along the bottom edge, below the buttons.
        QCOMPARE(m->StatusBar1->geometry().bottom(), m->client()->height() - 1);
        // A status bar that overlapped the buttons would fail here even when its bottom edge is
        // right.
        QVERIFY(m->StatusBar1->geometry().top() > m->cmdesci->geometry().bottom());
    }

    // One row per procedure; descriptionWidth varies among rows (4815, 4935 or 5055), and "runs"
    // is the exact log one click should produce.
    void procedures_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("description");
        QTest::addColumn<int>("descriptionWidth");
        QTest::addColumn<QString>("statusText");
        QTest::addColumn<QStringList>("runs");
        QTest::newRow("1") << 1 << "Tabelle millesimali"
                           << "l'elenco dei condomini con i millesimi di proprietà e di uso" << 4815
                           << "Apre una finestra per la redazione delle tabelle millesimali."
                           << QStringList{"dati.apri_Click", "show:dati"};
        QTest::newRow("2")
            << 2 << "Gestione spese"
            << "la ripartizione delle spese in base ai criteri scelti e le archivia per anno"
            << 4935
            << "Apre una finestra per la gestione della ripartizione delle singole spese del "
               "condominio."
            << QStringList{"dati.apri_Click", "spese.apri_Click", "show:spese"};
        QTest::newRow("3") << 3 << "Conduttore e locatore"
                           << "una tabella con tipologie di spese competenti all'uno o all'altro"
                           << 4935
                           << "Apre una finestra per la visualizzazione della casistica delle "
                              "ripartizioni delle spese tra conduttore e locatore."
                           << QStringList{"dati.apri_Click", "show:conduttore"};
        QTest::newRow("4")
            << 4 << "Gestione pagamenti"
            << "archivia e stampa i pagamenti dei condomini, le schede ed il bilancio" << 5055
            << "Apre una finestra per la gestione dei pagamenti delle spese da parte dei "
               "condomini."
            << QStringList{"dati.apri_Click", "spese.apri_Click", "show:pagamenti"};
        QTest::newRow("5") << 5 << "Maggioranze necessarie"
                           << "le norme con l'indicazione delle maggioranze necessarie in assemblea"
                           << 4935
                           << "Apre una finestra per la visualizzazione delle norme relative alle "
                              "maggioranze richieste in assemblea."
                           << QStringList{"dati.apri_Click", "show:assemblea"};
        QTest::newRow("6") << 6 << "Convocazione assemblea"
                           << "la redazione dell'avviso di convocazione con la stampa" << 5055
                           << "Apre una finestra per la redazione e stampa dell'avviso di "
                              "convocazione dell'assemblea."
                           << QStringList{"dati.apri_Click", "show:convocazione"};
        QTest::newRow("7") << 7 << "Sentenze"
                           << "le sentenze relative a numerose casistiche del condominio" << 5055
                           << "Apre una finestra per la visualizzazione di sentenze riguardanti "
                              "il condominio."
                           << QStringList{"dati.apri_Click", "show:sentenze"};
        QTest::newRow("8") << 8 << "Regolamento"
                           << "una bozza di regolamento condominiale" << 5055
                           << "Apre una finestra per la visualizzazione e la stampa di una bozza "
                              "di regolamento per il condominio."
                           << QStringList{"dati.apri_Click", "show:regolamento"};
        QTest::newRow("9") << 9 << "Modelli"
                           << "decine di modelli utili" << 5055
                           << "Apre una finestra per la stampa di numerosi modelli utili per il "
                              "condominio."
                           << QStringList{"dati.apri_Click", "show:modelli"};
    }
    void procedures()
    {
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(QString, description);
        QFETCH(int, descriptionWidth);
        QFETCH(QString, statusText);
        QFETCH(QStringList, runs);
        scelta* m = menu();
        Forms::instance().show(QStringLiteral("scelta"));
        // The option array is used from index 1 to 9 here, matching the rows.
        QRadioButton* option = m->Option1[index];
        QCOMPARE(option->text(), caption);
        // Rows are spaced 360 apart from 1920, so option 3 sits at 1920 + 360 * 2 = 2640 and
        // option 9 sits at 4800.
        QCOMPARE(option->geometry(), pixelRect(480, 1920 + 360 * (index - 1), 3615, 300));
        QCOMPARE(option->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0xC0));
        QVERIFY(option->font().bold());
        QCOMPARE(m->Label[index]->text(), description);
        QCOMPARE(m->Label[index]->geometry(),
                 pixelRect(4320, 1920 + 360 * (index - 1), descriptionWidth, 255));

        // Hovering is simulated with an enter event, which is enough to change the status line for
        // an option.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), option->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(option, &enter);
        QCOMPARE(status(), statusText);

        // Each choice opens the register first, whatever it became of it, then the window.
        QTest::mouseClick(option, Qt::LeftButton);
        // The register always comes first, and for rows 2 and 4 the expenses window opens after
        // it, before the chosen window is shown.
        QCOMPARE(StartupLog::windows(), runs);
        // The option does not stay checked, so the same choice can be clicked again.
        QVERIFY(!option->isChecked());
        // mid(5) strips "show:", so "show:dati" becomes "dati", the form that must now be visible.
        QVERIFY(Forms::instance().ifLoaded(runs.last().mid(5))->isVisible());
        // The menu stays open next to the chosen window.
        QVERIFY(m->isVisible());

        // Chosen again at once: the register again, the same window to the front.
        StartupLog::windows().clear();
        QTest::mouseClick(option, Qt::LeftButton);
        // On the second click the window is already shown, so the expected log drops the final
        // "show:" entry, for row 2 leaving dati.apri_Click then spese.apri_Click.
        runs.removeLast();
        QCOMPARE(StartupLog::windows(), runs);
        // A count of 1 proves the second choice reused the loaded window instead of creating
        // another.
        QCOMPARE(StartupLog::created().value(mainWindows[index - 1]), 1);
        QVERIFY(!option->isChecked());
    }

    void otherIndexActsAsTheFirst()
    {
        // Index 0 is outside 1 to 9 and is handled like option 1, as is 12 below.
        menu()->option1_MouseMove(0);
        QCOMPARE(status(), QStringLiteral("Apre una finestra per la redazione delle tabelle "
                                          "millesimali."));
        menu()->Option1_Click(12);
        // Parentheses keep the braced list from being split by the macro's commas.
        QCOMPARE(StartupLog::windows(), (QStringList{"dati.apri_Click", "show:dati"}));
    }

    void statusOverBackgroundLabelsAndButtons()
    {
        scelta* m = menu();
        Forms::instance().show(QStringLiteral("scelta"));
        // A move over the bare window background, at (3, 3), sets the general text.
        moveOver(m->client(), QPoint(3, 3));
        QCOMPARE(status(), QStringLiteral("Elenca le procedure previste nel software."));
        // After an option sets its text, moving over a description label, the instruction label or
        // the help button leaves that text unchanged.
        m->option1_MouseMove(5);
        const QString optionText = status();
        moveOver(m->Label[3]);
        QCOMPARE(status(), optionText);
        moveOver(m->Lb);
        QCOMPARE(status(), optionText);
        moveOver(m->aiuto);
        QCOMPARE(status(), optionText);
    }

    void helpMessage()
    {
        // Collects in "shown" every message box raised while it exists, so the help text can be
        // compared.
        ScriptedMessageBoxes boxes;
        QTest::mouseClick(menu()->aiuto, Qt::LeftButton);
        // Exactly one box is raised per click on the help button.
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].prompt,
                 QStringLiteral("- Scegliere l'argomento che si intende controllare cliccandoci "
                                "sopra;\r- visualizzare le informazioni nella barra di stato "
                                "muovendosi con il mouse."));
        // The style is compared as the raw number recorded for the box.
        QCOMPARE(boxes.shown[0].style, 64);
        QCOMPARE(boxes.shown[0].title, QStringLiteral("Vemiro: aiuto in linea"));
    }

    void guideShowsContentsOnceItExists()
    {
        Forms& forms = Forms::instance();
        // Before "sommario" is defined, asking for the guide loads nothing and raises no failure.
        menu()->guida_Click();
        QVERIFY(!forms.isLoaded(QStringLiteral("sommario")));
        // Once a form named "sommario" exists, the same button shows it.
        defineRecording(QStringLiteral("sommario"));
        QTest::mouseClick(menu()->guida, Qt::LeftButton);
        QVERIFY(forms.ifLoaded(QStringLiteral("sommario"))->isVisible());
    }

    void exitAsks()
    {
        ScriptedMessageBoxes boxes;
        // The scripted answer No makes the exit question be declined, so the menu must stay
        // loaded.
        boxes.answers << answerNo;
        QTest::mouseClick(menu()->cmdesci, Qt::LeftButton);
        QCOMPARE(boxes.lastPrompt(), QStringLiteral("Vuoi uscire da Vemiro?"));
        QVERIFY(Forms::instance().isLoaded(QStringLiteral("scelta")));
    }
};

QTEST_MAIN(TestScelta)
#include "test_scelta.moc"
