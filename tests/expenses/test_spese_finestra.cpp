// The expense window: set-up from the register, a series typed in, limits, clearing, captions.
#include "captionfit.h"
#include "spesefixture.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>

using namespace vemiro;
using namespace vemiro::testing;

namespace
{

// Step prompt expected once the header, at least one participant and a calculation type are all
// given; the typed series and the terrace case both end on it.
const QString closing = QStringLiteral("correggere, archiviare quanto immesso, digitare ulteriori "
                                       "dati, andare oltre (stampa, altro tipo di calcolo)");

} // namespace

// Each slot builds its own SpeseWindow fixture from a fresh units register, so no slot relies on
// another's files or window state; QtTest runs the slots in declaration order.
class TestSpeseFinestra : public QObject
{
    Q_OBJECT
private slots:
    void setUpTakesTheRegisterAndAsksNothing();
    void newSeriesTypedFromNothing();
    void editsReachTheUnitOfTheRow();
    void hundredPercentLimitOnAndOffScreen();
    void terraceTypeNeedsNoParticipant();
    void refusedSaveThenSilentCheck();
    void clearingEmptiesWindowSeriesAndRegister();
    void saveAfterClearingAsksForTheKind();
    void absurdAmountWritesNoShare();
    void typingLimitsAndEmptyMillesimi();
    void tuttiTicksOrUnticksEveryUnit();
    void oneCalculationTypeAtATime();
    void captionsFitTheirControls();
    void articleButtonsAndRegisterButton();
};

// Building the window copies the register into the grid and the calculation options, and shows no
// message box and no dialog; a second Form_Load then throws away what was typed.
void TestSpeseFinestra::setUpTakesTheRegisterAndAsksNothing()
{
    registrocondominio reg = unitsRegister({500, 500});
    // Heating criterion 2 in the register shows up as calculation option 4 checked and tipocalcolo
    // 4 in the series, as the first assertions check.
    reg.criterioriscaldamento = Value(2);
    reg.numerolocali[1] = Value(2);
    // Unit 1 gets two rooms whose surfaces are Italian decimal-comma texts; the grid's heating
    // column for that unit is then compared with the text it shows.
    reg.riscaldamentolocale.set(1, 1, Value(QStringLiteral("10,25")));
    reg.riscaldamentolocale.set(1, 2, Value(QStringLiteral("3,19")));
    SpeseWindow f(std::move(reg));
    QVERIFY(f.w->Option1[4]->isChecked());
    QCOMPARE(serie().tipocalcolo, Value(4));
    QCOMPARE(f.w->Label9->text(), QStringLiteral("risc. mq."));
    QCOMPARE(f.w->risc[1]->text(), QStringLiteral("13,3"));
    QCOMPARE(f.w->pian[2]->text(), QStringLiteral("200,000"));
    QCOMPARE(f.w->nome->text(), QStringLiteral("Condominio Aurora"));
    // tot shows the number of units in the register, here 2.
    QCOMPARE(f.w->tot->text(), QStringLiteral("2"));
    QCOMPARE(f.w->Check1[3]->toolTip(),
             QStringLiteral("cliccare per selezionare o deselezionare il condomino n. 3"));
    QCOMPARE(f.w->passo->text(),
             QStringLiteral("scegliere il tipo di gestione (preventivi o spese)"));

    // Run again on a hand-over from the register: typed presets go, nothing is asked.
    SpeseWindow::type(f.w->pian[1], QStringLiteral("7"));
    // The scroll is moved and a value typed first so the rerun can be seen: Form_Load must put the
    // unit scroll back on 1 and reload the floor column from the register, replacing the typed 7.
    f.w->VScroll1->setValue(2);
    f.w->Form_Load();
    QCOMPARE(f.w->VScroll1->value(), 1);
    QCOMPARE(f.w->pian[1]->text(), QStringLiteral("100,000"));
    QVERIFY(f.boxes.shown.isEmpty());
    QVERIFY(f.dialogs.asked.isEmpty());
}

