#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace vemiro
{

enum class Alignment { Left, Right, Justify };

// A stretch of text in one format; a page break is a run of its own with no text.
struct TextRun {
    QString text;
    QString font;
    double size = 12;
    bool bold = false;
    bool pageBreak = false;
};

struct Paragraph {
    std::vector<TextRun> runs;
    Alignment alignment = Alignment::Left;
    double markSize = 12; // the size of the paragraph end, which sets an empty line's height
    int leftIndent = 0;   // twips from the left margin, for every line of the paragraph
    bool isEmpty() const { return runs.empty(); }
};

// A table of rows x columns cell texts, row 1 the headings.
struct WordTable {
    int rows = 0;
    int columns = 0;
    QStringList cells; // row by row
    QString font;
    double size = 12;
    bool shadedHeader = false; // the coloured table format: shaded, bold heading row
    std::vector<Alignment> columnAlignment;
    // The table never ends a page apart from what follows it: every row keeps with the next,
    // as the lines that lead into a table do.
    bool keepWithNext = false;

    // Row and column counted from 1.
    QString& cell(int row, int column) { return cells[(row - 1) * columns + (column - 1)]; }
    const QString& cell(int row, int column) const
    {
        return cells[(row - 1) * columns + (column - 1)];
    }
};

// A word-processor document built by appending at its end, as the printouts do. It always
// ends with an open paragraph, where the next text goes; every table is followed by one.
class WordDocument
{
public:
    struct Block {
        enum Kind { ParagraphBlock, TableBlock } kind;
        int index; // into paragraphs() or tables()
    };

    explicit WordDocument(const QString& font = {}, double size = 12);

    const QString& defaultFont() const { return font_; }

    // The format of text written from now on.
    void setSize(double size) { size_ = size; }
    double size() const { return size_; }
    void toggleBold() { bold_ = !bold_; }
    bool bold() const { return bold_; }

    // Appends text to the open paragraph. CR (or LF, or CR LF) ends the paragraph,
    // character 12 is a page break.
    void write(QStringView text);

    // Begins a new paragraph for the texts that follow. An empty open paragraph is taken
    // as it is, except the one that directly follows a table: that one stays, empty,
    // between the table and what comes next.
    void startParagraph();

    // The left indent, in twips, of the open paragraph and of those begun after it.
    void setLeftIndent(int twips) { open().leftIndent = twips; }

    // Appends a table of empty cells in the given size (the text size when none) and
    // returns it for filling. A table never directly follows another.
    WordTable& addTable(int rows, int columns, std::optional<double> size);

    // Justifies every paragraph and every table column written so far; paragraphs begun
    // later take the alignment of the open paragraph, so they are justified too.
    void justifyAll();

    // Aligns the given columns (from 1) of table number `table` (from 1, document order) in
    // every row. False when there is no such table; columns outside it are skipped.
    bool alignColumns(int table, const std::vector<int>& columns, Alignment alignment);

    const std::vector<Block>& blocks() const { return blocks_; }
    const std::vector<Paragraph>& paragraphs() const { return paragraphs_; }
    const std::vector<WordTable>& tables() const { return tables_; }
    WordTable* lastTable() { return tables_.empty() ? nullptr : &tables_.back(); }

private:
    Paragraph& open() { return paragraphs_.back(); }
    void appendText(QStringView text);
    void closeParagraph();

    QString font_;
    double size_;
    bool bold_ = false;
    std::vector<Block> blocks_;
    std::vector<Paragraph> paragraphs_;
    std::vector<WordTable> tables_;
};

} // namespace vemiro
