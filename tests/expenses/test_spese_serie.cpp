// The expense window over a series of files: export, copies, the two kinds, gaps, bad files.
#include "spesefixture.h"
#include "temporaryhome.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>

using namespace vemiro;
using namespace vemiro::testing;

namespace
{

// Reads a saved file of the given kind back into a SpesaLetta; LetturaSpesa holds either that or a
// FileError, and an error stops the whole test run through qFatal with its message, so callers
// never check for one.
SpesaLetta readBack(const QString& path, const QString& kind)
{
    const LetturaSpesa letta = leggifilespesa(path, kind, false);
    if (const FileError* error = std::get_if<FileError>(&letta))
        qFatal("%s", qPrintable(error->message));
    return std::get<SpesaLetta>(letta);
}

} // namespace

// Every slot but the screenshot builds its window over a fresh register of two units, 600 and 400
// millesimi, and drives a series of files in the fixture folder.
class TestSpeseSerie : public QObject
{
    Q_OBJECT
private slots:
    void exportAsksBeforeReplacingAnActualFile();
    void exportRefusedByTheCheckStaysOnTheBudget();
    void copyGoesToTheFirstFreeNumberWithoutPaymentDates();
    void copyWithEvery200NumbersUsed();
    void switchingKindsOpensTheOtherSeries();
    void newNumberForgetsThePaymentDates();
    void unsavedNumberShowsItsOwnHeader();
    void deletedFileInsideTheSeriesIsNotShownOverAnotherExpense();
    void badFileChangesNothing();
    void firstSaveMakesOnlyTheFolderTheProgramChose_data();
    void firstSaveMakesOnlyTheFolderTheProgramChose();
    void noKindNoOpen();
    void screenshotWithASmallSeries();
};