// Follows the step prompt through an expense typed by hand, saves it as file 1, moves to number 2,
// then clears and reopens file 1 over a different register.
void TestSpeseFinestra::newSeriesTypedFromNothing()
{
    SpeseWindow f(unitsRegister({500, 300, 200}));
    // Kind 2 is the expenses kind: one open dialog is asked with filter 2, and with no file queued
    // the window starts a new series with export disabled.
    f.chooseNewSeries(2);
    QCOMPARE(f.dialogs.asked.size(), 1);
    QCOMPARE(f.dialogs.asked[0].request.title, QStringLiteral("Apri file"));
    QCOMPARE(f.dialogs.asked[0].request.filterIndex, 2);
    QCOMPARE(f.w->gestione, QStringLiteral("spese"));
    QVERIFY(!f.w->esport->isEnabled());
    QCOMPARE(f.w->passo->text(),
             QStringLiteral("prelevare i dati dall'archivio o digitare la somma da ripartire"));

    SpeseWindow::type(f.w->spesatotale, QStringLiteral("1.000"));
    QCOMPARE(f.w->passo->text(), QStringLiteral("digitare il tipo di spesa"));
    SpeseWindow::type(f.w->tipospesa, QStringLiteral("Pulizia scale"));
    QCOMPARE(f.w->passo->text(), QStringLiteral("digitare la data della spesa"));
    SpeseWindow::type(f.w->dataspesa, QStringLiteral("15/01/2026"));
    QCOMPARE(f.w->passo->text(),
             QStringLiteral("spuntare almeno un condomino per la ripartizione delle spese"));
    // With only unit 1 ticked the whole 1.000 falls on it; ticking units 2 and 3 splits 1.000 by
    // millesimi 500, 300 and 200 out of 1000, giving 500,00, 300,00 and 200,00.
    f.w->Check1[1]->click();
    QCOMPARE(f.w->passo->text(), QStringLiteral("scegliere la tipologia di calcolo"));
    f.w->Option1[1]->click();
    QCOMPARE(f.w->passo->text(), closing);
    QCOMPARE(f.shares(3), (QStringList{"1.000,00", "0,00", "0,00"}));
    f.w->Check1[2]->click();
    f.w->Check1[3]->click();
    QCOMPARE(f.shares(3), (QStringList{"500,00", "300,00", "200,00"}));
    // Shares follow every keystroke.
    SpeseWindow::type(f.w->spesatotale, QStringLiteral("2.000"));
    QCOMPARE(f.shares(3), (QStringList{"1.000,00", "600,00", "400,00"}));

    // run calls the handler by name; a save that passes the check shows no box and records the new
    // file's path in nomefile.
    f.w->run(QStringLiteral("salva_Click"));
    QVERIFY(f.boxes.shown.isEmpty());
    const QString first = f.path(QStringLiteral("spese"), 1);
    QVERIFY(QFileInfo::exists(first));
    QCOMPARE(f.w->nomefile, first);

    // The next number: header emptied, unit columns kept, the series counted.
    f.w->VScroll2->setValue(2);
    QCOMPARE(f.w->ns->text(), QStringLiteral("2"));
    QCOMPARE(f.w->spesatotale->text(), QString());
    QCOMPARE(f.w->totspe->text(), QStringLiteral("1"));
    QVERIFY(f.w->Check1[3]->isChecked());
    // A page step beyond the series lands on the next free number.
    f.w->VScroll2->setValue(12);
    QCOMPARE(f.w->VScroll2->value(), 2);

    // Reopened from file 1 after a clearing.
    f.w->cancella_Click();
    registro() = unitsRegister({1, 1, 1});
    // Two answers are queued for the open dialog: a name that is not the first of a series, which
    // draws the prompt, and then file 1 itself.
    f.dialogs.files.enqueue(QDir(f.folder.path()).filePath(QStringLiteral("Vemiro-spese-X 2")));
    f.dialogs.files.enqueue(first);
    f.w->Option2[2]->click();
    QCOMPARE(f.boxes.lastPrompt(), QStringLiteral("Bisogna aprire il primo file."));
    QCOMPARE(f.w->spesatotale->text(), QStringLiteral("2.000"));
    QCOMPARE(f.w->tipospesa->text(), QStringLiteral("Pulizia scale"));
    QVERIFY(f.w->Option1[1]->isChecked());
    QCOMPARE(f.shares(3), (QStringList{"1.000,00", "600,00", "400,00"}));
    // The grid writes the millesimi read back through the cells, which store them as texts.
    QCOMPARE(registro().millesimi[2], Value(QStringLiteral("300")));
    QCOMPARE(f.w->nome->text(), QStringLiteral("Condominio Aurora"));
    QCOMPARE(f.w->totspe->text(), QStringLiteral("1"));
    // The reopening must also have raised the register window's shownFromFirst count.
    QVERIFY(f.register_()->shownFromFirst > 0);
}

