#include "docxreader.h"
#include "platform/docxwriter.h"
#include "platform/tablecolumns.h"
#include "platform/worddocument.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

using namespace vemiro;
using vemiro::testing::DocxDocument;

class TestDocxWriter : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    DocxDocument roundTrip(const WordDocument& document)
    {
        const QString path = dir.filePath(QStringLiteral("round.docx"));
        const std::optional<FileError> error = saveDocx(document, path);
        if (error)
            qFatal("%s", qPrintable(error->message));
        QString why;
        std::optional<DocxDocument> read = DocxDocument::read(path, &why);
        if (!read)
            qFatal("%s", qPrintable(why));
        return *read;
    }

private slots:
    void textIsEscapedAndForbiddenCharactersDropped_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("read");
        QTest::newRow("markup") << "a < b && c > \"d\" 'e'"
                                << "a < b && c > \"d\" 'e'";
        QTest::newRow("blanks kept") << "  due  spazi  "
                                     << "  due  spazi  ";
        QTest::newRow("controls dropped")
            << QString("a") + QChar(1) + "b" + QChar(11) + "c" + QChar(31) << "abc";
        QTest::newRow("tab kept") << "a\tb"
                                  << "a\tb";
        QTest::newRow("accents and euro") << "proprietà €"
                                          << "proprietà €";
        QTest::newRow("pair kept, lone surrogate dropped")
            << QString("x") + QChar(0xD83D) + QChar(0xDE00) + QChar(0xD800) + "y" + QChar(0xFFFF)
            << QString("x") + QChar(0xD83D) + QChar(0xDE00) + "y";
        QTest::newRow("markup-looking text") << "<w:t>]]></w:t>"
                                             << "<w:t>]]></w:t>";
    }
    void textIsEscapedAndForbiddenCharactersDropped()
    {
        QFETCH(QString, written);
        QFETCH(QString, read);
        WordDocument document(QStringLiteral("Century Gothic"));
        document.write(written);
        WordTable& table = document.addTable(1, 1, std::nullopt);
        table.cell(1, 1) = written;
        const DocxDocument back = roundTrip(document);
        QCOMPARE(back.paragraphs.first().text, read);
        QCOMPARE(back.tables.first().text(1, 1), read);
    }

    void paragraphEndsAndPageBreaks()
    {
        WordDocument document(QStringLiteral("Century Gothic"));
        document.write(u"uno\rdue\r\ntre\nquattro\r");
        document.write(QString(QChar(12)) + "\r" + QChar(12) + "cinque\r");
        const DocxDocument back = roundTrip(document);
        const QStringList expected = {"uno", "due", "tre", "quattro", "\f", "\fcinque", ""};
        QCOMPARE(back.paragraphTexts(), expected);
        QVERIFY(back.paragraphs[4].hasPageBreak());
        QVERIFY(!back.paragraphs[3].hasPageBreak());
    }

    void runsKeepFontSizeAndBold()
    {
        WordDocument document(QStringLiteral("Century Gothic"));
        document.toggleBold();
        document.setSize(20);
        document.write(u"Titolo ");
        document.toggleBold();
        document.setSize(10.5);
        document.write(u"testo\r");
        const DocxDocument back = roundTrip(document);
        QCOMPARE(back.defaultFont, QStringLiteral("Century Gothic"));
        const auto& runs = back.paragraphs.first().runs;
        QCOMPARE(runs.size(), 2);
        QCOMPARE(runs[0].text, QStringLiteral("Titolo "));
        QCOMPARE(runs[0].size, 20.0);
        QVERIFY(runs[0].bold);
        QCOMPARE(runs[0].font, QStringLiteral("Century Gothic"));
        QCOMPARE(runs[1].size, 10.5);
        QVERIFY(!runs[1].bold);
        // An empty paragraph keeps its size for the line's height.
        QCOMPARE(back.paragraphs[1].markSize, 10.5);
    }

    void tablesKeepShapeCellsStyleAndAlignment()
    {
        WordDocument document(QStringLiteral("Century Gothic"), 10);
        WordTable& shaded = document.addTable(3, 2, 8);
        shaded.shadedHeader = true;
        shaded.cell(1, 1) = QStringLiteral("n.");
        shaded.cell(1, 2) = QStringLiteral("ambiente");
        shaded.cell(2, 2) = QStringLiteral("riga uno\rriga due");
        shaded.cell(3, 1) = QStringLiteral("Totali");
        document.alignColumns(1, {2}, Alignment::Right);
        document.addTable(1, 3, std::nullopt);

        const DocxDocument back = roundTrip(document);
        QCOMPARE(back.tables.size(), 2);
        const auto& first = back.tables[0];
        QCOMPARE(first.rows(), 3);
        QCOMPARE(first.columns(), 2);
        QCOMPARE(first.row(1), QStringList({"n.", "ambiente"}));
        QCOMPARE(first.text(2, 1), QString());
        QCOMPARE(first.text(2, 2), QStringLiteral("riga uno\rriga due"));
        QCOMPARE(first.text(3, 1), QStringLiteral("Totali"));
        QCOMPARE(first.size(), 8.0); // empty cells included
        QVERIFY(first.shadedHeader);
        QCOMPARE(first.alignment(3, 1), QStringLiteral("left"));
        QCOMPARE(first.alignment(1, 2), QStringLiteral("right"));
        QCOMPARE(first.cell(2, 2).paragraphs[1].alignment, QStringLiteral("right"));

        const auto& second = back.tables[1];
        QCOMPARE(second.columns(), 3);
        QCOMPARE(second.size(), 10.0); // no size of its own: the text size
        QVERIFY(!second.shadedHeader);
    }

    // Two tables in a row would merge into one: an empty paragraph stays between them.
    void tablesAreKeptApartAndFollowedByAParagraph()
    {
        WordDocument document;
        document.write(u"prima\r");
        document.addTable(1, 1, std::nullopt);
        document.addTable(1, 1, std::nullopt);
        document.startParagraph();
        document.write(u"dopo");
        const DocxDocument back = roundTrip(document);
        QCOMPARE(back.outline(), QStringList({"prima", "[table 1]", "[table 2]", "dopo"}));
        using Kind = vemiro::testing::DocxBlock;
        QList<Kind::Kind> kinds;
        for (const auto& block : back.order)
            kinds << block.kind;
        QCOMPARE(kinds, QList<Kind::Kind>({Kind::Paragraph, Kind::Table, Kind::Paragraph,
                                           Kind::Table, Kind::Paragraph, Kind::Paragraph}));
    }

    // Columns are sized to their contents, never shared out equally: a narrow number column
    // stays narrow and a long name keeps its words whole.
    void tableColumnsFitTheirContents_data()
    {
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<bool>("linesWhole"); // every column as wide as its longest line
        QTest::addColumn<bool>("wordsWhole"); // every column as wide as its longest word
        QTest::newRow("narrow table")
            << QStringList{"n.", "nome del locale", "mq"}
            << QStringList{"1", "Soggiorno con angolo cottura", "25,5"} << true << true;
        QTest::newRow("room table")
            << QStringList{"n.",   "ambiente", "sup.",  "dest.", "piano", "ori.",
                           "pro.", "lum.",     "funz.", "vol.",  "virt.", "parz."}
            << QStringList{"12",      "Soggiorno con angolo cottura e ripostiglio sottoscala",
                           "1144,56", "0,50-0,35",
                           "0,95",    "1,00-0,97",
                           "0,85",    "1,000",
                           "0,90",    "1,00",
                           "1234,56", "144,567"}
            << false << true;
        QTest::newRow("words wider than the page")
            << QStringList{"n.", "precipitevolissimevolmente", "sovramoltiplicazione"} +
                   QStringList(6, "incomprensibilmente")
            << QStringList(9, "1") << false << false;
    }
    void tableColumnsFitTheirContents()
    {
        QFETCH(QStringList, headings);
        QFETCH(QStringList, values);
        QFETCH(bool, linesWhole);
        QFETCH(bool, wordsWhole);
        const double size = 8;
        WordDocument document;
        WordTable& table = document.addTable(2, int(headings.size()), size);
        table.shadedHeader = true;
        for (int c = 1; c <= table.columns; ++c) {
            table.cell(1, c) = headings[c - 1];
            table.cell(2, c) = values[c - 1];
        }
        const DocxDocument back = roundTrip(document);
        const auto& read = back.tables[0];
        QCOMPARE(read.layout, QStringLiteral("autofit"));
        QCOMPARE(read.widthType, QStringLiteral("auto"));
        QCOMPARE(read.gridColumns.size(), headings.size());
        constexpr int textWidth = 11906 - 2 * 1134;
        int total = 0;
        for (int c = 0; c < headings.size(); ++c) {
            const int width = read.gridColumns[c];
            total += width;
            // The heading row is bold.
            for (const bool heading : {true, false}) {
                const QString& text = heading ? headings[c] : values[c];
                if (wordsWhole) {
                    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts))
                        QVERIFY2(width >= estimatedCellWidth(word, size, heading),
                                 qPrintable(word));
                }
                if (linesWhole)
                    QVERIFY2(width >= estimatedCellWidth(text, size, heading), qPrintable(text));
            }
        }
        QVERIFY(total <= textWidth);
        // The number column is the narrowest: nothing is shared out equally.
        QCOMPARE(*std::min_element(read.gridColumns.begin(), read.gridColumns.end()),
                 read.gridColumns[0]);
        QVERIFY(read.gridColumns[0] < read.gridColumns[1]);
    }

    // Where the document's font is missing, LibreOffice shows it in DejaVu Sans, whose digits
    // are wider than the document's own: a column sized for the narrower face splits a number
    // such as "194,609" into "194,60" and "9". Advances in thousandths of the size.
    void numbersStayWholeInTheSubstituteFace_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("bold");
        QTest::newRow("millesimi") << "194,609" << false;
        QTest::newRow("surface") << "25,50" << false;
        QTest::newRow("row number with its leading blank") << " 10" << false;
        QTest::newRow("money") << "1.234.567,89" << false;
        QTest::newRow("bold total") << "1000,000" << true;
        QTest::newRow("bold money") << "12.345,67" << true;
    }
    void numbersStayWholeInTheSubstituteFace()
    {
        QFETCH(QString, number);
        QFETCH(bool, bold);
        const int digit = bold ? 696 : 636, mark = bold ? 380 : 318;
        int thousandths = 0;
        for (const QChar c : number)
            thousandths += c.isDigit() ? digit : mark;
        const double size = 8;
        WordDocument document(QStringLiteral("Century Gothic"));
        // Long neighbours of short words: the table cannot take its lines' widths, so the
        // number's column gets just what its longest word needs.
        WordTable& table = document.addTable(2, 3, size);
        table.shadedHeader = bold;
        table.cell(1, 1) = table.cell(2, 1) = number;
        table.cell(1, 2) = table.cell(2, 2) = QStringLiteral("nome del condominio ").repeated(8);
        table.cell(1, 3) = table.cell(2, 3) = QStringLiteral("via e piano ").repeated(8);
        const DocxDocument back = roundTrip(document);
        const int cellMargins = 2 * 108;
        const int needed = int(std::ceil(thousandths * size * 20 / 1000.0));
        QVERIFY2(back.tables[0].gridColumns[0] - cellMargins >= needed,
                 qPrintable(QStringLiteral("%1 < %2")
                                .arg(back.tables[0].gridColumns[0] - cellMargins)
                                .arg(needed)));
    }

    void justifyAllThenAlignColumns()
    {
        WordDocument document;
        document.write(u"testo\r");
        document.addTable(2, 3, std::nullopt);
        document.alignColumns(1, {3}, Alignment::Right);
        document.addTable(2, 3, std::nullopt);
        document.justifyAll();
        QVERIFY(document.alignColumns(2, {2, 3, 9}, Alignment::Right));
        QVERIFY(!document.alignColumns(3, {1}, Alignment::Right));
        QVERIFY(!document.alignColumns(0, {1}, Alignment::Right));
        document.write(u"ancora");

        const DocxDocument back = roundTrip(document);
        for (const auto& paragraph : back.paragraphs)
            QCOMPARE(paragraph.alignment, QStringLiteral("both"));
        QCOMPARE(back.tables[0].alignment(2, 3), QStringLiteral("both"));
        QCOMPARE(back.tables[1].alignment(2, 1), QStringLiteral("both"));
        QCOMPARE(back.tables[1].alignment(1, 2), QStringLiteral("right"));
        QCOMPARE(back.tables[1].alignment(2, 3), QStringLiteral("right"));
    }

    void failedSaveNamesThePath_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing folder") << "manca/stampa.docx";
        QTest::newRow("a folder by that name") << "cartella";
    }
    void failedSaveNamesThePath()
    {
        QFETCH(QString, name);
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("cartella")));
        WordDocument document;
        document.write(u"x");
        const QString path = dir.filePath(name);
        const std::optional<FileError> error = saveDocx(document, path);
        QVERIFY(error);
        QVERIFY2(error->message.contains(QDir::toNativeSeparators(path)),
                 qPrintable(error->message));
        QVERIFY(error->message.startsWith(QStringLiteral("Impossibile")));
    }
};

QTEST_GUILESS_MAIN(TestDocxWriter)
#include "test_docxwriter.moc"
