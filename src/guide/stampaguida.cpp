#include "stampaguida.h"

#include "frame/documentoword.h"
#include "frame/modvemiro.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace vemiro::guide
{

QLabel* titologuida = nullptr;
QWidget* testoguida = nullptr;

namespace
{

const QString cr(QChar(13));

} // namespace

QString shownText(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(control))
        return box->toPlainText();
    return {};
}

void apriguida()
{
    documentoword::aprireword(QStringLiteral("Century Gothic"));
    documentoword::scrivitesto(20, identity().nomeprogramma + cr);
    documentoword::scrivitesto(16, identity().descrizioneprogramma + cr + cr + cr);
}

void scrivicapitolo(const QString& title, const QString& text)
{
    documentoword::continuaparagrafo(std::nullopt, QStringLiteral("Guida: ") + title + cr + cr);
    documentoword::continuaparagrafo(12, text + cr);
}

void stampaguida()
{
    const QString title = shownText(titologuida);
    apriguida();
    scrivicapitolo(title, shownText(testoguida));
    documentoword::giustificatutto();
    documentoword::mostradocumento(identity().nomeprogramma + QStringLiteral(" - Guida - ") +
                                   title);
}

void stampaesalvaguida(const QString& title, const QString& text, const QString& fileName)
{
    apriguida();
    scrivicapitolo(title, text);
    documentoword::giustificatutto();
    documentoword::salvaeapri(fileName);
}

} // namespace vemiro::guide
