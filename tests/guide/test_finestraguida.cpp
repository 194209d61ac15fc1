// The guide's chapter windows: their table, texts that fit, the law chapters, closing.
#include "guide/finestraguida.h"
#include "guide/guidechapters.h"
#include "guide/stampaguida.h"
#include "guidefixture.h"
#include "platform/twips.h"
#include "textfit.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>

using namespace vemiro;
using namespace vemiro::testing;

namespace
{

// Loads the named chapter form as a finestraguida without showing it, so a test can inspect the
// state the window is set up in; windowTable checks the result for null before it uses it.
finestraguida* chapterWindow(const QString& name)
{
    return Forms::instance().load<finestraguida>(name);
}

// The article numbers of a law chapter, in the order its lines start them.
QStringList articles(const QString& text)
{
    // Collects the captured article numbers in the order they match, so comparing the list also
    // checks the sequence in which the articles appear.
    QStringList found;
    // MultilineOption anchors "^" at every line start, so only lines that begin with an article
    // count; the optional group keeps a suffix, so "Art. 71-bis - " yields "71-bis", while "Art.
    // 71 " without the " - " after it is not taken.
    static const QRegularExpression start(QStringLiteral("^Art\\. ([0-9]+(-[a-z]+)?) - "),
                                          QRegularExpression::MultilineOption);
    for (const auto& match : start.globalMatch(text))
        found << match.captured(1);
    return found;
}

} // namespace

// One fixture serves every test function; cleanup resets it after each one, so windows loaded or
// hidden by one test do not carry over into the next.
class TestFinestraGuida : public QObject
{
    Q_OBJECT
    GuideFixture fixture;

private slots:
    // Fixes the screen size in twips for the whole run, so positions derived from it are
    // predictable: an eighth of the width is 15360 / 8 = 1920 and of the height 11520 / 8 = 1440;
    // cleanupTestCase clears the override with an empty size.
    void initTestCase() { setScreenTwipsOverride(QSizeF(15360, 11520)); }
    void cleanupTestCase() { setScreenTwipsOverride({}); }
    // Unloading every window here matters to closeUnloadsOrHides and to the set-up checks, which
    // expect each chapter to be loaded afresh at its design size and place.
    void cleanup() { fixture.reset(); }

    // One row per chapter, numbered 1 to 15 in the guide's order; the number only appears in the
    // row name.
    void windowTable_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("textBox");
        QTest::addColumn<bool>("hides");
        QTest::addColumn<QString>("printButton");
        QTest::addColumn<QString>("savedName"); // empty: the print keeps no copy
        QTest::addColumn<double>("width");

