#include "dati.h"

#include "frame/modvemiro.h"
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

// The data check's room rules, in order: the value that must not be empty and what to say.
struct CheckRule {
    RoomValues R::*field;
    const char* text;
};

const CheckRule checkRoomRules[] = {
    {&R::superficielocale, "- digitare la superficie"},
    {&R::destinazionelocale, "- digitare il coefficiente di destinazione"},
    {&R::pianolocale, "- digitare il coefficiente di piano"},
    {&R::orientamentolocale, "- digitare il coefficiente di orientamento"},
    {&R::prospettolocale, "- digitare il coefficiente di prospetto"},
    {&R::luminositalocale, "- digitare il coefficiente di luminosità"},
    {&R::funzionalitalocale, "- digitare il coefficiente di funzionalità"},
    {&R::volumelocale, "- digitare il coefficiente di volume"},
};

// The first gap of unit i as the check words it, or nothing.
QString checkUnit(const R& reg, int i, bool perCubatura, bool perRadiante)
{
    if (reg.indirizzo[i].isBlank())
        return QStringLiteral("- digitare l'indirizzo.");
    if (reg.pianocondomino[i].isBlank())
        return QStringLiteral("- digitare il numero del piano.");
    const int rooms = reg.roomsInUse(i);
    if (rooms == 0)
        return QStringLiteral("- digitare i dati di almeno un locale.");
    for (int j = 1; j <= rooms; ++j) {
        const QString room = QStringLiteral(" del locale n.") + numberText(j);
        for (const CheckRule& rule : checkRoomRules) {
            if ((reg.*rule.field).isBlank(i, j))
                return QString::fromUtf8(rule.text) + room;
        }
        if (perCubatura && reg.riscaldamentolocale.isBlank(i, j))
            return QStringLiteral("- digitare la cubatura") + room;
        if (perRadiante && reg.riscaldamentolocale.isBlank(i, j))
            return QStringLiteral("- digitare la superficie radiante") + room;
    }
    return {};
}

// The guidance line's room rules, in order; the heating quantity comes last and is worded
// apart.
struct GuidanceRule {
    RoomValues R::*field;
    const char* text;
};

const GuidanceRule guidanceRoomRules[] = {
    {&R::nomelocale, "digitare il nome"},
    {&R::superficielocale, "digitare la superficie"},
    {&R::destinazionelocale, "digitare il coefficiente di destinazione"},
    {&R::pianolocale, "digitare il coefficiente di piano"},
    {&R::orientamentolocale, "digitare il coefficiente di orientamento"},
    {&R::prospettolocale, "digitare il coefficiente di prospetto"},
    {&R::luminositalocale, "digitare il coefficiente di luminosità"},
    {&R::funzionalitalocale, "digitare il coefficiente di funzionalità globale"},
    {&R::volumelocale, "digitare il coefficiente di volume"},
};

// The next step for unit i, or nothing when its rooms are complete.
QString guidanceForUnit(const R& reg, int i, bool perRadiante)
{
    const int rooms = reg.roomsInUse(i);
    if (rooms == 0)
        return QStringLiteral("visualizzare (con la barra di scorrimento) alla prima riga il "
                              "condomino n.") +
               numberText(i) + QStringLiteral(" e digitare i dati dei locali");
    for (int j = 1; j <= rooms; ++j) {
        const QString ending = QStringLiteral(" del locale n.") + numberText(j) +
                               QStringLiteral(" del condomino n.") + numberText(i);
        for (const GuidanceRule& rule : guidanceRoomRules) {
            if ((reg.*rule.field).isBlank(i, j))
                return QString::fromUtf8(rule.text) + ending;
        }
        if (reg.riscaldamentolocale.isBlank(i, j))
            return QStringLiteral("digitare ") +
                   (perRadiante ? QStringLiteral("la superficie radiante")
                                : QStringLiteral("la cubatura")) +
                   QStringLiteral(" (per la ripartizione delle spese di riscaldamento)") + ending;
    }
    return {};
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
    for (int i = 1; i <= units; ++i) {
        const QString fault = checkUnit(reg, i, Option1[1]->isChecked(), Option1[2]->isChecked());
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
    passo->setText(
        guidance(registro(), nome->text(), Option1[1]->isChecked(), Option1[2]->isChecked()));
}

} // namespace vemiro
