// The price list window: paging, closing, a bad file, its export as a table, links, captions.
#include "buildsettings.h"
#include "guide/prodotti.h"
#include "guide/sommario.h"
#include "guidefixture.h"
#include "platform/controls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

using namespace vemiro;
using namespace vemiro::testing;

namespace
{

prodotti* priceList()
{
    // show loads the form if needed; closeKeepsThePage shows that the list file is read when the
    // window is loaded, not each time it is shown.
    return static_cast<prodotti*>(Forms::instance().show(QStringLiteral("prodotti")));
}

// The page's rows as "num|name|topic|list|internet".
QStringList page(const prodotti* w)
{
    // The label arrays are indexed from 1 to prodotti::rows; a row without a product still shows
    // its number, as emptyRows expects.
    QStringList rows;
    for (int r = 1; r <= prodotti::rows; ++r)
        rows << QStringList{w->num[r]->text(), w->nom[r]->text(), w->argom[r]->text(),
                            w->eur[r]->text(), w->off[r]->text()}
                    .join(u'|');
    return rows;
}

// Products first..last of a generated list, as page rows.
QStringList products(int first, int last)
{
    QStringList rows;
    for (int k = first; k <= last; ++k)
        rows << QStringLiteral("%1|P%1|argomento %1|%1|%1,5").arg(k);
    return rows;
}

QStringList emptyRows(int first, int last)
{
    QStringList rows;
    // A row with only its number filled, as shown where no product is left.
    for (int k = first; k <= last; ++k)
        rows << QStringLiteral("%1||||").arg(k);
    return rows;
}

} // namespace

class TestProdotti : public QObject
{
    Q_OBJECT
    GuideFixture fixture;
    // The current folder before the tests, restored by cleanupTestCase.
    QString previous;

