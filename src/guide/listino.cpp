#include "listino.h"

#include "platform/datafile.h"
#include "platform/itemfile.h"

#include <QDir>
#include <cmath>

namespace vemiro::guide
{

namespace
{

// The count as a whole number from 0 to the limit; nothing otherwise.
std::optional<int> productCount(const Value& item)
{
    const std::optional<double> number = item.toNumber();
    if (!number || !std::isfinite(*number) || *number != std::floor(*number) || *number < 0 ||
        *number > maxProdotti)
        return std::nullopt;
    return int(*number);
}

} // namespace

std::optional<Listino> leggilistino(const QByteArray& bytes, QString* fault)
{
    ItemReader reader(bytes);
    Listino listino;
    const std::optional<Value> testata = reader.next();
    if (!testata) {
        *fault = QStringLiteral("il file è vuoto");
        return std::nullopt;
    }
    listino.testata = *testata;

    const std::optional<Value> count = reader.next();
    if (!count) {
        *fault = QStringLiteral("manca il numero dei prodotti");
        return std::nullopt;
    }
    const std::optional<int> n = productCount(*count);
    if (!n) {
        *fault = QStringLiteral("il numero dei prodotti, \"%1\", non è un numero intero da 0 a %2")
                     .arg(count->toText())
                     .arg(maxProdotti);
        return std::nullopt;
    }

    listino.prodotti.reserve(*n);
    for (int i = 1; i <= *n; ++i) {
        Prodotto prodotto;
        for (Value* field : {&prodotto.nome, &prodotto.argomento, &prodotto.prezzolistino,
                             &prodotto.prezzoofferta}) {
            const std::optional<Value> item = reader.next();
            if (!item) {
                *fault = QStringLiteral("il file termina al prodotto %1 dei %2 annunciati")
                             .arg(i)
                             .arg(*n);
                return std::nullopt;
            }
            *field = *item;
        }
        listino.prodotti.push_back(std::move(prodotto));
    }
    return listino;
}

std::optional<Listino> aprilistino(QString* message)
{
    const QString name = QString::fromLatin1(fileListino);
    const QString path = findDataFile(name);
    if (path.isEmpty()) {
        QStringList folders;
        for (const QString& folder : dataFileFolders())
            folders << u'"' + QDir::toNativeSeparators(QDir::cleanPath(folder)) + u'"';
        *message = QStringLiteral("Il file %1 non è stato trovato in nessuna delle cartelle in cui "
                                  "viene cercato (%2): il listino è vuoto.")
                       .arg(name, folders.join(QStringLiteral(", ")));
        return std::nullopt;
    }
    FileError error;
    const std::optional<QByteArray> bytes = readWholeFile(path, &error);
    if (!bytes) {
        *message = error.message;
        return std::nullopt;
    }
    QString fault;
    std::optional<Listino> listino = leggilistino(*bytes, &fault);
    if (!listino) {
        *message = QStringLiteral("Il listino \"%1\" non può essere letto: %2. Il listino è vuoto.")
                       .arg(QDir::toNativeSeparators(path), fault);
    }
    return listino;
}

} // namespace vemiro::guide
