#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Reads a .docx file back for tests: its paragraphs and tables in document order, with the
// formatting the printouts set. Typical use:
//
//     QString error;
//     const auto doc = DocxDocument::read(path, &error);
//     QVERIFY2(doc, qPrintable(error));
//     QCOMPARE(doc->paragraphs[0].text, "Condominio: Roma");
//     QCOMPARE(doc->tables[0].text(2, 1), "nome condomino");
namespace vemiro::testing
{

struct DocxRun {
    QString text;    // a tab reads '\t', a page break '\f', a line break '\n'
    QString font;    // the run's own font, else the document's default
    double size = 0; // points; the run's own size, else the document's default
    bool bold = false;
};

struct DocxParagraph {
    QString text; // the runs' texts joined
    QList<DocxRun> runs;
    QString alignment = QStringLiteral("left"); // "left", "right", "both" (justified), "center"
    double markSize = 0;                        // the size of the paragraph end
    bool keepNext = false;                      // kept on one page with what follows
    int leftIndent = 0;                         // twentieths of a point from the left margin
    bool hasPageBreak() const { return text.contains(QChar(12)); }
};

struct DocxCell {
    QList<DocxParagraph> paragraphs;
    QString text() const;      // the paragraphs' texts joined by '\r'
    QString alignment() const; // of the first paragraph
    double size() const;       // of the first run, else of the first paragraph's end
};

struct DocxTable {
    QList<QList<DocxCell>> cells; // by row, then column
    QString style;                // style id
    bool shadedHeader = false;    // the style shades and bolds the heading row, and it is on
    QString layout = QStringLiteral("autofit"); // "autofit" (columns fit contents) or "fixed"
    QString widthType;                          // of the table's width: "auto", "pct", "dxa"
    QList<int> gridColumns;                     // the grid's column widths, twentieths of a point
    int cellMargins = 0; // the table's own left and right cell margins added, twentieths of a point
    QList<bool> rowCantSplit; // by row: the row never breaks across pages
    QList<bool> rowRepeats;   // by row: a heading row repeated on every page

    int rows() const { return int(cells.size()); }
    int columns() const { return cells.isEmpty() ? 0 : int(cells.first().size()); }
    // Row and column counted from 1.
    const DocxCell& cell(int row, int column) const { return cells[row - 1][column - 1]; }
    QString text(int row, int column) const { return cell(row, column).text(); }
    QString alignment(int row, int column) const { return cell(row, column).alignment(); }
    QStringList row(int row) const; // the texts of one row
    bool keepsWithNext() const;     // every line of every row keeps with what follows
    double size() const;            // the size shared by every cell, 0 when they differ
};

struct DocxBlock {
    enum Kind { Paragraph, Table } kind;
    int index; // into paragraphs or tables
};

struct DocxDocument {
    QList<DocxParagraph> paragraphs; // the body's own, outside tables
    QList<DocxTable> tables;
    QList<DocxBlock> order; // body paragraphs and tables in document order
    QString defaultFont;
    double defaultSize = 0;

    // Null with a reason when the file is not a readable .docx.
    static std::optional<DocxDocument> read(const QString& path, QString* error = nullptr);

    QStringList paragraphTexts() const;
    // The texts of the body's paragraphs indented by `twips` from the left margin, in order.
    QStringList indentedTexts(int twips) const;
    // The body's paragraphs with text, tables as "[table N]", in order: handy to compare
    // a document's outline at once.
    QStringList outline() const;
    // The blocks after table `after` (from 1; 0 for the document's start) and before table
    // `upTo` that do not keep with what follows them, as outline() names them (an empty
    // paragraph as ""): none when the whole stretch stays on the page where `upTo` starts.
    QStringList looseBefore(int after, int upTo) const;
};

} // namespace vemiro::testing