    void writeList(const QByteArray& bytes)
    {
        // The list goes into the fixture folder, which initTestCase makes the current one, so the
        // window finds it in the first place it looks; Truncate makes a shorter list replace a
        // longer one completely.
        QFile file(fixture.folder.filePath(QStringLiteral("listino.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    void writeGenerated(int n, const QByteArray& header = "\"2026\"")
    {
        // Same layout as the reader's own test lists, with the header as a parameter so
        // closeKeepsThePage can tell an old list from a new one.
        QByteArray bytes = header + "," + QByteArray::number(n) + "\r\n";
        for (int k = 1; k <= n; ++k)
            bytes += QStringLiteral("\"P%1\",\"argomento %1\",%1,%1.5\r\n").arg(k).toLatin1();
        writeList(bytes);
    }

private slots:
    void initTestCase()
    {
        previous = QDir::currentPath();
        QDir::setCurrent(fixture.folder.path());
    }
    void cleanupTestCase() { QDir::setCurrent(previous); }
    // Clearing the producer addresses and removing the list means every test starts with no file
    // and no site; exportWithoutProducts and contentsButton rely on that.
    void cleanup()
    {
        fixture.reset();
        setIndirizziProduttore(std::nullopt);
        QFile::remove(fixture.folder.filePath(QStringLiteral("listino.txt")));
    }

    // The last position is n - 9 with a floor of 1: 25 products give 16, 100 give 91, and up to 10
    // products leave a single page.
    void paging_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("lastPosition");
        QTest::addColumn<QStringList>("firstPage");
        QTest::addColumn<QStringList>("lastPage");
        QTest::newRow("N = 0") << 0 << 1 << emptyRows(1, 10) << emptyRows(1, 10);
        QTest::newRow("N = 3") << 3 << 1 << products(1, 3) + emptyRows(4, 10)
                               << products(1, 3) + emptyRows(4, 10);
        QTest::newRow("N = 10") << 10 << 1 << products(1, 10) << products(1, 10);
        QTest::newRow("N = 25") << 25 << 16 << products(1, 10) << products(16, 25);
        QTest::newRow("N = 100") << 100 << 91 << products(1, 10) << products(91, 100);
    }
    void paging()
    {
        QFETCH(int, n);
        QFETCH(int, lastPosition);
        QFETCH(QStringList, firstPage);
        QFETCH(QStringList, lastPage);
        writeGenerated(n);
        prodotti* w = priceList();
        // A good file brings up no message box.
        QCOMPARE(fixture.boxes.shown.size(), 0);
        QCOMPARE(w->Label10->text(), QStringLiteral("2026"));
        // The header is also kept in testatalistino, outside the window.
        QCOMPARE(testatalistino, Value(QStringLiteral("2026")));
        QCOMPARE(w->VScroll1->minimum(), 1);
        QCOMPARE(w->VScroll1->maximum(), lastPosition);
        QCOMPARE(w->VScroll1->value(), 1);
        QCOMPARE(page(w), firstPage);
        w->VScroll1->setValue(lastPosition);
        // primoprodotto reports the product at the top of the page, which follows the scroll bar's
        // value.
        QCOMPARE(w->primoprodotto(), lastPosition);
        QCOMPARE(page(w), lastPage);
    }

    // An arrow moves one product, a click in the trough ten.
    void arrowAndTrough()
    {
        writeGenerated(25);
        prodotti* w = priceList();
        // A single step moves one product, 2 to 11; a page step moves ten, 12 to 21; the next page
        // step stops at the maximum of 16, giving 16 to 25.
        w->VScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(page(w), products(2, 11));
        w->VScroll1->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(page(w), products(12, 21));
        w->VScroll1->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(page(w), products(16, 25));
    }

    // Hidden by "Chiudi" it comes back as it was; unloaded it reads the file again.
    void closeKeepsThePage()
    {
        writeGenerated(25);
        prodotti* w = priceList();
        // Scrolled to product 7, then hidden; the rewrite with 30 products and header "2027" must
        // not show while the window stays loaded.
        w->VScroll1->setValue(7);
        QTest::mouseClick(w->cmdchiudi, Qt::LeftButton);
        QVERIFY(!w->isVisible());
        writeGenerated(30, "\"2027\"");
        QCOMPARE(priceList(), w);
        QCOMPARE(page(w), products(7, 16));
        QCOMPARE(w->Label10->text(), QStringLiteral("2026"));

        // After unloading, with deferred deletions delivered, a new window reads the 30 products:
        // maximum 30 - 9 = 21, header "2027".
        Forms::instance().unload(QStringLiteral("prodotti"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w = priceList();
        QCOMPARE(page(w), products(1, 10));
        QCOMPARE(w->VScroll1->maximum(), 21);
        QCOMPARE(w->Label10->text(), QStringLiteral("2027"));
    }

    void badFileLeavesTheListEmpty_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
        QTest::addColumn<QString>("message");
        // The file named in messages uses native separators.
        const QString path =
            QDir::toNativeSeparators(fixture.folder.filePath(QStringLiteral("listino.txt")));
        const QString program = QCoreApplication::applicationDirPath();
        QTest::newRow("missing")
            << QByteArray()
            << QStringLiteral("Il file listino.txt non è stato trovato in nessuna delle cartelle "
                              "in cui viene cercato (\"%1\", \"%2\", \"%3\"): il listino è vuoto.")
                   .arg(QFileInfo(fixture.folder.path()).canonicalFilePath(), program,
                        QDir::cleanPath(program + u'/' +
                                        QString::fromUtf8(build::dataDirFromProgram)));
        QTest::newRow("N = 101") << QByteArray("\"T\",101\r\n")
                                 << "Il listino \"" + path +
                                        "\" non può essere letto: il numero dei prodotti, "
                                        "\"101\", non è un numero intero da 0 a 100. Il listino "
                                        "è vuoto.";
    }
    void badFileLeavesTheListEmpty()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        if (!bytes.isEmpty())
            writeList(bytes);
        // A stale header set beforehand shows that a failed read clears it to an empty Value.
        testatalistino = Value(QStringLiteral("vecchia"));
        prodotti* w = priceList();
        QCOMPARE(fixture.boxes.lastPrompt(), message);
        // Both faults appear in a box with the Exclamation style, and the list is left empty.
        QCOMPARE(fixture.boxes.shown.last().style, int(style::Exclamation));
        QCOMPARE(w->numeroprodotti(), 0);
        QCOMPARE(page(w), emptyRows(1, 10));
        QCOMPARE(w->Label10->text(), QString());
        QCOMPARE(testatalistino, Value());
    }

    // The whole list as a table: numbers with a leading blank, prices formatted, the price
    // columns right-aligned.
    void exportTable()
    {
        // The first product's internet price is a quoted "1.000", and the second one's list price
        // is the text "su richiesta".
        writeList("\"2026\",2\r\n\"Uno\",\"condomini\",1234.5,\"1.000\"\r\n"
                  "\"Due\",\"contratti\",\"su richiesta\",99\r\n");
        // With a site configured the export includes the purchase line.
        setIndirizziProduttore(IndirizziProduttore{"https://example.org", "info@example.org"});
        prodotti* w = priceList();
        // On screen the price keeps the plain form "1234,5"; the export below writes it as
        // "1.234,50".
        QCOMPARE(w->eur[1]->text(), QStringLiteral("1234,5"));
        QTest::mouseClick(w->cmdstampa, Qt::LeftButton);
        QCOMPARE(fixture.boxes.shown.size(), 0);

        // The most recent document the export produced, read back for its structure.
        const std::optional<DocxDocument> read = fixture.lastDocument();
        QVERIFY(read);
        const DocxDocument& doc = *read;
        // The purchase line names the site without its scheme, followed by "/compra.htm".
        QCOMPARE(doc.outline(),
                 (QStringList{"prodotti software SOLVARIN",
                              "acquistabili dalla pagina example.org/compra.htm", "[table 1]"}));
        // Sizes checked: the title run 20, the table's first paragraph 12, the table itself 8.
        QCOMPARE(doc.paragraphs[0].runs.first().size, 20.0);
        QCOMPARE(doc.paragraphs[2].runs.first().size, 12.0);
        const DocxTable& table = doc.tables[0];
        QCOMPARE(table.rows(), 3);
        QCOMPARE(table.size(), 8.0);
        // The header row; the topic heading is padded with 20 blanks.
        QCOMPARE(table.row(1), (QStringList{"numero", "nome del software",
                                            "argomento trattato" + QString(20, u' '),
                                            "listino in euro", "in offerta ad euro"}));
        // Numbers get a leading blank; prices that are numbers are formatted with two decimals,
        // while "su richiesta" is kept as given.
        QCOMPARE(table.row(2), (QStringList{" 1", "Uno", "condomini", "1.234,50", "1.000,00"}));
        QCOMPARE(table.row(3), (QStringList{" 2", "Due", "contratti", "su richiesta", "99,00"}));
        // Cells are addressed as row and column from 1: the price columns 4 and 5 are
        // right-aligned, the topic column 3 left.
        QCOMPARE(table.alignment(2, 4), QStringLiteral("right"));
        QCOMPARE(table.alignment(3, 5), QStringLiteral("right"));
        QCOMPARE(table.alignment(2, 3), QStringLiteral("left"));
    }

    // With no file the export is the header row alone; with no site configured the purchase
    // line is left out rather than left without its address.
    void exportWithoutProducts()
    {
        // Cleanup removed the list file and the addresses, so the window is empty and no site is
        // set; the click handler is called directly.
        prodotti* w = priceList();
        w->cmdStampa_Click();
        const std::optional<DocxDocument> read = fixture.lastDocument();
        QVERIFY(read);
        const DocxDocument& doc = *read;
        QCOMPARE(doc.outline(), (QStringList{"prodotti software SOLVARIN", "[table 1]"}));
        QCOMPARE(doc.tables[0].rows(), 1);
    }

    void links_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("siteCaption");
        QTest::addColumn<QString>("emailCaption");
        QTest::addColumn<QStringList>("urls"); // after both buttons
        QTest::addColumn<int>("messages");
        // Configured: the site button opens the host with "/catalogo.htm" added and the email
        // button a mailto link, with no message.
        QTest::newRow("configured")
            << "https://example.org"
            << "info@example.org"
            << "Sito: example.org"
            << "Email: info@example.org"
            << QStringList{"https://example.org/catalogo.htm", "mailto:info@example.org"} << 0;
        // Without addresses each button shows a message instead of opening anything, so two boxes
        // and no links.
        QTest::newRow("not configured") << ""
                                        << ""
                                        << "Sito: "
                                        << "Email: " << QStringList{} << 2;
        // An http site is not opened and shows one message; its caption still shows the host
        // without the scheme, while the email link opens.
        QTest::newRow("plain http refused")
            << "http://example.org"
            << "info@example.org"
            << "Sito: example.org"
            << "Email: info@example.org" << QStringList{"mailto:info@example.org"} << 1;
    }
    void links()
    {
        QFETCH(QString, host);
        QFETCH(QString, email);
        QFETCH(QString, siteCaption);
        QFETCH(QString, emailCaption);
        QFETCH(QStringList, urls);
        QFETCH(int, messages);
        writeGenerated(1);
        setIndirizziProduttore(IndirizziProduttore{host, email});
        prodotti* w = priceList();
        QCOMPARE(w->Command1->text(), siteCaption);
        QCOMPARE(w->Command2->text(), emailCaption);
        // The tool tip has two blanks before the address, and ends with nothing when no address is
        // set.
        QCOMPARE(w->Label7->toolTip(),
                 "per ogni informazione puoi contattarci all'indirizzo email:  " + email);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        QStringList opened;
        // The desktop records every link it is asked to open, in order.
        for (const QUrl& url : fixture.desktop.urls)
            opened << url.toString();
        QCOMPARE(opened, urls);
        QCOMPARE(fixture.boxes.shown.size(), messages);
        // The exact message is checked only in the row with nothing configured.
        if (host.isEmpty())
            QCOMPARE(fixture.boxes.lastPrompt(),
                     QStringLiteral("Nessun indirizzo è stato configurato per questo "
                                    "collegamento."));
        // The price list stays visible whatever the buttons do.
        QVERIFY(w->isVisible());
    }

    void contentsButton()
    {
        prodotti* w = priceList();
        // The contents button shows the contents window and leaves the price list open.
        QTest::mouseClick(w->cmdsommario, Qt::LeftButton);
        QVERIFY(Forms::instance().ifLoaded<sommario>(QStringLiteral("sommario"))->isVisible());
        QVERIFY(w->isVisible());
    }

    // Every caption fits its control at design size with the shipped fonts, in the price list
    // and in the contents.
    void captionsFit()
    {
        // One product, so the product rows hold text to measure.
        writeGenerated(1);
        for (const QString& name : {QStringLiteral("prodotti"), QStringLiteral("sommario")}) {
            Form* form = Forms::instance().show(name);
            for (QLabel* label : form->findChildren<QLabel*>()) {
                const QRect box = label->contentsRect();
                // Word-wrapped labels must fit their height at their current width; the others are
                // measured as one line against their contents width.
                const bool fits =
                    label->wordWrap()
                        ? label->heightForWidth(label->width()) <= label->height()
                        : label->fontMetrics().horizontalAdvance(label->text()) <= box.width();
                QVERIFY2(fits, qPrintable(name + u' ' + label->objectName()));
            }
        }
    }
};

QTEST_MAIN(TestProdotti)
#include "test_prodotti.moc"