// Rows are a window over the units: with the unit scroll on 7, row k shows unit 7 + k − 1, so row
// 3 is unit 9, and a millesimi edit or a tick on that row lands on unit 9.
void TestSpeseFinestra::editsReachTheUnitOfTheRow()
{
    SpeseWindow f(unitsRegister(QList<double>(12, 10.0)));
    f.w->VScroll1->setValue(7);
    QCOMPARE(f.w->rum[3]->text(), QStringLiteral("9"));
    QCOMPARE(f.w->nomcond[3]->text(), QStringLiteral("Condomino 9"));
    SpeseWindow::type(f.w->mill[3], QStringLiteral("250,5"));
    QCOMPARE(registro().millesimi[9], Value(QStringLiteral("250,5")));
    f.w->Check1[3]->click();
    QCOMPARE(serie().partecipa[9], Value(1));
    // Rows past the last unit show nothing.
    QCOMPARE(f.w->rum[10]->text(), QStringLiteral("16"));
    QCOMPARE(f.w->nomcond[10]->text(), QString());
}

// Twelve units of 100 millesimi share 1000 under calculation type 2 with percentages per unit.
// Unit 1 at 60 % gets 600 plus its millesimi part of the remaining 400, 400 × 100/1200 = 33,33, so
// 633,33.
void TestSpeseFinestra::hundredPercentLimitOnAndOffScreen()
{
    SpeseWindow f(unitsRegister(QList<double>(12, 100.0)));
    f.chooseNewSeries(2);
    f.typeHeader(QStringLiteral("1000"), QStringLiteral("portierato"), QStringLiteral("1/1/2026"));
    f.w->Option1[2]->click();
    f.w->tutti->click();
    SpeseWindow::type(f.w->perc[1], QStringLiteral("60"));
    QCOMPARE(f.w->spe[1]->text(), QStringLiteral("633,33"));

    // On screen: the box empties, its handler reruns the distribution with 60 % alone.
    SpeseWindow::type(f.w->perc[2], QStringLiteral("50"));
    QCOMPARE(f.boxes.lastPrompt(),
             QStringLiteral("La percentuale totale non può superare il 100% della spesa"));
    QCOMPARE(f.boxes.shown.last().title, identity().titolocontrollo);
    QCOMPARE(f.w->perc[2]->text(), QString());
    QCOMPARE(serie().percentuale[2], Value(QString()));
    QCOMPARE(f.w->spe[1]->text(), QStringLiteral("633,33"));
    QCOMPARE(f.w->spe[2]->text(), QStringLiteral("33,33"));

    // Off screen: unit 12's percentage is cleared, the shares stay until the next entry.
    f.w->VScroll1->setValue(3);
    SpeseWindow::type(f.w->perc[10], QStringLiteral("30"));
    QCOMPARE(serie().percentuale[12], Value(QStringLiteral("30")));
    f.w->VScroll1->setValue(1);
    // Unit 1 at 8 plus unit 12 at 30 makes 38 %; the extra 0 keystroke gives 80 + 30 = 110, and
    // here unit 12's off-screen 30 is the one cleared while unit 1 keeps 80, with the shares left
    // as they were before the keystroke.
    SpeseWindow::type(f.w->perc[1], QStringLiteral("8"));
    const QStringList before = f.shares(10);
    const int shown = f.boxes.shown.size();
    QTest::keyClick(f.w->perc[1], Qt::Key_0);
    QCOMPARE(f.boxes.shown.size(), shown + 1);
    QCOMPARE(serie().percentuale[12], Value(QString()));
    QCOMPARE(serie().percentuale[1], Value(QStringLiteral("80")));
    QCOMPARE(f.shares(10), before);
}

