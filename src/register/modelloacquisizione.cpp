#include "frame/documentoword.h"
#include "platform/numbers.h"
#include "registerprintouts.h"
#include "registersteps.h"

#include <vector>

namespace vemiro
{

namespace
{

using printoutsteps::pageBreak;
using printoutsteps::paragraphEnd;

// A row of a coefficient scale; number 0 leaves the number cell empty (a group's row).
struct ScaleRow {
    int number;
    const char* item;
    const char* value;
};

void scaleTable(const std::vector<ScaleRow>& rows)
{
    QStringList cells{QStringLiteral("numero"), QStringLiteral("tipologia"),
                      QStringLiteral("valori")};
    for (const ScaleRow& row : rows)
        cells << (row.number > 0 ? numberText(row.number) : QString())
              << QString::fromUtf8(row.item) << QString::fromUtf8(row.value);
    documentoword::aggiungitabella(int(rows.size()) + 1, 3, 10, cells);
}

void text(const QString& line)
{
    documentoword::continuaparagrafo(std::nullopt, line);
}

QString heading(const QString& title)
{
    return paragraphEnd + title + paragraphEnd;
}

QString underscores(int count)
{
    return QString(count, u'_');
}

} // namespace

void stampamodelloacquisizione(const PrintoutWindow& window)
{
    using namespace documentoword;
    // Needs no register: the shared opening alone.
    const QString previous = printoutsteps::begin(
        window,
        QStringLiteral("sto caricando WORD per la stampa del modello di acquisizione dati"));

    const QString end(paragraphEnd);
    aggiungiparagrafo(20, QStringLiteral("Condominio: ") + underscores(40) + end + end);
    continuaparagrafo(12, QStringLiteral("MODULO PER L'ACQUISIZIONE DEI DATI") + end + end);
    text(QStringLiteral("Coefficienti secondo la circolare del Min.LL.PP. n.12480 del 26 marzo "
                        "1966") +
         end + end);
    text(QStringLiteral("coefficienti di destinazione:") + end);
    scaleTable({{1, "negozi (secondo mercato)", "1,30"},
                {2, "camere", "1,00"},
                {3, "servizi (cucina, bagno, ripostigli)", "0,90"},
                {4, "corridoi, disimpegni", "0,80"},
                {5, "logge chiuse da tre pareti", "0,50-0,35"},
                {6, "cantine e soffitte", "0,45-0,30"},
                {7, "balconi coperti", "0,30"},
                {8, "balconi scoperti", "0,25"},
                {9, "terrazzi a livello", "0,22"},
                {10, "giardini e aree di rispetto", "0,15-0,10"}});
    text(heading(QStringLiteral("coefficienti di piano:")));
    scaleTable({{0, "fabbricati con ascensore", ""},
                {1, "piano scantinato", "0,75"},
                {2, "piano terreno", "0,85"},
                {3, "piano rialzato", "0,90"},
                {4, "piano primo", "0,95"},
                {5, "piani successivi", "1,00"},
                {0, "fabbricati senza ascensore", ""},
                {1, "piano scantinato", "0,75"},
                {2, "piano terreno", "0,85"},
                {3, "piano rialzato", "0,90"},
                {4, "piano primo", "1,00"},
                {5, "piani successivi", "decrescenti fino a 0,90"},
                {6, "ultimo piano", "0,90"}});
    text(heading(QStringLiteral("coefficienti di orientamento:")));
    scaleTable({{1, "quadrante sud-est/sud-ovest", "1,00-0,97"},
                {2, "quadrante nord-est/sud-est", "0,97-0,90"},
                {3, "quadrante nord-ovest/sud-ovest", "0,97-0,90"},
                {4, "quadrante nord-ovest/nord-est", "0,90-0,80"},
                {5, "ambienti senza finestre", "0,75"}});
    text(heading(QStringLiteral("coefficienti di prospetto:")));
    scaleTable({{1, "su giardini, panorami, strade", "1,00-0,95"},
                {2, "su zone di rispetto", "0,90-0,85"},
                {3, "su cortili", "0,85"},
                {4, "su chiostrine", "0,80"},
                {5, "locali senza finestre, cantinati", "0,75"}});
    text(heading(QStringLiteral(
        "coefficienti di luminosità (k=superficie illuminante/superficie illuminata):")));
    scaleTable({{1, "per k=1/6 o maggiore", "1,000"},
                {2, "per k=1/7", "0,965"},
                {3, "per k=1/8", "0,940"},
                {4, "per k=1/9", "0,920"},
                {5, "per k=1/10", "0,900"},
                {6, "per spazi aperti (balconi, ecc.)", "1,000"}});
    text(heading(QStringLiteral("coefficienti di funzionalità:")));
    text(QStringLiteral("valori tra 1,00 e 0,90") + end + end);
    text(QStringLiteral("coefficienti di volume:") + end);
    text(QStringLiteral("proporzionali ai rapporti tra altezze minori e la massima dei vari "
                        "piani") +
         end);
    text(pageBreak + QStringLiteral("Nome del condomino:") + underscores(34) + end);
    text(QStringLiteral("indirizzo:") + underscores(48) + end);
    text(QStringLiteral("piano:") + underscores(30) + end);
    text(heading(QStringLiteral("Legenda:")));
    aggiungitabella(11, 2, 10,
                    {QStringLiteral("colonna"),
                     QStringLiteral("significato"),
                     QStringLiteral("n."),
                     QStringLiteral("numero d'ordine del locale"),
                     QStringLiteral("nome locale"),
                     QStringLiteral("denominazione di ogni locale dell'unità immobiliare"),
                     QStringLiteral("sup."),
                     QStringLiteral("superficie netta"),
                     QStringLiteral("dest."),
                     QStringLiteral("coefficiente di destinazione"),
                     QStringLiteral("piano"),
                     QStringLiteral("coefficiente di piano"),
                     QStringLiteral("ori."),
                     QStringLiteral("coefficiente di orientamento"),
                     QStringLiteral("pro."),
                     QStringLiteral("coefficiente di prospetto"),
                     QStringLiteral("lum."),
                     QStringLiteral("coefficiente di luminosità"),
                     QStringLiteral("funz."),
                     QStringLiteral("coefficiente di funzionalità"),
                     QStringLiteral("vol."),
                     QStringLiteral("coefficiente di volume")});
    aggiungiparagrafo();
    aggiungitabella(38, 10, 10,
                    {QStringLiteral("n."), QStringLiteral("nome locale") + QString(23, u' '),
                     QStringLiteral("sup. mq."), QStringLiteral("dest."), QStringLiteral("piano"),
                     QStringLiteral("ori."), QStringLiteral("pro."), QStringLiteral("lum."),
                     QStringLiteral("funz."), QStringLiteral("vol.")});
    printoutsteps::finish(window, previous, QStringLiteral("Modello acquisizione dati"),
                          QStringLiteral("ho visualizzato il modello di acquisizione dei dati"));
}

} // namespace vemiro
