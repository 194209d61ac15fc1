#include "dati.h"
#include "filedati.h"

#include "frame/registrocondominio.h"
#include "platform/controls.h"
#include "platform/messagebox.h"

namespace vemiro
{

// The file is read and checked whole before anything changes: a file that cannot be read
// leaves the register, the window and nomefile as they were, and says what is wrong.
void dati::apri_Click()
{
    CommonDialog1.DialogTitle = QStringLiteral("Apri file");
    CommonDialog1.FileName = QString();
    CommonDialog1.Filter =
        QStringLiteral("Tutti i file (*.*) | *.*|File Vemiro-dati- | Vemiro-dati-*");
    CommonDialog1.FilterIndex = 2;
    if (!CommonDialog1.ShowOpen())
        return;
    const QString path = CommonDialog1.FileName;
    RegisterRead read = leggifiledati(path);
    if (const auto* error = std::get_if<FileError>(&read)) {
        msgbox(error->message, style::Critical);
        return;
    }
    registrocondominio& letto = std::get<registrocondominio>(read);
    // Read again under its own name, the condominium in use stays the one that the expense and
    // payments windows work on: its expense files bear that name.
    const bool stesso = !letto.nomecondominio.isBlank() &&
                        letto.nomecondominio.toText() == registro().nomecondominio.toText();
    nomefile = path;
    chiedinome = false;
    withOneComputation([&] {
        svuotadati();
        if (stesso)
            reloadRegister(std::move(letto));
        else
            replaceRegister(std::move(letto));
        mostraregistro();
    });
}

void dati::salva_Click()
{
    CommonDialog1.DialogTitle = QStringLiteral("Salva file");
    salvadati();
}

void dati::salvanome_Click()
{
    CommonDialog1.DialogTitle = QStringLiteral("Salva file con nome");
    nomefile.clear();
    salvadati();
}

void dati::salvadati()
{
    controllodasalva = 1;
    controlla_Click();
    if (controllodasalva == 1) {
        controllodasalva = 0;
        return;
    }
    CommonDialog1.saveDocument(nomefile, chiedinome,
                               QStringLiteral("File Vemiro-dati- | Vemiro-dati-*"),
                               [](const QString& path) { return salvafiledati(path, registro()); });
}

} // namespace vemiro
