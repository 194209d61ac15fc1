#include "documentoword.h"
#include "printoutsteps.h"

#include "platform/datafile.h"

#include "platform/desktop.h"
#include "platform/docxwriter.h"
#include "platform/messagebox.h"
#include "platform/numbers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <memory>
#include <sys/stat.h>

namespace vemiro::documentoword
{

namespace
{

std::unique_ptr<WordDocument> current;
// Where tests and tools put printouts in place of the documents folder's "Vemiro/Stampe".
QString baseOverride;
QString levelsOverride;

// The printouts' folder is `levels` inside `base`: the program makes the levels, never the base.
struct PrintoutsPlace {
    QString base;
    QString levels;
};

PrintoutsPlace printoutsPlace()
{
    if (!baseOverride.isEmpty())
        return {baseOverride, levelsOverride};
    return {documentsFolder(), QStringLiteral("Vemiro/Stampe")};
}

WordDocument& document()
{
    if (!current)
        current = std::make_unique<WordDocument>();
    return *current;
}

void writeText(const Testo& piece)
{
    if (piece.size)
        document().setSize(*piece.size);
    document().write(piece.text);
}

// Characters no file name may hold become blanks; what is left is trimmed and shortened.
QString fileBaseName(const QString& descriptiveName)
{
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    QString name;
    name.reserve(descriptiveName.size());
    for (QChar c : descriptiveName)
        name.append(c.unicode() < 32 || forbidden.contains(c) ? QChar(u' ') : c);
    // At most 120 characters and 200 bytes as the file system counts them, so that the name with
    // its " (9999).docx" stays within the 255 bytes a name may take.
    name = name.simplified().left(120);
    while (name.toUtf8().size() > 200 || (!name.isEmpty() && name.back().isHighSurrogate()))
        name.chop(1);
    name = name.trimmed();
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    return name.isEmpty() ? QStringLiteral("Stampa") : name;
}

// Reserves a new file by creating it; an existing one is never taken.
QString reserveNewFile(const QDir& folder, const QString& base, QString* failure)
{
    for (int n = 1; n < 10000; ++n) {
        // Joined, not formatted: a name may hold a place marker such as "%1" of its own.
        const QString name =
            n == 1 ? base : base + QStringLiteral(" (") + digitsText(n) + QStringLiteral(")");
        const QString path = folder.filePath(name + QStringLiteral(".docx"));
        QFile file(path);
        errno = 0;
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return path;
        const int cause = errno;
        if (!file.exists()) {
            *failure = QStringLiteral("Impossibile creare il documento \"%1\": %2.")
                           .arg(QDir::toNativeSeparators(path), writeFailure(path, cause));
            return {};
        }
    }
    *failure = QStringLiteral("Impossibile trovare un nome libero per il documento \"%1\" "
                              "nella cartella \"%2\".")
                   .arg(base, QDir::toNativeSeparators(folder.path()));
    return {};
}

bool reportFailure(const QString& message)
{
    msgbox(message, style::Exclamation);
    return false;
}

// Makes `folder` one level at a time inside the printouts' base folder, which must be there: a
// documents folder on a drive that is not mounted, or guessed without a home, is never made, nor
// anything on the way to it, so that no document lands unseen on the local disk.
bool makeFolder(const QString& folder)
{
    const PrintoutsPlace place = printoutsPlace();
    const QFileInfo base(place.base);
    if (base.exists() && !base.isDir()) {
        return reportFailure(QStringLiteral("Impossibile salvare il documento: la cartella dei "
                                            "documenti \"%1\" è un file, non una cartella. "
                                            "Spostare o rinominare il file e creare la cartella, "
                                            "poi stampare di nuovo.")
                                 .arg(QDir::toNativeSeparators(place.base)));
    }
    if (!base.isDir()) {
        return reportFailure(QStringLiteral("Impossibile salvare il documento: la cartella dei "
                                            "documenti \"%1\" non esiste (potrebbe trovarsi su "
                                            "un disco non collegato). Collegare il disco o creare "
                                            "la cartella, poi stampare di nuovo.")
                                 .arg(QDir::toNativeSeparators(place.base)));
    }
    // A folder outside the base (the one that holds the printouts' folder) must be there.
    QString refused; // the level the system would not make, and why
    int cause = 0;
    const QString relative = QDir(place.base).relativeFilePath(folder);
    if (relative != QLatin1String("..") && !relative.startsWith(QLatin1String("../"))) {
        QString level = place.base;
        for (const QString& name : relative.split(u'/', Qt::SkipEmptyParts)) {
            level = QDir(level).filePath(name);
            if (::mkdir(QFile::encodeName(level).constData(), 0777) != 0 && errno != EEXIST) {
                refused = level;
                cause = errno;
                break;
            }
        }
    }
    if (QDir(folder).exists())
        return true;
    const QString failure = QStringLiteral("Impossibile creare la cartella \"%1\" per salvare il "
                                           "documento")
                                .arg(QDir::toNativeSeparators(folder));
    if (refused.isEmpty())
        return reportFailure(failure + u'.');
    return reportFailure(failure + QStringLiteral(": ") + writeFailure(refused, cause) + u'.');
}

bool openSaved(const QString& path)
{
    if (desktop().openDocument(path))
        return true;
    return reportFailure(QStringLiteral("Il documento è stato salvato in \"%1\", ma "
                                        "nessuna applicazione ha potuto aprirlo. Aprirlo "
                                        "con un programma di videoscrittura.")
                             .arg(QDir::toNativeSeparators(path)));
}

} // namespace

void aprireword(const QString& font)
{
    current = std::make_unique<WordDocument>(font);
}

void scrivitesto(double size, const QString& text)
{
    writeText({size, text});
}

void grassettoalterna()
{
    document().toggleBold();
}

void aggiungiparagrafo(std::initializer_list<Testo> texts)
{
    document().startParagraph();
    for (const Testo& piece : texts)
        writeText(piece);
}

void aggiungiparagrafo(std::optional<double> size, const QString& text)
{
    aggiungiparagrafo({Testo{size, text}});
}

void continuaparagrafo(std::optional<double> size, const QString& text)
{
    writeText({size, text});
}

void aggiungitabella(int rows, int columns, std::optional<double> size, QStringList cells)
{
    WordTable& table = document().addTable(rows, columns, size);
    const qsizetype count = std::min(cells.size(), table.cells.size());
    for (qsizetype i = 0; i < count; ++i)
        table.cells[i] = std::move(cells[i]);
    table.shadedHeader = true;
}

void keepTableWithNext()
{
    if (WordTable* table = document().lastTable())
        table->keepWithNext = true;
}

void setLeftIndent(int twips)
{
    document().setLeftIndent(twips);
}

void scrividestinatario(std::optional<double> size, const QString& condomino,
                        const QString& indirizzo)
{
    const QChar end = printoutsteps::paragraphEnd;
    setLeftIndent(rientrodestinatario);
    continuaparagrafo(size, QStringLiteral("Al condomino") + end);
    continuaparagrafo({}, condomino + end);
    continuaparagrafo({}, indirizzo + end);
    setLeftIndent(0);
}

void allineacolonne(int table, const std::vector<int>& columns)
{
    document().alignColumns(table, columns, Alignment::Right);
}

void giustificatutto()
{
    document().justifyAll();
}

bool salvadocumento(const QString& name)
{
    QString path = name;
    if (path.endsWith(QStringLiteral(".doc"), Qt::CaseInsensitive))
        path.append(u'x');
    if (QFileInfo(path).isRelative()) {
        const QString folder = outputFolder();
        if (!makeFolder(folder))
            return false;
        path = QDir(folder).filePath(path);
    }
    if (const std::optional<FileError> error = saveDocx(document(), path))
        return reportFailure(error->message);
    return true;
}

bool mostradocumento(const QString& descriptiveName)
{
    const QString folder = outputFolder();
    if (!makeFolder(folder))
        return false;
    QString failure;
    const QString path = reserveNewFile(QDir(folder), fileBaseName(descriptiveName), &failure);
    if (path.isEmpty())
        return reportFailure(failure);
    if (const std::optional<FileError> error = saveDocx(document(), path)) {
        QFile::remove(path); // only the empty file reserved above
        return reportFailure(error->message);
    }
    return openSaved(path);
}

bool salvaeapri(const QString& fileName)
{
    const QString folder = savedFolder();
    if (!makeFolder(folder))
        return false;
    const QString path = QDir(folder).filePath(fileName);
    if (const std::optional<FileError> error = saveDocx(document(), path))
        return reportFailure(error->message);
    return openSaved(path);
}

const WordDocument* docword()
{
    return current.get();
}

const WordTable* tabellaword()
{
    return current ? current->lastTable() : nullptr;
}

void setOutputFolder(const QString& base, const QString& levels)
{
    baseOverride = base;
    levelsOverride = levels;
}

QString outputFolder()
{
    const PrintoutsPlace place = printoutsPlace();
    return QDir::cleanPath(QDir(place.base).filePath(place.levels));
}

QString savedFolder()
{
    return QFileInfo(outputFolder()).absolutePath();
}

} // namespace vemiro::documentoword