        // Builds a row named "place form", for example "4 guidastampa", converting each C string
        // from UTF-8.
        const auto row = [](int place, const char* form, const char* title, bool textBox,
                            bool hides, const char* button, const char* saved, double width) {
            QTest::addRow("%d %s", place, form)
                << QString::fromUtf8(form) << QString::fromUtf8(title) << textBox << hides
                << QString::fromUtf8(button) << QString::fromUtf8(saved) << width;
        };
        // Only the first chapter is 9600 wide; windowTable uses that width to tell which Left
        // value to expect.
        row(1, "manuale", "MANUALE D'USO RAPIDO", false, false, "stampa", "", 9600);
        row(2, "guidafunzionamento", "FUNZIONAMENTO DEL PROGRAMMA", false, false, "stampa", "",
            5640);
        row(3, "guidaarchivio", "ARCHIVIO DATI", false, false, "stampa", "", 5640);
        // Only chapters 4 and 13 keep a copy of their print, named "Vemiro" followed directly by
        // the title and ".docx".
        row(4, "guidastampa", "COME STAMPARE", false, false, "stampa", "VemiroCOME STAMPARE.docx",
            5640);
        row(5, "guidadati", "FINESTRA DATI", false, false, "stampa", "", 5640);
        row(6, "guidaspese", "FINESTRA SPESE", false, false, "stampa", "", 5640);
        row(7, "guidaconduttore", "FINESTRA CONDUTTORE", false, false, "stampa", "", 5640);
        row(8, "guidapagamenti", "FINESTRA PAGAMENTI", false, false, "stampa", "", 5640);
        row(9, "guidaassemblea", "FINESTRA ASSEMBLEA", false, false, "stampa", "", 5640);
        row(10, "guidaconvocazione", "FINESTRA CONVOCAZIONE", false, false, "stampa", "", 5640);
        row(11, "guidasentenze", "FINESTRA SENTENZE", false, false, "stampa", "", 5640);
        // Chapters 12 and 13 name their print button "cmdStampa", though it is still reached
        // through the stampa member.
        row(12, "guidaregolamento", "FINESTRA REGOLAMENTO", false, false, "cmdStampa", "", 5640);
        row(13, "guidamodelli", "FINESTRA MODELLI", false, false, "cmdStampa",
            "VemiroFINESTRA MODELLI.docx", 5640);
        // Only the two law chapters have a text box, and only they hide instead of unloading when
        // closed.
        row(14, "guidaattuazione", "DISPOSIZIONI DI ATTUAZIONE DEL C.C.", true, true, "stampa", "",
            5640);
        row(15, "guidacodice", "CODICE CIVILE (Del condominio negli edifici)", true, true, "stampa",
            "", 5640);
    }
    void windowTable()
    {
        QFETCH(QString, form);
        QFETCH(QString, title);
        QFETCH(bool, textBox);
        QFETCH(bool, hides);
        QFETCH(QString, printButton);
        QFETCH(QString, savedName);
        QFETCH(double, width);

        finestraguida* w = chapterWindow(form);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Guida in linea"));
        QCOMPARE(w->Label1->text(), title);
        // Exactly one of Text1 and Label2 exists in each window: law chapters show their text in
        // the text box, the others in the label.
        QCOMPARE(w->Text1 != nullptr, textBox);
        QCOMPARE(w->Label2 != nullptr, !textBox);
        QCOMPARE(w->stampa->objectName(), printButton);
        QCOMPARE(w->cmdSommario->text(), QStringLiteral("&Sommario"));
        QCOMPARE(w->stampa->text(), QStringLiteral("S&tampa"));
        QCOMPARE(w->cmdChiudi->text(), QStringLiteral("&Chiudi"));
        QVERIFY(!guide::shownText(w->testo()).isEmpty());
        // The chapter's own description must agree with the table: Hide only where the table says
        // it hides, and PrintAndSave exactly when a saved name is given.
        QCOMPARE(w->chapter().close == guide::CloseAction::Hide, hides);
        QCOMPARE(w->chapter().print == guide::PrintAction::PrintAndSave, !savedName.isEmpty());
        if (!savedName.isEmpty())
            QCOMPARE(guide::savedChapterName(w->chapter()), savedName);

        // The set-up size and place: 6825 high, its own width, 5467 from the left except the
        // wide first chapter, which keeps the centred place an eighth of the screen in.
        QVERIFY(!w->isVisible());
        QCOMPARE(w->Height(), 6825.0);
        QCOMPARE(w->Width(), width);
        // The expected Left for the narrow chapters goes through toPixels and back through
        // toTwips, so the comparison allows for whatever that pixel conversion changes in 5467.
        QCOMPARE(w->Left(), width == 9600 ? 15360.0 / 8 : toTwips(toPixels(5467)));
        QCOMPARE(w->Top(), 11520.0 / 8);
    }

    // Every prose chapter stands whole in its label at the window's design size, in the font
    // the label uses on screen.
    void prosesFitTheirLabels()
    {
        // Prose chapters only: text-box chapters have no Label2 and are skipped.
        for (const guide::GuideChapter& chapter : guide::guideChapters()) {
            if (chapter.textBox)
                continue;
            finestraguida* w = chapterWindow(chapter.form);
            QLabel* label = w->Label2;
            // The fit below is only meaningful if the label really draws in the shipped Liberation
            // Sans, as plain, word-wrapped text.
            QCOMPARE(drawnFamily(label->font()), QStringLiteral("Liberation Sans"));
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QVERIFY(label->wordWrap());
            // The label must sit exactly on the chapter's design rectangle converted to pixels, so
            // the height measured next is the one the user gets.
            const QRect design = pixelRect(chapter.textRect.left(), chapter.textRect.top(),
                                           chapter.textRect.width(), chapter.textRect.height());
            QCOMPARE(label->geometry(), design);
            // With word wrap, heightForWidth gives the height needed to show the whole text at the
            // design width; more than the design height means the end of the text is cut off, and
            // the message names the form with both heights.
            const int needed = label->heightForWidth(design.width());
            QVERIFY2(needed <= design.height(),
                     qPrintable(QStringLiteral("%1 needs %2 of %3 pixels")
                                    .arg(chapter.form)
                                    .arg(needed)
                                    .arg(design.height())));
            // One paragraph describing this program: its documents are .docx files opened by
            // the desktop's word processor.
            const QString text = label->text();
            // A single paragraph: the text holds no line break of either kind.
            QVERIFY2(!text.contains(u'\n') && !text.contains(u'\r'), qPrintable(chapter.form));
            // The word boundary after "doc" keeps ".docx" from matching, so only the bare ".doc"
            // extension and the word "Word" are refused.
            QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("\\bWord\\b|\\.doc\\b"))),
                     qPrintable(chapter.form));
        }
    }

    // Titles are measured as one bold line: the advance of the whole text must not exceed the
    // label's contents width.
    void titlesFitTheirLabels()
    {
        for (const guide::GuideChapter& chapter : guide::guideChapters()) {
            const QLabel* title = chapterWindow(chapter.form)->Label1;
            QVERIFY(title->font().bold());
            QVERIFY2(title->fontMetrics().horizontalAdvance(title->text()) <=
                         title->contentsRect().width(),
                     qPrintable(chapter.form));
        }
    }

    // Each law chapter's expected first line and its full list of articles in order, suffixed ones
    // such as "71-bis" included.
    void lawChapters_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("attuazione")
            << "guidaattuazione"
            << "Disposizioni per l'attuazione del codice civile, art. 61-72 - Testo vigente al 31 "
               "ottobre 2026"
            << QStringList{"61", "62", "63", "64",     "65",     "66",        "67", "68",
                           "69", "70", "71", "71-bis", "71-ter", "71-quater", "72"};
        QTest::newRow("codice")
            << "guidacodice"
            << "Codice civile, art. 1117-1139 (libro III, titolo VII, capo II) - Testo vigente al "
               "febbraio 2026"
            << QStringList{"1117", "1117-bis", "1117-ter", "1117-quater", "1118",     "1119",
                           "1120", "1121",     "1122",     "1122-bis",    "1122-ter", "1123",
                           "1124", "1125",     "1126",     "1127",        "1128",     "1129",
                           "1130", "1130-bis", "1131",     "1132",        "1133",     "1134",
                           "1135", "1136",     "1137",     "1138",        "1139"};
    }
    void lawChapters()
    {
        QFETCH(QString, form);
        QFETCH(QString, firstLine);
        QFETCH(QStringList, expected);
        const QString text = chapterWindow(form)->Text1->toPlainText();
        // section with index 0 to 0 takes the text up to its first line break, that is the first
        // line alone.
        QCOMPARE(text.section(u'\n', 0, 0), firstLine);
        QCOMPARE(articles(text), expected);
        QVERIFY(text.endsWith(u'\n'));
        // Articles are one empty line apart.
        QCOMPARE(text.count(QStringLiteral("\n\nArt. ")), expected.size());
        if (form == QLatin1String("guidacodice")) {
            // The heading in capitals between two " - ".
            static const QRegularExpression heading(
                QStringLiteral("^Art\\. [0-9a-z-]+ - ([^a-z]+) - \\S"),
                QRegularExpression::MultilineOption);
            // qsizetype matches the type of expected.size() for QCOMPARE.
            qsizetype headings = 0;
            // The iterator is advanced by hand only to count the matches.
            for (auto it = heading.globalMatch(text); it.hasNext(); it.next())
                ++headings;
            QCOMPARE(headings, expected.size());
        }
        // Art. 64 of the implementing provisions as in force since 31 October 2026.
        if (form == QLatin1String("guidaattuazione"))
            QVERIFY(text.contains(QStringLiteral("il giudice di pace provvede in camera di "
                                                 "consiglio")));
    }

    void closeUnloadsOrHides_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("staysLoaded");
        QTest::newRow("chapter 5 unloads") << "guidadati" << false;
        QTest::newRow("chapter 13 unloads") << "guidamodelli" << false;
        QTest::newRow("chapter 14 hides") << "guidaattuazione" << true;
        QTest::newRow("chapter 15 hides") << "guidacodice" << true;
    }
    void closeUnloadsOrHides()
    {
        QFETCH(QString, form);
        QFETCH(bool, staysLoaded);
        Forms& forms = Forms::instance();
        // show loads the form if needed and makes it visible; the static_cast relies on every
        // chapter form being a finestraguida.
        auto* w = static_cast<finestraguida*>(forms.show(form));
        // The user moves the window and scrolls the law text.
        w->setLeft(600);
        w->setWidth(6990);
        QCoreApplication::processEvents();
        if (w->Text1)
            w->Text1->verticalScrollBar()->setValue(40);
        QCoreApplication::processEvents();
        // The value is read back rather than assumed, since the scroll bar may limit it; it must
        // be above zero for the law chapters, showing that their text is long enough to scroll.
        const int scrolled = w->Text1 ? w->Text1->verticalScrollBar()->value() : 0;
        QCOMPARE(scrolled > 0, w->Text1 != nullptr);
        QTest::mouseClick(w->cmdChiudi, Qt::LeftButton);
        // Delivers pending deferred deletions, so a close that unloads has finished before
        // isLoaded is asked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(forms.isLoaded(form), staysLoaded);

        // Shown again, a hidden chapter comes back with the user's place, width and scroll
        // position, while an unloaded one is built anew at its design size and place.
        w = static_cast<finestraguida*>(forms.show(form));
        QVERIFY(w->isVisible());
        if (staysLoaded) {
            QCOMPARE(w->Left(), 600.0);
            QCOMPARE(w->Width(), 6990.0);
            QCOMPARE(w->Text1->verticalScrollBar()->value(), scrolled);
        } else {
            QCOMPARE(w->Left(), toTwips(toPixels(5467)));
            QCOMPARE(w->Width(), 5640.0);
            QCOMPARE(w->Height(), 6825.0);
        }
    }

    // The first chapter's buttons carry tool tips; a later chapter's print button has none.
    void onlyTheFirstChapterHasToolTips()
    {
        finestraguida* manuale = chapterWindow(QStringLiteral("manuale"));
        QCOMPARE(manuale->cmdSommario->toolTip(),
                 QStringLiteral("cliccare per visualizzare il sommario della guida"));
        QCOMPARE(manuale->stampa->toolTip(),
                 QStringLiteral("cliccare per avere la copia su carta del MANUALE D'USO RAPIDO"));
        QCOMPARE(manuale->cmdChiudi->toolTip(),
                 QStringLiteral("cliccare per chiudere la finestra"));
        finestraguida* dati = chapterWindow(QStringLiteral("guidadati"));
        QVERIFY(dati->stampa->toolTip().isEmpty());
    }

    // The contents button brings up the contents window and leaves the chapter visible.
    void contentsButtonShowsTheContents()
    {
        Forms& forms = Forms::instance();
        auto* w = static_cast<finestraguida*>(forms.show(QStringLiteral("guidaspese")));
        QTest::mouseClick(w->cmdSommario, Qt::LeftButton);
        QVERIFY(forms.ifLoaded(QStringLiteral("sommario"))->isVisible());
        QVERIFY(w->isVisible());
    }
};

QTEST_MAIN(TestFinestraGuida)
#include "test_finestraguida.moc"
