#include "worddocument.h"

#include <algorithm>

namespace vemiro
{

WordDocument::WordDocument(const QString& font, double size) : font_(font), size_(size)
{
    paragraphs_.emplace_back();
    paragraphs_.back().markSize = size;
    blocks_.push_back({Block::ParagraphBlock, 0});
}

void WordDocument::closeParagraph()
{
    open().markSize = size_;
    Paragraph next;
    next.alignment = open().alignment;
    next.leftIndent = open().leftIndent;
    next.markSize = size_;
    paragraphs_.push_back(std::move(next));
    blocks_.push_back({Block::ParagraphBlock, int(paragraphs_.size()) - 1});
}

void WordDocument::appendText(QStringView text)
{
    if (text.isEmpty())
        return;
    std::vector<TextRun>& runs = open().runs;
    if (!runs.empty()) {
        TextRun& last = runs.back();
        if (!last.pageBreak && last.font == font_ && last.size == size_ && last.bold == bold_) {
            last.text += text;
            return;
        }
    }
    runs.push_back({text.toString(), font_, size_, bold_, false});
}

void WordDocument::write(QStringView text)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n' && c != QChar(12))
            continue;
        appendText(text.mid(start, i - start));
        if (c == QChar(12)) {
            open().runs.push_back({{}, font_, size_, bold_, true});
        } else {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            closeParagraph();
        }
        start = i + 1;
    }
    appendText(text.mid(start));
    open().markSize = size_;
}

void WordDocument::startParagraph()
{
    const bool afterTable =
        blocks_.size() > 1 && blocks_[blocks_.size() - 2].kind == Block::TableBlock;
    if (!open().isEmpty() || afterTable)
        closeParagraph();
}

WordTable& WordDocument::addTable(int rows, int columns, std::optional<double> size)
{
    startParagraph();
    WordTable table;
    table.rows = std::max(rows, 0);
    table.columns = std::max(columns, 0);
    table.cells.resize(qsizetype(table.rows) * table.columns);
    table.font = font_;
    table.size = size.value_or(size_);
    table.columnAlignment.assign(table.columns, Alignment::Left);
    tables_.push_back(std::move(table));
    blocks_.insert(blocks_.end() - 1, {Block::TableBlock, int(tables_.size()) - 1});
    return tables_.back();
}

void WordDocument::justifyAll()
{
    for (Paragraph& paragraph : paragraphs_)
        paragraph.alignment = Alignment::Justify;
    for (WordTable& table : tables_)
        table.columnAlignment.assign(table.columns, Alignment::Justify);
}

bool WordDocument::alignColumns(int table, const std::vector<int>& columns, Alignment alignment)
{
    if (table < 1 || table > int(tables_.size()))
        return false;
    WordTable& target = tables_[table - 1];
    for (int column : columns) {
        if (column >= 1 && column <= target.columns)
            target.columnAlignment[column - 1] = alignment;
    }
    return true;
}

} // namespace vemiro
