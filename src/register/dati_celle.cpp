#include "controllanumero.h"
#include "dati.h"
#include "millesimi.h"

#include "frame/modvemiro.h"
#include "frame/registrocondominio.h"
#include "platform/controls.h"
#include "platform/fittext.h"
#include "platform/messagebox.h"
#include "platform/numbers.h"

#include <QGroupBox>
#include <QLabel>

namespace vemiro
{

enum class FollowUp {
    None,
    Contacondomini,
    Contalocali,
    Aggiornapasso,
    Calcolamillesimi,
    FloorOrder
};

// One column of cells: where its boxes are, which register array it stores into (a unit
// array for the unit grid, a room array for the room grid), whether the number filter runs,
// and what follows the store, in order. A floor-order test that fails ends the follow-up.
struct CellColumn {
    dati::Rows<TextBox> dati::*boxes;
    UnitValues<Value> registrocondominio::*unitField;
    RoomValues registrocondominio::*roomField;
    bool filter;
    FollowUp followUps[3];
};

namespace
{

using R = registrocondominio;
using F = FollowUp;

// Rows of the table below.
namespace cells
{
enum { nomcond, indir, pian, nom, sup, dest, pia, ori, pros, lum, funz, vol, rad };
}

const CellColumn columns[] = {
    {&dati::nomcond,
     &R::nomecondomino,
     nullptr,
     false,
     {F::Contacondomini, F::Aggiornapasso, F::Calcolamillesimi}},
    {&dati::indir, &R::indirizzo, nullptr, false, {F::Aggiornapasso, F::Calcolamillesimi}},
    {&dati::pian,
     &R::pianocondomino,
     nullptr,
     false,
     {F::FloorOrder, F::Aggiornapasso, F::Calcolamillesimi}},
    {&dati::nom,
     nullptr,
     &R::nomelocale,
     false,
     {F::Aggiornapasso, F::Contalocali, F::Calcolamillesimi}},
    {&dati::sup, nullptr, &R::superficielocale, true, {F::Aggiornapasso, F::Calcolamillesimi}},
    {&dati::dest, nullptr, &R::destinazionelocale, true, {F::Aggiornapasso, F::Calcolamillesimi}},
    {&dati::pia, nullptr, &R::pianolocale, true, {F::Aggiornapasso, F::Calcolamillesimi}},
    {&dati::ori, nullptr, &R::orientamentolocale, true, {F::Aggiornapasso, F::Calcolamillesimi}},
    {&dati::pros, nullptr, &R::prospettolocale, true, {F::Aggiornapasso, F::Calcolamillesimi}},
    {&dati::lum, nullptr, &R::luminositalocale, true, {F::Aggiornapasso, F::Calcolamillesimi}},
    {&dati::funz, nullptr, &R::funzionalitalocale, true, {F::Aggiornapasso, F::Calcolamillesimi}},
    {&dati::vol, nullptr, &R::volumelocale, true, {F::Aggiornapasso, F::Calcolamillesimi}},
    {&dati::rad, nullptr, &R::riscaldamentolocale, true, {F::Aggiornapasso, F::Calcolamillesimi}},
};

} // namespace

void dati::connectCells()
{
    for (int c = 0; c < int(std::size(columns)); ++c) {
        for (int row = 1; row <= 5; ++row)
            (this->*columns[c].boxes)[row]->onChange([this, c, row] { cellChange(c, row); });
    }
}

void dati::nomcond_Change(int Index)
{
    cellChange(cells::nomcond, Index);
}
void dati::indir_Change(int Index)
{
    cellChange(cells::indir, Index);
}
void dati::pian_Change(int Index)
{
    cellChange(cells::pian, Index);
}
void dati::nom_change(int Index)
{
    cellChange(cells::nom, Index);
}
void dati::sup_change(int Index)
{
    cellChange(cells::sup, Index);
}
void dati::dest_change(int Index)
{
    cellChange(cells::dest, Index);
}
void dati::pia_change(int Index)
{
    cellChange(cells::pia, Index);
}
void dati::ori_change(int Index)
{
    cellChange(cells::ori, Index);
}
void dati::pros_change(int Index)
{
    cellChange(cells::pros, Index);
}
void dati::lum_change(int Index)
{
    cellChange(cells::lum, Index);
}
void dati::funz_change(int Index)
{
    cellChange(cells::funz, Index);
}
void dati::vol_change(int Index)
{
    cellChange(cells::vol, Index);
}
void dati::rad_change(int Index)
{
    cellChange(cells::rad, Index);
}

void dati::cellChange(int column, int row)
{
    const CellColumn& col = columns[column];
    TextBox* box = (this->*col.boxes)[row];

    // A write that changes the text runs this handler again for the new text; that nested run
    // stores it and brings everything up to date, so this run has nothing left to do.
    if (box->text() == QStringLiteral("+")) {
        const QString previous = previousEntry(col, row);
        if (previous != box->text()) {
            box->setText(previous);
            return;
        }
    }
    if (col.filter) {
        datodigitato = box->text();
        controllanumero();
        if (datocorretto != box->text()) {
            box->setText(datocorretto);
            return;
        }
    }
    store(col, row, box->text());

    for (const FollowUp step : col.followUps) {
        switch (step) {
        case F::None:
            break;
        case F::Contacondomini:
            contacondomini();
            break;
        case F::Contalocali:
            contalocali();
            break;
        case F::Aggiornapasso:
            aggiornapasso();
            break;
        case F::Calcolamillesimi:
            if (computationDeferred)
                computationPending = true;
            else
                calcolamillesimi();
            break;
        case F::FloorOrder:
            if (!floorOrderHolds(row))
                return;
            break;
        }
    }
}

// The same column's value for the entry before the cell's own; unit 1 and room 1 have none,
// so their "+" is simply cleared.
QString dati::previousEntry(const CellColumn& column, int row) const
{
    const registrocondominio& reg = registro();
    if (column.unitField) {
        const int u = rigacondomino + row - 1;
        return u > 1 ? (reg.*column.unitField)[u - 1].toText() : QString();
    }
    const int q = rigalocale + row - 1;
    return q > 1 ? (reg.*column.roomField)(rigacondomino, q - 1).toText() : QString();
}

void dati::store(const CellColumn& column, int row, const QString& text)
{
    registrocondominio& reg = registro();
    if (column.unitField)
        (reg.*column.unitField)[rigacondomino + row - 1] = Value(text);
    else
        (reg.*column.roomField).set(rigacondomino, rigalocale + row - 1, Value(text));
}

// Units are entered from the lowest floor up. Only units 2 to N are tested, and only floors
// that read as numbers (9 comes before 10).
bool dati::floorOrderHolds(int row)
{
    const registrocondominio& reg = registro();
    const int u = rigacondomino + row - 1;
    if (u < 2 || u > reg.numerocondomini)
        return true;
    const auto floor = parseItalian(reg.pianocondomino[u].toText());
    const auto below = parseItalian(reg.pianocondomino[u - 1].toText());
    if (!floor || !below || *floor >= *below)
        return true;
    msgbox(QStringLiteral("Inserisci prima i piani più bassi."), style::Critical,
           identity().titoloaiuto);
    return false;
}

// The room grid's cell of a typed value, or the label of a computed one.
void dati::showRoomValue(const RoomField& field, int row, const QString& text)
{
    for (const CellColumn& column : columns) {
        if (column.roomField == field.values) {
            (this->*column.boxes)[row]->setText(text);
            return;
        }
    }
    (field.values == &R::superficievirtuale ? virt : mill)[row]->setText(text);
}

void dati::contacondomini()
{
    Label1->setText(digitsText(vemiro::contacondomini(registro())));
}

void dati::setRoomFrameCaption()
{
    // The caption carries the owner's name as typed: its font is fitted to it, when it changes.
    const QString caption = roomFrameCaption(registro(), rigacondomino);
    if (caption == Frame1->title())
        return;
    Frame1->setTitle(caption);
    fitFont(Frame1);
}

void dati::contalocali()
{
    registrocondominio& reg = registro();
    vemiro::contalocali(reg, rigacondomino);
    setRoomFrameCaption();
}

void dati::withOneComputation(const std::function<void()>& fill)
{
    ++computationDeferred;
    fill();
    if (--computationDeferred == 0 && computationPending) {
        computationPending = false;
        calcolamillesimi();
    }
}

void dati::calcolamillesimi()
{
    ++computations;
    registrocondominio& reg = registro();
    if (!vemiro::calcolamillesimi(reg))
        return;
    setRoomFrameCaption();
    VScroll2_Change();
}

} // namespace vemiro
