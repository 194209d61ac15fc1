// The rulings window: subjects and rulings, browsing, printouts, the notes on later law.
#include "library/sentenze.h"
#include "libraryfixture.h"
#include "platform/controls.h"
#include "platform/messagebox.h"

#include <QAction>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace vemiro;
using namespace vemiro::testing;

namespace
{

using Run = LibraryRun<sentenze>;

// Status after loading, and again whenever no subject has been chosen.
const QString loadGuidance =
    QStringLiteral("scegliere l'argomento di cui si vuole visualizzare le sentenze disponibili");
// Text shown in place of a ruling when the bar stands one past the subject's last ruling.
const QString endOfList =
    QStringLiteral("     ----- non esistono altre sentenze da visualizzare sull'argomento -----");
// Status after any printout, single or all.
const QString printed = QStringLiteral("ho visualizzato i dati su WORD");

QString countGuidance(int count)
{
    // The format has two spaces before the number: countGuidance(2) gives "visualizzazione delle
    // 2 sentenze relative all'argomento scelto".
    return QStringLiteral("visualizzazione delle  %1 sentenze relative all'argomento scelto")
        .arg(count);
}

// Runs one step of a script: "list:N" chooses subject N, "click:N" clicks its entry, "bar:V" moves
// the bar to V, "page" is a large step to the right, "print" and "printall" are the two print menu
// items.
void perform(sentenze& w, const QString& step)
{
    // Text after the first colon, so "list:10" gives "10"; steps without a colon get an empty
    // value, which they never read.
    const QString value = step.section(u':', 1);
    // Setting the row changes the selection from code. "click" sends a real mouse click, which
    // still acts when the clicked row is already current.
    if (step.startsWith(QStringLiteral("list:")))
        w.List1->setCurrentRow(value.toInt() - 1);
    else if (step.startsWith(QStringLiteral("click:"))) {
        // Subject N is row N - 1. The row is scrolled into view first so that its rect lies inside
        // the viewport and the click lands on it.
        QListWidgetItem* item = w.List1->item(value.toInt() - 1);
        w.List1->scrollToItem(item);
        // Clicks the centre of the row, in viewport coordinates.
        QTest::mouseClick(w.List1->viewport(), Qt::LeftButton, {},
                          w.List1->visualItemRect(item).center());
    } else if (step.startsWith(QStringLiteral("bar:")))
        w.HScroll1->setValue(value.toInt());
    else if (step == QStringLiteral("page"))
        w.HScroll1->triggerAction(QAbstractSlider::SliderPageStepAdd);
    else if (step == QStringLiteral("print"))
        w.menuItem(QStringLiteral("stampa"))->trigger();
    else if (step == QStringLiteral("printall"))
        w.menuItem(QStringLiteral("stampatutte"))->trigger();
    else
        QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
}

// The outline of a ruling printout after its heading: for each ruling printed, two empty
// paragraphs, its numbered heading and its text.
QStringList rulingBlocks(const sentenze& w, int subject, int first, int last)
{
    QStringList texts;
    // Four entries per ruling; subject 3, rulings 3 to 5 give 12 entries after the document
    // heading.
    for (int n = first; n <= last; ++n)
        texts << QString() << QString()
              << QStringLiteral("Sentenza n.%1: %2").arg(n).arg(w.tabella.argomento(subject))
              << w.tabella.sentenza(subject, n);
    return texts;
}

// The document's paragraphs without the empty one that the last paragraph end opens.
QStringList bodyTexts(const DocxDocument& doc)
{
    // Only one trailing empty paragraph is dropped; empty ones inside the body stay.
    QStringList texts = doc.paragraphTexts();
    if (!texts.isEmpty() && texts.last().isEmpty())
        texts.removeLast();
    return texts;
}

} // namespace

