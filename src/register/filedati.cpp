#include "filedati.h"

#include "platform/itemparser.h"
#include "platform/numbers.h"

#include <algorithm>
#include <array>

namespace vemiro
{

namespace
{

QString unitPlace(int unit)
{
    return QStringLiteral("del condomino n. ") + digitsText(unit);
}

bool readRooms(ItemParser& parser, registrocondominio& reg, int unit, int rooms)
{
    for (int j = 1; j <= rooms; ++j) {
        const QString where =
            QStringLiteral("nel locale n. ") + digitsText(j) + u' ' + unitPlace(unit);
        for (const RoomField& field : roomInputFields()) {
            const std::optional<Value> value = parser.item(where);
            if (!value)
                return false;
            (reg.*field.values).set(unit, j, *value);
        }
    }
    return true;
}

bool readUnit(ItemParser& parser, registrocondominio& reg, int unit)
{
    const QString where = QStringLiteral("nella riga %1").arg(unitPlace(unit));
    std::array<Value, 5> items;
    for (Value& value : items) {
        std::optional<Value> read = parser.item(where);
        if (!read)
            return false;
        value = *read;
    }
    const std::optional<int> rooms =
        parser.count(items[3], registrocondominio::maxlocali,
                     QStringLiteral("il numero dei locali %1").arg(unitPlace(unit)));
    if (!rooms)
        return false;
    reg.nomecondomino[unit] = items[0];
    reg.indirizzo[unit] = items[1];
    reg.pianocondomino[unit] = items[2];
    reg.numerolocali[unit] = items[3];
    reg.millesimi[unit] = items[4];
    return readRooms(parser, reg, unit, *rooms);
}

bool readRegister(ItemParser& parser, registrocondominio& reg)
{
    const QString where = QStringLiteral("nella riga del condominio");
    std::array<Value, 3> items;
    for (Value& value : items) {
        std::optional<Value> read = parser.item(where);
        if (!read)
            return false;
        value = *read;
    }
    const std::optional<int> units = parser.count(items[1], registrocondominio::maxcondomini,
                                                  QStringLiteral("il numero dei condomini"));
    if (!units)
        return false;
    // Written in quotes ("1") it is the same basis as written bare.
    Value basis = items[2];
    if (basis == Value(QStringLiteral("1")) || basis == Value(QStringLiteral("2")))
        basis = Value(basis.toNumberOr0());
    if (!basis.isBlank() && basis != Value(1) && basis != Value(2)) {
        parser.fail(
            QStringLiteral("il criterio di riscaldamento (%1) non è 1 né 2").arg(basis.toText()));
        return false;
    }
    reg.nomecondominio = items[0];
    reg.numerocondomini = *units;
    reg.criterioriscaldamento = basis;
    for (int i = 1; i <= *units; ++i)
        if (!readUnit(parser, reg, i))
            return false;
    return true;
}

} // namespace

void scrivifiledati(ItemWriter& writer, const registrocondominio& reg)
{
    const int units = reg.unitsInUse();
    writer.value(reg.nomecondominio);
    writer.number(units);
    writer.value(reg.criterioriscaldamento);
    writer.endLine();
    for (int i = 1; i <= units; ++i) {
        writer.value(reg.nomecondomino[i]);
        writer.value(reg.indirizzo[i]);
        writer.value(reg.pianocondomino[i]);
        const int count = reg.roomsInUse(i);
        // Never counted stays an empty item; a count is written as the rooms that follow.
        if (reg.numerolocali[i].isBlank())
            writer.value(reg.numerolocali[i]);
        else
            writer.number(count);
        writer.value(reg.millesimi[i]);
        writer.endLine();
        for (int j = 1; j <= count; ++j) {
            for (const RoomField& field : roomInputFields())
                writer.value((reg.*field.values)(i, j));
            writer.endLine();
        }
    }
}

std::optional<FileError> salvafiledati(const QString& path, const registrocondominio& reg)
{
    ItemWriter writer;
    scrivifiledati(writer, reg);
    return saveItemFile(path, writer);
}

RegisterRead leggidati(ItemReader& reader, const QString& path)
{
    ItemParser parser(reader, path);
    registrocondominio reg;
    if (!readRegister(parser, reg))
        return *parser.error();
    return reg;
}

RegisterRead leggifiledati(const QString& path)
{
    FileError error;
    const std::optional<QByteArray> bytes = readWholeFile(path, &error);
    if (!bytes)
        return error;
    ItemReader reader(*bytes);
    return leggidati(reader, path);
}

} // namespace vemiro
