#include "programsetup.h"

#include "frame/frmsplash.h"
#include "frame/frmtip.h"
#include "frame/modvemiro.h"
#include "platform/datafile.h"
#include "platform/designfonts.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>

namespace vemiro
{

namespace
{

// The toolkit's own dialogs (file and colour choosers) speak Italian like the program.
void translateToolkitDialogs(QApplication& app)
{
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_it"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(translator);
}

// The taskbar, Alt+Tab and every window, box and dialog show the program's name and picture.
// The name is the application's own rather than a separate display name, which the window
// systems would append to every caption.
void nameApplication()
{
    inizializza();
    QApplication::setApplicationName(identity().nomeprogramma);
    // Ties the windows to the installed vemiro.desktop.
    QGuiApplication::setDesktopFileName(QStringLiteral("vemiro"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/vemiro.png")));
}

} // namespace

void prepareApplication(QApplication& app)
{
    nameApplication();
    // Sizes, dates and texts of the toolkit's dialogs are Italian too. No number of the
    // program is formatted by a locale: only by its own number layer.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    useDesignFont();
    translateToolkitDialogs(app);
}

bool dataCheckAsked(int argc, char* argv[])
{
    return argc == 2 && QByteArray(argv[1]) == "--verifica-dati";
}

int printDataFiles()
{
    int missing = 0;
    for (const char* name : {fileMusica, fileSuggerimenti}) {
        const QString path = findDataFile(QString::fromLatin1(name));
        missing += path.isEmpty();
        std::printf("%s: %s\n", name,
                    path.isEmpty() ? "non trovato" : QFile::encodeName(path).constData());
    }
    return missing ? 1 : 0;
}

} // namespace vemiro
