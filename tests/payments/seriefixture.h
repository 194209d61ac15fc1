#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

// Expense files of a small series written as text, item by item, so that what the tests
// expect follows from the files and not from the program's own writer.
namespace vemiro::testing
{

struct UnitaFile {
    QString nome, indirizzo, quota, pagato, sollecito;
};

struct SpesaFile {
    QString importo, descrizione, data;
    int tipo = 1;
    QList<UnitaFile> unita;
};

inline QString quoted(const QString& text)
{
    return u'"' + text + u'"';
}

// The text of one expense file: the expense line, then each unit's line and, in "spese" files,
// its payment line.
inline QString testofile(const QString& condominio, const SpesaFile& spesa, bool pagamenti)
{
    const QString crlf = QStringLiteral("\r\n");
    QString text = QStringList{quoted(condominio),    QString::number(spesa.unita.size()),
                               quoted(spesa.importo), quoted(spesa.descrizione),
                               quoted(spesa.data),    QString::number(spesa.tipo)}
                       .join(u',') +
                   crlf;
    for (const UnitaFile& u : spesa.unita) {
        text += QStringList{QStringLiteral("1"),       quoted(u.nome),
                            quoted(u.indirizzo),       quoted(QString()),
                            QStringLiteral("333.333"), quoted(QStringLiteral("0,000")),
                            QStringLiteral("0"),       QStringLiteral("0"),
                            quoted(QString()),         quoted(u.quota)}
                    .join(u',') +
                crlf;
        if (pagamenti)
            text += quoted(u.pagato) + u',' + quoted(u.sollecito) + crlf;
    }
    return text;
}

inline QString nomefile(const QString& gestione, const QString& condominio, int anno, int n)
{
    return QStringLiteral("Vemiro-%1-%2- %3 %4").arg(gestione, condominio).arg(anno).arg(n);
}

inline bool scrivifile(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(text.toLatin1()) == text.toLatin1().size();
}

} // namespace vemiro::testing
