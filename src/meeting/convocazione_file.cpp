#include "convocazione.h"

#include "platform/controls.h"
#include "platform/messagebox.h"

#include <QLabel>

namespace vemiro
{

// With no condominium named the register comes first; otherwise the notice file is read and
// checked whole, and only a notice replaces the window's data and its file name.
void convocazione::apri_Click()
{
    if (nome->text().isEmpty()) {
        apriregistro();
        return;
    }
    CommonDialog1.DialogTitle = QStringLiteral("Apri file");
    CommonDialog1.FileName = QString();
    CommonDialog1.Filter =
        QStringLiteral("Tutti i file (*.*) | *.*|File Vemiro-avvisi- | Vemiro-avvisi-*");
    CommonDialog1.FilterIndex = 2;
    if (!CommonDialog1.ShowOpen())
        return;
    const QString path = CommonDialog1.FileName;
    AvvisoRead read = leggifileavviso(path);
    if (const auto* error = std::get_if<FileError>(&read)) {
        msgbox(error->message, style::Critical);
        return;
    }
    const Avviso& letto = std::get<Avviso>(read);
    nomefile = path;
    chiedinome = false;
    ordinedelgiorno = letto.ordinedelgiorno;
    numeroordine = letto.campo[Avviso::numer];
    for (int k = 0; k < Avviso::campi; ++k)
        setCampo(k, letto.campo[k]);
    primopunto = 1;
    mostrapunti(1);
}

void convocazione::salva_Click()
{
    CommonDialog1.DialogTitle = QStringLiteral("Salva file");
    salvaavviso();
}

void convocazione::salvaconnome()
{
    CommonDialog1.DialogTitle = QStringLiteral("Salva file con nome");
    nomefile.clear();
    salvaavviso();
}

void convocazione::salvaavviso()
{
    controllodasalva = 1;
    controllaavviso();
    if (controllodasalva == 1) {
        controllodasalva = 0;
        return;
    }
    CommonDialog1.saveDocument(
        nomefile, chiedinome, QStringLiteral("File Vemiro-avvisi- | Vemiro-avvisi-*"),
        [this](const QString& path) { return salvafileavviso(path, avviso()); });
}

void convocazione::cancella_Click()
{
    for (int k = 0; k < Avviso::campi; ++k)
        setCampo(k, QString());
    for (int k = 1; k <= 5; ++k)
        giorn[k]->setText(QString());
    for (int i = 1; i <= Avviso::punti; ++i)
        ordinedelgiorno[i] = Value(QString());
    // The subject has no change handler of its own: the line must not stay on an old step.
    aggiornapasso();
    chiedinome = !nomefile.isEmpty();
}

} // namespace vemiro
