#include "maggioranze.h"

#include <QFile>

namespace vemiro
{

std::vector<Situazione> leggisituazioni(const QString& text)
{
    std::vector<Situazione> result;
    QStringList block;
    const auto close = [&] {
        if (block.isEmpty())
            return;
        const QString caption = block.takeFirst();
        result.push_back({caption, block.join(QChar(13))});
        block.clear();
    };
    QString normalised = text;
    normalised.remove(u'\r');
    for (const QString& line : normalised.split(u'\n')) {
        if (line.isEmpty())
            close();
        else
            block << line;
    }
    close();
    return result;
}

const std::vector<Situazione>& situazioni()
{
    static const std::vector<Situazione> all = [] {
        QFile file(QStringLiteral(":/meeting/maggioranze.txt"));
        file.open(QIODevice::ReadOnly);
        return leggisituazioni(QString::fromUtf8(file.readAll()));
    }();
    return all;
}

} // namespace vemiro
