#include "displaycheck.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QLibraryInfo>
#include <QPluginLoader>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace vemiro
{

namespace
{

const char platformPluginInterface[] =
    "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3";

// While it lives, a write of this thread to a connection the other end has closed fails (EPIPE)
// instead of ending the program by SIGPIPE: the signal is blocked for this thread only, and one
// raised meanwhile is taken away before the thread's signal mask is put back. How the program
// handles the signal is not touched.
class WritesWithoutSigpipe
{
public:
    WritesWithoutSigpipe()
    {
        sigemptyset(&sigpipe);
        sigaddset(&sigpipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &sigpipe, &saved);
        pendingBefore = isPending();
    }
    ~WritesWithoutSigpipe()
    {
        // One pending before was not raised here: it is left to the program.
        if (!pendingBefore && isPending()) {
            const timespec now{};
            while (sigtimedwait(&sigpipe, nullptr, &now) < 0 && errno == EINTR) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &saved, nullptr);
    }
    WritesWithoutSigpipe(const WritesWithoutSigpipe&) = delete;
    WritesWithoutSigpipe& operator=(const WritesWithoutSigpipe&) = delete;

private:
    static bool isPending()
    {
        sigset_t pending;
        return sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
    }

    sigset_t sigpipe;
    sigset_t saved;
    bool pendingBefore = false;
};

// The displays the platforms of the list would try, and whether every platform of the list needs
// one.
struct Tried {
    bool displayNeeded = true;
    std::optional<DisplayState> x11;
    std::optional<DisplayState> wayland;
    // The Wayland platforms of the list that would try a Wayland display: the toolkit can use it
    // only with the plugin of one of them.
    QByteArrayList waylandPlatforms;
};

Tried tried(const QByteArray& platform, const DisplayFacts& facts)
{
    Tried result;
    bool waylandTried = false;
    const QList<QByteArray> entries =
        platform.isEmpty() ? QList<QByteArray>{""} : platform.split(';');
    for (const QByteArray& entry : entries) {
        // Options follow the name ("xcb:nocursor"); the toolkit matches names in any case.
        const QByteArray name = entry.split(':').first().trimmed().toLower();
        if (name.isEmpty()) {
            // The default: Wayland where WAYLAND_DISPLAY is set, then X11.
            waylandTried = true;
            if (!facts.waylandName.isEmpty())
                result.waylandPlatforms << "wayland";
            result.x11 = facts.x11;
        } else if (name == "xcb") {
            result.x11 = facts.x11;
        } else if (name.startsWith("wayland")) {
            // Asked for by name, it connects to "wayland-0" where WAYLAND_DISPLAY is not set.
            waylandTried = true;
            result.waylandPlatforms << name;
        } else {
            result.displayNeeded = false;
        }
    }
    if (waylandTried)
        result.wayland = result.waylandPlatforms.isEmpty() ? DisplayState::notNamed : facts.wayland;
    return result;
}

// Whether the toolkit has the plugin of one of the Wayland platforms tried.
bool waylandUsable(const Tried& tried, const DisplayFacts& facts)
{
    const QByteArrayList installed =
        facts.platformPlugins ? facts.platformPlugins() : QByteArrayList();
    return std::any_of(tried.waylandPlatforms.begin(), tried.waylandPlatforms.end(),
                       [&](const QByteArray& name) { return installed.contains(name); });
}

// The Wayland display the toolkit connects to: WAYLAND_DISPLAY's, else "wayland-0", as the
// Wayland client library does.
QByteArray waylandDisplay(const DisplayFacts& facts)
{
    return facts.waylandName.isEmpty() ? QByteArray("wayland-0") : facts.waylandName;
}

// A display's name, and in brackets where it came from.
QString quoted(const QByteArray& name, const QString& source)
{
    return QStringLiteral("\"%1\" (%2)").arg(QString::fromLocal8Bit(name), source);
}

// The Wayland display tried: the default name is not WAYLAND_DISPLAY's, which is not set.
QString quotedWayland(const DisplayFacts& facts)
{
    return quoted(waylandDisplay(facts),
                  facts.waylandName.isEmpty()
                      ? QStringLiteral("il nome predefinito, provato perché WAYLAND_DISPLAY non "
                                       "è impostata")
                      : QStringLiteral("WAYLAND_DISPLAY"));
}

// Why no display was there, after "Nessuno schermo disponibile".
QString whyMissing(const Tried& tried, const DisplayFacts& facts)
{
    QStringList unset;
    if (tried.x11 == DisplayState::notNamed)
        unset << QStringLiteral("DISPLAY");
    if (tried.wayland == DisplayState::notNamed)
        unset << QStringLiteral("WAYLAND_DISPLAY");
    const bool x11Failed = tried.x11 && *tried.x11 != DisplayState::notNamed;
    const bool waylandFailed = tried.wayland && *tried.wayland != DisplayState::notNamed;
    if (!x11Failed && !waylandFailed)
        return QStringLiteral(" (%1 %2).")
            .arg(unset.join(QStringLiteral(" e ")), unset.size() == 1
                                                        ? QStringLiteral("non è impostata")
                                                        : QStringLiteral("non sono impostate"));

    const QString x11 = quoted(facts.x11Name, QString::fromLatin1(facts.x11Source));
    const QString wayland = quotedWayland(facts);
    // Whether it answers or not, the toolkit cannot use a Wayland display without the plugin.
    const bool waylandUnusable = waylandFailed && !waylandUsable(tried, facts);
    const bool waylandSilent = tried.wayland == DisplayState::silent && !waylandUnusable;
    if (tried.x11 == DisplayState::silent && waylandSilent)
        return QStringLiteral(": gli schermi %1 e %2 non rispondono.").arg(x11, wayland);
    QStringList clauses;
    if (tried.x11 == DisplayState::silent)
        clauses << QStringLiteral("lo schermo %1 non risponde").arg(x11);
    else if (tried.x11 == DisplayState::noSuchScreen)
        clauses << QStringLiteral("il server X non ha lo schermo %1").arg(x11);
    if (waylandSilent)
        clauses << QStringLiteral("lo schermo %1 non risponde").arg(wayland);
    else if (waylandUnusable)
        clauses << QStringLiteral("Vemiro non può usare lo schermo Wayland %1 e ha bisogno di "
                                  "uno schermo X (%2)")
                       .arg(wayland, QString::fromLatin1(facts.x11Source));
    return QStringLiteral(": ") + clauses.join(QStringLiteral("; ")) + u'.';
}

// The platforms asked for as the user wrote them: "-platform wayland", "QT_QPA_PLATFORM=wayland".
QString asked(const PlatformAsked& platform)
{
    return QString::fromLatin1(platform.source) + (platform.source.startsWith('-') ? u' ' : u'=') +
           QString::fromLocal8Bit(platform.names);
}

} // namespace

bool displayMissing(const PlatformAsked& platform, const DisplayFacts& facts)
{
    const Tried result = tried(platform.names, facts);
    if (!result.displayNeeded || result.x11 == DisplayState::answers)
        return false;
    return result.wayland != DisplayState::answers || !waylandUsable(result, facts);
}

QString displayMissingMessage(const PlatformAsked& platform, const DisplayFacts& facts)
{
    const Tried result = tried(platform.names, facts);
    // Only Wayland asked for, without its plugin: whatever the Wayland display, no display would
    // help, and the user's session may well be a graphical one.
    if (!result.x11 && result.wayland && !waylandUsable(result, facts))
        return QStringLiteral("La piattaforma richiesta (%1) è Wayland, che questa installazione "
                              "non può usare: manca il modulo Wayland della libreria grafica "
                              "(pacchetto qt6-wayland).\n")
            .arg(asked(platform));
    return QStringLiteral("Vemiro ha bisogno di una sessione grafica: avviarlo dal desktop.\n"
                          "Nessuno schermo disponibile") +
           whyMissing(result, facts) + u'\n';
}

ToolkitArguments toolkitArguments(const QByteArrayList& arguments, const QByteArray& platform)
{
    ToolkitArguments result;
    QByteArray platformName = platform;
    // The application's own, which it takes out of the list before the platform sees it.
    QByteArrayList left;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QByteArray& given = arguments[i];
        if (!given.startsWith('-')) {
            left << given;
            continue;
        }
        const QByteArray name = given.startsWith("--") ? given.mid(1) : given;
        const bool x11First = platformName.startsWith("xcb");
        const bool own = name == "-platformpluginpath" || name == "-platform" ||
                         name == "-platformtheme" || name == "-qwindowgeometry" ||
                         name == "-qwindowtitle" || name == "-qwindowicon" ||
                         (x11First && (name == "-geometry" || name == "-title" || name == "-icon"));
        if (!own) {
            left << given;
            continue;
        }
        // It takes the next argument, whatever that is.
        if (++i < arguments.size()) {
            if (name == "-platformpluginpath") {
                result.pluginPath = arguments[i];
            } else if (name == "-platform") {
                result.platform = arguments[i];
                platformName = arguments[i];
            }
        }
    }
    // The X11 platform's, among those left.
    for (qsizetype i = 0; i + 1 < left.size(); ++i) {
        const QByteArray name = left[i].startsWith("--") ? left[i].mid(1) : left[i];
        if (name == "-display") {
            result.displayOption = left[i];
            result.display = left[++i];
        } else if (name == "-name" || name == "-visual")
            ++i;
    }
    return result;
}

