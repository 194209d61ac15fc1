#include "filespesa.h"

#include "platform/itemparser.h"
#include "platform/numbers.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace vemiro
{

namespace
{

// The unit line's ten fields, in file order.
constexpr Value SpesaLetta::Unita::*campiunita[] = {
    &SpesaLetta::Unita::partecipa,     &SpesaLetta::Unita::nomecondomino,
    &SpesaLetta::Unita::indirizzo,     &SpesaLetta::Unita::percentuale,
    &SpesaLetta::Unita::millesimi,     &SpesaLetta::Unita::piano,
    &SpesaLetta::Unita::riscaldamento, &SpesaLetta::Unita::unterzo,
    &SpesaLetta::Unita::dueterzi,      &SpesaLetta::Unita::quota};

int fullYear(const QString& digits)
{
    const int year = digits.toInt();
    if (digits.size() <= 2)
        return year < 30 ? 2000 + year : 1900 + year;
    return year;
}

bool readHeader(ItemParser& parser, SpesaLetta& letta)
{
    const QString where = QStringLiteral("nella riga della spesa");
    Value items[6];
    for (Value& value : items) {
        std::optional<Value> read = parser.item(where);
        if (!read)
            return false;
        value = *read;
    }
    const std::optional<int> units =
        parser.count(items[1], seriespese::maxcondomini, QStringLiteral("il numero dei condomini"));
    if (!units)
        return false;
    // The same rule the distribution and the printouts read the type by.
    if (!tiponominato(items[5])) {
        parser.fail(QStringLiteral("il tipo di calcolo (%1) non è un numero da 1 a 6")
                        .arg(items[5].toText()));
        return false;
    }
    letta.nomecondominio = items[0];
    letta.numerocondomini = *units;
    letta.importospesa = items[2];
    letta.descrizionespesa = items[3];
    letta.datespesa = items[4];
    letta.tipocalcolo = items[5];
    return true;
}

bool readUnits(ItemParser& parser, SpesaLetta& letta)
{
    letta.unita.resize(letta.numerocondomini + 1);
    for (int k = 1; k <= letta.numerocondomini; ++k) {
        SpesaLetta::Unita& unit = letta.unita[k];
        const QString where = QStringLiteral("nella riga del condomino n. %1").arg(k);
        for (Value SpesaLetta::Unita::*field : campiunita) {
            std::optional<Value> read = parser.item(where);
            if (!read)
                return false;
            unit.*field = *read;
        }
        if (!letta.pagamenti)
            continue;
        const QString payment =
            QStringLiteral("nella riga dei pagamenti del condomino n. %1").arg(k);
        for (Value SpesaLetta::Unita::*field :
             {&SpesaLetta::Unita::pagato, &SpesaLetta::Unita::sollecito}) {
            std::optional<Value> read = parser.item(payment);
            if (!read)
                return false;
            unit.*field = *read;
        }
    }
    return true;
}

// Items past the layout mean the file was written for the other kind (or is not an expense
// file): read as this kind, every unit would take another unit's values.
bool nothingLeft(ItemParser& parser, const QString& gestione)
{
    while (std::optional<Value> extra = parser.reader().next()) {
        if (!extra->isUnset()) {
            parser.fail(QStringLiteral("contiene più dati di quanti ne abbia un file della "
                                       "gestione \"%1\" (è forse un file dell'altra gestione?)")
                            .arg(gestione));
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<int> annodata(const Value& data)
{
    const QDate origin(1899, 12, 30);
    if (data.isUnset())
        return origin.year();
    if (const double* serial = data.numberIf()) {
        if (!(std::fabs(*serial) < 2.9e6))
            return std::nullopt;
        const QDate date = origin.addDays(qint64(std::floor(*serial)));
        return date.isValid() ? std::optional<int>(date.year()) : std::nullopt;
    }
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(\\d{1,2})\\s*([/.-])\\s*(\\d{1,2})\\s*\\2\\s*(\\d{1,4})\\s*$"));
    const QRegularExpressionMatch match = pattern.match(*data.textIf());
    if (!match.hasMatch() || match.captured(4).size() == 3)
        return std::nullopt;
    const QDate date(fullYear(match.captured(4)), match.captured(3).toInt(),
                     match.captured(1).toInt());
    return date.isValid() ? std::optional<int>(date.year()) : std::nullopt;
}

QString nomefilespesa(const QString& gestione, const QString& nomecondominio, int anno, int numero)
{
    return QStringLiteral("Vemiro-") + gestione + u'-' + nomecondominio + u'-' + numberText(anno) +
           numberText(numero);
}

QString ArchivioSpese::nomefile(int numero) const
{
    return nomefilespesa(gestione, condominio, anno, numero);
}

QString ArchivioSpese::percorso(int numero) const
{
    return QDir(cartella).filePath(nomefile(numero));
}

std::variant<ArchivioSpese, QString> archiviospese(const QString& cartella, const QString& gestione,
                                                   const Value& nomecondominio,
                                                   const Value& datespesa1)
{
    if (gestione.isEmpty())
        return messaggiogestione();
    const QString nome = nomecondominio.toText();
    if (const std::optional<QString> fault = fileNamePartFault(nome))
        return QStringLiteral("Il nome del condominio \"%1\" %2: non può far parte del nome del "
                              "file della spesa. Correggerlo nella finestra Dati.")
            .arg(nome, *fault);
    const std::optional<int> anno = annodata(datespesa1);
    if (!anno)
        return QStringLiteral("La data della prima spesa (\"%1\") non è una data nel formato "
                              "gg/mm/aaaa: non si può ricavare l'anno per il nome del file.")
            .arg(datespesa1.toText());
    return ArchivioSpese{cartella, gestione, nome, *anno};
}

bool archiviatedopo(const ArchivioSpese& archivio, int numero)
{
    for (int m = numero + 1; m <= seriespese::maxspese; ++m)
        if (QFileInfo::exists(archivio.percorso(m)))
            return true;
    return false;
}

QString messaggiospesamancante(const ArchivioSpese& archivio, int numero)
{
    return QStringLiteral("Manca il file della spesa n.%1 dell'archivio:\r\"%2\".\rLe spese "
                          "archiviate devono essere numerate senza vuoti.")
        .arg(numberText(numero), QDir::toNativeSeparators(archivio.percorso(numero)));
}

bool primofile(const QString& path)
{
    return QFileInfo(path).fileName().endsWith(QLatin1String(" 1"));
}

QString messaggioprimofile()
{
    return QStringLiteral("Bisogna aprire il primo file.");
}

QString messaggiogestione()
{
    return QStringLiteral("Scegliere il tipo di gestione (preventivi o spese).");
}

void scrivispesa(ItemWriter& writer, const seriespese& s, const registrocondominio& reg, int n,
                 const QString& gestione)
{
    const int units = reg.unitsInUse();
    writer.value(reg.nomecondominio);
    writer.number(units);
    writer.value(s.importospesa[n]);
    writer.value(s.descrizionespesa[n]);
    writer.value(s.datespesa[n]);
    writer.value(s.tipocalcolo);
    writer.endLine();
    for (int k = 1; k <= units; ++k) {
        for (const Value* field : {&s.partecipa[k], &reg.nomecondomino[k], &reg.indirizzo[k],
                                   &s.percentuale[k], &reg.millesimi[k], &s.piano[k],
                                   &s.riscaldamento[k], &s.unterzo[k], &s.dueterzi[k], &s.quota[k]})
            writer.value(*field);
        writer.endLine();
        if (conpagamenti(gestione)) {
            writer.value(s.pagato[k]);
            writer.value(s.sollecito[k]);
            writer.endLine();
        }
    }
}

std::optional<FileError> salvaspesa(const QString& path, const seriespese& s,
                                    const registrocondominio& reg, int n, const QString& gestione)
{
    ItemWriter writer;
    scrivispesa(writer, s, reg, n, gestione);
    return saveItemFile(path, writer);
}

LetturaSpesa leggispesa(ItemReader& reader, const QString& path, const QString& gestione,
                        bool primaspesa)
{
    ItemParser parser(reader, path);
    SpesaLetta letta;
    letta.pagamenti = conpagamenti(gestione);
    if (!readHeader(parser, letta) || !readUnits(parser, letta) || !nothingLeft(parser, gestione))
        return *parser.error();
    if (primaspesa && !annodata(letta.datespesa)) {
        parser.fail(QStringLiteral("la data della spesa (\"%1\") non è una data nel formato "
                                   "gg/mm/aaaa")
                        .arg(letta.datespesa.toText()));
        return *parser.error();
    }
    return letta;
}

LetturaSpesa leggifilespesa(const QString& path, const QString& gestione, bool primaspesa)
{
    FileError error;
    const std::optional<QByteArray> bytes = readWholeFile(path, &error);
    if (!bytes)
        return error;
    ItemReader reader(*bytes);
    reader.setShareShortTexts(false);
    return leggispesa(reader, path, gestione, primaspesa);
}

void applicaspesa(const SpesaLetta& letta, seriespese& s, registrocondominio& reg, int n)
{
    reg.nomecondominio = letta.nomecondominio;
    reg.numerocondomini = letta.numerocondomini;
    s.importospesa[n] = letta.importospesa;
    s.descrizionespesa[n] = letta.descrizionespesa;
    s.datespesa[n] = letta.datespesa;
    s.tipocalcolo = letta.tipocalcolo;
    for (int k = 1; k <= letta.numerocondomini; ++k) {
        const SpesaLetta::Unita& unit = letta.unita[k];
        s.partecipa[k] = unit.partecipa;
        reg.nomecondomino[k] = unit.nomecondomino;
        reg.indirizzo[k] = unit.indirizzo;
        s.percentuale[k] = unit.percentuale;
        reg.millesimi[k] = unit.millesimi;
        s.piano[k] = unit.piano;
        s.riscaldamento[k] = unit.riscaldamento;
        s.unterzo[k] = unit.unterzo;
        s.dueterzi[k] = unit.dueterzi;
        s.quota[k] = unit.quota;
        if (letta.pagamenti) {
            s.pagato[k] = unit.pagato;
            s.sollecito[k] = unit.sollecito;
        }
    }
}

ConteggioSpese contaspese(const ArchivioSpese& archivio)
{
    ConteggioSpese conteggio;
    for (int i = 1; i <= seriespese::maxspese; ++i) {
        QFile file(archivio.percorso(i));
        if (!file.open(QIODevice::ReadOnly)) {
            conteggio.primalibera = i;
            return conteggio;
        }
        conteggio.file = i;
    }
    return conteggio;
}

int numerosenzavuoti(const seriespese& s, int n)
{
    n = std::clamp(n, 1, seriespese::maxspese);
    while (n > 1 && s.importospesa[n - 1].isBlank())
        --n;
    return n;
}

void sceltagestione(seriespese& s)
{
    for (int n = 1; n <= seriespese::maxspese; ++n)
        s.importospesa[n] = Value(QString());
}

void copiaintestazione(seriespese& s, int n, int m)
{
    s.importospesa[m] = s.importospesa[n];
    s.descrizionespesa[m] = s.descrizionespesa[n];
    s.datespesa[m] = s.datespesa[n];
}

} // namespace vemiro
