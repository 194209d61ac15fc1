#include "itemparser.h"

#include "numbers.h"

#include <QDir>

#include <cmath>

namespace vemiro
{

std::optional<Value> ItemParser::item(const QString& where)
{
    std::optional<Value> value = reader_.next();
    if (!value)
        fail(QStringLiteral("il file è incompleto (mancano dati %1)").arg(where));
    return value;
}

std::optional<int> ItemParser::count(const Value& value, int limit, const QString& what)
{
    if (value.isBlank())
        return 0;
    const std::optional<double> number = value.toNumber();
    if (!number || std::floor(*number) != *number || *number < 0 || *number > limit) {
        fail(QStringLiteral("%1 (%2) non è un numero intero da 0 a %3")
                 .arg(what, value.toText(), digitsText(limit)));
        return std::nullopt;
    }
    return int(*number);
}

void ItemParser::fail(const QString& fault)
{
    if (!error_)
        error_ = FileError{QStringLiteral("Impossibile aprire il file \"%1\": %2.")
                               .arg(QDir::toNativeSeparators(path_), fault)};
}

} // namespace vemiro