// Calculation type 6 disables the participation ticks, the tutti button and the percentage column
// while leaving the dueterz column enabled, and the save still passes with no unit ticked.
void TestSpeseFinestra::terraceTypeNeedsNoParticipant()
{
    SpeseWindow f(unitsRegister({100, 300}));
    // Kind 1 is the budget kind, so the file checked at the end is budget 1.
    f.chooseNewSeries(1);
    f.typeHeader(QStringLiteral("300"), QStringLiteral("lastrico"), QStringLiteral("2/3/2026"));
    f.w->Option1[6]->click();
    QVERIFY(!f.w->Check1[1]->isEnabled());
    QVERIFY(!f.w->tutti->isEnabled());
    QVERIFY(!f.w->perc[1]->isEnabled());
    QVERIFY(f.w->dueterz[1]->isEnabled());
    f.w->unterz[1]->click();
    SpeseWindow::type(f.w->dueterz[1], QStringLiteral("0"));
    SpeseWindow::type(f.w->dueterz[2], QStringLiteral("50"));
    QCOMPARE(f.shares(2), (QStringList{"100,00", "200,00"}));
    QCOMPARE(f.w->passo->text(), closing);
    f.w->run(QStringLiteral("salva_Click"));
    // QVERIFY2 prints the last prompt if a box did appear.
    QVERIFY2(f.boxes.shown.isEmpty(), qPrintable(f.boxes.lastPrompt()));
    QVERIFY(QFileInfo::exists(f.path(QStringLiteral("preventivi"), 1)));
}

// A save without the expense date is refused in a critical box and writes nothing; once the date
// is typed, controlla_Click adds no box, while toolbar button 18 reports success in an information
// box.
void TestSpeseFinestra::refusedSaveThenSilentCheck()
{
    SpeseWindow f(unitsRegister({500, 500}));
    f.chooseNewSeries(2);
    f.typeHeader(QStringLiteral("100"), QStringLiteral("luce"), QString());
    f.w->Option1[1]->click();
    f.w->tutti->click();
    f.w->run(QStringLiteral("salva_Click"));
    QCOMPARE(f.boxes.lastPrompt(), QStringLiteral("Digitare la data della spesa."));
    QCOMPARE(f.boxes.shown.last().style, int(style::Critical));
    QVERIFY(!QFileInfo::exists(f.path(QStringLiteral("spese"), 1)));
    SpeseWindow::type(f.w->dataspesa, QStringLiteral("3/3/2026"));
    const int shown = f.boxes.shown.size();
    f.w->run(QStringLiteral("controlla_Click"));
    QCOMPARE(f.boxes.shown.size(), shown);
    f.w->Toolbar1_ButtonClick(18);
    QCOMPARE(f.boxes.lastPrompt(), QStringLiteral("I dati sono stati immessi correttamente."));
    QCOMPARE(f.boxes.shown.last().style, int(style::Information));
}

