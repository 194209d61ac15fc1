#include "desktop.h"

#include "messagebox.h"

#include <QDesktopServices>

namespace vemiro
{

namespace
{

class RealDesktop : public Desktop
{
public:
    bool openDocument(const QString& path) override
    {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }
    bool openUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

RealDesktop realDesktop;
Desktop* current = &realDesktop;

} // namespace

Desktop& desktop()
{
    return *current;
}

void setDesktop(Desktop* replacement)
{
    current = replacement ? replacement : &realDesktop;
}

bool openConfiguredAddress(const QString& address)
{
    if (address.trimmed().isEmpty()) {
        msgbox(QStringLiteral("Nessun indirizzo è stato configurato per questo collegamento."),
               style::Information);
        return false;
    }
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("mailto"))) {
        msgbox(QStringLiteral("L'indirizzo configurato \"%1\" non è valido: sono ammessi solo "
                              "indirizzi https e mailto.")
                   .arg(address),
               style::Exclamation);
        return false;
    }
    if (!desktop().openUrl(url)) {
        msgbox(QStringLiteral("Impossibile aprire l'indirizzo %1: nessuna applicazione lo ha "
                              "aperto.")
                   .arg(url.toString()),
               style::Exclamation);
        return false;
    }
    return true;
}

} // namespace vemiro
