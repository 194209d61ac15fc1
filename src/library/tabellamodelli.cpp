#include "tabellamodelli.h"

#include "librarytexts.h"

#include <QStringList>

namespace vemiro
{

TabellaModelli TabellaModelli::caricata()
{
    TabellaModelli tabella;
    // One title a line, in template order.
    const QStringList titoli = librarytexts::resource(QStringLiteral(":/library/titolimodelli.txt"))
                                   .value_or(QString())
                                   .split(u'\n');
    for (int k = 1; k <= modelli; ++k) {
        if (k <= titoli.size())
            tabella.titoli_[k] = titoli.at(k - 1).trimmed();
        if (const auto body = librarytexts::resource(percorsotesto(k)))
            tabella.testi_[k] = librarytexts::joinedLines(*body);
    }
    return tabella;
}

QString TabellaModelli::titolimodelli(int k) const
{
    return k >= 0 && k <= voci ? titoli_[k] : QString();
}

QString TabellaModelli::testimodelli(int k) const
{
    return k >= 0 && k <= voci ? testi_[k] : QString();
}

QString TabellaModelli::percorsotesto(int k)
{
    return QStringLiteral(":/library/modelli/%1.txt").arg(k, 2, 10, QChar(u'0'));
}

} // namespace vemiro