class TestSentenze : public QObject
{
    Q_OBJECT
private slots:
    void loadFillsTheListAndTheTotal()
    {
        Run run("sentenze");
        sentenze& w = *run.window;
        // One list row per subject.
        QCOMPARE(w.List1->count(), 36);
        // Numbers are right-aligned: single digits get three leading spaces, two-digit numbers one
        // (" 10) Assemblea").
        QCOMPARE(w.List1->item(0)->text(), QStringLiteral("   1) Abbaini, mansarde, tetto"));
        QCOMPARE(w.List1->item(8)->text(), QStringLiteral("   9) Ascensore"));
        QCOMPARE(w.List1->item(9)->text(), QStringLiteral(" 10) Assemblea"));
        QCOMPARE(w.List1->item(35)->text(),
                 QStringLiteral(" 36) Varie (comunione, conto corrente)"));
        QCOMPARE(w.Label1->text(), QStringLiteral(" 511 sentenze totali"));
        // After loading no subject is chosen.
        QCOMPARE(w.List1->currentRow(), -1);
        QCOMPARE(w.windowTitle(), QStringLiteral("Vemiro: sentenze"));
    }

    void browsing_data()
    {
        // conta is the counter label, sent the ruling text, passo the status, bar the slider
        // value; ruling 0 expects an empty sent, -1 the end-of-list text.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("conta");
        QTest::addColumn<int>("subject"); // the ruling shown is of this subject
        QTest::addColumn<int>("ruling");  // 0: nothing shown, -1: the end-of-list text
        QTest::addColumn<QString>("passo");
        QTest::addColumn<int>("bar");

        // After loading the counter holds a single space and the bar stands at 1.
        QTest::newRow("after load") << QStringList() << " " << 0 << 0 << loadGuidance << 1;
        // Moving the bar before any subject shows the end-of-list text and counts 1, yet the bar
        // reads 1 again.
        QTest::newRow("bar moved before any subject")
            << QStringList{"bar:2"} << "1" << 0 << -1 << loadGuidance << 1;
        // Subject 2 has two rulings; choosing it shows ruling 1 with the bar at 1.
        QTest::newRow("subject of two rulings")
            << QStringList{"list:2"} << "1" << 2 << 1 << countGuidance(2) << 1;
        QTest::newRow("bar to the second ruling")
            << QStringList{"list:2", "bar:2"} << "2" << 2 << 2 << countGuidance(2) << 2;
        // One past the last (3 for two rulings) shows the end-of-list text. The next rows show the
        // bar cannot go beyond that, whether by a page step or by setting 100.
        QTest::newRow("bar past the last ruling")
            << QStringList{"list:2", "bar:3"} << "3" << 2 << -1 << countGuidance(2) << 3;
        QTest::newRow("large step beyond the end")
            << QStringList{"list:2", "bar:3", "page"} << "3" << 2 << -1 << countGuidance(2) << 3;
        QTest::newRow("far beyond the end")
            << QStringList{"list:2", "bar:100"} << "3" << 2 << -1 << countGuidance(2) << 3;
        QTest::newRow("back from the end")
            << QStringList{"list:2", "bar:3", "bar:1"} << "1" << 2 << 1 << countGuidance(2) << 1;
        // Subject 10 has 62 rulings, the bar reaching 62.
        QTest::newRow("largest subject")
            << QStringList{"list:10", "bar:62"} << "62" << 10 << 62 << countGuidance(62) << 62;
        // Clicking the current subject again starts it over at ruling 1.
        QTest::newRow("clicking the chosen subject again")
            << QStringList{"list:2", "bar:3", "click:2"} << "1" << 2 << 1 << countGuidance(2) << 1;
        // Subject 5 has 24 rulings; switching subjects resets the bar and counter to 1.
        QTest::newRow("clicking another subject")
            << QStringList{"list:2", "bar:2", "click:5"} << "1" << 5 << 1 << countGuidance(24) << 1;
        QTest::newRow("another subject puts the bar back")
            << QStringList{"list:10", "bar:5", "list:3"} << "1" << 3 << 1 << countGuidance(5) << 1;
        // Subject 3 has five rulings. Print all leaves the bar one past the last (6), showing the
        // end-of-list text whatever the starting position.
        QTest::newRow("print all from ruling 3 of 5")
            << QStringList{"list:3", "bar:3", "printall"} << "6" << 3 << -1 << printed << 6;
        QTest::newRow("print all from ruling 1")
            << QStringList{"list:3", "printall"} << "6" << 3 << -1 << printed << 6;
        QTest::newRow("print all at the end of list")
            << QStringList{"list:3", "bar:6", "printall"} << "6" << 3 << -1 << printed << 6;
        // Printing one ruling leaves the position where it was.
        QTest::newRow("print the ruling shown")
            << QStringList{"list:3", "bar:3", "print"} << "3" << 3 << 3 << printed << 3;
        // Printing with no subject chosen changes nothing on screen.
        QTest::newRow("print with nothing chosen")
            << QStringList{"print"} << " " << 0 << 0 << loadGuidance << 1;
    }