DisplayState waylandDisplayState(const QByteArray& display, const QByteArray& runtimeDir)
{
    if (display.isEmpty())
        return DisplayState::notNamed;
    QByteArray socketPath = display;
    if (!socketPath.startsWith('/')) {
        if (runtimeDir.isEmpty())
            return DisplayState::silent;
        socketPath = runtimeDir + '/' + display;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (size_t(socketPath.size()) >= sizeof(address.sun_path))
        return DisplayState::silent;
    std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
    // A socket left behind by a compositor that ended refuses the connection.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return DisplayState::silent;
    const bool accepted =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return accepted ? DisplayState::answers : DisplayState::silent;
}

QByteArrayList platformPluginNames(const QStringList& folders)
{
    QByteArrayList names;
    for (const QString& folder : folders) {
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
            if (!QLibrary::isLibrary(file.fileName()))
                continue;
            // Reads the description only; a plugin built for another version has none.
            const QJsonObject description = QPluginLoader(file.filePath()).metaData();
            if (description.value(QStringLiteral("IID")).toString() !=
                QLatin1String(platformPluginInterface))
                continue;
            const QJsonArray keys = description.value(QStringLiteral("MetaData"))
                                        .toObject()
                                        .value(QStringLiteral("Keys"))
                                        .toArray();
            for (const QJsonValue& key : keys)
                names << key.toString().toLower().toUtf8();
        }
    }
    return names;
}

