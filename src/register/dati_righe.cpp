#include "dati.h"

#include "frame/registrocondominio.h"
#include "frame/windowstyle.h"
#include "platform/controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>

namespace vemiro
{

namespace
{

using R = registrocondominio;

constexpr UnitValues<Value> R::*unitInputs[] = {&R::nomecondomino, &R::indirizzo,
                                                &R::pianocondomino};

// What a unit delete moves along with the inputs.
constexpr UnitValues<Value> R::*unitValues[] = {&R::millesimi, &R::numerolocali, &R::nomecondomino,
                                                &R::indirizzo, &R::pianocondomino};

const Value empty{QString()};

// A room value of a place; the places after the last (unit 501, room 51) count as empty.
const Value& roomValue(const R& reg, const RoomField& field, int unit, int room)
{
    if (unit > R::maxcondomini || room > R::maxlocali)
        return empty;
    return (reg.*field.values)(unit, room);
}

} // namespace

// Unit 1 has no previous unit: its click copies nothing rather than emptying it.
void dati::rum_Click(int Index)
{
    R& reg = registro();
    const int u = rigacondomino + Index - 1;
    if (reg.numerocondomini == 0 || u < 2)
        return;
    for (auto field : unitInputs)
        (reg.*field)[u] = (reg.*field)[u - 1];
    VScroll1_Change();
}

// Room 1 has no previous room: its click copies nothing rather than emptying it.
void dati::num_Click(int Index)
{
    R& reg = registro();
    const int q = rigalocale + Index - 1;
    const int u = rigacondomino;
    if (reg.numerolocali[u].toCount() == 0 || q < 2)
        return;
    for (const RoomField& field : roomInputFields())
        (reg.*field.values).set(u, q, (reg.*field.values)(u, q - 1));
    aggiornapasso();
    contalocali();
    calcolamillesimi();
    VScroll2_Change();
}

void dati::canc_Click(int Index)
{
    R& reg = registro();
    const int k = rigacondomino + Index - 1;
    const int units = reg.numerocondomini;
    for (int i = k; i <= units && i <= R::maxcondomini; ++i) {
        const int next = i + 1;
        for (auto field : unitValues)
            (reg.*field)[i] = next <= R::maxcondomini ? (reg.*field)[next] : empty;
        const int rooms = reg.roomsInUse(i);
        for (int j = 1; j <= R::maxlocali; ++j) {
            for (const RoomField& field : roomFields)
                (reg.*field.values).set(i, j, j <= rooms ? roomValue(reg, field, next, j) : empty);
        }
        contacondomini();
    }
    VScroll1_Change();
    calcolamillesimi();
}

void dati::canc2_Click(int Index)
{
    R& reg = registro();
    const int q = rigalocale + Index - 1;
    const int u = rigacondomino;
    const int rooms = reg.numerolocali[u].toCount();
    if (q <= rooms) {
        reg.numerolocali[u] = Value(rooms - 1);
        for (int j = q; j <= rooms && j <= R::maxlocali; ++j) {
            for (const RoomField& field : roomFields)
                (reg.*field.values).set(u, j, roomValue(reg, field, u, j + 1));
        }
    }
    VScroll2_Change();
    calcolamillesimi();
}

void dati::cancella_Click()
{
    svuotadati();
    // What is typed next is a new condominium, not the one the other windows loaded from.
    markRegisterReplaced();
    chiedinome = !nomefile.isEmpty();
}

void dati::svuotadati()
{
    nome->setText(QString());
    Label1->setText(QString());
    emptyEntries(registro());
    for (int i = 1; i <= 5; ++i) {
        nomcond[i]->setText(QString());
        indir[i]->setText(QString());
        pian[i]->setText(QString());
    }
    Frame1->setTitle(QString());
    for (int k = 1; k <= 2; ++k)
        uncheckOption(Option1[k]); // both unselected
    Label13->setText(QStringLiteral("riscald."));
    Label14->setText(QStringLiteral("mc-mq"));
    const int unitTop = VScroll1->value();
    const int roomTop = VScroll2->value();
    VScroll1->setValue(1);
    VScroll2->setValue(1);
    // With both bars already at 1 nothing would refill the room grid, which would go on
    // showing rooms the register no longer holds.
    if (unitTop == 1 && roomTop == 1)
        VScroll2_Change();
}

} // namespace vemiro
