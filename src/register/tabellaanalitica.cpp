#include "tabellaanalitica.h"

#include "frame/documentoword.h"
#include "frame/registrocondominio.h"
#include "platform/numbers.h"
#include "registersteps.h"

#include <algorithm>

namespace vemiro
{

namespace
{

using printoutsteps::pageBreak;
using printoutsteps::paragraphEnd;

QStringList informationCells(const registrocondominio& reg, int i)
{
    return {QStringLiteral("tipologia"),
            QStringLiteral("dati"),
            QStringLiteral("nome condomino"),
            reg.nomecondomino[i].toText(),
            QStringLiteral("indirizzo"),
            reg.indirizzo[i].toText(),
            QStringLiteral("numero del piano"),
            reg.pianocondomino[i].toText(),
            QStringLiteral("millesimi di proprietà"),
            formatValue(reg.millesimi[i], NumberFormat::Millesimi),
            QStringLiteral("millesimi d'uso"),
            formatNumber(reg.millesimiuso[i], NumberFormat::Millesimi),
            QStringLiteral("millesimi per le scale"),
            formatNumber(reg.millesimiscale[i], NumberFormat::Millesimi)};
}

QStringList legendCells()
{
    return {QStringLiteral("simbolo"),
            QStringLiteral("significato"),
            QStringLiteral("n."),
            QStringLiteral("numero d'ordine del locale"),
            QStringLiteral("ambiente"),
            QStringLiteral("destinazione d'uso dell'ambiente dell'unità immobiliare"),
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
            QStringLiteral("coefficiente di funzionalità globale"),
            QStringLiteral("vol."),
            QStringLiteral("coefficiente di volume"),
            QStringLiteral("virt."),
            QStringLiteral("superficie virtuale"),
            QStringLiteral("parz."),
            QStringLiteral("millesimi parziali")};
}

constexpr int roomColumns = 12;

QStringList roomCells(const registrocondominio& reg, int i)
{
    const int rooms = reg.roomsInUse(i);
    QStringList cells;
    cells.reserve((rooms + 3) * roomColumns);
    cells << QStringLiteral("n.") << QStringLiteral("ambiente") << QStringLiteral("sup.")
          << QStringLiteral("dest.") << QStringLiteral("piano") << QStringLiteral("ori.")
          << QStringLiteral("pro.") << QStringLiteral("lum.") << QStringLiteral("funz.")
          << QStringLiteral("vol.") << QStringLiteral("virt.") << QStringLiteral("parz.");
    const QString coeff = QStringLiteral("coeff.");
    cells << QString() << QString() << QStringLiteral("mq.") << coeff << coeff << coeff << coeff
          << coeff << coeff << coeff << QStringLiteral("mq.") << QStringLiteral("0/00");

    // A surface that cannot be read as a number shows as typed and adds nothing.
    double netTotal = 0;
    double virtualTotal = 0;
    for (int j = 1; j <= rooms; ++j) {
        netTotal += reg.superficielocale.number(i, j);
        virtualTotal += reg.superficievirtuale.number(i, j);
        cells << numberText(j);
        // Every room value but the heating quantity, in the register's order.
        for (const RoomField& field : roomFields) {
            if (field.kind == RoomField::Heating)
                continue;
            const Value& value = (reg.*field.values)(i, j);
            cells << (field.format ? formatValue(value, *field.format) : value.toText());
        }
    }

    cells << QStringLiteral("Totali") << QString() << formatNumber(netTotal, NumberFormat::Surface);
    for (int c = 4; c <= 10; ++c)
        cells << QString();
    cells << formatNumber(virtualTotal, NumberFormat::Surface)
          << formatValue(reg.millesimi[i], NumberFormat::Millesimi);
    return cells;
}

} // namespace

void tabellaanalitica(int i, bool pageBreakFirst, int k)
{
    using namespace documentoword;
    if (i < 1 || i > registrocondominio::maxcondomini)
        return;
    const registrocondominio& reg = registro();
    const QString twoEnds = QString(paragraphEnd) + paragraphEnd;

    QString heading = QStringLiteral("Condominio: ") + reg.nomecondominio.toText() + twoEnds;
    if (pageBreakFirst)
        heading.prepend(pageBreak);
    aggiungiparagrafo(
        {{20, heading},
         {12, QStringLiteral("Tabella analitica del condomino n.") + numberText(i) + twoEnds},
         {10, QString()}});

    aggiungitabella(7, 2, std::nullopt, informationCells(reg, i));
    aggiungiparagrafo(std::nullopt, twoEnds + QStringLiteral("Legenda:") + paragraphEnd);
    aggiungitabella(13, 2, std::nullopt, legendCells());
    aggiungiparagrafo();

    QStringList rooms = roomCells(reg, i);
    const int rows = int(rooms.size()) / roomColumns;
    aggiungitabella(rows, roomColumns, 8, std::move(rooms));
    aggiungiparagrafo();
    allineacolonne(3 * k, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
}

int tabelleanalitiche()
{
    const int count = registro().unitsInUse();
    for (int i = 1; i <= count; ++i)
        tabellaanalitica(i, i > 1, i);
    return count;
}

} // namespace vemiro
