#include "docxwriter.h"

#include "tablecolumns.h"
#include "xmltext.h"

#include <QDir>
#include <algorithm>
#include <cmath>
#include <zip.h>

namespace vemiro
{

namespace
{

// A4 with 2 cm margins, in twentieths of a point.
constexpr int pageWidth = 11906;
constexpr int pageHeight = 16838;
constexpr int margin = 1134;
constexpr int textWidth = pageWidth - 2 * margin;

constexpr char xmlHead[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr char wordNamespace[] =
    "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";

void addSize(XmlBuffer& out, double points)
{
    out.add("<w:sz w:val=\"");
    out.addNumber(std::max(1L, std::lround(points * 2)));
    out.add("\"/>");
}

// An empty paragraph carries its size on its end mark.
void addParagraphProperties(XmlBuffer& out, Alignment alignment, bool empty, double markSize,
                            bool keepNext = false, int leftIndent = 0)
{
    if (alignment == Alignment::Left && !empty && !keepNext && leftIndent == 0)
        return;
    out.add("<w:pPr>");
    if (keepNext)
        out.add("<w:keepNext/>");
    if (leftIndent != 0) {
        out.add("<w:ind w:left=\"");
        out.addNumber(leftIndent);
        out.add("\"/>");
    }
    if (alignment == Alignment::Right)
        out.add("<w:jc w:val=\"right\"/>");
    else if (alignment == Alignment::Justify)
        out.add("<w:jc w:val=\"both\"/>");
    if (empty) {
        out.add("<w:rPr>");
        addSize(out, markSize);
        out.add("</w:rPr>");
    }
    out.add("</w:pPr>");
}

// "<w:r>" and its properties; the document's own font is left to the defaults.
void addRunStart(XmlBuffer& out, const QString& font, double points, bool bold,
                 const QString& defaultFont)
{
    out.add("<w:r><w:rPr>");
    if (!font.isEmpty() && font != defaultFont) {
        out.add("<w:rFonts w:ascii=\"");
        out.addText(font);
        out.add("\" w:hAnsi=\"");
        out.addText(font);
        out.add("\" w:cs=\"");
        out.addText(font);
        out.add("\"/>");
    }
    if (bold)
        out.add("<w:b/>");
    addSize(out, points);
    out.add("</w:rPr>");
}

// The run's texts; tabs are elements of their own between them.
void addRunTexts(XmlBuffer& out, QStringView text)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u'\t')
            continue;
        if (i > start) {
            out.add("<w:t xml:space=\"preserve\">");
            out.addText(text.mid(start, i - start));
            out.add("</w:t>");
        }
        if (i < text.size())
            out.add("<w:tab/>");
        start = i + 1;
    }
    out.add("</w:r>");
}

bool isSingleLine(QStringView text)
{
    for (QChar c : text) {
        if (c == u'\r' || c == u'\n' || c == u'\t')
            return false;
    }
    return true;
}

const QByteArray cellMarginsXml = "<w:tblCellMar><w:top w:w=\"0\" w:type=\"dxa\"/><w:left w:w=\"" +
                                  QByteArray::number(tableCellMargin) +
                                  "\" w:type=\"dxa\"/><w:bottom w:w=\"0\" w:type=\"dxa\"/>"
                                  "<w:right w:w=\"" +
                                  QByteArray::number(tableCellMargin) +
                                  "\" w:type=\"dxa\"/></w:tblCellMar>";

// The paragraphs that lead into a table, which a page must never part from it: its heading or
// legend, back to the table or page break before it (a series' next heading included).
std::vector<bool> tableHeadings(const WordDocument& document)
{
    const std::vector<WordDocument::Block>& blocks = document.blocks();
    std::vector<bool> kept(document.paragraphs().size(), false);
    for (size_t b = 0; b < blocks.size(); ++b) {
        if (blocks[b].kind != WordDocument::Block::TableBlock)
            continue;
        for (size_t p = b; p-- > 0 && blocks[p].kind == WordDocument::Block::ParagraphBlock;) {
            const Paragraph& paragraph = document.paragraphs()[blocks[p].index];
            kept[blocks[p].index] = true;
            const bool pageBreak = std::any_of(paragraph.runs.begin(), paragraph.runs.end(),
                                               [](const TextRun& run) { return run.pageBreak; });
            if (pageBreak)
                break;
        }
    }
    return kept;
}