    void browsing()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, conta);
        QFETCH(int, subject);
        QFETCH(int, ruling);
        QFETCH(QString, passo);
        QFETCH(int, bar);

        Run run("sentenze");
        sentenze& w = *run.window;
        // Steps run in order on a freshly loaded window.
        for (const QString& step : steps)
            perform(w, step);
        QCOMPARE(w.conta->text(), conta);
        // Expected ruling text: the end-of-list text for -1, empty for 0, otherwise the table's
        // text for that subject and ruling.
        const QString shown = ruling == -1  ? endOfList
                              : ruling == 0 ? QString()
                                            : w.tabella.sentenza(subject, ruling);
        QCOMPARE(w.sent->text(), shown);
        QCOMPARE(w.passo->text(), passo);
        QCOMPARE(w.HScroll1->value(), bar);
        // The subject label and the list tooltip are only checked once a subject is chosen.
        if (subject > 0) {
            QCOMPARE(w.Label2->text(), w.tabella.argomento(subject));
            QCOMPARE(w.List1->toolTip(),
                     QStringLiteral("argomento scelto: ") + w.tabella.argomento(subject));
        }
    }

    void subjectNamesFitTheirLabel()
    {
        Run run("sentenze");
        sentenze& w = *run.window;
        // Each subject name must fit the label's contents width at the label's current font. The
        // font may shrink for long names, but never below 10 pt.
        for (int i = 1; i <= TabellaSentenze::argomenti; ++i) {
            w.List1->setCurrentRow(i - 1);
            const int needed = QFontMetrics(w.Label2->font()).horizontalAdvance(w.Label2->text());
            QVERIFY2(needed <= w.Label2->contentsRect().width(), qPrintable(w.Label2->text()));
            QVERIFY(w.Label2->font().pointSizeF() >= 10);
        }
        // Row 1 is subject 2. After the long names its label must be back at 13.5 pt, so a
        // shrunken font does not carry over.
        w.List1->setCurrentRow(1);
        QCOMPARE(w.Label2->font().pointSizeF(), 13.5);
    }

    void printingWithNothingChosenOnlyWarns()
    {
        Run run("sentenze");
        // With no subject chosen, the button only warns: one exclamation box with the control
        // title, no file and no document.
        run.window->ownButton->click();
        QCOMPARE(run.boxes.shown.size(), 1);
        QCOMPARE(run.boxes.lastPrompt(),
                 QStringLiteral("Non vi è nulla da stampare: scegliere un argomento da "
                                "visualizzare."));
        QCOMPARE(run.boxes.shown.last().style, style::Exclamation);
        QCOMPARE(run.boxes.shown.last().title, identity().titolocontrollo);
        QCOMPARE(run.filesWritten(), 0);
        QVERIFY(run.desktop.documents.isEmpty());
    }

    void printoutOfTheRulingShown_data() { printCommandRows(); }

    void printoutOfTheRulingShown()
    {
        QFETCH(QString, command);
        Run run("sentenze");
        sentenze& w = *run.window;
        // Subject 3, ruling 3, so the printout holds one ruling block.
        perform(w, "list:3");
        perform(w, "bar:3");
        runPrintCommand(w, QStringLiteral("stampa"), command);

        QCOMPARE(run.desktop.documents.size(), 1);
        // The file name carries the ruling number.
        QCOMPARE(QFileInfo(run.desktop.documents.last()).fileName(),
                 QStringLiteral("Sentenza n. 3 - Abuso.docx"));
        const auto doc = run.lastDocument();
        QVERIFY(doc);
        // Paragraphs: 0 heading, 1 and 2 empty, 3 the numbered heading, 4 the ruling text.
        QCOMPARE(bodyTexts(*doc), QStringList{"Condominio: Roma"} + rulingBlocks(w, 3, 3, 3));
        QCOMPARE(doc->defaultFont, QStringLiteral("Century Gothic"));
        QCOMPARE(doc->paragraphs[0].runs[0].size, 20.0);
        // Paragraph 1 is empty, so its size is read from the paragraph mark rather than from a
        // run.
        QCOMPARE(doc->paragraphs[1].markSize, 12.0);
        QCOMPARE(doc->paragraphs[3].runs[0].size, 12.0);
        QCOMPARE(doc->paragraphs[4].runs[0].size, 12.0);
        QVERIFY(allJustified(*doc));
        QCOMPARE(w.passo->text(), printed);
    }

    void printoutOfAllRulings_data()
    {
        // Print all covers the position the bar stands at through the subject's last ruling, which
        // is 5 for subject 3.
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("firstPrinted");
        QTest::addColumn<int>("lastPrinted");
        QTest::newRow("from ruling 3 of 5") << 3 << 3 << 5;
        QTest::newRow("from ruling 1") << 1 << 1 << 5;
        QTest::newRow("from the last ruling") << 5 << 5 << 5;
        // The end-of-list position prints its number with nothing under it.
        QTest::newRow("from the end of list") << 6 << 6 << 6;
    }

    void printoutOfAllRulings()
    {
        QFETCH(int, from);
        QFETCH(int, firstPrinted);
        QFETCH(int, lastPrinted);
        Run run("sentenze");
        sentenze& w = *run.window;
        perform(w, "list:3");
        perform(w, QStringLiteral("bar:%1").arg(from));
        perform(w, "printall");

        const auto doc = run.lastDocument();
        QVERIFY(doc);
        QCOMPARE(bodyTexts(*doc),
                 QStringList{"Condominio: Roma"} + rulingBlocks(w, 3, firstPrinted, lastPrinted));
        QVERIFY(allJustified(*doc));
        // After print all the flag is back at 0, so a later print covers one ruling only.
        QCOMPARE(w.tuttesentenze, 0);
        // Choosing the subject again and printing gives one ruling again.
        perform(w, "click:3");
        perform(w, "print");
        QCOMPARE(bodyTexts(*run.lastDocument()),
                 QStringList{"Condominio: Roma"} + rulingBlocks(w, 3, 1, 1));
    }

    // Rulings whose principle a later rule of law changed say so after the principle, on screen
    // and in the printout; the principle and the citation stay as they were. The notes say what
    // holds today and no longer what an earlier text of the law said.
    void laterLawNotes_data()
    {
        // says: phrases that must appear in the ruling's note. never: phrases that must not appear
        // there.
        QTest::addColumn<int>("subject");
        QTest::addColumn<int>("number");
        QTest::addColumn<QStringList>("says");
        QTest::addColumn<QStringList>("never");
        // Shared phrase lists; each row of the table below pairs one or more of them with a
        // subject and ruling number.
        const QStringList voidable = {QStringLiteral("non è nulla ma annullabile"),
                                      QStringLiteral("è invece nulla quella che stabilisce o "
                                                     "modifica i criteri di ripartizione in via "
                                                     "generale, per il futuro")};
        const QStringList everyVoidable = {QStringLiteral("nulla soltanto")};
        const QStringList metered = {
            QStringLiteral("dal 29 luglio 2020"), QStringLiteral("d.lgs. 73/2020"),
            QStringLiteral("almeno il 50 per cento agli effettivi prelievi volontari"),
            QStringLiteral("per esempio, secondo i millesimi, i metri quadrati o i metri cubi "
                           "utili oppure le potenze installate"),
            QStringLiteral("la norma tecnica UNI 10200 non è più obbligatoria")};
        const QStringList meteredBefore = {QStringLiteral("70 per cento"),
                                           QStringLiteral("impone di ripartire")};
        // Each text of the decree is credited with its own wording of when the request takes
        // effect.
        const QStringList timeBar = {
            QStringLiteral("impedisce la decadenza per una sola volta"),
            QStringLiteral("l'art. 5, comma 6, del d.lgs. 28/2010, dal momento della comunicazione "
                           "alle altre parti"),
            QStringLiteral("dal 30 giugno 2023, l'art. 8, comma 2, dello stesso decreto, dal "
                           "momento in cui la comunicazione perviene a conoscenza delle parti"),
            QStringLiteral("medesimo termine di decadenza, decorrente dal deposito del verbale "
                           "conclusivo")};
        const QStringList duration = {
            QStringLiteral("dal 25 gennaio 2025"), QStringLiteral("d.lgs. 216/2024"),
            QStringLiteral("non più di sei mesi"),
            QStringLiteral("per periodi di non più di tre mesi ciascuno"),
            QStringLiteral("disposta dal giudice può essere prorogata una sola volta")};
        // The 2022 decree is credited with nothing: the closing-report clause was not in its text.
        const QStringList mediationBefore = {
            QStringLiteral("149/2022"), QStringLiteral("altri tre mesi"),
            QStringLiteral("da quando la comunicazione giunge a conoscenza delle parti")};
        const QStringList moved = {QStringLiteral("nel quarto comma dello stesso articolo")};
        const struct {
            int subject;
            int number;
            QStringList says;
            QStringList never;
        } rows[] = {
            {1, 10, voidable, everyVoidable},
            {12, 16, voidable, everyVoidable},
            {28, 12, voidable, everyVoidable},
            {32, 4, voidable, everyVoidable},
            {9,
             2,
             {QStringLiteral("Cassazione, sez. unite, n. 9839/2021"),
              QStringLiteral("può far valere anche l'annullabilità della deliberazione, ma "
                             "soltanto con una domanda riconvenzionale di annullamento proposta "
                             "nei trenta giorni dell'art. 1137 c.c.")},
             {}},
            {28, 18, metered, meteredBefore},
            {28, 19, metered, meteredBefore},
            {28, 20, metered, meteredBefore},
            {29, 19, metered, meteredBefore},
            {29, 26, metered, meteredBefore},
            {13, 5, timeBar, mediationBefore},
            {13, 6, timeBar + duration, mediationBefore},
            {26,
             12,
             {QStringLiteral("art. 1117-ter c.c."),
              QStringLiteral("i quattro quinti dei partecipanti al condominio e i quattro quinti "
                             "del valore dell'edificio"),
              QStringLiteral("per soddisfare esigenze di interesse condominiale"),
              QStringLiteral("la convocazione dell'assemblea deve indicare, a pena di nullità, le "
                             "parti comuni oggetto della modificazione e la nuova destinazione "
                             "d'uso"),
              QStringLiteral("affissa per almeno trenta giorni consecutivi nei locali di maggior "
                             "uso comune"),
              QStringLiteral("lettera raccomandata o equipollenti mezzi telematici, in modo da "
                             "pervenire almeno venti giorni prima della data dell'assemblea"),
              QStringLiteral("la deliberazione deve dichiarare espressamente che questi "
                             "adempimenti sono stati effettuati"),
              QStringLiteral("vietate le modifiche che possono recare pregiudizio alla stabilità o "
                             "alla sicurezza del fabbricato o che ne alterano il decoro "
                             "architettonico")},
             {}},
            {9,
             3,
             {QStringLiteral("dal 18 giugno 2013"),
              QStringLiteral("«Manutenzione e sostituzione delle scale e degli ascensori»"),
              QStringLiteral("si applica direttamente anche all'ascensore"),
              QStringLiteral("per metà in ragione del valore delle singole unità e per l'altra "
                             "metà in misura proporzionale all'altezza di ciascun piano dal "
                             "suolo")},
             {}},
            // The reduced majority needs an energy certificate or audit. That condition is older
            // than the 2012 reform, which changed only the majority: it is not dated. What
            // secondary sources say of the 2006 decree was not confirmed and is not stated.
            {29,
             10,
             {QStringLiteral("la sentenza applica un testo anteriore dell'art. 26, comma 2, della "
                             "l. 10/1991"),
              QStringLiteral("nel testo oggi in vigore (modificato da ultimo, per la maggioranza, "
                             "dall'art. 28, comma 1, della l. 220/2012, dal 18 giugno 2013) la "
                             "maggioranza ridotta"),
              QStringLiteral("almeno un terzo del valore dell'edificio vale soltanto per gli "
                             "interventi individuati da un attestato di prestazione energetica o "
                             "da una diagnosi energetica redatti da un tecnico abilitato"),
              QStringLiteral("maggioranza dell'art. 1120, comma 2, c.c.: maggioranza degli "
                             "intervenuti e almeno la metà del valore dell'edificio")},
             {QStringLiteral("311/2006"), QStringLiteral("testo originario"),
              QStringLiteral("dal 18 giugno 2013, nel testo modificato")}},
            {12, 19, moved, {}},
            {7, 2, moved, {}}};
        // Row names read "subject/number", for example "28/12".
        for (const auto& row : rows)
            QTest::addRow("%d/%d", row.subject, row.number)
                << row.subject << row.number << row.says << row.never;
    }
    void laterLawNotes()
    {
        QFETCH(int, subject);
        QFETCH(int, number);
        QFETCH(QStringList, says);
        QFETCH(QStringList, never);
        Run run("sentenze");
        sentenze& w = *run.window;
        // Choosing the subject and moving the bar shows that ruling.
        perform(w, QStringLiteral("list:%1").arg(subject));
        perform(w, QStringLiteral("bar:%1").arg(number));
        const QString shown = w.sent->text();
        // The note starts at this marker. The citation starts at the last ") - (", so parentheses
        // inside the note cannot be mistaken for it.
        const qsizetype note = shown.indexOf(QStringLiteral(" (nota di aggiornamento: "));
        const qsizetype citation = shown.lastIndexOf(QStringLiteral(") - ("));
        // The note must follow some principle text (index above 0) and come before the citation.
        QVERIFY2(note > 0 && citation > note, qPrintable(shown));
        // The span runs from the marker through the ")" of ") - (". For note 100 and citation 400,
        // mid(100, 301) covers indices 100 to 400. The phrases are therefore searched in the note
        // only, never in the principle or the citation.
        const QString notes = shown.mid(note, citation + 1 - note);
        for (const QString& part : says)
            QVERIFY2(notes.contains(part), qPrintable(part + u'\n' + shown));
        for (const QString& part : never)
            QVERIFY2(!notes.contains(part), qPrintable(part + u'\n' + shown));

        // The printed ruling must end with exactly the shown text, note included.
        perform(w, "print");
        const auto doc = run.lastDocument();
        QVERIFY(doc);
        QCOMPARE(bodyTexts(*doc).last(), shown);
    }

    void headingWithoutRegister()
    {
        // With no register name the heading ends right after "Condominio: ".
        Run run("sentenze", QString());
        perform(*run.window, "list:1");
        perform(*run.window, "print");
        const auto doc = run.lastDocument();
        QVERIFY(doc);
        QCOMPARE(doc->paragraphs[0].text, QStringLiteral("Condominio: "));
    }

    void failedPrintoutShowsNoSuccess()
    {
        Run run("sentenze");
        // The failed printout shows one box naming the folder, and the status keeps the count
        // guidance instead of the printed message.
        run.desktop.succeed = false;
        perform(*run.window, "list:2");
        perform(*run.window, "print");
        QCOMPARE(run.boxes.shown.size(), 1);
        QVERIFY(run.boxes.lastPrompt().contains(run.folder.path()));
        QCOMPARE(run.window->passo->text(), countGuidance(2));
    }

    void twoPrintoutsMakeTwoDocuments()
    {
        Run run("sentenze");
        perform(*run.window, "list:2");
        perform(*run.window, "print");
        perform(*run.window, "print");
        QCOMPARE(run.desktop.documents.size(), 2);
        // Each printout gets its own path, so the second does not replace the first.
        QVERIFY(run.desktop.documents[0] != run.desktop.documents[1]);
        QCOMPARE(run.filesWritten(), 2);
    }

    void showingAgainAfterClosingStartsAfresh()
    {
        Run run("sentenze");
        perform(*run.window, "list:2");
        perform(*run.window, "bar:2");
        // Unloading defers the window's deletion; flushing DeferredDelete destroys it before the
        // load, so the load builds a new window instead of reusing the old one.
        Forms::instance().unload(QStringLiteral("sentenze"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto* again = Forms::instance().load<sentenze>(QStringLiteral("sentenze"));
        QVERIFY(again);
        // The fresh window has no subject and no rulings chosen, and shows the load guidance.
        QCOMPARE(again->argomentoscelto, 0);
        QCOMPARE(again->quantesentenze, 0);
        QCOMPARE(again->conta->text(), QStringLiteral(" "));
        QCOMPARE(again->List1->count(), 36);
        QCOMPARE(again->passo->text(), loadGuidance);
    }
};

QTEST_MAIN(TestSentenze)
#include "test_sentenze.moc"
