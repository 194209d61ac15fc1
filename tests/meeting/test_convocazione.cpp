// The convocation window: set-up, the agenda paging, the guidance line, the length warning, the
// subject list, the condominium's name and the file commands.
#include "convocazionefixture.h"
#include "filebytes.h"

#include "meeting/fileavviso.h"
#include "platform/clock.h"
#include "platform/messagebox.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QtTest>

using namespace vemiro;
using namespace vemiro::testing;

namespace
{

// The default opening sentence, which is 100 characters long (as setUp checks), so it is longer
// than the 85-character print limit; lengthWarningOnTheOrderNumberOnly relies on it to show that
// this box never warns.
const QString defaultTest = QStringLiteral("La S/V è invitata a partecipare all'assemblea dei "
                                           "condomini convocata secondo il seguente calendario");
// The default wording of the reason box (discut). It is compared verbatim right after
// construction.
const QString defaultDiscut =
    QStringLiteral("per discutere i seguenti punti all'ordine del giorno:");
// The guidance text shown once every step is filled. Tests reach it through fillAll and use it as
// the baseline before emptying a single field.
const QString lastStep = QStringLiteral(
    "correggere, archiviare i dati o procedere con la stampa degli avvisi ai condomini");

// Builds one "number:text" string for each of the five visible agenda rows, using the 1-based nu
// and giorn rows. For example, with the top item at 16 and item 17 set to "Varie", it gives "16:",
// "17:Varie", "18:", "19:", "20:".
QStringList shownItems(const convocazione* w)
{
    QStringList texts;
    for (int k = 1; k <= 5; ++k)
        texts << w->nu[k]->text() + QStringLiteral(":") + w->giorn[k]->text();
    return texts;
}

} // namespace