// Clearing resets the window, the series and the register together, but keeps the series payment
// dates and its tipocalcolo, and asks the register window to clear once.
void TestSpeseFinestra::clearingEmptiesWindowSeriesAndRegister()
{
    SpeseWindow f(unitsRegister({500, 500}));
    f.chooseNewSeries(2);
    f.typeHeader(QStringLiteral("100"), QStringLiteral("luce"), QStringLiteral("3/3/2026"));
    f.w->Option1[2]->click();
    f.w->tutti->click();
    SpeseWindow::type(f.w->perc[1], QStringLiteral("10"));
    // A payment date set straight into the series, to show that clearing leaves pagato alone.
    serie().pagato[1] = Value(QStringLiteral("04/03/2026"));
    f.w->VScroll1->setValue(2);
    f.w->run(QStringLiteral("cancella_Click"));

    QVERIFY(!f.w->Option2[2]->isChecked());
    QVERIFY(!f.w->Option1[2]->isChecked());
    QCOMPARE(serie().tipocalcolo, Value(2));
    QCOMPARE(f.w->gestione, QString());
    QCOMPARE(f.w->nomefile, QString());
    QCOMPARE(f.w->tot->text(), QStringLiteral("0"));
    QCOMPARE(f.w->nome->text(), QString());
    QCOMPARE(f.w->spesatotale->text(), QString());
    QCOMPARE(f.w->VScroll1->value(), 1);
    QCOMPARE(f.w->perc[1]->text(), QString());
    QVERIFY(!f.w->Check1[1]->isChecked());
    QCOMPARE(serie().pagato[1], Value(QStringLiteral("04/03/2026")));
    QCOMPARE(serie().percentuale[1], Value(QString()));
    // The register's millesimi become the number 0 and its unit count 0, which is why the check
    // afterwards finds no data.
    QCOMPARE(registro().millesimi[1], Value(0));
    QCOMPARE(registro().numerocondomini, 0);
    QCOMPARE(f.register_()->cleared, 1);
    QCOMPARE(f.w->passo->text(),
             QStringLiteral("scegliere il tipo di gestione (preventivi o spese)"));
    f.w->run(QStringLiteral("controlla_Click"));
    QVERIFY(f.boxes.lastPrompt().startsWith(QStringLiteral("Non esistono dati riconosciuti:")));
}

// Another window had read an expense before the clearing; the units are then reloaded and no
// kind is chosen. The save names what is missing, as the check does, and blames no window.
void TestSpeseFinestra::saveAfterClearingAsksForTheKind()
{
    SpeseWindow f(unitsRegister({500, 500}));
    f.chooseNewSeries(2);
    // nuovocaricamento runs on the series before the clearing, the way another window's read
    // would.
    nuovocaricamento(serie()); // as the payments window's read does
    f.w->run(QStringLiteral("cancella_Click"));
    registro() = unitsRegister({500, 500});
    f.w->Form_Load();
    f.typeHeader(QStringLiteral("100"), QStringLiteral("luce"), QStringLiteral("3/3/2026"));
    f.w->Option1[1]->click();
    f.w->tutti->click();
    // Earlier boxes are dropped so prompts() holds only the ones from the save and the check.
    f.boxes.shown.clear();
    const QString kind =
        QStringLiteral("Scegliere il tipo di gestione dei dati (preventivi o spese).");
    f.w->run(QStringLiteral("salva_Click"));
    f.w->run(QStringLiteral("controlla_Click"));
    QCOMPARE(f.boxes.prompts(), (QStringList{kind, kind}));
    // Neither call wrote any file into the fixture folder.
    QVERIFY(QDir(f.folder.path()).entryList(QDir::Files).isEmpty());

    // With a kind chosen the expense typed is this window's own and saves.
    f.boxes.shown.clear();
    // After the kind is chosen only the header is typed again; no calculation type or tick is
    // clicked before this save.
    f.chooseNewSeries(2);
    f.typeHeader(QStringLiteral("100"), QStringLiteral("luce"), QStringLiteral("3/3/2026"));
    f.w->run(QStringLiteral("salva_Click"));
    QCOMPARE(f.boxes.prompts(), QStringList());
    QVERIFY(QFileInfo::exists(f.path(QStringLiteral("spese"), 1)));
}

