#include "finestraprincipale.h"

#include "buildsettings.h"
#include "frametables.h"
#include "modvemiro.h"
#include "platform/desktop.h"
#include "platform/forms.h"
#include "platform/messagebox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPalette>
#include <QStandardPaths>

namespace vemiro
{

namespace
{

const QColor lightGrey(0xC0, 0xC0, 0xC0);

// The colour last chosen in a colour dialog, for the whole run.
QColor colore;

// The user's trash, created when missing as desktops do; false when it cannot be. Without it the
// toolkit would move the file into folders of the current directory and call that the trash.
bool homeTrashAvailable()
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty())
        return false;
    const QDir trash(dataHome + QStringLiteral("/Trash"));
    return QDir().mkpath(trash.filePath(QStringLiteral("files"))) &&
           QDir().mkpath(trash.filePath(QStringLiteral("info")));
}

// Into the desktop's trash, so that a slip can be undone; deleted for good only where there is
// no trash. Folders are never removed.
bool moveToTrashOrDelete(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        return false;
    if (homeTrashAvailable() && QFile::moveToTrash(path))
        return true;
    return QFile::remove(path);
}

} // namespace

void finestraprincipale::applyBackground()
{
    setBackColor(background_ ? *background_ : qApp->palette().color(QPalette::Button));
}

bool finestraprincipale::isLightGrey() const
{
    return background_ && *background_ == lightGrey;
}

void finestraprincipale::setLightGrey()
{
    background_ = lightGrey;
    applyBackground();
}

void finestraprincipale::colorare_Click()
{
    const QString titolo = identity().nomeprogramma + QStringLiteral(": colore di sfondo");
    if (!isLightGrey()) {
        const int answer =
            msgbox(QStringLiteral("Colori uguali e riposanti (grigio) per tutte le finestre?"),
                   style::YesNo, titolo);
        if (answer != answerNo) {
            // Windows not loaded yet are created for this, without being shown.
            for (int k = 1; k <= frame::windowCount; ++k) {
                if (auto* window = Forms::instance().load<finestraprincipale>(windowName(k)))
                    window->setLightGrey();
            }
            return;
        }
    }
    CommonDialog1.Flags = 1;
    if (!CommonDialog1.ShowColor(titolo))
        return;
    colore = CommonDialog1.Color;
    background_ = colore;
    applyBackground();
}

void finestraprincipale::eliminare_click()
{
    CommonDialog1.Filter = frame::windowSpec(numerofinestra_).deleteFilter;
    CommonDialog1.FilterIndex = 2;
    CommonDialog1.DialogTitle = identity().titoloelimina;
    if (!CommonDialog1.ShowOpen())
        return;
    const QString path = CommonDialog1.FileName;
    if (moveToTrashOrDelete(path))
        return;
    // The dialog is the confirmation; a delete that did not happen must not pass for done.
    const QString reason =
        QFileInfo::exists(path)
            ? QStringLiteral("potrebbe essere protetto, in uso o in una cartella senza permesso "
                             "di scrittura.")
            : QStringLiteral("il file non esiste più.");
    msgbox(QStringLiteral("Il file \"%1\" non è stato eliminato: %2")
               .arg(QFileInfo(path).fileName(), reason),
           style::Exclamation);
}

bool finestraprincipale::Link(const QString& URL)
{
    return openConfiguredAddress(URL);
}

void finestraprincipale::forum_Click()
{
    const QString host = QString::fromUtf8(build::forumHost).trimmed();
    Link(host.isEmpty() ? QString() : host + QStringLiteral("/Forum/phpBB2/index.php?c=4"));
}

} // namespace vemiro