// Qt Test runs each slot as a test. A slot ending in _data supplies rows to the slot of the same
// name, which QFETCH then reads once per row. Every test function builds its own
// ConvocazioneWindow fixture, so window state is not carried from one test to the next.
class TestConvocazione : public QObject
{
    Q_OBJECT
private slots:
    // The notice's date is the program's today, shown whole in its box.
    void noticeDateIsTodayInItalian_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("dat0");
        // Each row pairs the program's today with the dd/MM/yyyy text expected in the box. One row
        // expects a leading zero on both day and month.
        QTest::newRow("monday") << QDate(2026, 12, 14) << "14/12/2026";
        QTest::newRow("sunday") << QDate(2027, 1, 3) << "03/01/2027";
        QTest::newRow("long weekday") << QDate(2026, 12, 16) << "16/12/2026";
    }
    void noticeDateIsTodayInItalian()
    {
        QFETCH(QDate, today);
        QFETCH(QString, dat0);
        // The fake today must be in place while the window is built. It is cleared again before
        // the check, so the box must already hold the date from construction, and later tests go
        // back to the real clock.
        setToday(today);
        ConvocazioneWindow f;
        setToday(std::nullopt);
        QCOMPARE(f.w->dat0->text(), dat0);
        // Measures the text in the box's own font against the inner contents rectangle, so the
        // date fits without being clipped.
        QVERIFY(QFontMetrics(f.w->dat0->font()).horizontalAdvance(dat0) <
                f.w->dat0->contentsRect().width());
    }

    void setUp()
    {
        ConvocazioneWindow f;
        convocazione* w = f.w;
        QCOMPARE(w->windowTitle(),
                 QStringLiteral("Vemiro: avviso di convocazione dell'assemblea dei condomini"));
        QCOMPARE(w->passo->text(), QStringLiteral("prelevare i dati del condominio dall'archivio"));
        // The same 85-character limit that the order-number warning uses.
        QCOMPARE(w->lunghezzamassima, 85);
        // The agenda item shown in the first of the five rows; scrolling changes it.
        QCOMPARE(w->primopunto, 1);
        QCOMPARE(w->test->text(), defaultTest);
        QCOMPARE(defaultTest.size(), 100);
        QCOMPARE(w->discut->text(), defaultDiscut);
        // The list holds two entries, but neither is chosen at start, so the current text is
        // empty.
        QCOMPARE(w->oggett->currentText(), QString());
        QCOMPARE(w->oggett->count(), 2);
        QCOMPARE(w->oggett->itemText(0),
                 QStringLiteral("convocazione asemblea di condominio in seduta ordinaria"));
        QCOMPARE(w->oggett->itemText(1),
                 QStringLiteral("convocazione assemblea di condominio in seduta straordinaria"));
        // The notice's date starts as today, as the help message says.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4}$"))
                     .match(w->dat0->text())
                     .hasMatch(),
                 qPrintable(w->dat0->text()));
        QVERIFY(w->ncopie[1]->isChecked());
        QVERIFY(!w->ncopie[2]->isChecked());
        QCOMPARE(w->ncopie[2]->text(), QStringLiteral("copia per condomino + ricevuta"));
        QCOMPARE(w->Frame1->title(), QStringLiteral("numero di copie"));
        // With five rows visible, a top value of 16 shows items 16 to 20. That is the last page
        // the scroll bar can reach.
        QCOMPARE(w->VScroll1->minimum(), 1);
        QCOMPARE(w->VScroll1->maximum(), 16);
        QCOMPARE(w->VScroll1->pageStep(), 5);
        QCOMPARE(shownItems(w), (QStringList{"1:", "2:", "3:", "4:", "5:"}));
        // Agenda items start unset, which is a different state from empty text;
        // pagingKeepsTheAgenda shows when an unset item turns into an empty one.
        for (int i = 1; i <= Avviso::punti; ++i)
            QVERIFY(w->ordinedelgiorno[i].isUnset());
        QCOMPARE(w->nomefile, QString());
        // The file name the first save dialog proposes, as saveThenOpenRoundTrip checks on the
        // request.
        QCOMPARE(w->CommonDialog1.FileName, QStringLiteral("Vemiro-avvisi-"));
        QCOMPARE(w->ownButton->objectName(), QStringLiteral("cmdstampa"));
    }

    // Labels show what they are given, never markup, and every fixed caption fits its label.
    void labelsArePlainAndFit()
    {
        ConvocazioneWindow f;
        for (QLabel* label :
             {f.w->lb1, f.w->nome, f.w->Label2, f.w->Label9, f.w->Label4, f.w->Label6, f.w->Label10,
              f.w->Label7, f.w->Label11, f.w->Label12, f.w->Label13, f.w->Label1, f.w->Label8}) {
            // Plain text means a name with markup is shown literally; the Aurora call at the end
            // of this test checks exactly that.
            QCOMPARE(label->textFormat(), Qt::PlainText);
            // Each fixed caption's width in the label's own font must not exceed the label's
            // width. The radio buttons below are measured by their size hint instead.
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->text()));
        }
        for (QRadioButton* option : {f.w->ncopie[1], f.w->ncopie[2]})
            QVERIFY2(option->sizeHint().width() <= option->width(), qPrintable(option->text()));
        f.w->mostranomecondominio(QStringLiteral("<b>Aurora</b>"));
        QCOMPARE(f.w->nome->text(), QStringLiteral("<b>Aurora</b>"));
    }

    void pagingKeepsTheAgenda()
    {
        ConvocazioneWindow f;
        convocazione* w = f.w;
        // The top item is 1, so the first row edits item 1 of ordinedelgiorno.
        typeAtEnd(w->giorn[1], QStringLiteral("Bilancio"));
        QCOMPARE(w->ordinedelgiorno[1], Value(QStringLiteral("Bilancio")));
        // With the top at 13, the fifth row shows item 13 + 5 - 1 = 17, which is where "Varie"
        // lands.
        w->VScroll1->setValue(13);
        QCOMPARE(w->primopunto, 13);
        typeAtEnd(w->giorn[5], QStringLiteral("Varie"));
        QCOMPARE(w->ordinedelgiorno[17], Value(QStringLiteral("Varie")));

        // Paging redraws the rows from ordinedelgiorno, so text typed on other pages comes back in
        // its own row.
        w->VScroll1->setValue(16);
        QCOMPARE(shownItems(w), (QStringList{"16:", "17:Varie", "18:", "19:", "20:"}));
        w->VScroll1->setValue(1);
        QCOMPARE(shownItems(w), (QStringList{"1:Bilancio", "2:", "3:", "4:", "5:"}));
        // A never-set item becomes an empty text only where its box's text changed.
        QCOMPARE(w->ordinedelgiorno[20], Value(QString()));
        QCOMPARE(w->ordinedelgiorno[2], Value(QString()));
        // Item 16 appeared in the row that had shown item 13, which was empty, and item 3 appeared
        // in the row that had shown item 18, also empty. Neither box's text changed, so both items
        // stay unset.
        QVERIFY(w->ordinedelgiorno[16].isUnset());
        QVERIFY(w->ordinedelgiorno[3].isUnset());

        // The arrows move by one item, the track by five.
        w->VScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        // One arrow step from 1 gives 2.
        QCOMPARE(w->primopunto, 2);
        w->VScroll1->triggerAction(QAbstractSlider::SliderPageStepAdd);
        // A page step adds five, so 2 becomes 7.
        QCOMPARE(w->primopunto, 7);
    }

    // The tab key walks the notice in reading order: the agenda before the notice's date.
    void tabOrderFollowsTheNotice()
    {
        ConvocazioneWindow f;
        convocazione* w = f.w;
        // Key events and focus only take effect in the active window, so the test activates the
        // window and waits for it before pressing Tab.
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        // Puts focus on a box, presses Tab there, and returns the widget that receives focus.
        const auto next = [](QWidget* from) {
            from->setFocus();
            QTest::keyClick(from, Qt::Key_Tab);
            return QApplication::focusWidget();
        };
        QCOMPARE(next(w->numer), w->test);
        QCOMPARE(next(w->luog1), w->dat2);
        QCOMPARE(next(w->giorn[1]), w->giorn[2]);
        // Tab from the last agenda row reaches the notice's date, so the agenda comes before the
        // date in tab order.
        QCOMPARE(next(w->giorn[5]), w->dat0);
        QCOMPARE(next(w->dat0), w->notes);
    }

    void guidanceLine_data()
    {
        QTest::addColumn<int>("emptied"); // field in file order, -1 the agenda's first item
        QTest::addColumn<QString>("expected");
        // Rows are listed in the order the guidance checks the fields. The agenda (-1) sits
        // between the reason (9) and the notice's date (10), so emptying any one field names
        // exactly that field's step.
        const struct {
            int field;
            const char* text;
        } steps[] = {
            {0, "scegliere o digitare l'oggetto dell'avviso, oppure prelevare i dati "
                "dall'archivio"},
            {1, "digitare il numero d'ordine dell'assemblea"},
            {2, "digitare il testo dell'avviso"},
            {3, "digitare il giorno della prima convocazione"},
            {4, "digitare l'ora della prima convocazione"},
            {5, "digitare il luogo della prima convocazione"},
            {6, "digitare il giorno della seconda convocazione (il giorno dopo la prima o "
                "massimo dopo 10 giorni)"},
            {7, "digitare l'ora della seconda convocazione"},
            {8, "digitare il luogo della seconda convocazione"},
            {9, "digitare il motivo della convocazione"},
            {-1, "digitare almeno un punto all'ordine del giorno"},
            {10, "digitare la data dell'avviso (la comunicazione deve avvenire almeno 5 giorni "
                 "prima della convocazione)"},
            {11, "digitare eventuali note (firmare per ricevuta, raccomandata a mano, ecc.)"},
        };
        // Each row is named after its field number; the agenda's row is therefore named "field
        // -1".
        for (const auto& step : steps)
            QTest::addRow("field %d", step.field) << step.field << QString::fromUtf8(step.text);
    }
    void guidanceLine()
    {
        QFETCH(int, emptied);
        QFETCH(QString, expected);
        ConvocazioneWindow f;
        convocazione* w = f.w;
        // Fills every field, which is the precondition for emptying just one field below.
        f.fillAll();
        QCOMPARE(w->passo->text(), lastStep);
        // Every earlier step holds, so the first empty field names the step; a blank text is
        // not empty.
        if (emptied == -1) {
            // The top item is 1 here, so clearing the first row empties agenda item 1, the only
            // item the agenda step looks at.
            w->giorn[1]->setText(QString());
        } else if (emptied == 0) {
            // The subject is emptied through the combo box's edit text. The notes get a single
            // space, which still counts as filled, so the expected step stays the subject's.
            w->oggett->setEditText(QString());
            w->notes->setText(QStringLiteral(" "));
        } else {
            // Indexed by field number in file order. Slot 0 is null because field 0 is the subject
            // combo box, which is handled above.
            QLineEdit* boxes[] = {nullptr, w->numer, w->test,  w->dat1,   w->or1,  w->luog1,
                                  w->dat2, w->or2,   w->luog2, w->discut, w->dat0, w->notes};
            boxes[emptied]->setText(QString());
        }
        QCOMPARE(w->passo->text(), expected);
        // The guidance line must show its whole text, including the longest steps.
        QVERIFY(showsWhole(w->passo));
    }

    void agendaStepLooksAtItemOneOnly()
    {
        ConvocazioneWindow f;
        convocazione* w = f.w;
        f.fillAll();
        // Empties item 1 while it is shown in the first row.
        w->giorn[1]->setText(QString());
        w->VScroll1->setValue(6);
        // After scrolling to 6, the first row edits item 6. A filled item 6 does not satisfy the
        // agenda step, because only item 1 is checked.
        typeAtEnd(w->giorn[1], QStringLiteral("punto sei"));
        QCOMPARE(w->passo->text(),
                 QStringLiteral("digitare almeno un punto all'ordine del giorno"));
        // Item 1 is set straight in the data to a single space. The notes edit that follows
        // changes a box, after which the guidance shows the last step, so a blank item 1 counts as
        // present.
        w->ordinedelgiorno[1] = Value(QStringLiteral(" "));
        w->notes->setText(QStringLiteral("firmare"));
        QCOMPARE(w->passo->text(), lastStep);
    }

    void lengthWarningOnTheOrderNumberOnly()
    {
        ConvocazioneWindow f;
        convocazione* w = f.w;
        const QString warning =
            QStringLiteral("Per una stampa corretta non digitare dati lunghi più di  85 spazi.");
        // Exactly 85 characters is within the limit, so no message appears.
        typeAtEnd(w->numer, QString(85, u'9'));
        QCOMPARE(f.boxes.shown.size(), 0);
        // The 86th character brings up one exclamation message titled with the program's check
        // title.
        typeAtEnd(w->numer, QStringLiteral("9"));
        QCOMPARE(f.boxes.prompts(), QStringList{warning});
        QCOMPARE(f.boxes.shown[0].style, style::Exclamation);
        QCOMPARE(f.boxes.shown[0].title, identity().titolocontrollo);
        // The warning does not shorten the text; all 86 characters stay in the box.
        QCOMPARE(w->numer->text().size(), 86);
        // Every change that leaves the text above 85 warns again: 87 characters gives a second
        // message.
        typeAtEnd(w->numer, QStringLiteral("9"));
        QCOMPARE(f.boxes.shown.size(), 2);
        // Backspacing to 86 is still above the limit, so a third message appears.
        QTest::keyClick(w->numer, Qt::Key_Backspace);
        QCOMPARE(f.boxes.shown.size(), 3);
        // Back at 85, nothing more is shown.
        QTest::keyClick(w->numer, Qt::Key_Backspace);
        QCOMPARE(f.boxes.shown.size(), 3);
        // Other fields never warn, the 100-character opening sentence included.
        typeAtEnd(w->luog1, QString(120, u'x'));
        // The opening sentence grows from 100 to 101 characters without any message, as does the
        // place field at 120.
        typeAtEnd(w->test, QStringLiteral("."));
        QCOMPARE(f.boxes.shown.size(), 3);
    }

    void choosingASubjectWithoutRegisterLoadsOne()
    {
        ConvocazioneWindow f;
        convocazione* w = f.w;
        RegisterStandIn* dati = f.registerWindow();
        // Typing is no choice.
        typeAtEnd(w->oggett->lineEdit(), QStringLiteral("assemblea"));
        QCOMPARE(f.boxes.shown.size(), 0);
        QCOMPARE(dati->opened, 0);

        // Queues the register that the next opening of the register window will load.
        dati->next = ownersRegister(QStringLiteral("Aurora"), 2);
        w->oggett->setFocus();
        // Down on the closed combo box picks the next entry (the first, from none), and that
        // counts as a choice.
        QTest::keyClick(w->oggett, Qt::Key_Down);
        // With no register loaded, a choice brings up a critical message and then opens the
        // register window.
        QCOMPARE(f.boxes.prompts(), QStringList{"Richiamare dall'archivio i dati del condominio."});
        QCOMPARE(f.boxes.shown[0].style, style::Critical);
        QCOMPARE(f.boxes.shown[0].title, identity().titolocontrollo);
        QCOMPARE(dati->opened, 1);
        // The register window has loaded the queued register and is no longer shown; its name now
        // appears in the window.
        QVERIFY(!dati->isVisible());
        QCOMPARE(w->nome->text(), QStringLiteral("Aurora"));
        QCOMPARE(w->oggett->currentText(), w->oggett->itemText(0));
        // With a subject chosen and a register loaded, the guidance moves on to the order number.
        QCOMPARE(w->passo->text(), QStringLiteral("digitare il numero d'ordine dell'assemblea"));

        // With a register the choice only renews the guidance line.
        QTest::keyClick(w->oggett, Qt::Key_Down);
        // No new message, and the register window is not opened again.
        QCOMPARE(f.boxes.shown.size(), 1);
        QCOMPARE(dati->opened, 1);
        QCOMPARE(w->oggett->currentText(), w->oggett->itemText(1));
        // The chosen subject, longer than the box, shows from its start.
        QCOMPARE(w->oggett->lineEdit()->cursorPosition(), 0);
    }

    // A typed subject, even one equal to an entry of the list, is no choice: neither Enter nor
    // leaving the box asks for the register, and the guidance line stays as it was.
    void typedSubjectIsNoChoice_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        // "entry" is a token: the test replaces it with the text of the list's second entry before
        // typing.
        QTest::newRow("an entry, Enter") << "entry" << int(Qt::Key_Return);
        QTest::newRow("an entry, keypad Enter") << "entry" << int(Qt::Key_Enter);
        QTest::newRow("an entry, Tab") << "entry" << int(Qt::Key_Tab);
        QTest::newRow("other text, Enter") << "assemblea" << int(Qt::Key_Return);
    }
    void typedSubjectIsNoChoice()
    {
        QFETCH(QString, typed);
        QFETCH(int, key);
        ConvocazioneWindow f;
        convocazione* w = f.w;
        RegisterStandIn* dati = f.registerWindow();
        // The window must be active for the typed keys and the focus move to reach it.
        QVERIFY(QTest::qWaitForWindowActive(w));
        const QString text = typed == "entry" ? w->oggett->itemText(1) : typed;
        const QString guidance = w->passo->text();

        typeAtEnd(w->oggett->lineEdit(), text);
        // The key goes to whatever has focus after typing, which is the combo box's line edit.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));

        QCOMPARE(f.boxes.shown.size(), 0);
        QCOMPARE(dati->opened, 0);
        QCOMPARE(w->oggett->currentText(), text);
        QCOMPARE(w->passo->text(), guidance);
        // Leaving the box with Tab moves focus away, yet it still opens nothing and shows no
        // message.
        if (key == Qt::Key_Tab)
            QVERIFY(!w->oggett->hasFocus());
    }

    void nameFromTheRegisterRenewsTheGuidance()
    {
        ConvocazioneWindow f;
        // The name is shown through the NomeCondominioView interface, which the window converts to
        // directly.
        NomeCondominioView* view = f.w;
        view->mostranomecondominio(QStringLiteral("Aurora"));
        QCOMPARE(f.w->nome->text(), QStringLiteral("Aurora"));
        // The subject is still empty, so the guidance asks for it first.
        QCOMPARE(f.w->passo->text(),
                 QStringLiteral("scegliere o digitare l'oggetto dell'avviso, oppure prelevare i "
                                "dati dall'archivio"));
    }

    void firstOpenLoadsTheRegisterThenTheNotice()
    {
        ConvocazioneWindow f;
        convocazione* w = f.w;
        RegisterStandIn* dati = f.registerWindow();
        dati->next = ownersRegister(QStringLiteral("Aurora"), 1);
        // Toolbar button 1 is Open. With no register loaded, it loads the register window first
        // and asks for no file.
        w->Toolbar1_ButtonClick(1);
        QCOMPARE(dati->opened, 1);
        QVERIFY(f.dialogs.asked.isEmpty());
        QCOMPARE(w->nome->text(), QStringLiteral("Aurora"));

        w->Toolbar1_ButtonClick(1); // cancelled
        QCOMPARE(dati->opened, 1);
        QCOMPARE(f.dialogs.asked.size(), 1);
        const FileDialogRequest& request = f.dialogs.asked[0].request;
        QCOMPARE(f.dialogs.asked[0].kind, QStringLiteral("open"));
        QCOMPARE(request.title, QStringLiteral("Apri file"));
        // Two filters, the second limited to files with the notice prefix. filterIndex 2 selects
        // that one.
        QCOMPARE(request.filter,
                 QStringLiteral("Tutti i file (*.*) | *.*|File Vemiro-avvisi- | Vemiro-avvisi-*"));
        QCOMPARE(request.filterIndex, 2);
        QCOMPARE(request.fileName, QString());
        // With the dialog cancelled, the notice keeps its default text.
        QCOMPARE(w->test->text(), defaultTest);
    }

    void saveThenOpenRoundTrip()
    {
        ConvocazioneWindow f;
        convocazione* w = f.w;
        w->mostranomecondominio(QStringLiteral("Aurora"));
        f.fillAll();
        w->luog1->setText(QStringLiteral("via Po, 3, Torino"));
        // A non-ASCII character in an agenda item checks that the file keeps it through the round
        // trip.
        w->giorn[2]->setText(QStringLiteral("Preventivo €"));
        const QString first = f.path(QStringLiteral("Vemiro-avvisi-uno"));
        // Queues the answer the next file dialog returns.
        f.dialogs.files << first;
        // Toolbar button 2 is Save. With no file name yet, it asks, proposing the bare prefix.
        w->Toolbar1_ButtonClick(2);
        QCOMPARE(f.dialogs.asked.size(), 1);
        QCOMPARE(f.dialogs.asked[0].kind, QStringLiteral("save"));
        QCOMPARE(f.dialogs.asked[0].request.title, QStringLiteral("Salva file"));
        QCOMPARE(f.dialogs.asked[0].request.filter,
                 QStringLiteral("File Vemiro-avvisi- | Vemiro-avvisi-*"));
        QCOMPARE(f.dialogs.asked[0].request.filterIndex, 1);
        QCOMPARE(f.dialogs.asked[0].request.fileName, QStringLiteral("Vemiro-avvisi-"));
        QCOMPARE(w->nomefile, first);
        const Avviso saved = w->avviso();
        // Reading the file back gives an Avviso equal to what the window holds.
        QCOMPARE(std::get<Avviso>(leggifileavviso(first)), saved);

        // Saving again writes over the same file with no dialog.
        w->notes->setText(QStringLiteral("firmare per ricevuta"));
        w->salva_Click();
        QCOMPARE(f.dialogs.asked.size(), 1);
        // Field 11 is the notes, the same index the boxes table in guidanceLine uses.
        QCOMPARE(std::get<Avviso>(leggifileavviso(first)).campo[11],
                 QStringLiteral("firmare per ricevuta"));

        // Save under a new name always asks.
        const QString second = f.path(QStringLiteral("Vemiro-avvisi-due"));
        f.dialogs.files << second;
        // Save under a new name always asks, with its own dialog title, and the window then
        // remembers the new file.
        w->menuItem(QStringLiteral("salvano"))->trigger();
        QCOMPARE(f.dialogs.asked.size(), 2);
        QCOMPARE(f.dialogs.asked[1].request.title, QStringLiteral("Salva file con nome"));
        QCOMPARE(w->nomefile, second);

        // Reading back after a clear and a scroll shows the notice with items 1 to 5.
        w->cancella_Click();
        // Scrolling before opening checks that a read brings the agenda back to item 1.
        w->VScroll1->setValue(9);
        f.dialogs.files << first;
        w->apri_Click();
        QCOMPARE(w->nomefile, first);
        QCOMPARE(w->luog1->text(), QStringLiteral("via Po, 3, Torino"));
        QCOMPARE(w->notes->text(), QStringLiteral("firmare per ricevuta"));
        QCOMPARE(w->oggett->currentText(), QStringLiteral("assemblea ordinaria"));
        // numeroordine, a variable outside the window, also follows the order number read from the
        // file.
        QCOMPARE(numeroordine, QStringLiteral("numer typed"));
        QCOMPARE(w->primopunto, 1);
        QCOMPARE(w->VScroll1->value(), 1);
        QCOMPARE(shownItems(w), (QStringList{"1:Bilancio", "2:Preventivo €", "3:", "4:", "5:"}));
        QCOMPARE(w->passo->text(), lastStep);
        // A file within the limits opens without any message.
        QVERIFY(f.boxes.shown.isEmpty());
    }

    void openingALongOrderNumberWarnsAndCompletes()
    {
        ConvocazioneWindow f;
        convocazione* w = f.w;
        w->mostranomecondominio(QStringLiteral("Aurora"));
        Avviso a;
        // A 90-character order number is above the 85 limit, so opening should warn.
        a.campo[1] = QString(90, u'7');
        a.campo[11] = QStringLiteral("nota");
        const QString file = f.path(QStringLiteral("Vemiro-avvisi-lungo"));
        // salvafileavviso's result is falsy when the write succeeds, hence the negation.
        QVERIFY(!salvafileavviso(file, a));
        f.dialogs.files << file;
        w->apri_Click();
        // The warning comes once, and loading still completes: the notes and the remembered file
        // name are set.
        QCOMPARE(f.boxes.shown.size(), 1);
        QVERIFY(f.boxes.lastPrompt().startsWith(QStringLiteral("Per una stampa corretta")));
        QCOMPARE(w->notes->text(), QStringLiteral("nota"));
        QCOMPARE(w->nomefile, file);
    }

    // A file that is not a notice changes nothing, and the next save still goes to the notice
    // read before, never over the file refused.
    void refusedFileChangesNothing()
    {
        ConvocazioneWindow f;
        convocazione* w = f.w;
        w->mostranomecondominio(QStringLiteral("Aurora"));
        f.fillAll();
        const QString notice = f.path(QStringLiteral("Vemiro-avvisi-buono"));
        f.dialogs.files << notice;
        // No file name yet, so this save asks and takes the queued notice path.
        w->salva_Click();
        const Avviso before = w->avviso();

        const QString registerFile = f.path(QStringLiteral("Vemiro-dati-Aurora"));
        // Bytes in the register's layout rather than a notice's, so reading it as a notice is
        // refused.
        const QByteArray registerBytes = "\"Aurora\",1,\r\n\"Rossi\",\"via Po\",\"1\",0,\r\n";
        {
            QFile file(registerFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(registerBytes);
        }
        f.dialogs.files << registerFile;
        w->apri_Click();
        // Exactly one critical message, naming the refused file.
        QCOMPARE(f.boxes.shown.size(), 1);
        QCOMPARE(f.boxes.shown[0].style, style::Critical);
        QVERIFY2(f.boxes.lastPrompt().contains(QStringLiteral("non è un avviso di convocazione")),
                 qPrintable(f.boxes.lastPrompt()));
        QVERIFY(f.boxes.lastPrompt().contains(registerFile));
        // Neither the window's data nor the remembered file changes.
        QCOMPARE(w->avviso(), before);
        QCOMPARE(w->nomefile, notice);

        w->notes->setText(QStringLiteral("dopo"));
        w->salva_Click();
        // The refused file keeps its bytes; the later save goes to the notice instead.
        QCOMPARE(fileBytes(registerFile), registerBytes);
        QCOMPARE(std::get<Avviso>(leggifileavviso(notice)).campo[11], QStringLiteral("dopo"));
    }

    void failedSaveSaysSoAndKeepsNoName()
    {
        ConvocazioneWindow f;
        convocazione* w = f.w;
        // A path under a folder the test never creates, so the write fails.
        f.dialogs.files << f.path(QStringLiteral("manca/Vemiro-avvisi-x"));
        w->salva_Click();
        QCOMPARE(f.boxes.shown.size(), 1);
        QCOMPARE(f.boxes.shown[0].style, style::Critical);
        QVERIFY(f.boxes.lastPrompt().startsWith(QStringLiteral("Impossibile salvare il file")));
        // A failed save does not keep the chosen name.
        QCOMPARE(w->nomefile, QString());
        // The next save asks again.
        w->salva_Click();
        // The second save shows a dialog again; with no answer queued, it is cancelled.
        QCOMPARE(f.dialogs.asked.size(), 2);
    }

    // After a clear, a file chosen that cannot be written leaves the question open: the next
    // save asks again, and never writes over the last notice unasked.
    void failedSaveAfterClearAsksAgain()
    {
        ConvocazioneWindow f;
        convocazione* w = f.w;
        const QString uno = f.path(QStringLiteral("Vemiro-avvisi-uno"));
        f.dialogs.files << uno;
        // The first save asks and writes the first file, which then becomes the remembered name.
        w->salva_Click();
        const QByteArray before = fileBytes(uno);
        w->cancella_Click();
        typeAtEnd(w->notes, QStringLiteral("secondo avviso"));
        f.dialogs.files << f.path(QStringLiteral("manca/Vemiro-avvisi-due"));
        // After a clear the save asks again; the queued path cannot be written.
        w->salva_Click();
        QCOMPARE(f.boxes.shown.size(), 1);
        QVERIFY(f.boxes.lastPrompt().startsWith(QStringLiteral("Impossibile salvare il file")));
        // The failure leaves the remembered name at the earlier file.
        QCOMPARE(w->nomefile, uno);

        w->salva_Click();
        // Three dialogs in all: the first save, the failed one, and this one. This one proposes
        // the earlier file but gets no answer, so the file keeps its bytes.
        QCOMPARE(f.dialogs.asked.size(), 3);
        QCOMPARE(f.dialogs.asked.last().request.fileName, uno);
        QCOMPARE(fileBytes(uno), before);
    }

    void cancelledSaveWritesNothing()
    {
        ConvocazioneWindow f;
        f.w->salva_Click();
        QCOMPARE(f.dialogs.asked.size(), 1);
        QCOMPARE(f.w->nomefile, QString());
        // Nothing is queued, so the dialog is cancelled and the folder stays empty.
        QVERIFY(QDir(f.folder.path()).entryList(QDir::Files).isEmpty());
    }

    void clearEmptiesTheNotice()
    {
        ConvocazioneWindow f;
        convocazione* w = f.w;
        f.fillAll();
        w->ncopie[2]->setChecked(true);
        w->VScroll1->setValue(4);
        w->nomefile = f.path(QStringLiteral("Vemiro-avvisi-vecchio"));
        // Toolbar button 19 is the clear command.
        w->Toolbar1_ButtonClick(19);
        for (int k = 0; k < Avviso::campi; ++k)
            QCOMPARE(w->campo(k), QString());
        // Clearing keeps the two subject entries, the copies option and the agenda's page.
        QCOMPARE(w->oggett->count(), 2);
        QVERIFY(w->ncopie[2]->isChecked());
        QCOMPARE(w->primopunto, 4);
        QCOMPARE(shownItems(w), (QStringList{"4:", "5:", "6:", "7:", "8:"}));
        // After a clear, every agenda item holds empty text rather than being unset.
        for (int i = 1; i <= Avviso::punti; ++i)
            QCOMPARE(w->ordinedelgiorno[i], Value(QString()));
        QCOMPARE(w->passo->text(),
                 QStringLiteral("scegliere o digitare l'oggetto dell'avviso, oppure prelevare i "
                                "dati dall'archivio"));

        // The save asks, proposing the same file; confirmed, it writes empty quotes everywhere.
        const QString vecchio = w->nomefile;
        f.dialogs.files << vecchio;
        // A save after a clear always asks, proposing the remembered file.
        w->salva_Click();
        QCOMPARE(f.dialogs.asked.size(), 1);
        QCOMPARE(f.dialogs.asked[0].request.fileName, vecchio);
        // The first line holds the fields, each written as "" and separated by commas: 11 × 3 + 4
        // = 37 bytes. It is followed by 20 agenda lines of 4 bytes each, 117 bytes in all.
        QByteArray expected = QByteArray("\"\",").repeated(11) + "\"\"\r\n";
        expected += QByteArray("\"\"\r\n").repeated(20);
        QCOMPARE(fileBytes(vecchio), expected);
    }

    // After "Cancella dati finestra" what is typed is another notice: the next "Salva" asks for
    // the file, proposing the last one, instead of writing over it unasked. Once a file is
    // chosen, or a notice read, saves go to it without a dialog again.
    void saveAfterClearAsksProposingTheLastFile_data()
    {
        QTest::addColumn<bool>("opened");     // the last file read, else saved, before the clear
        QTest::addColumn<QString>("between"); // after typing: "", "open", "cancelled open"
        QTest::addColumn<QString>("answer");  // the save dialog: "cancel", "same", "new", "none"
        QTest::newRow("saved, cancelled") << false << ""
                                          << "cancel";
        QTest::newRow("saved, same file confirmed") << false << ""
                                                    << "same";
        QTest::newRow("saved, new name") << false << ""
                                         << "new";
        QTest::newRow("opened, cancelled") << true << ""
                                           << "cancel";
        QTest::newRow("opened, same file confirmed") << true << ""
                                                     << "same";
        QTest::newRow("cancelled open, same file confirmed") << true << "cancelled open"
                                                             << "same";
        QTest::newRow("another notice opened") << false << "open"
                                               << "none";
    }
    void saveAfterClearAsksProposingTheLastFile()
    {
        QFETCH(bool, opened);
        QFETCH(QString, between);
        QFETCH(QString, answer);
        ConvocazioneWindow f;
        convocazione* w = f.w;
        w->mostranomecondominio(QStringLiteral("Aurora"));
        const QString uno = f.path(QStringLiteral("Vemiro-avvisi-uno"));
        const QString due = f.path(QStringLiteral("Vemiro-avvisi-due"));
        Avviso primo;
        primo.campo[Avviso::notes] = QStringLiteral("primo avviso");
        // The first file is either written directly and then read with Open, or typed and written
        // with Save; either way the window remembers it.
        if (opened) {
            QVERIFY(!salvafileavviso(uno, primo));
            f.dialogs.files << uno;
            w->menuItem(QStringLiteral("apri"))->trigger();
        } else {
            w->notes->setText(primo.campo[Avviso::notes]);
            f.dialogs.files << uno;
            w->menuItem(QStringLiteral("salva"))->trigger();
        }
        QCOMPARE(w->nomefile, uno);
        // For the open case, the second notice is written before the folder snapshot, so its later
        // rewrite can be checked on its own.
        if (between == QLatin1String("open")) {
            Avviso altro;
            altro.campo[Avviso::notes] = QStringLiteral("altro avviso");
            QVERIFY(!salvafileavviso(due, altro));
        }
        // The snapshot of the folder's files and the dialog count are the baselines for what this
        // save may change.
        const auto before = folderFiles(f.folder.path());
        const qsizetype asked = f.dialogs.asked.size();

        w->menuItem(QStringLiteral("cancella"))->trigger();
        typeAtEnd(w->notes, QStringLiteral("secondo avviso"));
        // Opening another notice after the clear settles the target again, so the later save
        // writes to it without asking.
        if (between == QLatin1String("open")) {
            f.dialogs.files << due;
            w->menuItem(QStringLiteral("apri"))->trigger();
            typeAtEnd(w->notes, QStringLiteral(", rivisto"));
        } else if (between == QLatin1String("cancelled open")) {
            // A cancelled open changes nothing, so the question stays open and the save still
            // asks.
            f.dialogs.files << std::nullopt;
            w->menuItem(QStringLiteral("apri"))->trigger();
        }
        // Counts the extra open dialog that the between step adds.
        const qsizetype opens = between.isEmpty() ? 0 : 1;
        if (answer == QLatin1String("cancel"))
            f.dialogs.files << std::nullopt;
        else if (answer != QLatin1String("none"))
            f.dialogs.files << (answer == QLatin1String("same") ? uno : due);

        w->menuItem(QStringLiteral("salva"))->trigger();
        // None of these paths shows a message.
        QCOMPARE(f.boxes.prompts(), QStringList());
        if (answer == QLatin1String("none")) {
            QCOMPARE(f.dialogs.asked.size(), asked + opens);
            // Only the open dialog was shown; the first file is untouched and the opened one got
            // the revised notes.
            QCOMPARE(fileBytes(uno), before.at(QStringLiteral("Vemiro-avvisi-uno")));
            QCOMPARE(std::get<Avviso>(leggifileavviso(due)).campo[Avviso::notes],
                     QStringLiteral("altro avviso, rivisto"));
            return;
        }
        QCOMPARE(f.dialogs.asked.size(), asked + opens + 1);
        const auto& dialog = f.dialogs.asked.last();
        QCOMPARE(dialog.kind, QStringLiteral("save"));
        QCOMPARE(dialog.request.title, QStringLiteral("Salva file"));
        QCOMPARE(dialog.request.filter, QStringLiteral("File Vemiro-avvisi- | Vemiro-avvisi-*"));
        // The save proposes the file remembered before the clear.
        QCOMPARE(dialog.request.fileName, uno);
        if (answer == QLatin1String("cancel")) {
            // Cancelling writes nothing and keeps the remembered name, and a further save asks
            // again.
            QCOMPARE(folderFiles(f.folder.path()), before);
            QCOMPARE(w->nomefile, uno);
            // Still unsettled: the next save asks again.
            w->menuItem(QStringLiteral("salva"))->trigger();
            QCOMPARE(f.dialogs.asked.size(), asked + opens + 2);
            QCOMPARE(f.dialogs.asked.last().request.fileName, uno);
            QCOMPARE(folderFiles(f.folder.path()), before);
            return;
        }
        const QString written = answer == QLatin1String("same") ? uno : due;
        QCOMPARE(w->nomefile, written);
        QCOMPARE(std::get<Avviso>(leggifileavviso(written)).campo[Avviso::notes],
                 QStringLiteral("secondo avviso"));
        if (answer == QLatin1String("new"))
            QCOMPARE(fileBytes(uno), before.at(QStringLiteral("Vemiro-avvisi-uno")));

        // A further save goes to the file chosen, silently.
        typeAtEnd(w->notes, QStringLiteral(", firmato"));
        w->menuItem(QStringLiteral("salva"))->trigger();
        // No new dialog: once a file is chosen, saves go to it without asking.
        QCOMPARE(f.dialogs.asked.size(), asked + opens + 1);
        QCOMPARE(std::get<Avviso>(leggifileavviso(written)).campo[Avviso::notes],
                 QStringLiteral("secondo avviso, firmato"));
    }

    void checkNamesTheFirstMissingDatum_data()
    {
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QString>("emptied"); // a box's name, "agenda", or nothing
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icon");
        const QString ok = QStringLiteral("I dati sono stati immessi correttamente.");
        // Without a register, the check shows this critical message whatever the fields hold.
        QTest::newRow("no register") << false << QString()
                                     << QStringLiteral("Richiamare dall'archivio i dati del "
                                                       "condominio.")
                                     << int(style::Critical);
        QTest::newRow("complete") << true << QString() << ok << int(style::Information);
        // Empty notes or an empty order number still pass the check.
        QTest::newRow("notes are optional")
            << true << QStringLiteral("notes") << ok << int(style::Information);
        QTest::newRow("order number is optional")
            << true << QStringLiteral("numer") << ok << int(style::Information);
        QTest::newRow("first call day")
            << true << QStringLiteral("dat1")
            << QStringLiteral("Digitare il giorno della prima convocazione.")
            << int(style::Critical);
        QTest::newRow("second call place")
            << true << QStringLiteral("luog2")
            << QStringLiteral("Digitare il luogo della seconda convocazione.")
            << int(style::Critical);
        QTest::newRow("agenda") << true << QStringLiteral("agenda")
                                << QStringLiteral("Digitare almeno un punto all'ordine del giorno.")
                                << int(style::Critical);
        QTest::newRow("notice date")
            << true << QStringLiteral("dat0")
            << QStringLiteral("Digitare la data dell'avviso (la comunicazione deve avvenire almeno "
                              "5 giorni prima della convocazione).")
            << int(style::Critical);
    }
    void checkNamesTheFirstMissingDatum()
    {
        QFETCH(bool, loaded);
        QFETCH(QString, emptied);
        QFETCH(QString, message);
        QFETCH(int, icon);
        ConvocazioneWindow f;
        if (loaded) {
            registrocondominio reg;
            reg.nomecondominio = Value("Aurora");
            // Puts a register with a name in place before the window is filled, so the field
            // checks are reached.
            replaceRegister(std::move(reg));
        }
        f.fillAll();
        if (emptied == QStringLiteral("agenda"))
            f.w->giorn[1]->setText(QString());
        else if (!emptied.isEmpty())
            f.w->findChild<QLineEdit*>(emptied)->setText(QString());

        // Toolbar button 18 runs the check. It shows exactly one message, with the program's check
        // title, and leaves controllodasalva at 0.
        f.w->Toolbar1_ButtonClick(18);
        QCOMPARE(f.boxes.prompts(), QStringList{message});
        QCOMPARE(f.boxes.shown[0].style, icon);
        QCOMPARE(f.boxes.shown[0].title, identity().titolocontrollo);
        QCOMPARE(f.w->controllodasalva, 0);
    }

    void checkLetsADraftBeSavedAndPrinted()
    {
        // Run for a save or a print the check lets them go on, whatever is missing.
        ConvocazioneWindow f;
        // With the flag at 1, the check runs on behalf of a save or print: it shows nothing and
        // resets the flag to 0.
        f.w->controllodasalva = 1;
        f.w->controllaavviso();
        QCOMPARE(f.w->controllodasalva, 0);
        QVERIFY(f.boxes.shown.isEmpty());
        // The menu's check, run with no register, shows its single message.
        f.w->menuItem(QStringLiteral("controllodat"))->trigger();
        QCOMPARE(f.boxes.shown.size(), 1);
    }

    // For review: the window as the user sees it, written next to the test.
    void screenshot()
    {
        ConvocazioneWindow f;
        f.w->mostranomecondominio(QStringLiteral("Condominio Aurora, via Po 3"));
        f.fillAll();
        const QString path = QDir::current().filePath(QStringLiteral("convocazione.png"));
        // Saves the grabbed window to convocazione.png in the current folder; the test fails if
        // the image cannot be written.
        QVERIFY(f.w->grab().save(path));
    }
};

// Creates the application and runs every slot. The moc include is needed because the Q_OBJECT
// class is declared in this source file.
QTEST_MAIN(TestConvocazione)
#include "test_convocazione.moc"
