#include "docxreader.h"

#include <QFile>
#include <QSet>
#include <QXmlStreamReader>
#include <zip.h>

namespace vemiro::testing
{

namespace
{

std::optional<QByteArray> readPart(zip_t* archive, const char* name)
{
    zip_stat_t stat;
    if (zip_stat(archive, name, 0, &stat) != 0)
        return std::nullopt;
    zip_file_t* file = zip_fopen(archive, name, 0);
    if (!file)
        return std::nullopt;
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_fread(file, bytes.data(), stat.size);
    zip_fclose(file);
    if (read != zip_int64_t(stat.size))
        return std::nullopt;
    return bytes;
}

bool isOn(const QXmlStreamReader& xml)
{
    const QStringView value = xml.attributes().value(QStringLiteral("w:val"));
    return value.isEmpty() || (value != u"0" && value != u"false" && value != u"off");
}

QString attribute(const QXmlStreamReader& xml, const char* name)
{
    return xml.attributes().value(QLatin1String(name)).toString();
}

// Table styles whose heading row is both shaded and bold.
QSet<QString> shadedHeaderStyles(QXmlStreamReader& xml, QString* font, double* size)
{
    QSet<QString> styles;
    QString styleId;
    bool inDefaults = false, inFirstRow = false, shaded = false, bold = false;
    while (!xml.atEnd()) {
        xml.readNext();
        const QStringView name = xml.name();
        if (xml.isStartElement()) {
            if (name == u"docDefaults")
                inDefaults = true;
            else if (name == u"style")
                styleId = attribute(xml, "w:styleId");
            else if (name == u"tblStylePr") {
                inFirstRow = attribute(xml, "w:type") == u"firstRow";
                shaded = bold = false;
            } else if (inDefaults && name == u"rFonts")
                *font = attribute(xml, "w:ascii");
            else if (inDefaults && name == u"sz")
                *size = attribute(xml, "w:val").toDouble() / 2;
            else if (inFirstRow && name == u"b")
                bold = isOn(xml);
            else if (inFirstRow && name == u"shd") {
                const QString fill = attribute(xml, "w:fill").toUpper();
                shaded = !fill.isEmpty() && fill != u"AUTO" && fill != u"FFFFFF";
            }
        } else if (xml.isEndElement()) {
            if (name == u"docDefaults")
                inDefaults = false;
            else if (name == u"tblStylePr") {
                if (inFirstRow && shaded && bold)
                    styles.insert(styleId);
                inFirstRow = false;
            }
        }
    }
    return styles;
}

class BodyReader
{
public:
    BodyReader(QXmlStreamReader& xml, DocxDocument& doc, const QSet<QString>& shaded)
        : xml(xml), doc(doc), shaded(shaded)
    {
    }

    void body()
    {
        while (xml.readNextStartElement()) {
            if (xml.name() == u"document")
                continue;
            if (xml.name() == u"body")
                break;
            xml.skipCurrentElement();
        }
        while (xml.readNextStartElement()) {
            if (xml.name() == u"p") {
                doc.paragraphs << paragraph();
                doc.order << DocxBlock{DocxBlock::Paragraph, int(doc.paragraphs.size()) - 1};
            } else if (xml.name() == u"tbl") {
                doc.tables << table();
                doc.order << DocxBlock{DocxBlock::Table, int(doc.tables.size()) - 1};
            } else {
                xml.skipCurrentElement();
            }
        }
    }

private:
    DocxParagraph paragraph()
    {
        DocxParagraph result;
        result.markSize = doc.defaultSize;
        while (xml.readNextStartElement()) {
            if (xml.name() == u"pPr") {
                while (xml.readNextStartElement()) {
                    if (xml.name() == u"jc") {
                        result.alignment = attribute(xml, "w:val");
                        xml.skipCurrentElement();
                    } else if (xml.name() == u"keepNext") {
                        result.keepNext = isOn(xml);
                        xml.skipCurrentElement();
                    } else if (xml.name() == u"ind") {
                        const QString start = attribute(xml, "w:start");
                        result.leftIndent =
                            (start.isEmpty() ? attribute(xml, "w:left") : start).toInt();
                        xml.skipCurrentElement();
                    } else if (xml.name() == u"rPr") {
                        const DocxRun mark = runProperties();
                        result.markSize = mark.size;
                    } else {
                        xml.skipCurrentElement();
                    }
                }
            } else if (xml.name() == u"r") {
                DocxRun r = run();
                result.text += r.text;
                result.runs << r;
            } else {
                xml.skipCurrentElement();
            }
        }
        return result;
    }

