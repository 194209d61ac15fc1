#pragma once

#include "frame/registrocondominio.h"

#include <QStringList>

namespace vemiro::bench
{

// A register of `units` units with `rooms` rooms each, every entry typed as a user would (texts
// with decimal commas), floors from the basement up, ten units a floor.
inline registrocondominio fullRegister(int units = registrocondominio::maxcondomini,
                                       int rooms = registrocondominio::maxlocali)
{
    registrocondominio reg;
    reg.nomecondominio = Value(QStringLiteral("Condominio Grande"));
    reg.numerocondomini = units;
    reg.criterioriscaldamento = Value(1);
    const QStringList factors = {"1", "0,95", "1,05", "1,1", "0,9", "1", "1,02"};
    RoomValues registrocondominio::*const coefficients[] = {
        &registrocondominio::destinazionelocale, &registrocondominio::pianolocale,
        &registrocondominio::orientamentolocale, &registrocondominio::prospettolocale,
        &registrocondominio::luminositalocale,   &registrocondominio::funzionalitalocale,
        &registrocondominio::volumelocale};
    for (int i = 1; i <= units; ++i) {
        reg.nomecondomino[i] = Value(QStringLiteral("Condomino %1").arg(i));
        reg.indirizzo[i] = Value(QStringLiteral("Scala %1, interno %2").arg(i % 4).arg(i));
        reg.pianocondomino[i] = Value(QString::number((i - 1) / 10 - 1));
        reg.numerolocali[i] = Value(rooms);
        for (int j = 1; j <= rooms; ++j) {
            reg.nomelocale.set(i, j, Value(QStringLiteral("Locale %1").arg(j)));
            reg.superficielocale.set(i, j,
                                     Value(QStringLiteral("%1,%2").arg(5 + j % 20).arg(j % 10)));
            for (int k = 0; k < 7; ++k)
                (reg.*coefficients[k]).set(i, j, Value(factors[(k + i + j) % 7]));
            reg.riscaldamentolocale.set(i, j, Value(QStringLiteral("%1,5").arg(10 + j)));
        }
    }
    return reg;
}

} // namespace vemiro::bench
