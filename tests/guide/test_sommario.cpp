// The guide's contents window: entries, opening a chapter, hovering, exit, the whole guide.
#include "frame/frmtip.h"
#include "guide/finestraguida.h"
#include "guide/sommario.h"
#include "guide/stampaguida.h"
#include "guidefixture.h"
#include "platform/controls.h"
#include "platform/twips.h"

#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

using namespace vemiro;
using namespace vemiro::testing;

namespace
{

sommario* contents()
{
    return static_cast<sommario*>(Forms::instance().show(QStringLiteral("sommario")));
}

void send(QWidget* widget, QEvent::Type type, Qt::MouseButton button = Qt::NoButton)
{
    const QPointF at(2, 2);
    QMouseEvent event(type, at, widget->mapToGlobal(at), button,
                      type == QEvent::MouseMove ? Qt::NoButton : button, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// The next control that the Tab key reaches.
QWidget* nextTabStop(QWidget* widget)
{
    do
        widget = widget->nextInFocusChain();
    while (!(widget->focusPolicy() & Qt::TabFocus));
    return widget;
}

QList<int> boldEntries(const sommario* s)
{
    QList<int> bold;
    for (int k = 1; k <= sommario::entryCount; ++k) {
        if (s->lbl[k]->font().bold())
            bold << k;
    }
    return bold;
}

const QStringList chapterForms = {
    "manuale",       "guidafunzionamento", "guidaarchivio",  "guidastampa",     "guidadati",
    "guidaspese",    "guidaconduttore",    "guidapagamenti", "guidaassemblea",  "guidaconvocazione",
    "guidasentenze", "guidaregolamento",   "guidamodelli",   "guidaattuazione", "guidacodice"};

} // namespace

class TestSommario : public QObject
{
    Q_OBJECT
    GuideFixture fixture;

private slots:
    void initTestCase()
    {
        Forms::instance().define(QStringLiteral("frmTip"), [] { return new frmTip; });
    }
    void cleanup()
    {
        fixture.reset();
        QFile::remove(fixture.savedPath(QStringLiteral("Vemiro-guida.docx")));
    }

    void window()
    {
        sommario* s = contents();
        QCOMPARE(s->windowTitle(), QStringLiteral("Vemiro: guida in linea"));
        QCOMPARE(s->Label1->text(), QStringLiteral("Argomenti della guida"));
        QCOMPARE(s->Width(), 3975.0);
        QCOMPARE(s->Height(), 6825.0);
        QCOMPARE(s->cmdstampa->text(), QStringLiteral("&Stampa"));
        QCOMPARE(s->cmdchiudi->text(), QStringLiteral("&Chiudi"));
        QCOMPARE(s->esco->text(), QStringLiteral("&USCITA"));
        QCOMPARE(s->esco->toolTip(), QStringLiteral("cliccare per uscire da Vemiro"));
        // Keyboard order: the arrows, then the three buttons.
        QWidget* w = s->puls[1];
        for (int k = 2; k <= sommario::entryCount; ++k) {
            w = nextTabStop(w);
            QCOMPARE(w, static_cast<QWidget*>(s->puls[k]));
        }
        QCOMPARE(nextTabStop(w), static_cast<QWidget*>(s->cmdstampa));
        QCOMPARE(nextTabStop(s->cmdstampa), static_cast<QWidget*>(s->cmdchiudi));
        QCOMPARE(nextTabStop(s->cmdchiudi), static_cast<QWidget*>(s->esco));
    }

    void entries_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("window");
        QTest::addColumn<double>("top");
        const char* const captions[] = {"  Manuale d'uso rapido",
                                        "  Funzionamento del programma",
                                        "  Archivio dati",
                                        " Come stampare",
                                        " Finestra Dati",
                                        " Finestra Spese",
                                        " Finestra Conduttore",
                                        " Finestra Pagamenti",
                                        " Finestra Assemblea",
                                        " Finestra Convocazione",
                                        " Finestra Sentenze",
                                        " Finestra Regolamento",
                                        " Finestra Modelli",
                                        " Disposizioni di Attuazione ",
                                        " Codice Civile",
                                        "  Suggerimento del giorno",
                                        "  altri prodotti Software SOLVARIN"};
        const double tops[] = {840,  1080, 1320, 1560, 1920, 2160, 2400, 2640, 2880,
                               3120, 3360, 3600, 3840, 4200, 4440, 4800, 5040};
        const QStringList windows = QStringList(chapterForms) << "frmTip"
                                                              << "prodotti";
        for (int k = 1; k <= 17; ++k)
            QTest::addRow("%d", k)
                << k << QString::fromUtf8(captions[k - 1]) << windows[k - 1] << tops[k - 1];
    }
    void entries()
    {
        QFETCH(int, entry);
        QFETCH(QString, caption);
        QFETCH(QString, window);
        QFETCH(double, top);
        sommario* s = contents();
        QCOMPARE(s->lbl[entry]->text(), caption);
        QCOMPARE(s->lbl[entry]->geometry().top(), toPixels(top));
        QCOMPARE(s->puls[entry]->geometry().top(), toPixels(top));
        QCOMPARE(s->puls[entry]->text(), QStringLiteral("--->"));
        QCOMPARE(background(s->lbl[entry]),
                 entry == 17 ? QColor(255, 255, 0) : QColor(0, 255, 255));
        QCOMPARE(sommarioEntryWindow(entry), window);

        Forms& forms = Forms::instance();
        if (!forms.load(window))
            QSKIP("window not defined here");
        forms.unload(window);
        QTest::mouseClick(s->puls[entry], Qt::LeftButton);
        QVERIFY(forms.ifLoaded(window)->isVisible());
        QVERIFY(s->isVisible());
    }

    // Each entry fits its label, also in bold under the pointer.
    void entriesFitBold()
    {
        sommario* s = contents();
        for (int k = 1; k <= sommario::entryCount; ++k) {
            s->lbl_MouseMove(k);
            const QLabel* label = s->lbl[k];
            QVERIFY(label->font().bold());
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <=
                         label->contentsRect().width(),
                     qPrintable(label->text()));
        }
    }