class BodyWriter
{
public:
    BodyWriter(XmlBuffer& out, const QString& defaultFont) : out(out), defaultFont(defaultFont) {}

    void paragraph(const Paragraph& paragraph, bool keepNext)
    {
        out.add("<w:p>");
        addParagraphProperties(out, paragraph.alignment, paragraph.isEmpty(), paragraph.markSize,
                               keepNext, paragraph.leftIndent);
        for (const TextRun& run : paragraph.runs) {
            if (run.pageBreak) {
                out.add("<w:r><w:br w:type=\"page\"/></w:r>");
            } else {
                addRunStart(out, run.font, run.size, run.bold, defaultFont);
                addRunTexts(out, run.text);
            }
        }
        out.add("</w:p>");
    }

    void table(const WordTable& table)
    {
        if (table.rows < 1 || table.columns < 1)
            return;
        out.add("<w:tbl><w:tblPr><w:tblStyle w:val=\"");
        if (table.shadedHeader)
            out.add(shadedHeaderStyleId);
        else
            out.add(plainTableStyleId);
        // Columns fit their contents: automatic width and layout, the grid only a start. The
        // cell margins are the table's own, so that no reader falls back to wider ones.
        out.add("\"/><w:tblW w:w=\"0\" w:type=\"auto\"/><w:tblLayout w:type=\"autofit\"/>");
        out.add(cellMarginsXml);
        out.add("<w:tblLook w:val=\"04A0\" w:firstRow=\"1\" w:lastRow=\"0\" "
                "w:firstColumn=\"0\" w:lastColumn=\"0\" w:noHBand=\"1\" w:noVBand=\"1\"/>"
                "</w:tblPr><w:tblGrid>");
        for (const int width : contentColumnWidths(table, textWidth)) {
            out.add("<w:gridCol w:w=\"");
            out.addNumber(width);
            out.add("\"/>");
        }
        out.add("</w:tblGrid>");

        // Every cell of a column starts alike: its markup is made once, for the heading row
        // (kept with the row below it) and for the others. A row keeps with the next when its
        // paragraphs do; every row of a table kept with what follows does, up to the last.
        const CellMarkup heading = cellMarkup(table, true),
                         body = cellMarkup(table, table.keepWithNext);

        // No row breaks across pages, and the heading row opens every page the table spans.
        const bool repeatHeading = table.rows > 1;
        const QString* cell = table.cells.constData();
        for (int r = 0; r < table.rows; ++r) {
            const bool isHeading = r == 0 && repeatHeading;
            const CellMarkup& markup = isHeading ? heading : body;
            out.add(isHeading ? "<w:tr><w:trPr><w:cantSplit/><w:tblHeader/></w:trPr>"
                              : "<w:tr><w:trPr><w:cantSplit/></w:trPr>");
            for (int c = 0; c < table.columns; ++c, ++cell) {
                if (cell->isEmpty()) {
                    out.add(markup.emptyCell[c]);
                } else if (isSingleLine(*cell)) {
                    out.add(markup.textStart[c]);
                    out.addText(*cell);
                    out.add("</w:t></w:r></w:p></w:tc>");
                } else {
                    out.add("<w:tc>");
                    cellLines(*cell, table, table.columnAlignment[c],
                              isHeading || table.keepWithNext);
                    out.add("</w:tc>");
                }
            }
            out.add("</w:tr>");
        }
        out.add("</w:tbl>");
    }

private:
    struct CellMarkup {
        std::vector<QByteArray> textStart, emptyCell; // by column
    };

    CellMarkup cellMarkup(const WordTable& table, bool keepNext) const
    {
        CellMarkup markup;
        for (int c = 0; c < table.columns; ++c) {
            XmlBuffer start(256);
            start.add("<w:tc><w:p>");
            addParagraphProperties(start, table.columnAlignment[c], false, table.size, keepNext);
            addRunStart(start, table.font, table.size, false, defaultFont);
            start.add("<w:t xml:space=\"preserve\">");
            markup.textStart.push_back(start.take());
            XmlBuffer empty(256);
            empty.add("<w:tc><w:p>");
            addParagraphProperties(empty, table.columnAlignment[c], true, table.size, keepNext);
            empty.add("</w:p></w:tc>");
            markup.emptyCell.push_back(empty.take());
        }
        return markup;
    }