    DocxRun runProperties()
    {
        DocxRun result{{}, doc.defaultFont, doc.defaultSize, false};
        while (xml.readNextStartElement()) {
            if (xml.name() == u"rFonts")
                result.font = attribute(xml, "w:ascii");
            else if (xml.name() == u"sz")
                result.size = attribute(xml, "w:val").toDouble() / 2;
            else if (xml.name() == u"b")
                result.bold = isOn(xml);
            xml.skipCurrentElement();
        }
        return result;
    }

    DocxRun run()
    {
        DocxRun result{{}, doc.defaultFont, doc.defaultSize, false};
        while (xml.readNextStartElement()) {
            const QStringView name = xml.name();
            if (name == u"rPr") {
                result = runProperties();
            } else if (name == u"t") {
                result.text += xml.readElementText();
            } else if (name == u"tab") {
                result.text += u'\t';
                xml.skipCurrentElement();
            } else if (name == u"br") {
                result.text += attribute(xml, "w:type") == u"page" ? QChar(12) : QChar(u'\n');
                xml.skipCurrentElement();
            } else {
                xml.skipCurrentElement();
            }
        }
        return result;
    }

    DocxTable table()
    {
        DocxTable result;
        bool firstRowOn = false;
        while (xml.readNextStartElement()) {
            if (xml.name() == u"tblPr") {
                while (xml.readNextStartElement()) {
                    if (xml.name() == u"tblStyle")
                        result.style = attribute(xml, "w:val");
                    else if (xml.name() == u"tblLook")
                        firstRowOn = attribute(xml, "w:firstRow") == u"1" ||
                                     (attribute(xml, "w:val").toInt(nullptr, 16) & 0x20);
                    else if (xml.name() == u"tblLayout")
                        result.layout = attribute(xml, "w:type");
                    else if (xml.name() == u"tblW")
                        result.widthType = attribute(xml, "w:type");
                    else if (xml.name() == u"tblCellMar") {
                        while (xml.readNextStartElement()) {
                            const QStringView side = xml.name();
                            if (side == u"left" || side == u"right" || side == u"start" ||
                                side == u"end")
                                result.cellMargins += attribute(xml, "w:w").toInt();
                            xml.skipCurrentElement();
                        }
                        continue;
                    }
                    xml.skipCurrentElement();
                }
            } else if (xml.name() == u"tblGrid") {
                while (xml.readNextStartElement()) {
                    if (xml.name() == u"gridCol")
                        result.gridColumns << attribute(xml, "w:w").toInt();
                    xml.skipCurrentElement();
                }
            } else if (xml.name() == u"tr") {
                QList<DocxCell> row;
                bool cantSplit = false, repeats = false;
                while (xml.readNextStartElement()) {
                    if (xml.name() == u"trPr") {
                        while (xml.readNextStartElement()) {
                            if (xml.name() == u"cantSplit")
                                cantSplit = isOn(xml);
                            else if (xml.name() == u"tblHeader")
                                repeats = isOn(xml);
                            xml.skipCurrentElement();
                        }
                        continue;
                    }
                    if (xml.name() != u"tc") {
                        xml.skipCurrentElement();
                        continue;
                    }
                    DocxCell cell;
                    while (xml.readNextStartElement()) {
                        if (xml.name() == u"p")
                            cell.paragraphs << paragraph();
                        else
                            xml.skipCurrentElement();
                    }
                    row << cell;
                }
                result.cells << row;
                result.rowCantSplit << cantSplit;
                result.rowRepeats << repeats;
            } else {
                xml.skipCurrentElement();
            }
        }
        result.shadedHeader = firstRowOn && shaded.contains(result.style);
        return result;
    }

