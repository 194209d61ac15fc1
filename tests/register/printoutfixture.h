#pragma once

#include "frame/registrocondominio.h"
#include "printoutcapture.h"
#include "register/registerprintouts.h"

#include <QStringList>
#include <QTest>

// A register printout run against a scripted desktop and message boxes, its .docx read back.
namespace vemiro::testing
{

// A register of `units` units; unit i has `rooms(i)` rooms with surfaces i + j/10, every
// coefficient 1, and computed values set directly (the printouts only read them).
inline void fillRegister(int units, const std::function<int(int)>& rooms)
{
    registrocondominio reg;
    reg.nomecondominio = Value("Roma");
    reg.numerocondomini = units;
    for (int i = 1; i <= units; ++i) {
        reg.nomecondomino[i] = Value(QStringLiteral("Condomino %1").arg(i));
        reg.indirizzo[i] = Value(QStringLiteral("Via %1").arg(i));
        reg.pianocondomino[i] = Value(QString::number(i % 4));
        reg.numerolocali[i] = Value(rooms(i));
        reg.millesimi[i] = Value(1000.0 / units);
        reg.millesimiuso[i] = 12.3456;
        reg.millesimiscale[i] = 0.5;
        for (int j = 1; j <= rooms(i); ++j) {
            reg.nomelocale.set(i, j, Value(QStringLiteral("vano %1").arg(j)));
            reg.superficielocale.set(i, j, Value(QStringLiteral("%1,%2").arg(i).arg(j % 10)));
            for (RoomValues* c :
                 {&reg.destinazionelocale, &reg.pianolocale, &reg.orientamentolocale,
                  &reg.prospettolocale, &reg.luminositalocale, &reg.funzionalitalocale,
                  &reg.volumelocale})
                c->set(i, j, Value("1"));
            reg.superficievirtuale.set(i, j, Value(i + (j % 10) / 10.0));
            reg.millesimiparziali.set(i, j, Value(1.0 / 3));
        }
    }
    replaceRegister(std::move(reg));
}

// The register window as the printouts see it: records the paging and the guidance line.
struct WindowProbe {
    int pagings = 0;
    QString passo = QStringLiteral("inserire i dati");
    QStringList passoTexts;
    PrintoutWindow window()
    {
        return {{[this] { return passo; },
                 [this](const QString& text) {
                     passo = text;
                     passoTexts << text;
                 }},
                [this] { ++pagings; }};
    }
};

struct PrintoutRun : PrintoutCapture {
    WindowProbe probe;
};

} // namespace vemiro::testing