QStringList platformPluginFolders(const QByteArray& pluginPath)
{
    QStringList folders;
    if (!pluginPath.isEmpty())
        folders << QFile::decodeName(pluginPath);
    const QStringList pluginFolders =
        qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts)
        << QLibraryInfo::path(QLibraryInfo::PluginsPath);
    for (const QString& folder : pluginFolders)
        folders << QDir(folder).filePath(QStringLiteral("platforms"));
    return folders;
}

DisplayCheck::DisplayCheck(int argc, char* argv[], PluginReader readPlatformPlugins)
{
    QByteArrayList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    // Before its arguments the toolkit holds QT_QPA_PLATFORM, else its default: X11, after
    // Wayland in a Wayland session.
    const QByteArray environment = qgetenv("QT_QPA_PLATFORM");
    QByteArray before = environment;
    if (before.isEmpty())
        before = qgetenv("XDG_SESSION_TYPE") == "wayland" ? "wayland;xcb" : "xcb";
    const ToolkitArguments given = toolkitArguments(arguments, before);
    if (given.platform)
        platform = {*given.platform, "-platform"};
    else if (!environment.isEmpty())
        platform = {environment, "QT_QPA_PLATFORM"};
    if (!given.display.isEmpty()) {
        facts.x11Name = given.display;
        facts.x11Source = given.displayOption;
    } else {
        facts.x11Name = qgetenv("DISPLAY");
    }
    facts.waylandName = qgetenv("WAYLAND_DISPLAY");
    const QByteArray pluginPath = given.pluginPath.value_or(qgetenv("QT_QPA_PLATFORM_PLUGIN_PATH"));
    // Called from the const missing() and message(): it sees the check as const.
    facts.platformPlugins = [check = static_cast<const DisplayCheck*>(this), readPlatformPlugins,
                             pluginPath] {
        if (!check->platformPlugins)
            check->platformPlugins = readPlatformPlugins(platformPluginFolders(pluginPath));
        return *check->platformPlugins;
    };
    // Until asked, a display counts as silent: a platform needing none (the tests' off screen
    // one) asks nothing, and the X display is connected to only when nothing else would do.
    if (!facts.x11Name.isEmpty())
        facts.x11 = DisplayState::silent;
    facts.wayland = DisplayState::silent;
    const Tried tries = tried(platform.names, facts);
    if (!tries.displayNeeded)
        return;
    if (tries.wayland == DisplayState::silent) {
        facts.wayland = waylandDisplayState(waylandDisplay(facts), qgetenv("XDG_RUNTIME_DIR"));
        if (!missing())
            return;
    }
    if (!facts.x11Name.isEmpty())
        askX11();
}

DisplayCheck::~DisplayCheck()
{
    if (x11)
        xcb_disconnect(x11);
}

void DisplayCheck::askX11()
{
    int screen = 0;
    xcb_connection_t* connection = nullptr;
    {
        // An X server resetting as the program connects (its last client leaving that moment)
        // may close the connection as the first request is written: the write fails, and the
        // display does not answer.
        const WritesWithoutSigpipe noSigpipe;
        connection = xcb_connect(facts.x11Name.constData(), &screen);
    }
    // Newer libxcb refuses a screen the server has not; older ones leave it to the roots below.
    if (const int error = xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        facts.x11 = error == XCB_CONN_CLOSED_INVALID_SCREEN ? DisplayState::noSuchScreen
                                                            : DisplayState::silent;
        return;
    }
    x11 = connection;
    const int screens = xcb_setup_roots_length(xcb_get_setup(connection));
    facts.x11 =
        screen >= 0 && screen < screens ? DisplayState::answers : DisplayState::noSuchScreen;
}

} // namespace vemiro