// An amount so large that the shares overflow: no share is written, the earlier ones stay on
// screen, and the check and the save say why.
void TestSpeseFinestra::absurdAmountWritesNoShare()
{
    // Two units of 600 and 400 under calculation type 5; the shares computed here are the ones
    // that must survive the huge amount.
    SpeseWindow f(unitsRegister({600, 400}));
    f.chooseNewSeries(2);
    f.typeHeader(QStringLiteral("100"), QStringLiteral("luce"), QStringLiteral("3/3/2026"));
    f.w->tutti->click();
    f.w->Option1[5]->click();
    QCOMPARE(f.shares(2), (QStringList{"53,85", "46,15"}));
    // setText puts the whole amount in at once, as a paste does, so no partial keystroke computes
    // shares first; both the screen and the series quota keep the earlier values.
    f.w->spesatotale->setText(QStringLiteral("1,7e308")); // pasted in one go
    QCOMPARE(f.shares(2), (QStringList{"53,85", "46,15"}));
    QCOMPARE(serie().quota[1], Value(QStringLiteral("53,85")));
    // The save refuses with the overflow reason and writes no file.
    f.w->run(QStringLiteral("salva_Click"));
    QCOMPARE(f.boxes.lastPrompt(),
             QStringLiteral("La somma da ripartire o i valori dei condomini sono troppo grandi: "
                            "la spesa non può essere ripartita."));
    QVERIFY(!QFileInfo::exists(f.path(QStringLiteral("spese"), 1)));
}

// No kind is chosen here: a typed percentage is capped at 100 both on screen and in the series,
// while the dueterz column keeps 100,5 as typed.
void TestSpeseFinestra::typingLimitsAndEmptyMillesimi()
{
    SpeseWindow f(unitsRegister({500, 500}));
    SpeseWindow::type(f.w->perc[1], QStringLiteral("150"));
    QCOMPARE(f.w->perc[1]->text(), QStringLiteral("100"));
    QCOMPARE(serie().percentuale[1], Value(QStringLiteral("100")));
    SpeseWindow::type(f.w->dueterz[2], QStringLiteral("100,5"));
    QCOMPARE(serie().dueterzi[2], Value(QStringLiteral("100,5")));
    // An emptied millesimi cell stores the number 0 in the register, and after VScroll1_Change
    // redraws the rows the cell shows empty rather than 0.
    SpeseWindow::type(f.w->mill[1], QString());
    QCOMPARE(registro().millesimi[1], Value(0));
    f.w->VScroll1_Change();
    QCOMPARE(f.w->mill[1]->text(), QString());
}

// Twenty-five units of 40 millesimi make 1000, so 250 under type 1 gives each ticked unit 250 ×
// 40/1000 = 10,00. tutti also reaches unit 25 in the series, and a second click unticks every unit
// and brings the shares to 0,00.
void TestSpeseFinestra::tuttiTicksOrUnticksEveryUnit()
{
    SpeseWindow f(unitsRegister(QList<double>(25, 40.0)));
    f.chooseNewSeries(2);
    f.typeHeader(QStringLiteral("250"), QStringLiteral("acqua"), QStringLiteral("3/3/2026"));
    f.w->Option1[1]->click();
    f.w->tutti->click();
    QCOMPARE(serie().partecipa[25], Value(1));
    QCOMPARE(f.w->spe[1]->text(), QStringLiteral("10,00"));
    f.w->tutti->click();
    QCOMPARE(serie().partecipa[25], Value(0));
    QVERIFY(!f.w->Check1[10]->isChecked());
    QCOMPARE(f.w->spe[1]->text(), QStringLiteral("0,00"));
}

