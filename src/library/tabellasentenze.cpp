#include "tabellasentenze.h"

#include "librarytexts.h"

#include <QStringList>

namespace vemiro
{

namespace
{

const std::array<const char*, TabellaSentenze::argomenti + 1> nomiargomenti = {
    "",
    "Abbaini, mansarde, tetto",
    "Abitabilità",
    "Abuso",
    "Acqua potabile",
    "Amministratore",
    "Animali",
    "Antenna",
    "Appalto",
    "Ascensore",
    "Assemblea",
    "Assicurazione",
    "Automezzi",
    "Azioni giudiziarie",
    "Balconi",
    "Barriere architettoniche",
    "Canne fumarie",
    "Compravendita, proprietà, locazioni",
    "Danni, difetti e riparazioni",
    "Distanze",
    "Facciate dell'edificio",
    "Fognature e pluviali",
    "Giardini, cortili, viali, passi carrabili",
    "Impermeabilizzazioni",
    "Innovazioni, sopraelevazioni",
    "Lastrico solare, terrazza",
    "Portierato",
    "Responsabilità civile, immissioni moleste",
    "Ripartizione delle spese",
    "Riscaldamento centrale",
    "Scale",
    "Soffitti, volte e solai",
    "Spese amministrative, spese urgenti",
    "Suolo, recinzioni, muri, intercapedini",
    "Tabelle millesimali, revisione, regolamento",
    "Usufrutto, usucapione",
    "Varie (comunione, conto corrente)"};

} // namespace

TabellaSentenze::TabellaSentenze() : sentenze_((argomenti + 1) * (posti + 1))
{
}

TabellaSentenze TabellaSentenze::caricata()
{
    TabellaSentenze tabella;
    // One ruling a line after the heading: subject, number, text, separated by tabs.
    const QString text =
        librarytexts::resource(QStringLiteral(":/library/sentenze.tsv")).value_or(QString());
    const QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
    for (qsizetype n = 1; n < lines.size(); ++n) {
        const QStringList fields = lines.at(n).split(u'\t');
        if (fields.size() != 3)
            continue;
        bool subjectOk = false;
        bool numberOk = false;
        const int i = fields.at(0).toInt(&subjectOk);
        const int j = fields.at(1).toInt(&numberOk);
        if (subjectOk && numberOk && i >= 1 && j >= 1)
            tabella.impostasentenza(i, j, fields.at(2).trimmed());
    }
    return tabella;
}

QString TabellaSentenze::argomento(int i) const
{
    return i >= 1 && i <= argomenti ? QString::fromUtf8(nomiargomenti[i]) : QString();
}

QString TabellaSentenze::sentenza(int i, int j) const
{
    return inRange(i, j) ? sentenze_[i * (posti + 1) + j] : QString();
}

void TabellaSentenze::impostasentenza(int i, int j, const QString& testo)
{
    if (inRange(i, j))
        sentenze_[i * (posti + 1) + j] = testo;
}

int TabellaSentenze::conta(int i) const
{
    int quante = 0;
    for (int j = 1; j <= posti; ++j)
        if (!sentenza(i, j).isEmpty())
            ++quante;
    return quante;
}

int TabellaSentenze::totale() const
{
    int quante = 0;
    for (int i = 1; i <= argomenti; ++i)
        quante += conta(i);
    return quante;
}

} // namespace vemiro
