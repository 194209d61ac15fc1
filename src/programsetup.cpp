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

#include <sys/stat.h>
#include <xcb/xcb.h>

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

bool x11DisplayAnswers(const QByteArray& display)
{
    if (display.isEmpty())
        return false;
    // The connection the toolkit would make, with the same authorisation, closed at once.
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

bool waylandDisplayAnswers(const QByteArray& display, const QByteArray& runtimeDir)
{
    if (display.isEmpty())
        return false;
    QByteArray socket = display;
    if (!socket.startsWith('/')) {
        if (runtimeDir.isEmpty())
            return false;
        socket = runtimeDir + '/' + display;
    }
    struct stat info {
    };
    return ::stat(socket.constData(), &info) == 0 && S_ISSOCK(info.st_mode);
}

bool displayMissing(const QByteArray& platform, bool x11, bool wayland)
{
    // A list ("wayland;xcb") is tried in order; any other platform (offscreen, vnc, eglfs, ...)
    // may need no display server at all. The default is X11 or Wayland, as the session says.
    const QList<QByteArray> entries =
        platform.isEmpty() ? QList<QByteArray>{""} : platform.split(';');
    for (const QByteArray& entry : entries) {
        const QByteArray name = entry.split(':').first().trimmed();
        if (name.isEmpty()) {
            if (x11 || wayland)
                return false;
        } else if (name == "xcb") {
            if (x11)
                return false;
        } else if (name.startsWith("wayland")) {
            if (wayland)
                return false;
        } else {
            return false;
        }
    }
    return true;
}

bool displayMissing(int argc, char* argv[])
{
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "-platform" || argument == "--platform")
            platform = argv[i + 1];
    }
    // Nothing is connected to for a platform that needs no display (the tests' offscreen one).
    if (!displayMissing(platform, false, false))
        return false;
    return displayMissing(
        platform, x11DisplayAnswers(qgetenv("DISPLAY")),
        waylandDisplayAnswers(qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_RUNTIME_DIR")));
}

QString displayMissingMessage(const QByteArray& display, const QByteArray& waylandDisplay)
{
    QString why;
    if (display.isEmpty() && waylandDisplay.isEmpty()) {
        why = QStringLiteral(" (DISPLAY e WAYLAND_DISPLAY non sono impostate).");
    } else {
        QStringList named;
        if (!display.isEmpty())
            named << QStringLiteral("\"%1\" (DISPLAY)").arg(QString::fromLocal8Bit(display));
        if (!waylandDisplay.isEmpty())
            named << QStringLiteral("\"%1\" (WAYLAND_DISPLAY)")
                         .arg(QString::fromLocal8Bit(waylandDisplay));
        why = (named.size() == 1 ? QStringLiteral(": lo schermo %1 non risponde.")
                                 : QStringLiteral(": gli schermi %1 non rispondono."))
                  .arg(named.join(QStringLiteral(" e ")));
    }
    return QStringLiteral("Vemiro ha bisogno di una sessione grafica: avviarlo dal desktop.\n"
                          "Nessuno schermo disponibile") +
           why + u'\n';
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

QString displayMissingMessage()
{
    return displayMissingMessage(qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"));
}

} // namespace vemiro