    // A cell of several lines holds one paragraph per line.
    void cellLines(QStringView text, const WordTable& table, Alignment alignment, bool keepNext)
    {
        qsizetype start = 0;
        for (qsizetype i = 0; i <= text.size(); ++i) {
            if (i < text.size() && text[i] != u'\r' && text[i] != u'\n')
                continue;
            const QStringView line = text.mid(start, i - start);
            out.add("<w:p>");
            addParagraphProperties(out, alignment, line.isEmpty(), table.size, keepNext);
            if (!line.isEmpty()) {
                addRunStart(out, table.font, table.size, false, defaultFont);
                addRunTexts(out, line);
            }
            out.add("</w:p>");
            if (i < text.size() && text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
    }

    XmlBuffer& out;
    const QString& defaultFont;
};

qsizetype estimatedSize(const WordDocument& document)
{
    qsizetype size = 4096 + qsizetype(document.paragraphs().size()) * 160;
    for (const WordTable& table : document.tables())
        size += table.cells.size() * 100 + table.rows * 60;
    return size;
}

QByteArray stylesXml(const QString& font)
{
    QByteArray out(xmlHead);
    out.append("<w:styles ").append(wordNamespace).append("><w:docDefaults><w:rPrDefault><w:rPr>");
    if (!font.isEmpty()) {
        XmlBuffer escaped;
        escaped.addText(font);
        const QByteArray name = escaped.take();
        out.append("<w:rFonts w:ascii=\"" + name + "\" w:hAnsi=\"" + name + "\" w:eastAsia=\"" +
                   name + "\" w:cs=\"" + name + "\"/>");
    }
    const QByteArray border = " w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/>";
    const QByteArray borders = "<w:tblBorders><w:top" + border + "<w:left" + border + "<w:bottom" +
                               border + "<w:right" + border + "<w:insideH" + border + "<w:insideV" +
                               border + "</w:tblBorders>";
    out.append("<w:sz w:val=\"24\"/><w:lang w:val=\"it-IT\"/></w:rPr>"
               "</w:rPrDefault><w:pPrDefault/></w:docDefaults>"
               "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normale\">"
               "<w:name w:val=\"Normal\"/><w:qFormat/></w:style>"
               "<w:style w:type=\"table\" w:default=\"1\" w:styleId=\"Tabellanormale\">"
               "<w:name w:val=\"Normal Table\"/><w:uiPriority w:val=\"99\"/><w:semiHidden/>"
               "<w:tblPr><w:tblInd w:w=\"0\" w:type=\"dxa\"/>" +
               cellMarginsXml + "</w:tblPr></w:style>");
    out.append("<w:style w:type=\"table\" w:styleId=\"").append(plainTableStyleId);
    out.append("\"><w:name w:val=\"Table Grid\"/><w:basedOn w:val=\"Tabellanormale\"/><w:tblPr>" +
               borders + "</w:tblPr></w:style>");
    out.append("<w:style w:type=\"table\" w:styleId=\"").append(shadedHeaderStyleId);
    out.append("\"><w:name w:val=\"Table Colorful 2\"/><w:basedOn w:val=\"Tabellanormale\"/>"
               "<w:tblPr>" +
               borders +
               "</w:tblPr><w:tcPr><w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"FFFFE5\"/>"
               "</w:tcPr><w:tblStylePr w:type=\"firstRow\"><w:rPr><w:b/><w:bCs/>"
               "<w:color w:val=\"FFFFFF\"/></w:rPr><w:tcPr><w:shd w:val=\"clear\" "
               "w:color=\"auto\" w:fill=\"800000\"/></w:tcPr></w:tblStylePr></w:style>"
               "</w:styles>");
    return out;
}

const QByteArray contentTypes =
    QByteArray(xmlHead) +
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" "
    "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
    "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
    "<Override PartName=\"/word/styles.xml\" ContentType=\"application/"
    "vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/></Types>";

const QByteArray packageRelations =
    QByteArray(xmlHead) +
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
    "relationships/officeDocument\" Target=\"word/document.xml\"/></Relationships>";

const QByteArray documentRelations =
    QByteArray(xmlHead) +
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
    "relationships/styles\" Target=\"styles.xml\"/></Relationships>";

struct Part {
    const char* name;
    const QByteArray& data;
};

// Zips the parts into memory; the archive's own source outlives the archive to be read back.
std::optional<QByteArray> zipParts(std::initializer_list<Part> parts, QString* reason)
{
    zip_error_t error;
    zip_error_init(&error);
    auto fail = [&](const char* what) -> std::optional<QByteArray> {
        if (reason)
            *reason = QString::fromUtf8(what);
        zip_error_fini(&error);
        return std::nullopt;
    };
    zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!memory)
        return fail(zip_error_strerror(&error));
    zip_source_keep(memory);
    zip_t* archive = zip_open_from_source(memory, ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_source_free(memory);
        return fail(zip_error_strerror(&error));
    }
    for (const Part& part : parts) {
        zip_source_t* source =
            zip_source_buffer(archive, part.data.constData(), zip_uint64_t(part.data.size()), 0);
        const zip_int64_t index =
            source ? zip_file_add(archive, part.name, source, ZIP_FL_OVERWRITE) : -1;
        if (index < 0) {
            if (source)
                zip_source_free(source);
            QByteArray message = zip_strerror(archive);
            zip_discard(archive);
            zip_source_free(memory);
            return fail(message.constData());
        }
        // The fastest deflate level: the parts are mostly repeated markup.
        zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 1);
    }
    if (zip_close(archive) != 0) {
        QByteArray message = zip_strerror(archive);
        zip_discard(archive);
        zip_source_free(memory);
        return fail(message.constData());
    }
    QByteArray bytes;
    if (zip_source_open(memory) == 0) {
        zip_source_seek(memory, 0, SEEK_END);
        const zip_int64_t size = zip_source_tell(memory);
        zip_source_seek(memory, 0, SEEK_SET);
        if (size > 0) {
            bytes.resize(size);
            if (zip_source_read(memory, bytes.data(), zip_uint64_t(size)) != size)
                bytes.clear();
        }
        zip_source_close(memory);
    }
    zip_source_free(memory);
    if (bytes.isEmpty())
        return fail("archivio vuoto");
    zip_error_fini(&error);
    return bytes;
}

} // namespace