// typeSeries leaves budget 3 on screen with export enabled; an expenses file 3 already on disk may
// be replaced only after a yes.
void TestSpeseSerie::exportAsksBeforeReplacingAnActualFile()
{
    SpeseWindow f(unitsRegister({600, 400}));
    typeSeries(f, 1, 3);
    QVERIFY(f.w->esport->isEnabled());
    QVERIFY(QFileInfo::exists(f.path(QStringLiteral("preventivi"), 3)));
    const QString actual3 = f.path(QStringLiteral("spese"), 3);
    {
        // The content "old" makes it possible to tell later whether the file was touched.
        QFile old(actual3);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    // A payment date on the budget, which the export must not carry over.
    serie().pagato[1] = Value(QStringLiteral("01/01/2026"));

    // No: nothing written, still on budget 3.
    f.boxes.answers.enqueue(answerNo);
    f.w->esport->click();
    QCOMPARE(f.boxes.shown.last().style, int(style::YesNo | style::Question));
    QVERIFY(f.boxes.lastPrompt().contains(QStringLiteral("sostituirla")));
    QCOMPARE(f.w->gestione, QStringLiteral("preventivi"));
    QCOMPARE(f.w->VScroll2->value(), 3);
    QFile unchanged(actual3);
    QVERIFY(unchanged.open(QIODevice::ReadOnly));
    QCOMPARE(unchanged.readAll(), QByteArray("old"));

    // Yes: actual 3 holds budget 3 with empty payment lines; the window shows actual 1.
    f.w->esport->click();
    const SpesaLetta written = readBack(actual3, QStringLiteral("spese"));
    QCOMPARE(written.importospesa, Value(QStringLiteral("300")));
    QCOMPARE(written.unita[1].pagato, Value(QString()));
    QCOMPARE(written.unita[2].sollecito, Value(QString()));
    QCOMPARE(f.w->gestione, QStringLiteral("spese"));
    QVERIFY(f.w->Option2[2]->isChecked());
    QVERIFY(!f.w->esport->isEnabled());
    QCOMPARE(f.w->VScroll2->value(), 1);
    QCOMPARE(f.w->spesatotale->text(), QString());
    // The export moves to the other series without asking for a file again.
    QCOMPARE(f.dialogs.asked.size(), 1); // only the first open of the budget series asked
}

// An emptied expense type fails the check that the export runs, so the window keeps the budget
// kind and its amount 100, and no expenses file is written.
void TestSpeseSerie::exportRefusedByTheCheckStaysOnTheBudget()
{
    SpeseWindow f(unitsRegister({600, 400}));
    typeSeries(f, 1, 1);
    SpeseWindow::type(f.w->tipospesa, QString());
    f.w->esport->click();
    QCOMPARE(f.boxes.lastPrompt(), QStringLiteral("Digitare il tipo di spesa."));
    QCOMPARE(f.w->gestione, QStringLiteral("preventivi"));
    QVERIFY(f.w->Option2[1]->isChecked());
    QCOMPARE(f.w->spesatotale->text(), QStringLiteral("100"));
    QVERIFY(!QFileInfo::exists(f.path(QStringLiteral("spese"), 1)));
}

// Expense 2 is copied to the first free number after a series of three, which is 4, without its
// payment dates, and expense 3 keeps its amount 300.
void TestSpeseSerie::copyGoesToTheFirstFreeNumberWithoutPaymentDates()
{
    SpeseWindow f(unitsRegister({600, 400}));
    typeSeries(f, 2, 3);
    f.w->VScroll2->setValue(2);
    QCOMPARE(f.w->spesatotale->text(), QStringLiteral("200"));
    serie().pagato[1] = Value(QStringLiteral("01/03/2026"));
    // Clicking the number button makes the copy and moves the scroll onto it.
    f.w->ns->click();
    QCOMPARE(f.w->VScroll2->value(), 4);
    QCOMPARE(f.w->ns->text(), QStringLiteral("4"));
    QCOMPARE(f.w->spesatotale->text(), QStringLiteral("200"));
    QCOMPARE(f.w->totspe->text(), QStringLiteral("4"));
    const SpesaLetta copy = readBack(f.path(QStringLiteral("spese"), 4), QStringLiteral("spese"));
    QCOMPARE(copy.descrizionespesa, Value(QStringLiteral("spesa 2")));
    QCOMPARE(copy.unita[1].pagato, Value(QString()));
    // Expense 3 is untouched.
    QCOMPARE(readBack(f.path(QStringLiteral("spese"), 3), QStringLiteral("spese")).importospesa,
             Value(QStringLiteral("300")));
}

// Numbers 2 to 200 are filled with copies of file 1 so the series is full; the copy is then
// refused with the limit message and the scroll stays on 1.
void TestSpeseSerie::copyWithEvery200NumbersUsed()
{
    SpeseWindow f(unitsRegister({600, 400}));
    typeSeries(f, 2, 1);
    for (int n = 2; n <= 200; ++n)
        QVERIFY(
            QFile::copy(f.path(QStringLiteral("spese"), 1), f.path(QStringLiteral("spese"), n)));
    f.w->ns->click();
    QCOMPARE(f.boxes.lastPrompt(),
             QStringLiteral("Sono già archiviate 200 spese: non è possibile aggiungerne altre."));
    QCOMPARE(f.w->VScroll2->value(), 1);
}

// After two budgets, switching to expenses asks once for a file and, with none given, starts on
// number 1; amount 2 is emptied while description 2 stays in the series. Switching back shows
// budget 1's amount and counts the two budgets.
void TestSpeseSerie::switchingKindsOpensTheOtherSeries()
{
    SpeseWindow f(unitsRegister({600, 400}));
    typeSeries(f, 1, 2);
    f.w->Option2[2]->click();
    QCOMPARE(f.dialogs.asked.size(), 1);
    QCOMPARE(f.w->VScroll2->value(), 1);
    QCOMPARE(serie().importospesa[2], Value(QString()));
    QCOMPARE(serie().descrizionespesa[2], Value(QStringLiteral("spesa 2")));
    typeSeries(f, 2, 1);
    f.w->Option2[1]->click();
    QCOMPARE(f.w->gestione, QStringLiteral("preventivi"));
    QCOMPARE(f.w->spesatotale->text(), QStringLiteral("100"));
    QCOMPARE(f.w->totspe->text(), QStringLiteral("2"));
}

// Moving to a number without a file clears unit 2's payment and reminder dates.
void TestSpeseSerie::newNumberForgetsThePaymentDates()
{
    SpeseWindow f(unitsRegister({600, 400}));
    typeSeries(f, 2, 1);
    serie().pagato[2] = Value(QStringLiteral("05/02/2026"));
    serie().sollecito[2] = Value(QStringLiteral("06/02/2026"));
    f.w->VScroll2->setValue(2);
    QCOMPARE(serie().pagato[2], Value(QString()));
    QCOMPARE(serie().sollecito[2], Value(QString()));
}

// Expense 3 typed but not saved, then expense 2 opened, then back to 3: the window must show
// and save 3's own amount, with shares on it, and no payment date of expense 2.
void TestSpeseSerie::unsavedNumberShowsItsOwnHeader()
{
    SpeseWindow f(unitsRegister({600, 400}));
    typeSeries(f, 2, 1);
    f.w->VScroll2->setValue(2);
    f.typeHeader(QStringLiteral("200"), QStringLiteral("spesa 2"), QStringLiteral("2/02/2026"));
    // A payment date for unit 1 of expense 2, saved with it just below.
    serie().pagato[1] = Value(QStringLiteral("10/02/2026"));
    f.w->run(QStringLiteral("salva_Click"));
    f.w->VScroll2->setValue(3);
    f.typeHeader(QStringLiteral("300"), QStringLiteral("spesa 3"), QStringLiteral("3/02/2026"));
    // Back on 2 the saved payment date comes back from its file.
    f.w->VScroll2->setValue(2);
    QCOMPARE(serie().pagato[1], Value(QStringLiteral("10/02/2026")));
    f.w->VScroll2->setValue(3);
    QCOMPARE(f.w->spesatotale->text(), QStringLiteral("300"));
    QCOMPARE(f.w->tipospesa->text(), QStringLiteral("spesa 3"));
    QCOMPARE(f.w->dataspesa->text(), QStringLiteral("3/02/2026"));
    // 300 shared by 600 and 400 out of 1000 gives 180,00 and 120,00.
    QCOMPARE(f.shares(2), (QStringList{"180,00", "120,00"}));
    f.w->run(QStringLiteral("salva_Click"));
    const SpesaLetta saved = readBack(f.path(QStringLiteral("spese"), 3), QStringLiteral("spese"));
    QCOMPARE(saved.importospesa, Value(QStringLiteral("300")));
    QCOMPARE(saved.unita[1].quota, Value(QStringLiteral("180,00")));
    QCOMPARE(saved.unita[1].pagato, Value(QString()));
}

// File 2 deleted while 3 exists: moving to 2 says so, and the window shows expense 2 as a new
// expense, never the deleted expense's header over expense 3's shares and dates.
void TestSpeseSerie::deletedFileInsideTheSeriesIsNotShownOverAnotherExpense()
{
    SpeseWindow f(unitsRegister({600, 400}));
    typeSeries(f, 2, 3);
    f.w->VScroll2->setValue(2);
    f.w->VScroll2->setValue(3);
    // Unit 1's millesimi become 700, so the total is 1100; expense 3 is saved with a payment date,
    // then file 2 is removed to open a gap.
    SpeseWindow::type(f.w->mill[1], QStringLiteral("700"));
    serie().pagato[1] = Value(QStringLiteral("03/03/2026"));
    f.w->run(QStringLiteral("salva_Click"));
    QVERIFY(QFile::remove(f.path(QStringLiteral("spese"), 2)));
    f.boxes.shown.clear();

    // The gap message is a critical box naming the missing path with native separators; the window
    // stays on 2 with header, shares and unit 1's payment date all empty.
    f.w->VScroll2->setValue(2);
    QCOMPARE(f.boxes.prompts(),
             QStringList{"Manca il file della spesa n. 2 dell'archivio:\r\"" +
                         QDir::toNativeSeparators(f.path(QStringLiteral("spese"), 2)) +
                         "\".\rLe spese archiviate devono essere numerate senza vuoti."});
    QCOMPARE(f.boxes.shown[0].style, int(style::Critical));
    QCOMPARE(f.w->VScroll2->value(), 2);
    QCOMPARE(f.w->spesatotale->text(), QString());
    QCOMPARE(f.w->tipospesa->text(), QString());
    QCOMPARE(f.w->dataspesa->text(), QString());
    QCOMPARE(f.shares(2), (QStringList{QString(), QString()}));
    QCOMPARE(serie().importospesa[2], Value(QString()));
    QCOMPARE(serie().pagato[1], Value(QString()));

    // Nothing of the mixture can be saved; the expense typed anew fills the gap.
    f.w->run(QStringLiteral("salva_Click"));
    QCOMPARE(f.boxes.lastPrompt(), QStringLiteral("Digitare la somma da ripartire."));
    QVERIFY(!QFileInfo::exists(f.path(QStringLiteral("spese"), 2)));
    f.typeHeader(QStringLiteral("250"), QStringLiteral("spesa 2 nuova"),
                 QStringLiteral("2/02/2026"));
    f.w->run(QStringLiteral("salva_Click"));
    const SpesaLetta saved = readBack(f.path(QStringLiteral("spese"), 2), QStringLiteral("spese"));
    QCOMPARE(saved.descrizionespesa, Value(QStringLiteral("spesa 2 nuova")));
    // 250 × 700/1100 = 159,09 for unit 1, with no payment date taken from expense 3.
    QCOMPARE(saved.unita[1].quota, Value(QStringLiteral("159,09")));
    QCOMPARE(saved.unita[1].pagato, Value(QString()));

    // A number without a file at the end of the series is a new expense: nothing to say.
    f.boxes.shown.clear();
    // Number 4 has no file but lies just past the end of the series, so no box appears.
    f.w->VScroll2->setValue(3);
    f.w->VScroll2->setValue(4);
    QCOMPARE(f.w->VScroll2->value(), 4);
    QVERIFY(f.boxes.shown.isEmpty());
}

void TestSpeseSerie::badFileChangesNothing()
{
    // The file gives 600 as its unit count, beyond the 500 allowed; the error names the file, and
    // both the register and cartella stay as they were.
    SpeseWindow f(unitsRegister({600, 400}));
    const QString bad = QDir(f.folder.path()).filePath(QStringLiteral("Vemiro-spese-X- 2026 1"));
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("\"X\",600,\"1\",\"a\",\"1/1/2026\",1\r\n");
    file.close();
    f.dialogs.files.enqueue(bad);
    f.w->Option2[2]->click();
    QCOMPARE(f.boxes.lastPrompt(),
             "Impossibile aprire il file \"" + QDir::toNativeSeparators(bad) +
                 "\": il numero dei condomini (600) non è un numero intero da 0 a 500.");
    QCOMPARE(registro().numerocondomini, 2);
    QCOMPARE(registro().nomecondominio, Value(QStringLiteral("Condominio Aurora")));
    QCOMPARE(f.w->cartella, QString());
}

// A new home has no documents folder yet: a series started without picking a file goes there all
// the same, while a folder the user picked is never made behind the user's back. Of the documents
// folder only the last level is made: one named on a drive that is not mounted stays unmade. One
// that is a file is said to be one.
void TestSpeseSerie::firstSaveMakesOnlyTheFolderTheProgramChose_data()
{
    QTest::addColumn<QString>("picked");    // relative to the home; empty: no file picked
    QTest::addColumn<QString>("documents"); // named by the desktop, relative to the home
    QTest::addColumn<bool>("aFile");        // the documents folder named is a file
    QTest::addColumn<bool>("saved");
    // Five cases: the default documents folder, a named one, one under parents that do not exist,
    // one that is a file, and a picked folder that no longer exists; only the first two save.
    QTest::newRow("documents folder") << QString() << QString() << false << true;
    QTest::newRow("documents folder named")
        << QString() << QStringLiteral("Documenti") << false << true;
    QTest::newRow("documents on a drive not mounted")
        << QString() << QStringLiteral("mnt/nas/Documenti") << false << false;
    QTest::newRow("documents folder a file")
        << QString() << QStringLiteral("Documenti") << true << false;
    QTest::newRow("picked folder gone")
        << QStringLiteral("archivio/2026") << QString() << false << false;
}

void TestSpeseSerie::firstSaveMakesOnlyTheFolderTheProgramChose()
{
    QFETCH(QString, picked);
    QFETCH(QString, documents);
    QFETCH(bool, aFile);
    QFETCH(bool, saved);
    // TemporaryHome starts without a documents folder; nameDocuments makes the desktop name a
    // different one.
    TemporaryHome home;
    QVERIFY(!QFileInfo::exists(home.documents()));
    if (!documents.isEmpty())
        home.nameDocuments(home.path(documents));
    // In the file case a plain file takes the documents folder's name.
    if (aFile) {
        QFile file(home.path(documents));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("appunti");
    }
    SpeseWindow f(unitsRegister({600, 400}));
    // The expected folder is the picked one, else the default documents folder, else the named
    // one.
    const QString folder = !picked.isEmpty()     ? home.path(picked)
                           : documents.isEmpty() ? home.documents()
                                                 : home.path(documents);
    // cartella is set only when a folder is picked, so otherwise the window must choose the
    // documents folder on its own.
    f.w->cartella = picked.isEmpty() ? QString() : folder;
    f.w->Option2[2]->click(); // the open dialog is cancelled: a new series
    f.typeHeader(QStringLiteral("100"), QStringLiteral("spesa 1"), QStringLiteral("1/02/2026"));
    f.w->Option1[1]->click();
    f.w->tutti->click();
    f.boxes.shown.clear();
    f.w->run(QStringLiteral("salva_Click"));

    // Expected name for the expenses kind, the condominium's name, year 2026 and number 1.
    const QString path = QDir(folder).filePath(
        nomefilespesa(QStringLiteral("spese"), QStringLiteral("Condominio Aurora"), 2026, 1));
    QCOMPARE(QFileInfo(folder).isDir(), saved);
    QCOMPARE(QFileInfo::exists(path), saved);
    if (saved) {
        QVERIFY(f.boxes.shown.isEmpty());
        // 100 × 600/1000 = 60,00 for unit 1.
        QCOMPARE(readBack(path, QStringLiteral("spese")).unita[1].quota,
                 Value(QStringLiteral("60,00")));
    } else {
        // The failure prompt names the path and the reason, and says the earlier file was left
        // unchanged.
        const QString why = aFile ? "la cartella \"" + QDir::toNativeSeparators(folder) +
                                        "\" è un file, non una cartella"
                                  : QStringLiteral("la cartella non esiste");
        QCOMPARE(f.boxes.prompts(),
                 QStringList{"Impossibile salvare il file \"" + QDir::toNativeSeparators(path) +
                             "\": " + why +
                             ". Il file precedente, se esisteva, non è stato modificato."});
        QCOMPARE(QFileInfo(folder).isFile(), aFile);
        // No parent folder was made, either for the picked path or for the documents folder on the
        // unmounted drive.
        QVERIFY(!QFileInfo::exists(home.path(QStringLiteral("archivio"))));
        QVERIFY(!QFileInfo::exists(home.path(QStringLiteral("mnt"))));
    }
}

// Opening with no kind chosen asks for one in a box with the control title; moving the expense
// scroll to 3 settles on 1 and shows that prompt once more, with no file dialog and no file name
// set.
void TestSpeseSerie::noKindNoOpen()
{
    SpeseWindow f(unitsRegister({600, 400}));
    f.w->run(QStringLiteral("apri_Click"));
    QCOMPARE(f.boxes.lastPrompt(),
             QStringLiteral("Scegliere il tipo di gestione (preventivi o spese)."));
    QCOMPARE(f.boxes.shown.last().title, identity().titolocontrollo);
    f.w->VScroll2->setValue(3);
    QCOMPARE(f.boxes.shown.size(), 2); // the move settles on 1 and opens there once
    QVERIFY(f.dialogs.asked.isEmpty());
    QCOMPARE(f.w->nomefile, QString());
}

void TestSpeseSerie::screenshotWithASmallSeries()
{
    // Four units with decimal millesimi and an accented unit name, a series of two expenses and a
    // 10 % percentage are grabbed to spese.png in the working directory, and the path is logged.
    registrocondominio reg = unitsRegister({250, 180.5, 320, 249.5});
    reg.nomecondomino[2] = Value(QStringLiteral("Nicolò Bianchi"));
    SpeseWindow f(std::move(reg));
    typeSeries(f, 2, 2);
    f.w->Option1[2]->click();
    SpeseWindow::type(f.w->perc[1], QStringLiteral("10"));
    const QString shot = QDir::current().filePath(QStringLiteral("spese.png"));
    QVERIFY(f.w->grab().save(shot));
    qInfo("screenshot: %s", qPrintable(shot));
}

QTEST_MAIN(TestSpeseSerie)
#include "test_spese_serie.moc"
