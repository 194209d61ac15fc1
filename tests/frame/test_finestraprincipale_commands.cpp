// The frame's commands: Ctrl+A to Ctrl+I, help, background colour, delete to the trash, forum.
#include "buildsettings.h"
#include "filebytes.h"
#include "nineframes.h"
#include "platform/controls.h"
#include "scripted.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace vemiro;
using namespace vemiro::testing;

namespace
{
// The grey the colour command applies to all nine windows when the answer is Yes. Windows 2 and 7
// also start with it.
const QColor lightGrey(192, 192, 192);
// The title of the help boxes and of the guide questions. Window 6 asks its guide question under
// "Vemiro" instead, and windows 8 and 9 show their help under "Vemiro".
const QString titoloaiuto = "Vemiro: aiuto in linea";
} // namespace

// Qt Test runs each private slot as a test, with every _data slot feeding its rows to the slot of
// the same name. The tests share the process environment and dataHome, which holds the tests' own
// trash.
class TestFrameCommands : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this once before any test. defineWindows runs before the first window(k) call,
    // and XDG_DATA_HOME is set before any delete can reach a trash.
    void initTestCase()
    {
        defineWindows();
        // Deleted files go to the trash: the tests' own, never the user's.
        QVERIFY(dataHome.isValid());
        qputenv("XDG_DATA_HOME", dataHome.filePath("data").toUtf8());
    }
    // Qt Test calls this after every test function and after every data row. Each test therefore
    // starts from whatever unloadEverything leaves, and a window a test needs must be asked for
    // again through window(k).
    void cleanup() { unloadEverything(); }

    void ctrlKeysReachTheNineWindowsFromATextBox()
    {
        finestraprincipale* w = window(5);
        auto* box = w->add(new TextBox, 3000, 1000, 2000, 300);
        box->setText("testo");
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        box->setFocus();
        QStringList expected;
        for (int k = 1; k <= 9; ++k) {
            // The handler names differ in case: windows 1 and 2 use "_Click" and the rest
            // "_click". For example, k=3 gives "fin3_click".
            const QString handler = QStringLiteral("fin%1").arg(k) + (k <= 2 ? "_Click" : "_click");
            logWhenRun(w, handler);
            expected << handler;
        }
        eventLog().clear();
        // Qt's codes for letter keys are consecutive, so Key_A + k walks A (k=0, window 1) through
        // I (k=8, window 9).
        for (int k = 0; k < 9; ++k)
            QTest::keyClick(box, Qt::Key(Qt::Key_A + k), Qt::ControlModifier);
        // Comparing the whole log, in order, proves that each key ran exactly one handler, its
        // own, once.
        QCOMPARE(eventLog(), expected);
        // The unchanged text shows the nine shortcuts were consumed rather than typed into the
        // box.
        QCOMPARE(box->text(), QStringLiteral("testo"));
        // Other keys still reach the text box (a written text shows from its start: type at
        // its end).
        box->end(false);
        QTest::keyClick(box, Qt::Key_Z);
        QCOMPARE(box->text(), QStringLiteral("testoz"));
    }

    // One row per window. It gives the menu item named after the window's number, the exact
    // question, the box title and the guide chapter that a Yes loads.
    void ownNumberAsksForTheGuide_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("chapter");
        const QStringList names = {"Dati",      "Spese",       "Conduttore",
                                   "Pagamenti", "Assemblea",   "Convocazione",
                                   "Sentenze",  "Regolamento", "Modelli"};
        const QStringList chapters = {"guidadati",      "guidaspese",       "guidaconduttore",
                                      "guidapagamenti", "guidaassemblea",   "guidaconvocazione",
                                      "guidasentenze",  "guidaregolamento", "guidamodelli"};
        for (int k = 1; k <= 9; ++k)
            QTest::addRow("%d", k)
                << k << QStringLiteral("fin%1").arg(k)
                << "E' questa la finestra '" + names[k - 1] + "': si vuole la guida della finestra?"
                << (k == 6 ? "Vemiro" : titoloaiuto) << chapters[k - 1];
    }
    // The same question is asked from the window's own menu item, then from its own tool-bar
    // button. The "finestra" menu then opens the chapter directly.
    void ownNumberAsksForTheGuide()
    {
        QFETCH(int, k);
        QFETCH(QString, item);
        QFETCH(QString, question);
        QFETCH(QString, title);
        QFETCH(QString, chapter);
        ScriptedMessageBoxes boxes;
        finestraprincipale* w = window(k);
        // Answers are taken from the queue in order. This No refuses the first question, so the
        // chapter must stay unloaded.
        boxes.answers << answerNo;
        w->menuItem(item)->trigger();
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].prompt, question);
        QCOMPARE(boxes.shown[0].style, 36);
        QCOMPARE(boxes.shown[0].title, title);
        QVERIFY(!Forms::instance().isLoaded(chapter));
        // Yes by the tool-bar button of its own number.
        w->toolButton(4 + k)->trigger();
        QCOMPARE(boxes.shown.size(), 2);
        QVERIFY(Forms::instance().isLoaded(chapter));
        // The number menu shows the chapter without a question.
        Forms::instance().unload(chapter);
        w->menuItem("finestra")->trigger();
        // The count staying at 2 is what proves that no question was asked.
        QCOMPARE(boxes.shown.size(), 2);
        QVERIFY(Forms::instance().isLoaded(chapter));
        // No window was refreshed.
        QVERIFY(!eventLog().contains("load:spese") || k == 2);
        QVERIFY(!eventLog().contains("avvisocancellati"));
    }

    // Leaving Dati for another window logs avvisocancellati, refreshes spese and pagamenti, then
    // loads the target window. Only the target becomes visible.
    void leavingDatiRefreshesExpensesAndPayments()
    {
        ScriptedMessageBoxes boxes;
        window(2);
        window(4);
        finestraprincipale* dati = window(1);
        eventLog().clear();
        dati->menuItem("fin7")->trigger();
        // The order is part of the rule: the notice, then the two refreshes, then the target, here
        // window 7 (sentenze).
        QCOMPARE(eventLog(), (QStringList{"avvisocancellati", "load:spese", "load:pagamenti",
                                          "load:sentenze"}));
        QVERIFY(window(7)->isVisible());
        // Window 2 is refreshed but not shown.
        QVERIFY(!window(2)->isVisible());
        // Again, to a window already loaded: only the refresh and the show.
        eventLog().clear();
        // Button 7 is 4 + 3, so it goes to window 3.
        dati->toolButton(7)->trigger(); // conduttore
        QCOMPARE(eventLog(), (QStringList{"avvisocancellati", "load:spese", "load:pagamenti",
                                          "load:conduttore"}));
        QVERIFY(boxes.shown.isEmpty());
    }

    // Here windows 2 and 4 were never asked for beforehand. Each still appears exactly once in the
    // log, so the refresh itself loads them, without showing them.
    void leavingDatiLoadsExpensesAndPaymentsOnce()
    {
        finestraprincipale* dati = window(1);
        eventLog().clear();
        dati->menuItem("fin9")->trigger();
        QCOMPARE(eventLog(),
                 (QStringList{"avvisocancellati", "load:spese", "load:pagamenti", "load:modelli"}));
        QVERIFY(!window(2)->isVisible());
        QVERIFY(window(9)->isVisible());
    }

    // The refresh belongs to leaving Dati only. From window 3, going to the already loaded window
    // 2 logs nothing. Going to window 4 logs only the load of window 4 itself.
    void leavingAnotherWindowRefreshesNothing()
    {
        window(2);
        finestraprincipale* w = window(3);
        eventLog().clear();
        w->menuItem("fin2")->trigger();
        QVERIFY(eventLog().isEmpty());
        QVERIFY(window(2)->isVisible());
        eventLog().clear();
        w->menuItem("fin4")->trigger();
        QCOMPARE(eventLog(), QStringList{"load:pagamenti"});
    }

    // Each row gives the window, the box style and title, the number of lines, and one line's
    // exact text with its index. For example, row 2 expects 8 lines, with the arrow line at index
    // 4.
    void helpTexts_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("at");
        QTest::newRow("1") << 1 << 64 << titoloaiuto << 6
                           << "- Aprire un file archiviato per prelevare eventuali dati immessi;"
                           << 0;
        QTest::newRow("2") << 2 << 64 << titoloaiuto << 8
                           << "- esportare i dati da un preventivo alle spese cliccando sulla "
                              "freccia nera;"
                           << 4;
        QTest::newRow("3") << 3 << 64 << titoloaiuto << 4 << "- La finestra è di sola lettura;"
                           << 0;
        QTest::newRow("4") << 4 << 64 << titoloaiuto << 6
                           << "- visualizzare ulteriori dati con le barre di scorrimento "
                              "verticali;"
                           << 3;
        QTest::newRow("5") << 5 << 64 << titoloaiuto << 4
                           << "- cliccare sul tasto 'Guida in linea' per visualizzare gli "
                              "articoli del Codice Civile e delle Disposizioni di Attuazione."
                           << 3;
        QTest::newRow("6") << 6 << 64 << titoloaiuto << 7
                           << "- non digitare dati più lunghi di  85 spazi per la stampa;" << 4;
        QTest::newRow("7") << 7 << 64 << titoloaiuto << 5
                           << "- visualizzare il numero di sentenze disponibili nella casella "
                              "gialla."
                           << 4;
        QTest::newRow("8") << 8 << 0 << "Vemiro" << 3
                           << "- stampare la bozza di regolamento su Word;" << 1;
        QTest::newRow("9") << 9 << 0 << "Vemiro" << 4
                           << "- stampare il modello visualizzato su Word cliccando sul tasto "
                              "Stampa;"
                           << 2;
    }
    void helpTexts()
    {
        QFETCH(int, k);
        QFETCH(int, style);
        QFETCH(QString, title);
        QFETCH(int, lines);
        QFETCH(QString, line);
        QFETCH(int, at);
        ScriptedMessageBoxes boxes;
        window(k)->aiuto->click();
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].style, style);
        QCOMPARE(boxes.shown[0].title, title);
        // Lines are separated by a lone carriage return. The next two checks add that no line feed
        // appears and no CR ends the text; a trailing CR would add an empty last element and throw
        // the count off by one.
        const QStringList text = boxes.shown[0].prompt.split(u'\r');
        QCOMPARE(text.size(), lines);
        QCOMPARE(text[at], line);
        QVERIFY(!boxes.shown[0].prompt.contains(u'\n'));
        QVERIFY(!boxes.shown[0].prompt.endsWith(u'\r'));
    }

    // Windows 1, 4, 8 and 9 start with the application palette's button face. Windows 2 and 7
    // start light grey, and windows 3, 5 and 6 start with the darker grey 128,128,128.
    void startingColours()
    {
        const QColor face = qApp->palette().color(QPalette::Button);
        const QList<QColor> expected = {face,
                                        lightGrey,
                                        QColor(128, 128, 128),
                                        face,
                                        QColor(128, 128, 128),
                                        QColor(128, 128, 128),
                                        lightGrey,
                                        face,
                                        face};
        for (int k = 1; k <= 9; ++k)
            QCOMPARE(window(k)->BackColor(), expected[k - 1]);
    }

    // Window 3 starts at 128 grey, so the question is asked. Yes loads all nine windows, greys
    // them and shows none, with no colour dialog in between.
    void colourYesGreysAllNineWithoutShowingThem()
    {
        ScriptedMessageBoxes boxes;
        ScriptedFileDialogs dialogs;
        finestraprincipale* w = window(3);
        boxes.answers << answerYes;
        w->menuItem("colorare")->trigger();
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].prompt,
                 QStringLiteral("Colori uguali e riposanti (grigio) per tutte le finestre?"));
        QCOMPARE(boxes.shown[0].style, 4);
        QCOMPARE(boxes.shown[0].title, QStringLiteral("Vemiro: colore di sfondo"));
        QVERIFY(dialogs.asked.isEmpty());
        for (int k = 1; k <= 9; ++k) {
            finestraprincipale* each =
                Forms::instance().ifLoaded<finestraprincipale>(nineNames()[k - 1]);
            QVERIFY(each);
            QCOMPARE(each->BackColor(), lightGrey);
            QVERIFY(!each->isVisible());
            // The passo label keeps its yellow background whatever colour the frame takes.
            QCOMPARE(background(each->passo), QColor(255, 255, 0));
        }
    }

    // No opens the colour dialog and recolours only the asking window. The other windows keep
    // their colours.
    void colourNoChangesOnlyTheAskingWindow()
    {
        ScriptedMessageBoxes boxes;
        ScriptedFileDialogs dialogs;
        finestraprincipale* w = window(4);
        finestraprincipale* other = window(1);
        const QColor before = other->BackColor();
        boxes.answers << answerNo;
        dialogs.colors << QColor(10, 20, 30);
        w->menuItem("colorare")->trigger();
        QCOMPARE(dialogs.asked.size(), 1);
        QCOMPARE(dialogs.asked[0].kind, QStringLiteral("color"));
        QCOMPARE(w->BackColor(), QColor(10, 20, 30));
        QCOMPARE(other->BackColor(), before);
        QCOMPARE(background(w->passo), QColor(255, 255, 0));
        // Asked again (now not grey): No, and the dialog starts from the last colour.
        boxes.answers << answerNo;
        w->menuItem("colorare")->trigger();
        QCOMPARE(dialogs.asked.size(), 2);
        QCOMPARE(dialogs.asked[1].initialColor, QColor(10, 20, 30));
        // That dialog was cancelled: nothing changed.
        QCOMPARE(w->BackColor(), QColor(10, 20, 30));
    }

    // The colour request must carry its own title without taking it from, or writing it to, the
    // common dialog shared with the delete command.
    void colourDialogHasItsOwnTitleWhateverTheFileDialogsLeft()
    {
        ScriptedMessageBoxes boxes;
        ScriptedFileDialogs dialogs;
        finestraprincipale* w = window(2);
        // No file is queued, so the delete dialog is cancelled.
        w->menuItem("eliminare")->trigger(); // cancelled; its title stays in the common dialog
        w->menuItem("colorare")->trigger();
        QCOMPARE(dialogs.asked.size(), 2);
        QCOMPARE(dialogs.asked[0].request.title, identity().titoloelimina);
        QCOMPARE(dialogs.asked[1].kind, QStringLiteral("color"));
        QCOMPARE(dialogs.asked[1].request.title, QStringLiteral("Vemiro: colore di sfondo"));
        // The shared dialog still holds the delete title after the colour dialog has run.
        QCOMPARE(w->CommonDialog1.DialogTitle, identity().titoloelimina);
    }

    // Window 2 already has the light grey, so the question is skipped and the colour dialog opens
    // at once. It is cancelled, leaving the colour as it was.
    void lightGreyWindowGoesStraightToTheDialog()
    {
        ScriptedMessageBoxes boxes;
        ScriptedFileDialogs dialogs;
        finestraprincipale* w = window(2);
        w->menuItem("colorare")->trigger();
        QVERIFY(boxes.shown.isEmpty());
        QCOMPARE(dialogs.asked.size(), 1);
        QCOMPARE(w->BackColor(), lightGrey); // cancelled
    }

    // With the button face set to the same light grey, window 8 starts light grey like window 2,
    // yet it is still asked the question. Equal colour values alone don't skip the question.
    void buttonFaceLikeGreyStillAsks()
    {
        const QPalette saved = qApp->palette();
        QPalette grey = saved;
        grey.setColor(QPalette::Button, lightGrey);
        qApp->setPalette(grey);
        ScriptedMessageBoxes boxes;
        ScriptedFileDialogs dialogs;
        finestraprincipale* w = window(8);
        QCOMPARE(w->BackColor(), lightGrey);
        boxes.answers << answerNo;
        w->menuItem("colorare")->trigger();
        // The palette is restored before the check, because a failing QCOMPARE returns at once and
        // would leave the grey palette to later tests.
        qApp->setPalette(saved);
        QCOMPARE(boxes.shown.size(), 1);
    }

    // The name has spaces on purpose, which matters for the trash's Path line checked below.
    void deleteMovesTheChosenFileToTheTrash()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Vemiro-spese-prova- 2024 1");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\"Condominio\",1,1\r\n");
        file.close();
        ScriptedMessageBoxes boxes;
        ScriptedFileDialogs dialogs;
        finestraprincipale* w = window(2);
        dialogs.files << path;
        // On window 2, tool-bar button 3 is the delete command.
        w->toolButton(3)->trigger();
        QCOMPARE(dialogs.asked.size(), 1);
        const FileDialogRequest asked = dialogs.asked[0].request;
        QCOMPARE(dialogs.asked[0].kind, QStringLiteral("open"));
        QCOMPARE(asked.title, QStringLiteral("Elimina: seleziona il file desiderato e clicca su "
                                             "Apri per cancellarlo"));
        // The filter is a list of description|pattern pairs. A filterIndex of 2 selects the second
        // pair, counting from 1, which is this window's own prefix pattern. The prefix also serves
        // as the starting file name.
        QCOMPARE(asked.filter,
                 QStringLiteral("Tutti i file (*.*)|*.*|File Vemiro-spese- | Vemiro-spese-*"));
        QCOMPARE(asked.filterIndex, 2);
        QCOMPARE(asked.fileName, QStringLiteral("Vemiro-spese-"));
        QVERIFY(!QFile::exists(path));
        QVERIFY(boxes.shown.isEmpty());
        // In the trash, whole, with the note of where it came from, so it can be put back.
        const QString trash = dataHome.filePath("data/Trash/");
        QCOMPARE(fileBytes(trash + "files/Vemiro-spese-prova- 2024 1"),
                 QByteArray("\"Condominio\",1,1\r\n"));
        const QByteArray info = fileBytes(trash + "info/Vemiro-spese-prova- 2024 1.trashinfo");
        // The Path may be written plain or percent-encoded with slashes kept, and both forms are
        // accepted.
        QVERIFY(info.contains("Path=" + path.toUtf8()) ||
                info.contains("Path=" + QUrl::toPercentEncoding(path, "/")));
        // The next delete offers the last name; cancelled, it deletes nothing.
        w->menuItem("eliminare")->trigger();
        // The queue of files is now empty, so this dialog is cancelled. It must still have offered
        // the full path of the last deleted file.
        QCOMPARE(dialogs.asked[1].request.fileName, path);
        QVERIFY(boxes.shown.isEmpty());
    }

    // Where no trash can be made, the file is deleted as before, and nothing is left behind in
    // the current folder.
    void deleteWithoutTrashRemovesTheFile()
    {
        // XDG_DATA_HOME is pointed at a plain file, so no Trash folder can be created beneath it.
        QTemporaryDir dir;
        const QString blocked = dir.filePath("not-a-folder");
        QFile block(blocked);
        QVERIFY(block.open(QIODevice::WriteOnly));
        block.close();
        const QByteArray saved = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", blocked.toUtf8());
        const QString current = QDir::currentPath();
        // The folder is made current so that anything the delete leaves in the current folder
        // shows up in the listing below.
        QVERIFY(QDir::setCurrent(dir.path()));

        const QString path = dir.filePath("Vemiro-dati-prova");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        ScriptedMessageBoxes boxes;
        ScriptedFileDialogs dialogs;
        dialogs.files << path;
        window(1)->menuItem("eliminare")->trigger();

        // The working folder and XDG_DATA_HOME are restored before any check, so a failure can't
        // leave them changed for later tests.
        QDir::setCurrent(current);
        qputenv("XDG_DATA_HOME", saved);
        QVERIFY(!QFile::exists(path));
        QVERIFY(boxes.shown.isEmpty());
        // Hidden entries are listed too, so a dot-file left behind would also fail the check.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"not-a-folder"});
    }

    // Windows 1, 3 and 7 offer the dati files, windows 2, 4 and 5 the spese files, and window 6
    // the avvisi files. Only windows 1 to 7 are checked.
    void deleteFiltersPerWindow_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("filter");
        const QString dati = "Tutti i file (*.*)|*.*|File Vemiro-dati- | Vemiro-dati-*";
        const QString spese = "Tutti i file (*.*)|*.*|File Vemiro-spese- | Vemiro-spese-*";
        const QString avvisi = "Tutti i file (*.*)|*.*|File Vemiro-avvisi- | Vemiro-avvisi-*";
        const QStringList filters = {dati, spese, dati, spese, spese, avvisi, dati};
        for (int k = 1; k <= 7; ++k)
            QTest::addRow("%d", k) << k << filters[k - 1];
    }
    void deleteFiltersPerWindow()
    {
        QFETCH(int, k);
        QFETCH(QString, filter);
        ScriptedFileDialogs dialogs;
        window(k)->menuItem("eliminare")->trigger();
        QCOMPARE(dialogs.asked.size(), 1);
        QCOMPARE(dialogs.asked[0].request.filter, filter);
    }

    // A path that no longer exists gives one message naming the file and saying it was not
    // deleted.
    void failedDeleteIsReported()
    {
        QTemporaryDir dir;
        ScriptedMessageBoxes boxes;
        ScriptedFileDialogs dialogs;
        const QString missing = dir.filePath("Vemiro-dati-sparito");
        dialogs.files << missing;
        window(1)->menuItem("eliminare")->trigger();
        QCOMPARE(boxes.shown.size(), 1);
        QVERIFY(boxes.lastPrompt().contains("Vemiro-dati-sparito"));
        QVERIFY(boxes.lastPrompt().contains("non è stato eliminato"));
        // A folder cannot be removed as a file.
        QVERIFY(QDir(dir.path()).mkdir("Vemiro-dati-cartella"));
        dialogs.files << dir.filePath("Vemiro-dati-cartella");
        window(1)->menuItem("eliminare")->trigger();
        // A second message is shown, the folder is still in place, and no copy of it reaches the
        // trash.
        QCOMPARE(boxes.shown.size(), 2);
        QVERIFY(QFileInfo::exists(dir.filePath("Vemiro-dati-cartella")));
        QVERIFY(!QFileInfo::exists(dataHome.filePath("data/Trash/files/Vemiro-dati-cartella")));
    }

    // The test runs only when the build has no forum host. The host is trimmed first, so a host of
    // blanks counts as none.
    void forumWithoutHostSaysSo()
    {
        if (QString::fromUtf8(build::forumHost).trimmed().size() > 0)
            QSKIP("a forum host is configured in this build");
        ScriptedMessageBoxes boxes;
        RecordingDesktop desktop;
        window(7)->forum->click();
        // No address is handed to the desktop; only the message that no address exists is shown.
        QVERIFY(desktop.urls.isEmpty());
        QCOMPARE(boxes.shown.size(), 1);
        QVERIFY(boxes.lastPrompt().contains("Nessun indirizzo"));
    }

    // Link returns true and hands the address to the desktop unchanged, query included.
    void linkOpensTheForumAddress()
    {
        ScriptedMessageBoxes boxes;
        RecordingDesktop desktop;
        QVERIFY(window(8)->Link("https://example.org/Forum/phpBB2/index.php?c=4"));
        QCOMPARE(desktop.urls.size(), 1);
        QCOMPARE(desktop.urls[0].query(), QStringLiteral("c=4"));
    }

    // This saves a picture of the Dati window into the current folder. The only checks are that
    // the window is exposed and that the file is saved.
    void screenshot()
    {
        finestraprincipale* w = window(1);
        w->passo->setText("aprire un file archiviato o immettere i dati del condominio");
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QString path = QDir::current().filePath("frame-dati.png");
        QVERIFY(w->grab().save(path));
        qInfo("saved %s", qPrintable(path));
    }

private:
    // Removed when the test object is destroyed, so the tests' trash under data/Trash goes with
    // it.
    QTemporaryDir dataHome;
};

// QTEST_MAIN creates the QApplication the widgets need and runs the slots in order of declaration.
// The .moc include is required because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestFrameCommands)
#include "test_finestraprincipale_commands.moc"
