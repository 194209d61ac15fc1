// The .docx writer: escaped texts, paragraphs, page breaks, runs, tables and their layout.
#include "docxreader.h"
#include "platform/docxwriter.h"
#include "platform/tablecolumns.h"
#include "platform/worddocument.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <numeric>

using namespace vemiro;
using vemiro::testing::DocxDocument;

// Saves WordDocument objects to .docx with saveDocx, then reads each file back through
// DocxDocument, so every test checks what the saved file holds rather than the writer's in-memory
// state. The roundTrip helper writes into the fixture's temporary folder, always under the same
// name, and ends the whole run with qFatal if saving or reading fails, so any test that reaches
// its checks has a parsed document. Tests build a document by interleaving write, addTable,
// startParagraph and layout calls, then compare paragraph texts, run formatting, table cells, grid
// column widths and keep-with-next flags. Table, row and column numbers passed to WordDocument and
// to table cells start at 1, while list indices such as paragraphs[4] start at 0.
class TestDocxWriter : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // Saves and re-reads in one step; the returned DocxDocument is held by value, so the next call
    // overwriting round.docx does not touch it.
    DocxDocument roundTrip(const WordDocument& document)
    {
        // dir lives as long as the fixture, so every test reuses this same path.
        const QString path = dir.filePath(QStringLiteral("round.docx"));
        const std::optional<FileError> error = saveDocx(document, path);
        // qFatal rather than QFAIL, because QFAIL can only return from a void function and this
        // helper returns a value.
        if (error)
            qFatal("%s", qPrintable(error->message));
        QString why;
        // read reports the reason for a failure through the out parameter, which is printed before
        // aborting.
        std::optional<DocxDocument> read = DocxDocument::read(path, &why);
        if (!read)
            qFatal("%s", qPrintable(why));
        return *read;
    }

