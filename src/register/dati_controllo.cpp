#include "dati.h"
#include "millesimi.h"

#include "frame/modvemiro.h"
#include "frame/printoutsteps.h"
#include "frame/registrocondominio.h"
#include "platform/controls.h"
#include "platform/messagebox.h"
#include "platform/numbers.h"

#include <QLabel>
#include <QRadioButton>

#include <algorithm>

namespace vemiro
{

namespace
{

using R = registrocondominio;

QString roomEnding(int room)
{
    return QStringLiteral(" del locale n.") + numberText(room);
}

// A named room past the room count is not written to the file: the count is of named rooms, so a
// blank name before it holds the place. Names the blank room to fill in and the room that would
// be lost.
QString lostRoom(const R& reg, int i)
{
    const int rooms = reg.roomsInUse(i);
    for (int k = rooms + 1; k <= R::maxlocali; ++k) {
        if (reg.nomelocale.isBlank(i, k))
            continue;
        const QString lost = QStringLiteral(" il locale n.") + numberText(k) +
                             QStringLiteral(" non verrebbe archiviato.");
        for (int j = 1; j < k; ++j) {
            if (reg.nomelocale.isBlank(i, j))
                return QStringLiteral("- digitare il nome") + roomEnding(j) +
                       QStringLiteral(": senza di esso") + lost;
        }
        return QStringLiteral("- il numero dei locali non comprende tutti i locali con nome:") +
               lost;
    }
    return {};
}

// The first named unit past the unit count, or 0. The count is of named units and the file holds
// units 1 to N, so a blank owner name before a named unit would leave that unit out of the file.
int firstLostUnit(const R& reg)
{
    for (int k = reg.unitsInUse() + 1; k <= R::maxcondomini; ++k) {
        if (!reg.nomecondomino[k].isBlank())
            return k;
    }
    return 0;
}

QString lostUnit(int k)
{
    return QStringLiteral("- digitare il nome del condomino: senza di esso il condomino n.") +
           numberText(k) + QStringLiteral(" non verrebbe archiviato.");
}

// The first gap of unit i as the check words it, or nothing.
QString checkUnit(const R& reg, int i, bool perCubatura, bool perRadiante)
{
    if (reg.indirizzo[i].isBlank())
        return QStringLiteral("- digitare l'indirizzo.");
    if (reg.pianocondomino[i].isBlank())
        return QStringLiteral("- digitare il numero del piano.");
    if (const QString lost = lostRoom(reg, i); !lost.isEmpty())
        return lost;
    const int rooms = reg.roomsInUse(i);
    if (rooms == 0)
        return QStringLiteral("- digitare i dati di almeno un locale.");
    const QString heating =
        perRadiante ? QStringLiteral("la superficie radiante") : QStringLiteral("la cubatura");
    for (int j = 1; j <= rooms; ++j) {
        const QString room = roomEnding(j);
        for (const RoomField& field : roomFactorFields()) {
            if ((reg.*field.values).isBlank(i, j))
                return QStringLiteral("- digitare ") + QString::fromUtf8(field.what) + room;
        }
        if (roomBeyondRange(reg, i, j))
            return QStringLiteral("- correggere la superficie o i coefficienti") + room +
                   QStringLiteral(": danno una superficie virtuale troppo grande.");
        if ((perCubatura || perRadiante) && reg.riscaldamentolocale.isBlank(i, j))
            return QStringLiteral("- digitare ") + heating + room;
        if (isBeyondRange(reg.riscaldamentolocale(i, j).toText()))
            return QStringLiteral("- correggere ") + heating + room +
                   QStringLiteral(": il numero è troppo grande.");
    }
    return {};
}

// The next step for unit i, or nothing when its rooms are complete.
QString guidanceForUnit(const R& reg, int i, bool perRadiante)
{
    const int rooms = reg.roomsInUse(i);
    if (rooms == 0)
        return QStringLiteral("visualizzare (con la barra di scorrimento) alla prima riga il "
                              "condomino n.") +
               numberText(i) + QStringLiteral(" e digitare i dati dei locali");
    // Runs over every room on every keystroke: the room with the first gap is found a table
    // at a time, and only that room is looked at in order.
    int room = 0;
    for (const RoomField& field : roomFields) {
        if (field.kind == RoomField::Computed)
            continue; // name, factors and heating
        const int blank = (reg.*field.values).firstBlank(i, rooms);
        if (blank != 0 && (room == 0 || blank < room))
            room = blank;
    }
    if (room == 0)
        return {};
    const QString ending = roomEnding(room) + QStringLiteral(" del condomino n.") + numberText(i);
    for (const RoomField& field : roomFields) {
        if (field.kind != RoomField::Name && field.kind != RoomField::Factor)
            continue;
        if ((reg.*field.values).isBlank(i, room))
            return QStringLiteral("digitare ") + QString::fromUtf8(field.whatInFull) + ending;
    }
    return QStringLiteral("digitare ") +
           (perRadiante ? QStringLiteral("la superficie radiante")
                        : QStringLiteral("la cubatura")) +
           QStringLiteral(" (per la ripartizione delle spese di riscaldamento)") + ending;
}

QString guidance(const R& reg, const QString& nomeText, bool perCubatura, bool perRadiante)
{
    const int units = reg.unitsInUse();
    if (nomeText.isEmpty() && units == 0)
        return QStringLiteral("aprire un file con i dati archiviati o iniziare l'immissione "
                              "digitando il nome del condominio");
    if (reg.nomecondomino[1].isBlank())
        return QStringLiteral("digitare il nome del primo condomino");
    if (reg.indirizzo[1].isBlank())
        return QStringLiteral("digitare l'indirizzo del primo condomino");
    if (reg.pianocondomino[1].isBlank())
        return QStringLiteral("digitare il numero del piano del primo condomino");
    if (!perCubatura && !perRadiante)
        return QStringLiteral("scegliere il tipo di ripartizione delle spese di riscaldamento");
    for (int i = 1; i <= units; ++i) {
        const QString text = guidanceForUnit(reg, i, perRadiante);
        if (!text.isEmpty())
            return text;
    }
    if (units == 1)
        return QStringLiteral("digitare i dati di almeno un altro condomino");
    return QStringLiteral("correggere, archiviare quanto immesso, digitare ulteriori dati, andare "
                          "oltre (stampa, ripartizione spese)");
}

} // namespace

void dati::controlla_Click()
{
    const R& reg = registro();
    const QString& title = identity().titolocontrollo;
    if (reg.nomecondominio.isBlank()) {
        msgbox(QStringLiteral("Digitare il nome del condominio."), style::Critical, title);
        return;
    }
    const int units = reg.unitsInUse();
    if (units == 0) {
        msgbox(QStringLiteral("Non esistono dati riconosciuti:\r- per procedere è necessario "
                              "avere un elenco di condomini;\r- prelevarli dall'archivio o "
                              "digitarli nei campi della finestra."),
               style::Exclamation, title);
        return;
    }
    const int lost = firstLostUnit(reg);
    for (int i = 1; i <= units; ++i) {
        const QString fault =
            lost && reg.nomecondomino[i].isBlank()
                ? lostUnit(lost)
                : checkUnit(reg, i, Option1[1]->isChecked(), Option1[2]->isChecked());
        if (!fault.isEmpty()) {
            msgbox(QStringLiteral("Condomino n.") + numberText(i) + QStringLiteral(":\r") + fault,
                   style::Critical, title);
            return;
        }
    }
    if (controllodasalva == 1) {
        controllodasalva = 0;
        return;
    }
    msgbox(QStringLiteral("I dati sono stati immessi correttamente."), style::Information, title);
}

void dati::aggiornapasso()
{
    const QString text =
        guidance(registro(), nome->text(), Option1[1]->isChecked(), Option1[2]->isChecked());
    // Mostly the same text again: writing it would fit the line's font anew on every keystroke.
    if (text != lineaguida().passo())
        impostapasso(text);
}

} // namespace vemiro