    QXmlStreamReader& xml;
    DocxDocument& doc;
    const QSet<QString>& shaded;
};

} // namespace

QString DocxCell::text() const
{
    QStringList texts;
    for (const DocxParagraph& paragraph : paragraphs)
        texts << paragraph.text;
    return texts.join(u'\r');
}

QString DocxCell::alignment() const
{
    return paragraphs.isEmpty() ? QStringLiteral("left") : paragraphs.first().alignment;
}

double DocxCell::size() const
{
    if (paragraphs.isEmpty())
        return 0;
    const DocxParagraph& first = paragraphs.first();
    return first.runs.isEmpty() ? first.markSize : first.runs.first().size;
}

QStringList DocxTable::row(int row) const
{
    QStringList texts;
    for (const DocxCell& cell : cells[row - 1])
        texts << cell.text();
    return texts;
}

bool DocxTable::keepsWithNext() const
{
    for (const QList<DocxCell>& row : cells)
        for (const DocxCell& cell : row)
            for (const DocxParagraph& paragraph : cell.paragraphs)
                if (!paragraph.keepNext)
                    return false;
    return true;
}

double DocxTable::size() const
{
    double shared = -1;
    for (const QList<DocxCell>& row : cells) {
        for (const DocxCell& cell : row) {
            if (shared >= 0 && cell.size() != shared)
                return 0;
            shared = cell.size();
        }
    }
    return shared < 0 ? 0 : shared;
}

std::optional<DocxDocument> DocxDocument::read(const QString& path, QString* error)
{
    auto fail = [&](const QString& why) -> std::optional<DocxDocument> {
        if (error)
            *error = path + QStringLiteral(": ") + why;
        return std::nullopt;
    };
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!archive)
        return fail(QStringLiteral("not a zip archive (libzip error %1)").arg(code));
    const std::optional<QByteArray> styles = readPart(archive, "word/styles.xml");
    const std::optional<QByteArray> body = readPart(archive, "word/document.xml");
    const bool hasTypes = readPart(archive, "[Content_Types].xml").has_value();
    const bool hasRelations = readPart(archive, "_rels/.rels").has_value();
    zip_close(archive);
    if (!body || !hasTypes || !hasRelations)
        return fail(QStringLiteral("a package part is missing"));

    DocxDocument doc;
    QSet<QString> shaded;
    if (styles) {
        QXmlStreamReader xml(*styles);
        shaded = shadedHeaderStyles(xml, &doc.defaultFont, &doc.defaultSize);
        if (xml.hasError())
            return fail(QStringLiteral("styles.xml: ") + xml.errorString());
    }
    QXmlStreamReader xml(*body);
    BodyReader(xml, doc, shaded).body();
    if (xml.hasError())
        return fail(QStringLiteral("document.xml: ") + xml.errorString());
    return doc;
}

QStringList DocxDocument::paragraphTexts() const
{
    QStringList texts;
    for (const DocxParagraph& paragraph : paragraphs)
        texts << paragraph.text;
    return texts;
}

QStringList DocxDocument::indentedTexts(int twips) const
{
    QStringList texts;
    for (const DocxParagraph& paragraph : paragraphs)
        if (paragraph.leftIndent == twips)
            texts << paragraph.text;
    return texts;
}

QStringList DocxDocument::outline() const
{
    QStringList lines;
    for (const DocxBlock& block : order) {
        if (block.kind == DocxBlock::Table)
            lines << QStringLiteral("[table %1]").arg(block.index + 1);
        else if (!paragraphs[block.index].text.isEmpty())
            lines << paragraphs[block.index].text;
    }
    return lines;
}

QStringList DocxDocument::looseBefore(int after, int upTo) const
{
    QStringList loose;
    bool inside = after == 0;
    for (const DocxBlock& block : order) {
        if (block.kind == DocxBlock::Table) {
            if (block.index + 1 == upTo)
                break;
            if (inside && !tables[block.index].keepsWithNext())
                loose << QStringLiteral("[table %1]").arg(block.index + 1);
            inside = inside || block.index + 1 == after;
        } else if (inside && !paragraphs[block.index].keepNext) {
            loose << paragraphs[block.index].text;
        }
    }
    return loose;
}

} // namespace vemiro::testing