private slots:
    // Each row pairs the string written with the one expected back: XML markup characters must
    // survive escaping, blanks and tabs must survive, and characters XML 1.0 cannot carry must
    // vanish.
    void textIsEscapedAndForbiddenCharactersDropped_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("read");
        QTest::newRow("markup") << "a < b && c > \"d\" 'e'"
                                << "a < b && c > \"d\" 'e'";
        QTest::newRow("blanks kept") << "  due  spazi  "
                                     << "  due  spazi  ";
        // U+0001, U+000B and U+001F are controls other than tab, line feed and carriage return,
        // which XML 1.0 forbids, so only the three letters remain.
        QTest::newRow("controls dropped")
            << QString("a") + QChar(1) + "b" + QChar(11) + "c" + QChar(31) << "abc";
        QTest::newRow("tab kept") << "a\tb"
                                  << "a\tb";
        QTest::newRow("accents and euro") << "proprietà €"
                                          << "proprietà €";
        // The high-low surrogate pair is one valid character and stays; the unpaired 0xD800 and
        // the noncharacter U+FFFF are dropped, giving x, the pair, y.
        QTest::newRow("pair kept, lone surrogate dropped")
            << QString("x") + QChar(0xD83D) + QChar(0xDE00) + QChar(0xD800) + "y" + QChar(0xFFFF)
            << QString("x") + QChar(0xD83D) + QChar(0xDE00) + "y";
        // Text that looks like WordprocessingML and a CDATA end must come back as plain text,
        // which only holds if it is escaped rather than embedded.
        QTest::newRow("markup-looking text") << "<w:t>]]></w:t>"
                                             << "<w:t>]]></w:t>";
    }
    void textIsEscapedAndForbiddenCharactersDropped()
    {
        QFETCH(QString, written);
        QFETCH(QString, read);
        // The same string goes into body text and into a 1x1 table cell, so escaping is checked on
        // both paths.
        WordDocument document(QStringLiteral("Century Gothic"));
        document.write(written);
        WordTable& table = document.addTable(1, 1, std::nullopt);
        table.cell(1, 1) = written;
        const DocxDocument back = roundTrip(document);
        QCOMPARE(back.paragraphs.first().text, read);
        QCOMPARE(back.tables.first().text(1, 1), read);
    }

    // \r, \r\n and \n each end exactly one paragraph, and a trailing \r leaves an empty paragraph
    // open. QChar(12), a form feed, stays in the text as \f and gives the paragraph holding it a
    // page break.
    void paragraphEndsAndPageBreaks()
    {
        WordDocument document(QStringLiteral("Century Gothic"));
        document.write(u"uno\rdue\r\ntre\nquattro\r");
        document.write(QString(QChar(12)) + "\r" + QChar(12) + "cinque\r");
        const DocxDocument back = roundTrip(document);
        // Seven paragraphs: four from the first write, "\f" and "\fcinque" from the second, and
        // the empty one left open by the last \r.
        const QStringList expected = {"uno", "due", "tre", "quattro", "\f", "\fcinque", ""};
        QCOMPARE(back.paragraphTexts(), expected);
        // Index 4 is the lone form-feed paragraph; index 3 checks that the break does not spill
        // onto the paragraph before it.
        QVERIFY(back.paragraphs[4].hasPageBreak());
        QVERIFY(!back.paragraphs[3].hasPageBreak());
    }

    void runsKeepFontSizeAndBold()
    {
        WordDocument document(QStringLiteral("Century Gothic"));
        // toggleBold flips the state rather than setting it, so the second call turns bold off
        // again; setSize applies to text written after it.
        document.toggleBold();
        document.setSize(20);
        document.write(u"Titolo ");
        document.toggleBold();
        document.setSize(10.5);
        document.write(u"testo\r");
        const DocxDocument back = roundTrip(document);
        // The font given to the constructor becomes the document's default font and each run's
        // font.
        QCOMPARE(back.defaultFont, QStringLiteral("Century Gothic"));
        const auto& runs = back.paragraphs.first().runs;
        // The formatting changed between the two writes, so there are two runs, and the closing \r
        // adds no third.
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
        // The second constructor argument sets the text size to 10; the first table takes 8 of its
        // own, and the second, given std::nullopt, falls back to 10.
        WordDocument document(QStringLiteral("Century Gothic"), 10);
        WordTable& shaded = document.addTable(3, 2, 8);
        shaded.shadedHeader = true;
        shaded.cell(1, 1) = QStringLiteral("n.");
        shaded.cell(1, 2) = QStringLiteral("ambiente");
        shaded.cell(2, 2) = QStringLiteral("riga uno\rriga due");
        shaded.cell(3, 1) = QStringLiteral("Totali");
        // Right-aligns column 2 of table 1 in every row, heading row and multi-line cells
        // included, while column 1 keeps the left default.
        document.alignColumns(1, {2}, Alignment::Right);
        document.addTable(1, 3, std::nullopt);

        const DocxDocument back = roundTrip(document);
        QCOMPARE(back.tables.size(), 2);
        const auto& first = back.tables[0];
        QCOMPARE(first.rows(), 3);
        QCOMPARE(first.columns(), 2);
        QCOMPARE(first.row(1), QStringList({"n.", "ambiente"}));
        // A cell never assigned reads back as an empty string.
        QCOMPARE(first.text(2, 1), QString());
        QCOMPARE(first.text(2, 2), QStringLiteral("riga uno\rriga due"));
        QCOMPARE(first.text(3, 1), QStringLiteral("Totali"));
        QCOMPARE(first.size(), 8.0); // empty cells included
        QVERIFY(first.shadedHeader);
        QCOMPARE(first.alignment(3, 1), QStringLiteral("left"));
        QCOMPARE(first.alignment(1, 2), QStringLiteral("right"));
        // The \r in cell (2,2) makes two paragraphs, and the second one is right-aligned as well,
        // so the alignment reaches every paragraph of a cell.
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
        // The outline has four entries for six blocks: the two extra paragraphs, one between the
        // tables and one after the second table, do not appear in it.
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
        // A few short columns: everything fits the text width, so each column takes its whole
        // longest line.
        QTest::newRow("narrow table")
            << QStringList{"n.", "nome del locale", "mq"}
            << QStringList{"1", "Soggiorno con angolo cottura", "25,5"} << true << true;
        // Twelve columns with a long room name: the lines cannot all fit the text width, but every
        // word still can.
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
        // Nine columns of words too long to fit together: even words may break, and only the total
        // width and the narrow first column are checked.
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
        // The table is written with an autofit layout and an auto width; the grid widths checked
        // below are the values the writer stored.
        QCOMPARE(read.layout, QStringLiteral("autofit"));
        QCOMPARE(read.widthType, QStringLiteral("auto"));
        QCOMPARE(read.gridColumns.size(), headings.size());
        // The text width: 11906 less two margins of 1134, in the units the grid columns use; all
        // columns together must stay within it.
        constexpr int textWidth = 11906 - 2 * 1134;
        int total = 0;
        for (int c = 0; c < headings.size(); ++c) {
            const int width = read.gridColumns[c];
            total += width;
            // The heading row is bold.
            for (const bool heading : {true, false}) {
                // Row 1 is the heading row, so its text is measured bold through
                // estimatedCellWidth's third argument.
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
        // Whatever the contents, the grid never exceeds the text width, even in the row where
        // words must break.
        QVERIFY(total <= textWidth);
        // The number column is the narrowest: nothing is shared out equally.
        QCOMPARE(*std::min_element(read.gridColumns.begin(), read.gridColumns.end()),
                 read.gridColumns[0]);
        // A strict check as well: the one-or-two-digit number column is narrower than the name
        // column beside it.
        QVERIFY(read.gridColumns[0] < read.gridColumns[1]);
    }

    // Seven columns of dates and amounts beside descriptions of long words: where not every
    // word fits the page, the dates, amounts and heading words still do, and only the columns of
    // the longest words give way.
    void shortWordsStayWholeWhenTheLongOnesCannot()
    {
        const double size = 10;
        const QStringList headings = {"n.",
                                      "spesa totale",
                                      "tipo di spesa",
                                      "data della spesa",
                                      "data del pagamento",
                                      "descrizione",
                                      "spesa ripartita"};
        // Columns 2 and 5 hold single words too long to fit beside the others; the rest are dates,
        // amounts and short headings.
        const QStringList values = {" 40",         "9.999.999,99", "Precipitevolissimevolmente",
                                    "28/12/2026",  "15/01/2026",   "Sovramoltiplicazione",
                                    "9.999.999,99"};
        WordDocument document;
        WordTable& table = document.addTable(2, 7, size);
        table.shadedHeader = true;
        for (int c = 1; c <= 7; ++c) {
            table.cell(1, c) = headings[c - 1];
            table.cell(2, c) = values[c - 1];
        }
        const DocxDocument back = roundTrip(document);
        const auto& widths = back.tables[0].gridColumns;
        constexpr int textWidth = 11906 - 2 * 1134;
        // The columns together still fit the text width although two words cannot be whole.
        QVERIFY(std::accumulate(widths.begin(), widths.end(), 0) <= textWidth);
        // Columns 0, 1, 3, 4 and 6 are the number, the amounts and the dates: each of their words,
        // in heading and data row, must fit whole.
        for (const int c : {0, 1, 3, 4, 6}) {
            for (const bool heading : {true, false}) {
                const QString& text = heading ? headings[c] : values[c];
                for (const QString& word : text.split(u' ', Qt::SkipEmptyParts))
                    QVERIFY2(widths[c] >= estimatedCellWidth(word, size, heading),
                             qPrintable(word));
            }
        }
        // The two long words share what is left alike.
        QVERIFY(widths[2] < estimatedCellWidth(values[2], size, false));
        // The two long-word columns differ by at most one unit, which allows for rounding when the
        // remaining width is split.
        QVERIFY(std::abs(widths[2] - widths[5]) <= 1);
    }

    // Where the document's font is missing, a stock desktop's word processor shows it in
    // DejaVu Sans, wider than the document's own: a column sized for a narrower face breaks
    // "15/01/2026" into "15/01/202" and "6", or "pagamento" into "pagament" and "o". Each text
    // must fit its column whole at the table's size, with that face's advances (thousandths of
    // the size; the heading row is bold).
    void wordsStayWholeInTheSubstituteFace_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<double>("size");
        QTest::addColumn<bool>("bold");
        QTest::newRow("date") << "10/10/2026" << 10.0 << false;
        QTest::newRow("small date") << "28/12/2026" << 8.0 << false;
        QTest::newRow("widest amount") << "9.999.999,99" << 10.0 << false;
        QTest::newRow("small widest amount") << "9.999.999,99" << 8.0 << false;
        QTest::newRow("millesimi") << "194,609" << 8.0 << false;
        // The leading blank counts toward the word's width, since the loop below adds a blank at
        // position 0 instead of resetting.
        QTest::newRow("row number with its leading blank") << " 10" << 8.0 << false;
        QTest::newRow("bold total") << "1000,000" << 8.0 << true;
        QTest::newRow("bold amount") << "9.999.999,99" << 10.0 << true;
        QTest::newRow("heading word") << "pagamento" << 10.0 << true;
        // Two words: the longer in bold advances, sollecito at 4747 thousandths, decides over
        // ripartita at 4694.
        QTest::newRow("heading words") << "sollecito ripartita" << 10.0 << true;
        QTest::newRow("small heading word") << "pagamento" << 8.0 << true;
    }
    void wordsStayWholeInTheSubstituteFace()
    {
        QFETCH(QString, word);
        QFETCH(double, size);
        QFETCH(bool, bold);
        // DejaVu Sans and DejaVu Sans Bold.
        const QHash<QChar, QPair<int, int>> advances = {
            {u'0', {636, 696}}, {u'1', {636, 696}},  {u'2', {636, 696}}, {u'6', {636, 696}},
            {u'8', {636, 696}}, {u'9', {636, 696}},  {u'4', {636, 696}}, {u'.', {318, 380}},
            {u',', {318, 380}}, {u'/', {337, 365}},  {u' ', {318, 348}}, {u'a', {613, 675}},
            {u'c', {550, 593}}, {u'e', {615, 678}},  {u'g', {635, 716}}, {u'i', {278, 343}},
            {u'l', {278, 343}}, {u'm', {974, 1042}}, {u'n', {634, 712}}, {u'o', {612, 687}},
            {u'p', {635, 716}}, {u'r', {411, 493}},  {u's', {521, 595}}, {u't', {392, 478}}};
        // The longest blank-separated word; a leading blank stays with its word.
        int thousandths = 0, current = 0;
        for (int i = 0; i < word.size(); ++i) {
            const QChar c = word[i];
            // A character missing from the advance table fails the test and names itself, instead
            // of counting as zero width.
            QVERIFY2(advances.contains(c), qPrintable(QString(c)));
            // A blank after the start ends the current word and is not counted; any other
            // character, or a blank at position 0, adds its regular or bold advance.
            current =
                c == u' ' && i > 0 ? 0 : current + (bold ? advances[c].second : advances[c].first);
            thousandths = std::max(thousandths, current);
        }
        WordDocument document(QStringLiteral("Century Gothic"));
        // Long neighbours of short words: the table cannot take its lines' widths, so the
        // tested column gets just what its longest word needs.
        WordTable& table = document.addTable(2, 3, size);
        table.shadedHeader = bold;
        // Chained assignment puts the word in the heading row and in the data row, so the bold and
        // regular faces are both exercised.
        table.cell(1, 1) = table.cell(2, 1) = word;
        // Each long filler is eight copies of a phrase, 160 and 96 characters, far more than the
        // text width can give every line.
        table.cell(1, 2) = table.cell(2, 2) = QStringLiteral("nome del condominio ").repeated(8);
        table.cell(1, 3) = table.cell(2, 3) = QStringLiteral("via e piano ").repeated(8);
        const DocxDocument back = roundTrip(document);
        // The cell's margins and its borders' half-point on either side take room too.
        const int borders = 2 * 10;
        // The margins are read from the file and must be positive, so the room computed below
        // really deducts them.
        QVERIFY(back.tables[0].cellMargins > 0);
        // Thousandths of the size converted to twentieths of a point: for " 10" at 8 points the
        // advances give 318 + 636 + 636 = 1590, and ceil(1590 × 8 × 20 / 1000) = ceil(254.4) =
        // 255.
        const int needed = int(std::ceil(thousandths * size * 20 / 1000.0));
        // The room left for text is the first grid column less the cell margins and the two
        // half-point borders.
        const int room = back.tables[0].gridColumns[0] - back.tables[0].cellMargins - borders;
        QVERIFY2(room >= needed, qPrintable(QStringLiteral("%1 < %2").arg(room).arg(needed)));
    }

    // A heading or legend is never left at a page foot apart from its table: every line between
    // the table or page break before it and the table stays with it, so a series' next heading
    // never ends a page either. What follows a table up to a page break does not.
    void headingsStayWithTheirTables()
    {
        WordDocument document(QStringLiteral("Century Gothic"));
        // Title, blank line, caption and blank line all come before the first table, so all four
        // must keep with it.
        document.write(u"Condominio: Aurora\r\rTabella n. 1\r\r");
        document.addTable(2, 2, std::nullopt);
        document.startParagraph();
        // The empty paragraphs and Legenda lie between the first and second tables, so they all
        // keep with the second.
        document.write(u"\r\rLegenda:\r");
        document.addTable(2, 2, std::nullopt);
        document.startParagraph();
        document.addTable(2, 2, std::nullopt);
        document.startParagraph();
        document.write(u"dopo\r");
        // The form feed starts a new page: everything from it to the next table keeps with that
        // table, though the page break precedes it.
        document.write(QString(QChar(12)) + QStringLiteral("Condominio: Aurora\rscheda n. 2\r"));
        document.addTable(2, 2, std::nullopt);

        const DocxDocument back = roundTrip(document);
        QStringList kept, apart;
        // Tables go into both lists as markers, so each list shows where its paragraphs sit
        // between the tables.
        for (const auto& block : back.order) {
            if (block.kind != vemiro::testing::DocxBlock::Paragraph) {
                kept << QStringLiteral("[table]");
                apart << QStringLiteral("[table]");
                continue;
            }
            const auto& paragraph = back.paragraphs[block.index];
            (paragraph.keepNext ? kept : apart) << paragraph.text;
        }
        QCOMPARE(kept, QStringList({"Condominio: Aurora", "", "Tabella n. 1", "", "[table]", "", "",
                                    "", "Legenda:", "[table]", "", "[table]",
                                    "\fCondominio: Aurora", "scheda n. 2", "[table]"}));
        // Only what follows a table with no table after it before a page break stays apart: the
        // empty paragraph and dopo after the third table, and the final empty paragraph.
        QCOMPARE(apart, QStringList({"[table]", "[table]", "[table]", "", "dopo", "[table]", ""}));
    }

    // No row breaks across pages; the heading row repeats on every page the table spans and
    // stays with the first row below it. A table of one row has no heading to repeat.
    void rowsStayWholeAndTheHeadingRepeats()
    {
        WordDocument document;
        WordTable& table = document.addTable(3, 2, std::nullopt);
        table.shadedHeader = true;
        table.cell(1, 1) = QStringLiteral("n.");
        table.cell(2, 1) = QStringLiteral("41");
        table.cell(2, 2) = QStringLiteral("riga uno\rriga due");
        table.cell(3, 2) = QStringLiteral("ultima");
        document.addTable(1, 2, std::nullopt);

        const DocxDocument back = roundTrip(document);
        const auto& first = back.tables[0];
        // Every row, the heading row and the row with two lines included, is marked so it cannot
        // split across pages.
        QCOMPARE(first.rowCantSplit, QList<bool>({true, true, true}));
        // Only row 1 repeats; rows below never do.
        QCOMPARE(first.rowRepeats, QList<bool>({true, false, false}));
        for (int c = 1; c <= 2; ++c) {
            // Keep-with-next on the heading cells' first paragraph ties the heading row to row 2.
            QVERIFY(first.cell(1, c).paragraphs.first().keepNext);
            for (int r = 2; r <= 3; ++r) {
                for (const auto& paragraph : first.cell(r, c).paragraphs)
                    QVERIFY(!paragraph.keepNext);
            }
        }
        const auto& single = back.tables[1];
        QCOMPARE(single.rowCantSplit, QList<bool>({true}));
        // A one-row table still gets rows that cannot split, but its only row is not marked to
        // repeat.
        QCOMPARE(single.rowRepeats, QList<bool>({false}));
    }

    // A table kept with what follows keeps every line of every row with the next, multi-line
    // cells included, so title, data, legend and the next table's heading row and first row
    // share a page; the next table's other rows still may break between pages.
    void tableKeptWithWhatFollows()
    {
        WordDocument document;
        document.write(u"spesa n. 2\r\r");
        WordTable& data = document.addTable(2, 2, std::nullopt);
        data.cell(2, 2) = QStringLiteral("riga uno\rriga due");
        // keepWithNext is a table flag set after the cells; the legend below gets it too, the
        // units table does not.
        data.keepWithNext = true;
        document.startParagraph();
        document.write(u"\rLegenda\r");
        WordTable& legend = document.addTable(3, 2, std::nullopt);
        legend.cell(3, 1) = QStringLiteral("n.");
        legend.keepWithNext = true;
        document.startParagraph();
        WordTable& units = document.addTable(4, 2, std::nullopt);
        units.cell(1, 1) = QStringLiteral("n.");
        document.startParagraph();
        document.write(u"dopo");

        const DocxDocument back = roundTrip(document);
        QCOMPARE(back.tables.size(), 3);
        // For the two flagged tables every paragraph of every cell keeps with the next, including
        // the second line of the two-line cell checked next.
        for (int t = 0; t < 2; ++t) {
            const auto& table = back.tables[t];
            for (int r = 1; r <= table.rows(); ++r)
                for (int c = 1; c <= table.columns(); ++c)
                    for (const auto& paragraph : table.cell(r, c).paragraphs)
                        QVERIFY2(paragraph.keepNext,
                                 qPrintable(QStringLiteral("table %1 row %2").arg(t + 1).arg(r)));
        }
        QCOMPARE(back.tables[0].cell(2, 2).paragraphs.size(), 2);
        // Tables are counted from 0 here, so index 2 is the units table: every paragraph before
        // it, spesa lines, blank lines and Legenda, must keep with the next.
        for (const auto& block : back.order) {
            if (block.kind == vemiro::testing::DocxBlock::Table && block.index == 2)
                break;
            if (block.kind == vemiro::testing::DocxBlock::Paragraph)
                QVERIFY(back.paragraphs[block.index].keepNext);
        }
        // The unflagged units table behaves as any table: only its heading row repeats and keeps
        // with row 2.
        const auto& last = back.tables[2];
        QCOMPARE(last.rowRepeats, QList<bool>({true, false, false, false}));
        QVERIFY(last.cell(1, 1).paragraphs.first().keepNext);
        for (int r = 2; r <= 4; ++r)
            QVERIFY(!last.cell(r, 1).paragraphs.first().keepNext);
        // The last paragraph, dopo, follows an unflagged table and is not kept.
        QVERIFY(!back.paragraphs.last().keepNext);
    }

    // An indent holds for every paragraph begun after it until changed, and the paragraphs
    // keep their texts unpadded.
    void leftIndentHoldsUntilChanged()
    {
        WordDocument document;
        document.write(u"Condominio\r\r");
        // After Condominio\r\r the next paragraph is still empty; it becomes Al condomino and
        // takes 5040, and the empty line after the address likewise takes the 0 set later.
        document.setLeftIndent(5040);
        document.write(u"Al condomino\rSocietà Immobiliare\rCorso Vittorio Emanuele II 112\r");
        document.setLeftIndent(0);
        document.write(u"\rOggetto");
        document.justifyAll();

        const DocxDocument back = roundTrip(document);
        QStringList texts;
        QList<int> indents;
        for (const auto& paragraph : back.paragraphs) {
            texts << paragraph.text;
            indents << paragraph.leftIndent;
        }
        // The indent is stored on each paragraph, not added to its text as leading blanks.
        QCOMPARE(texts, QStringList({"Condominio", "", "Al condomino", "Società Immobiliare",
                                     "Corso Vittorio Emanuele II 112", "", "Oggetto"}));
        QCOMPARE(indents, QList<int>({0, 0, 5040, 5040, 5040, 0, 0}));
        // "both" is the WordprocessingML value for justified text.
        QCOMPARE(back.paragraphs[3].alignment, QStringLiteral("both"));
    }

    void justifyAllThenAlignColumns()
    {
        WordDocument document;
        document.write(u"testo\r");
        document.addTable(2, 3, std::nullopt);
        // Column 3 of table 1 is right-aligned before justifyAll, which then overrides it, as cell
        // (2,3) of table 1 shows below.
        document.alignColumns(1, {3}, Alignment::Right);
        document.addTable(2, 3, std::nullopt);
        // justifyAll justifies all paragraphs and table cells written so far and, as the check
        // after ancora shows, text written later too.
        document.justifyAll();
        // True because table 2 exists; column 9, beyond its three columns, does not make the call
        // fail.
        QVERIFY(document.alignColumns(2, {2, 3, 9}, Alignment::Right));
        // Only two tables exist, so table 3 is refused; table 0 is refused too because tables are
        // numbered from 1.
        QVERIFY(!document.alignColumns(3, {1}, Alignment::Right));
        QVERIFY(!document.alignColumns(0, {1}, Alignment::Right));
        document.write(u"ancora");

        const DocxDocument back = roundTrip(document);
        for (const auto& paragraph : back.paragraphs)
            QCOMPARE(paragraph.alignment, QStringLiteral("both"));
        QCOMPARE(back.tables[0].alignment(2, 3), QStringLiteral("both"));
        QCOMPARE(back.tables[1].alignment(2, 1), QStringLiteral("both"));
        // alignColumns after justifyAll still takes effect, heading row included.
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
        // Makes cartella so the second row's target is an existing folder; for the first row the
        // manca folder is never made, so saving fails there.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("cartella")));
        WordDocument document;
        document.write(u"x");
        const QString path = dir.filePath(name);
        const std::optional<FileError> error = saveDocx(document, path);
        QVERIFY(error);
        // The message names the path with the platform's native separators, so a user can find it.
        QVERIFY2(error->message.contains(QDir::toNativeSeparators(path)),
                 qPrintable(error->message));
        // The message is in Italian like the program's other texts.
        QVERIFY(error->message.startsWith(QStringLiteral("Impossibile")));
    }
};

// The writer and reader need no widgets, so the tests run without a GUI application.
QTEST_GUILESS_MAIN(TestDocxWriter)
#include "test_docxwriter.moc"
