#include "displaycheck.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QLibraryInfo>
#include <QPluginLoader>

#include <cstring>
#include <optional>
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

// A display's state, or a Wayland display the toolkit has no plugin for (unusable, whether it
// answers or not); from the worst to the best.
enum class Outcome { notNamed, unusable, noSuchScreen, silent, answers };

Outcome outcomeOf(DisplayState state)
{
    switch (state) {
    case DisplayState::notNamed:
        return Outcome::notNamed;
    case DisplayState::answers:
        return Outcome::answers;
    case DisplayState::silent:
        return Outcome::silent;
    case DisplayState::noSuchScreen:
        return Outcome::noSuchScreen;
    }
    return Outcome::silent;
}

// The displays the platforms of the list would try, each with the best it came to, and whether
// every platform of the list needs one.
struct Tried {
    bool displayNeeded = true;
    std::optional<Outcome> x11;
    std::optional<Outcome> wayland;
};

void keepBest(std::optional<Outcome>& kept, Outcome outcome)
{
    if (!kept || outcome > *kept)
        kept = outcome;
}

Outcome waylandOutcome(const QByteArray& plugin, const DisplayFacts& facts)
{
    if (facts.wayland != DisplayState::notNamed && !facts.platformPlugins.contains(plugin))
        return Outcome::unusable;
    return outcomeOf(facts.wayland);
}

Tried tried(const QByteArray& platform, const DisplayFacts& facts)
{
    Tried result;
    const QList<QByteArray> entries =
        platform.isEmpty() ? QList<QByteArray>{""} : platform.split(';');
    for (const QByteArray& entry : entries) {
        // Options follow the name ("xcb:nocursor"); the toolkit matches names in any case.
        const QByteArray name = entry.split(':').first().trimmed().toLower();
        if (name.isEmpty()) {
            keepBest(result.wayland, waylandOutcome("wayland", facts));
            keepBest(result.x11, outcomeOf(facts.x11));
        } else if (name == "xcb") {
            keepBest(result.x11, outcomeOf(facts.x11));
        } else if (name.startsWith("wayland")) {
            keepBest(result.wayland, waylandOutcome(name, facts));
        } else {
            result.displayNeeded = false;
        }
    }
    return result;
}

QString quoted(const QByteArray& name, const char* variable)
{
    return QStringLiteral("\"%1\" (%2)")
        .arg(QString::fromLocal8Bit(name), QString::fromLatin1(variable));
}

// Why no display was there, after "Nessuno schermo disponibile".
QString whyMissing(const Tried& tried, const DisplayFacts& facts)
{
    QStringList unset;
    if (tried.x11 == Outcome::notNamed)
        unset << QStringLiteral("DISPLAY");
    if (tried.wayland == Outcome::notNamed)
        unset << QStringLiteral("WAYLAND_DISPLAY");
    const bool x11Failed = tried.x11 && *tried.x11 != Outcome::notNamed;
    const bool waylandFailed = tried.wayland && *tried.wayland != Outcome::notNamed;
    if (!x11Failed && !waylandFailed)
        return QStringLiteral(" (%1 %2).")
            .arg(unset.join(QStringLiteral(" e ")), unset.size() == 1
                                                        ? QStringLiteral("non è impostata")
                                                        : QStringLiteral("non sono impostate"));

    const QString x11 = quoted(facts.x11Name, "DISPLAY");
    const QString wayland = quoted(facts.waylandName, "WAYLAND_DISPLAY");
    if (tried.x11 == Outcome::silent && tried.wayland == Outcome::silent)
        return QStringLiteral(": gli schermi %1 e %2 non rispondono.").arg(x11, wayland);
    QStringList clauses;
    if (tried.x11 == Outcome::silent)
        clauses << QStringLiteral("lo schermo %1 non risponde").arg(x11);
    else if (tried.x11 == Outcome::noSuchScreen)
        clauses << QStringLiteral("il server X non ha lo schermo %1").arg(x11);
    if (tried.wayland == Outcome::silent)
        clauses << QStringLiteral("lo schermo %1 non risponde").arg(wayland);
    else if (tried.wayland == Outcome::unusable)
        clauses << QStringLiteral("Vemiro non può usare lo schermo Wayland %1 e ha bisogno di "
                                  "uno schermo X (DISPLAY)")
                       .arg(wayland);
    return QStringLiteral(": ") + clauses.join(QStringLiteral("; ")) + u'.';
}

// The value of an argument the toolkit reads ("-platform xcb" or "--platform xcb"), the last
// one given winning; `fallback` without it.
QByteArray argument(int argc, char* argv[], const QByteArray& name, const QByteArray& fallback)
{
    QByteArray value = fallback;
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArray given(argv[i]);
        if (given == '-' + name || given == "--" + name)
            value = argv[i + 1];
    }
    return value;
}

} // namespace

bool displayMissing(const QByteArray& platform, const DisplayFacts& facts)
{
    const Tried result = tried(platform, facts);
    return result.displayNeeded && result.x11 != Outcome::answers &&
           result.wayland != Outcome::answers;
}

QString displayMissingMessage(const QByteArray& platform, const DisplayFacts& facts)
{
    return QStringLiteral("Vemiro ha bisogno di una sessione grafica: avviarlo dal desktop.\n"
                          "Nessuno schermo disponibile") +
           whyMissing(tried(platform, facts), facts) + u'\n';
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

DisplayCheck::DisplayCheck(int argc, char* argv[])
    : platform(argument(argc, argv, "platform", qgetenv("QT_QPA_PLATFORM")))
{
    facts.x11Name = qgetenv("DISPLAY");
    facts.waylandName = qgetenv("WAYLAND_DISPLAY");
    // Until asked, a display named counts as silent: a platform needing none (the tests' off
    // screen one) asks nothing, and the X display is connected to only when nothing else would
    // do.
    if (!facts.x11Name.isEmpty())
        facts.x11 = DisplayState::silent;
    if (!facts.waylandName.isEmpty())
        facts.wayland = DisplayState::silent;
    if (!missing())
        return;
    if (!facts.waylandName.isEmpty()) {
        facts.platformPlugins = platformPluginNames(platformPluginFolders(
            argument(argc, argv, "platformpluginpath", qgetenv("QT_QPA_PLATFORM_PLUGIN_PATH"))));
        facts.wayland = waylandDisplayState(facts.waylandName, qgetenv("XDG_RUNTIME_DIR"));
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
    xcb_connection_t* connection = xcb_connect(facts.x11Name.constData(), &screen);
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