    void outsideIndexOpensTheManual()
    {
        contents()->puls_Click(0);
        QVERIFY(Forms::instance().ifLoaded(QStringLiteral("manuale"))->isVisible());
        QCOMPARE(sommarioEntryWindow(18), QStringLiteral("manuale"));
    }

    // An entry already open comes to the front as it is, not loaded again.
    void openEntryKeepsItsWindow()
    {
        sommario* s = contents();
        s->puls_Click(14);
        Form* first = Forms::instance().ifLoaded(QStringLiteral("guidaattuazione"));
        first->hide();
        s->puls_Click(14);
        QCOMPARE(Forms::instance().ifLoaded(QStringLiteral("guidaattuazione")), first);
        QVERIFY(first->isVisible());
    }

    void pressOpensAndHidesTheBorder_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }
    void pressOpensAndHidesTheBorder()
    {
        QFETCH(Qt::MouseButton, button);
        sommario* s = contents();
        send(s->lbl[7], QEvent::MouseButtonPress, button);
        QCOMPARE(s->lbl[7]->frameShape(), QFrame::NoFrame);
        QVERIFY(Forms::instance().ifLoaded(QStringLiteral("guidaconduttore"))->isVisible());
        send(s->lbl[7], QEvent::MouseButtonRelease, button);
        QCOMPARE(s->lbl[7]->frameShape(), QFrame::Box);
    }

    void hoverMakesOneEntryBold()
    {
        sommario* s = contents();
        QCOMPARE(boldEntries(s), QList<int>{});
        send(s->lbl[3], QEvent::MouseMove);
        QCOMPARE(boldEntries(s), QList<int>{3});
        send(s->lbl[4], QEvent::MouseMove);
        QCOMPARE(boldEntries(s), QList<int>{4});
        send(s->puls[4], QEvent::MouseMove);
        send(s->Label1, QEvent::MouseMove);
        QCOMPARE(boldEntries(s), QList<int>{4});

        // Closed and shown again: the same window, the bold entry still bold.
        QTest::mouseClick(s->cmdchiudi, Qt::LeftButton);
        QVERIFY(!s->isVisible());
        QCOMPARE(contents(), s);
        QCOMPARE(boldEntries(s), QList<int>{4});

        send(s->client(), QEvent::MouseMove);
        QCOMPARE(boldEntries(s), QList<int>{});
    }

    void exitAnsweredNoChangesNothing()
    {
        sommario* s = contents();
        fixture.boxes.answers << answerNo;
        QTest::mouseClick(s->esco, Qt::LeftButton);
        QCOMPARE(fixture.boxes.lastPrompt(), QStringLiteral("Vuoi uscire da Vemiro?"));
        QCOMPARE(Forms::instance().ifLoaded(QStringLiteral("sommario")), s);
        QVERIFY(s->isVisible());
    }

    // The whole guide: fifteen chapters in order, each after a page break but the first, the
    // first heading in 16 pt and the others in 12, kept under one name; the chapter windows it
    // reads are loaded unseen.
    void wholeGuide()
    {
        Forms& forms = Forms::instance();
        forms.show(QStringLiteral("guidadati"));
        sommario* s = contents();
        QTest::mouseClick(s->cmdstampa, Qt::LeftButton);
        QTest::mouseClick(s->cmdstampa, Qt::LeftButton);

        const QString path = fixture.savedPath(QStringLiteral("Vemiro-guida.docx"));
        QCOMPARE(fixture.desktop.documents, QStringList(2, path));
        QCOMPARE(fixture.boxes.shown.size(), 0);
        for (const QString& form : chapterForms) {
            QVERIFY(forms.isLoaded(form));
            QCOMPARE(forms.ifLoaded(form)->isVisible(), form == QLatin1String("guidadati"));
        }

        const std::optional<DocxDocument> read = fixture.lastDocument();
        QVERIFY(read);
        const DocxDocument& doc = *read;
        QCOMPARE(doc.paragraphTexts().mid(0, 2), (QStringList{"Vemiro", "gestione di condomini"}));
        QCOMPARE(doc.paragraphs[0].runs.first().size, 20.0);
        QCOMPARE(doc.paragraphs[1].runs.first().size, 16.0);

        QStringList headings;
        QList<double> headingSizes;
        int pageBreaks = 0;
        int lastBreak = -1;
        for (int p = 0; p < doc.paragraphs.size(); ++p) {
            const DocxParagraph& paragraph = doc.paragraphs[p];
            QCOMPARE(paragraph.alignment, QStringLiteral("both"));
            if (paragraph.hasPageBreak()) {
                ++pageBreaks;
                lastBreak = p;
            }
            QString text = paragraph.text;
            text.remove(QChar(12));
            if (text.startsWith(QStringLiteral("Guida: "))) {
                headings << text.mid(7);
                headingSizes << paragraph.runs.last().size;
            }
        }
        QStringList titles;
        for (const QString& form : chapterForms)
            titles << static_cast<finestraguida*>(forms.ifLoaded(form))->Label1->text();
        QCOMPARE(headings, titles);
        QCOMPARE(headingSizes.first(), 16.0);
        QCOMPARE(headingSizes.mid(1), QList<double>(14, 12.0));
        QCOMPARE(pageBreaks, 14);
        // No break after the last chapter: its heading is the last to follow one.
        QVERIFY(doc.paragraphs[lastBreak].text.contains(
            QStringLiteral("Guida: CODICE CIVILE (Del condominio negli edifici)")));
        // The law texts keep their lines.
        const QString law = guide::shownText(
            static_cast<finestraguida*>(forms.ifLoaded(QStringLiteral("guidacodice")))->testo());
        QVERIFY(doc.paragraphTexts().contains(law.section(u'\n', 2, 2)));
    }
};

QTEST_MAIN(TestSommario)
#include "test_sommario.moc"