QByteArray documentXml(const WordDocument& document)
{
    XmlBuffer out(estimatedSize(document));
    out.add(xmlHead);
    out.add("<w:document ");
    out.add(wordNamespace);
    out.add("><w:body>");
    BodyWriter body(out, document.defaultFont());
    const std::vector<bool> keptWithTable = tableHeadings(document);
    for (const WordDocument::Block& block : document.blocks()) {
        if (block.kind == WordDocument::Block::ParagraphBlock)
            body.paragraph(document.paragraphs()[block.index], keptWithTable[block.index]);
        else
            body.table(document.tables()[block.index]);
    }
    out.add("<w:sectPr><w:pgSz w:w=\"" + QByteArray::number(pageWidth) + "\" w:h=\"" +
            QByteArray::number(pageHeight) + "\"/><w:pgMar w:top=\"" + QByteArray::number(margin) +
            "\" w:right=\"" + QByteArray::number(margin) + "\" w:bottom=\"" +
            QByteArray::number(margin) + "\" w:left=\"" + QByteArray::number(margin) +
            "\" w:header=\"708\" w:footer=\"708\" w:gutter=\"0\"/></w:sectPr>");
    out.add("</w:body></w:document>");
    return out.take();
}

std::optional<QByteArray> packDocx(const WordDocument& document, QString* reason)
{
    const QByteArray body = documentXml(document);
    const QByteArray styles = stylesXml(document.defaultFont());
    return zipParts({{"[Content_Types].xml", contentTypes},
                     {"_rels/.rels", packageRelations},
                     {"word/_rels/document.xml.rels", documentRelations},
                     {"word/styles.xml", styles},
                     {"word/document.xml", body}},
                    reason);
}

std::optional<FileError> saveDocx(const WordDocument& document, const QString& path)
{
    QString reason;
    const std::optional<QByteArray> bytes = packDocx(document, &reason);
    if (!bytes) {
        return FileError{QStringLiteral("Impossibile creare il documento \"%1\": %2.")
                             .arg(QDir::toNativeSeparators(path), reason)};
    }
    return saveBytes(path, *bytes);
}

} // namespace vemiro
