#pragma once

#include "expenses/seriespese.h"

#include <QString>
#include <QStringList>

namespace vemiro::testing
{

// A field value written compactly in test tables: "" never set, "~" the empty text, "#12.5" the
// number 12.5, anything else that text.
inline Value valueOf(const QString& token)
{
    if (token.isEmpty())
        return Value();
    if (token == QLatin1String("~"))
        return Value(QString());
    if (token.startsWith(u'#'))
        return Value(token.mid(1).toDouble());
    return Value(token);
}

// Units 1..N from "partecipa|millesimi|percentuale|piano|riscaldamento|unterzo|dueterzi" rows
// joined by ';'. Owners are "Condomino k"; every share starts as the earlier share "9,99".
inline void buildUnits(seriespese& s, registrocondominio& reg, const QString& units)
{
    const QStringList rows = units.split(u';');
    reg.nomecondominio = Value(QStringLiteral("Condominio di prova"));
    reg.numerocondomini = int(rows.size());
    for (int k = 1; k <= rows.size(); ++k) {
        QStringList f = rows[k - 1].split(u'|');
        while (f.size() < 7)
            f << QString();
        reg.nomecondomino[k] = Value(QStringLiteral("Condomino %1").arg(k));
        s.partecipa[k] = valueOf(f[0]);
        reg.millesimi[k] = valueOf(f[1]);
        s.percentuale[k] = valueOf(f[2]);
        s.piano[k] = valueOf(f[3]);
        s.riscaldamento[k] = valueOf(f[4]);
        s.unterzo[k] = valueOf(f[5]);
        s.dueterzi[k] = valueOf(f[6]);
        s.quota[k] = Value(QStringLiteral("9,99"));
    }
}

} // namespace vemiro::testing