// At the design size with the shipped fonts every caption fits its control: one-line labels
// and buttons in their width, wrapped headings in their height.
// With a management kind chosen, each type chosen unselects the one before, and a type chosen
// again computes by it.
void TestSpeseFinestra::oneCalculationTypeAtATime()
{
    // Tries every ordered pair of the six types, a type chosen twice included; after each pair
    // only the second one is checked and stored as tipocalcolo.
    SpeseWindow f(unitsRegister({600, 400}));
    f.chooseNewSeries(2);
    f.typeHeader(QStringLiteral("100"), QStringLiteral("scale"), QStringLiteral("1/1/2026"));
    f.w->tutti->click();
    for (int first = 1; first <= 6; ++first)
        for (int then = 1; then <= 6; ++then) {
            f.w->Option1[first]->click();
            f.w->Option1[then]->click();
            for (int k = 1; k <= 6; ++k)
                QCOMPARE(f.w->Option1[k]->isChecked(), k == then);
            QCOMPARE(serie().tipocalcolo, Value(then));
        }
    // Changing the calculation type leaves the management kind checked.
    QVERIFY(f.w->Option2[2]->isChecked());
    f.w->Option1[5]->click();
    // Typing both floor values recomputes the type 5 shares as 55,00 and 45,00.
    SpeseWindow::type(f.w->pian[1], QStringLiteral("500"));
    SpeseWindow::type(f.w->pian[2], QStringLiteral("500"));
    QCOMPARE(f.shares(2), (QStringList{"55,00", "45,00"}));
    // Clearing unchecks both the calculation type and the kind.
    f.w->cancella_Click();
    for (QRadioButton* option : {f.w->Option1[5], f.w->Option2[2]})
        QVERIFY(!option->isChecked());
}

// Option 3 is clicked so the heading is measured with its longer caption; the step prompt is left
// out of the check, and on failure the message joins whatever captionsThatDoNotFit returned.
void TestSpeseFinestra::captionsFitTheirControls()
{
    SpeseWindow f(unitsRegister({500}));
    f.w->Option1[3]->click(); // the heating heading's longer caption
    const QStringList tooSmall = captionsThatDoNotFit(f.w->client(), {f.w->passo});
    QVERIFY2(tooSmall.isEmpty(), qPrintable(tooSmall.join(QStringLiteral(" | "))));
}

// Each article button shows its text in an information box titled for the civil code; reading an
// article leaves every calculation type unchecked, and the register button shows the register
// window.
void TestSpeseFinestra::articleButtonsAndRegisterButton()
{
    SpeseWindow f(unitsRegister({500}));
    f.w->art1124->click();
    // The article in force: lifts too, shares by units.
    QVERIFY(f.boxes.lastPrompt().startsWith(
        QStringLiteral("ART.1124 - MANUTENZIONE E SOSTITUZIONE DELLE SCALE E DEGLI ASCENSORI - "
                       "Le scale e gli ascensori sono mantenuti e sostituiti dai proprietari "
                       "delle unità immobiliari a cui servono.")));
    // The \r inside the expected text is the line break the box prompts use.
    QVERIFY(f.boxes.lastPrompt().contains(
        QStringLiteral("per metà in ragione del valore delle singole unità immobiliari e per "
                       "l'altra metà esclusivamente in misura proporzionale all'altezza di "
                       "ciascun piano dal suolo.\rAl fine del concorso")));
    QCOMPARE(f.boxes.shown.last().style, int(style::Information));
    QCOMPARE(f.boxes.shown.last().title, QStringLiteral("Vemiro: Codice Civile"));
    f.w->art1126->click();
    QVERIFY(f.boxes.lastPrompt().endsWith(
        QStringLiteral("in proporzione del valore del piano o della porzione di piano di "
                       "ciascuno.")));
    for (int k = 1; k <= 6; ++k)
        QVERIFY(!f.w->Option1[k]->isChecked());
    f.w->ownButton->click();
    QVERIFY(f.register_()->isVisible());
}

QTEST_MAIN(TestSpeseFinestra)
#include "test_spese_finestra.moc"
