#include "supportoclienti.h"

#include "buildsettings.h"
#include "platform/controls.h"

#include <QLabel>
#include <QPushButton>

namespace vemiro
{

namespace
{

QString impostazione(const char* value)
{
    return QString::fromUtf8(value);
}

QString testoAssistenza()
{
    return QStringLiteral(
        "I clienti possono inviare fax o e-mail per avere delucidazioni su elementi inerenti il "
        "programma illustrando in modo chiaro le problematiche da risolvere. I chiarimenti "
        "telefonici devono riguardare situazioni che possono ottenere una risposta solo verbale. "
        "In questo caso va indicato con precisione il punto del programma che non funziona o che "
        "non appare comprensibile. La linea telefonica è a disposizione dalle 9,30 alle 13,00 e "
        "dalle 15,00 alle 18,00 di tutti i giorni dal lunedì al venerdì escluso i festivi.");
}

QString testoPersonalizzazioni()
{
    const QString referente = impostazione(build::supportContact);
    QString testo = QStringLiteral(
        "Su richiesta il programma può essere adattato alle esigenze particolari del cliente");
    if (!referente.isEmpty())
        testo += QStringLiteral(": rivolgersi a ") + referente;
    return testo + QStringLiteral(". Sono graditi suggerimenti per le prossime versioni.");
}

QLabel* etichetta(const QString& text, bool wrap = false)
{
    auto* label = new Label(text);
    label->setWordWrap(wrap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

supportoclienti::supportoclienti(QWidget* parent)
    : HidingForm(QStringLiteral("supportoclienti"), parent)
{
    setWindowTitle(QStringLiteral("Servizi di supporto ai clienti"));
    setFixedDialog(this, 7200, 6240);

    Label1 = add(etichetta(QStringLiteral("software SOLVARIN")), 240, 240, 3375, 375);
    QFont marchio = Label1->font();
    marchio.setBold(true);
    marchio.setPointSizeF(12);
    Label1->setFont(marchio);
    Label6 = add(etichetta(impostazione(build::supportSince)), 3720, 240, 3240, 375);
    Label6->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label2 = add(etichetta(impostazione(build::supportAddress), true), 240, 720, 6720, 495);

    QString telefono = impostazione(build::supportPhone);
    if (!telefono.isEmpty())
        telefono += QLatin1Char('\n');
    Label3 = add(etichetta(telefono + QStringLiteral("e-mail:")), 240, 1260, 2775, 615);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    Label9 = add(etichetta(impostazione(build::supportEmail)), 3120, 1620, 3840, 255);
    Label8 = add(etichetta(QStringLiteral("sito internet:")), 240, 1920, 2775, 255);
    Label10 = add(etichetta(impostazione(build::supportWebsite)), 3120, 1920, 3840, 255);

    Line1 = add(new Line, 240, 2280, 6960, 2280);
    Label4 = add(etichetta(testoAssistenza(), true), 240, 2400, 6720, 1935);
    Line2 = add(new Line, 240, 4440, 6960, 4440);
    Label5 = add(etichetta(testoPersonalizzazioni(), true), 240, 4560, 6720, 855);

    Command1 = add(new QPushButton(QStringLiteral("OK")), 2880, 5580, 1440, 495);
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void supportoclienti::Command1_Click()
{
    hide();
}

} // namespace vemiro
