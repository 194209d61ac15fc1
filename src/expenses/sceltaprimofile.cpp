#include "sceltaprimofile.h"

#include "filespesa.h"

#include "frame/modvemiro.h"
#include "platform/commondialog.h"
#include "platform/messagebox.h"

namespace vemiro
{

std::optional<QString> sceglieprimofile(CommonDialog& dialog, const QString& gestione,
                                        const QString& rifiuto)
{
    dialog.DialogTitle = QStringLiteral("Apri file");
    dialog.FileName.clear();
    dialog.Filter = QStringLiteral("Tutti i file (*.*) | *.*|File Vemiro-spese- | Vemiro-spese-*|"
                                   "File Vemiro-preventivi- | Vemiro-preventivi-*");
    dialog.FilterIndex = gestione == gestionepreventivi ? 3 : 2;
    for (;;) {
        if (!dialog.ShowOpen())
            return std::nullopt;
        if (primofile(dialog.FileName))
            return dialog.FileName;
        msgbox(rifiuto, style::Critical, identity().titolocontrollo);
    }
}

} // namespace vemiro
