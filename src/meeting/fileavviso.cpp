#include "fileavviso.h"

#include "platform/cp1252.h"
#include "platform/itemfile.h"

#include <QDir>
#include <QFileInfo>

namespace vemiro
{

namespace
{

constexpr int righe = 1 + Avviso::punti;
// Far above any notice; a larger file is not read into memory at all.
constexpr qint64 dimensionemassima = 1024 * 1024;

const QString quote = QStringLiteral("\"");

FileError refused(const QString& path, const QString& fault)
{
    return FileError{QStringLiteral("Impossibile aprire il file \"%1\": non è un avviso di "
                                    "convocazione (%2). I dati della finestra non sono stati "
                                    "modificati.")
                         .arg(QDir::toNativeSeparators(path), fault)};
}

// A line end pasted into a field would split the line and the file would no longer read back.
QString oneLine(const QString& text)
{
    if (!text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    return QString(text).replace(u'\r', u' ').replace(u'\n', u' ');
}

bool isQuoted(const QString& line)
{
    return line.size() >= 2 && line.startsWith(quote) && line.endsWith(quote);
}

// The twelve fields of line 1. A double quote inside a field, which older files may hold,
// stays part of the field as long as the line still splits into twelve.
std::optional<std::array<QString, Avviso::campi>> fields(const QString& line)
{
    if (!isQuoted(line))
        return std::nullopt;
    const QStringList parts = line.mid(1, line.size() - 2).split(QStringLiteral("\",\""));
    if (parts.size() != Avviso::campi)
        return std::nullopt;
    std::array<QString, Avviso::campi> result;
    std::copy(parts.begin(), parts.end(), result.begin());
    return result;
}

} // namespace

ItemWriter scrivifileavviso(const Avviso& avviso)
{
    ItemWriter writer;
    for (const QString& text : avviso.campo)
        writer.text(oneLine(text));
    writer.endLine();
    for (int i = 1; i <= Avviso::punti; ++i) {
        const Value& item = avviso.ordinedelgiorno[i];
        // An agenda item is a text or was never set; anything else is written as its text.
        if (item.isUnset())
            writer.unset();
        else
            writer.text(oneLine(item.toText()));
        writer.endLine();
    }
    return writer;
}

std::optional<FileError> salvafileavviso(const QString& path, const Avviso& avviso)
{
    return saveItemFile(path, scrivifileavviso(avviso));
}

AvvisoRead leggiavviso(const QByteArray& bytes, const QString& path)
{
    const QStringList lines = splitLines(fromCp1252(bytes));
    if (lines.size() != righe)
        return refused(path,
                       QStringLiteral("ha %1 righe invece di %2").arg(lines.size()).arg(righe));
    Avviso avviso;
    const auto first = fields(lines[0]);
    if (!first)
        return refused(path, QStringLiteral("la prima riga non contiene i dodici campi "
                                            "dell'avviso tra virgolette"));
    avviso.campo = *first;
    for (int i = 1; i <= Avviso::punti; ++i) {
        const QString& line = lines[i];
        if (line.isEmpty())
            continue;
        if (!isQuoted(line))
            return refused(path, QStringLiteral("la riga %1 non contiene un punto dell'ordine "
                                                "del giorno tra virgolette")
                                     .arg(i + 1));
        avviso.ordinedelgiorno[i] = Value(line.mid(1, line.size() - 2));
    }
    return avviso;
}

AvvisoRead leggifileavviso(const QString& path)
{
    const QFileInfo info(path);
    if (info.isFile() && info.size() > dimensionemassima)
        return refused(path, QStringLiteral("è troppo grande"));
    FileError error;
    const std::optional<QByteArray> bytes = readWholeFile(path, &error);
    if (!bytes)
        return error;
    return leggiavviso(*bytes, path);
}

} // namespace vemiro
