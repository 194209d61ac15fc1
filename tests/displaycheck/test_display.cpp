// The display check: which display counts, the arguments read as the toolkit does, its message.
#include "displaycheck/displaycheck.h"
#include "resettingxserver.h"
#include "unixsocket.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <map>
#include <optional>
#include <pthread.h>

using namespace vemiro;
using vemiro::testing::ResettingXServer;
using vemiro::testing::UnixSocket;

Q_DECLARE_METATYPE(vemiro::DisplayState)
Q_DECLARE_METATYPE(vemiro::DisplayFacts)
Q_DECLARE_METATYPE(vemiro::PlatformAsked)

namespace
{

using State = DisplayState;

// The facts for the rules: a display that is not "notNamed" has a name.
DisplayFacts facts(State x11, State wayland, const QByteArrayList& plugins = {"xcb", "wayland"})
{
    DisplayFacts result;
    result.x11 = x11;
    result.wayland = wayland;
    if (x11 != State::notNamed)
        result.x11Name = x11 == State::noSuchScreen ? ":0.5" : ":98";
    if (wayland != State::notNamed)
        result.waylandName = "wayland-0";
    result.platformPlugins = [plugins] { return plugins; };
    return result;
}

// The facts where WAYLAND_DISPLAY is not set and "wayland-0" is as `wayland0`.
DisplayFacts waylandUnset(DisplayFacts facts, State wayland0)
{
    facts.waylandName.clear();
    facts.wayland = wayland0;
    return facts;
}

// The platforms as QT_QPA_PLATFORM asks for them; none for the default.
PlatformAsked asked(const QByteArray& names)
{
    return {names, names.isEmpty() ? QByteArray() : QByteArray("QT_QPA_PLATFORM")};
}

// The facts with the X display named by the -display argument.
DisplayFacts byArgument(DisplayFacts facts)
{
    facts.x11Source = "-display";
    return facts;
}

// Sets variables (an empty value unsets) while it lives, as the program would find them.
class Environment
{
public:
    Environment(std::initializer_list<std::pair<const char*, QByteArray>> values)
    {
        for (const auto& [name, value] : values) {
            saved.emplace(name, qEnvironmentVariableIsSet(name)
                                    ? std::optional<QByteArray>(qgetenv(name))
                                    : std::nullopt);
            if (value.isEmpty())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }
    ~Environment()
    {
        for (const auto& [name, value] : saved) {
            if (value)
                qputenv(name.constData(), *value);
            else
                qunsetenv(name.constData());
        }
    }

private:
    std::map<QByteArray, std::optional<QByteArray>> saved;
};

QByteArray secondLine(const QString& message)
{
    const QStringList lines = message.split(u'\n');
    return lines.size() == 3 ? lines[1].toUtf8() : message.toUtf8();
}

// The check as the program makes it, its message asked for where it finds no display;
// `pluginReads` counts the readings of the plugins' descriptions.
bool runCheck(QByteArrayList arguments, QString* message = nullptr, int* pluginReads = nullptr)
{
    std::vector<char*> argv;
    for (QByteArray& argument : arguments)
        argv.push_back(argument.data());
    int reads = 0;
    const DisplayCheck check(int(argv.size()), argv.data(), [&reads](const QStringList& folders) {
        ++reads;
        return platformPluginNames(folders);
    });
    const bool missing = check.missing();
    const QString said = missing ? check.message() : QString();
    if (message)
        *message = said;
    if (pluginReads)
        *pluginReads = reads;
    return missing;
}

// Whether an X server listens on display 98, which the tests take for one where none does:
// through its socket file or one of the same name in the abstract namespace.
bool x11Display98Exists()
{
    QFile sockets(QStringLiteral("/proc/net/unix"));
    return QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X98")) ||
           (sockets.open(QIODevice::ReadOnly) &&
            sockets.readAll().contains("/tmp/.X11-unix/X98\n"));
}

bool toolkitHasWayland()
{
    Environment none{{"QT_PLUGIN_PATH", {}}};
    return platformPluginNames(platformPluginFolders({})).contains("wayland");
}

} // namespace

// The program refuses to start, with its own message, only where the toolkit could open no
// window at all; off-screen runs (the tests) and any platform needing no display go on.
class TestDisplay : public QObject
{
    Q_OBJECT
private slots:
    void displayMissing_data()
    {
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<State>("x11");
        QTest::addColumn<State>("wayland");
        QTest::addColumn<QByteArrayList>("plugins");
        QTest::addColumn<bool>("missing");
        // Whether the plugins' descriptions are read: only where a Wayland display answers and no
        // X display does.
        QTest::addColumn<bool>("pluginsRead");
        const QByteArrayList both{"xcb", "wayland"};
        const QByteArrayList xcbOnly{"xcb", "offscreen"};
        const auto none = State::notNamed;
        const auto answers = State::answers;
        const auto silent = State::silent;
        const auto noScreen = State::noSuchScreen;
        QTest::newRow("default, nothing") << QByteArray() << none << none << both << true << false;
        QTest::newRow("default, both gone")
            << QByteArray() << silent << silent << both << true << false;
        QTest::newRow("default, X11") << QByteArray() << answers << none << both << false << false;
        QTest::newRow("default, Wayland")
            << QByteArray() << none << answers << both << false << true;
        QTest::newRow("default, X11 without the screen named")
            << QByteArray() << noScreen << none << both << true << false;
        QTest::newRow("default, Wayland without its plugin")
            << QByteArray() << none << answers << xcbOnly << true << true;
        QTest::newRow("default, Wayland without its plugin, X11")
            << QByteArray() << answers << answers << xcbOnly << false << false;
        QTest::newRow("xcb, nothing") << QByteArray("xcb") << none << none << both << true << false;
        QTest::newRow("xcb, Wayland only")
            << QByteArray("xcb") << none << answers << both << true << false;
        QTest::newRow("xcb with options")
            << QByteArray("xcb:nocursor") << silent << none << both << true << false;
        QTest::newRow("xcb, X11 display")
            << QByteArray("xcb") << answers << none << both << false << false;
        QTest::newRow("xcb, X11 without the screen named")
            << QByteArray("xcb") << noScreen << answers << both << true << false;
        QTest::newRow("wayland-egl, nothing")
            << QByteArray("wayland-egl") << none << none << both << true << false;
        QTest::newRow("wayland-egl needs its own plugin")
            << QByteArray("wayland-egl") << none << answers << both << true << true;
        QTest::newRow("wayland-egl with its plugin")
            << QByteArray("wayland-egl") << none << answers << QByteArrayList{"wayland-egl"}
            << false << true;
        QTest::newRow("wayland, X11 only")
            << QByteArray("wayland") << answers << none << both << true << false;
        QTest::newRow("wayland, Wayland")
            << QByteArray("wayland") << none << answers << both << false << true;
        QTest::newRow("wayland, Wayland gone")
            << QByteArray("wayland") << answers << silent << both << true << false;
        QTest::newRow("wayland without its plugin, X11")
            << QByteArray("wayland") << answers << answers << xcbOnly << true << true;
        QTest::newRow("wayland without its plugin, WAYLAND_DISPLAY not set, X11")
            << QByteArray("wayland") << answers << none << xcbOnly << true << false;
        QTest::newRow("list of both")
            << QByteArray("wayland;xcb") << none << none << both << true << false;
        QTest::newRow("list of both, X11")
            << QByteArray("wayland;xcb") << answers << none << both << false << false;
        QTest::newRow("list of both, Wayland without its plugin, X11")
            << QByteArray("wayland;xcb") << answers << answers << xcbOnly << false << false;
        QTest::newRow("list ending off screen")
            << QByteArray("xcb;offscreen") << none << none << both << false << false;
        QTest::newRow("offscreen")
            << QByteArray("offscreen") << none << none << both << false << false;
        QTest::newRow("vnc") << QByteArray("vnc") << none << none << both << false << false;
    }
    void displayMissing()
    {
        QFETCH(QByteArray, platform);
        QFETCH(State, x11);
        QFETCH(State, wayland);
        QFETCH(QByteArrayList, plugins);
        QFETCH(bool, missing);
        QFETCH(bool, pluginsRead);
        DisplayFacts given = facts(x11, wayland);
        int reads = 0;
        given.platformPlugins = [&reads, plugins] {
            ++reads;
            return plugins;
        };
        QCOMPARE(vemiro::displayMissing(asked(platform), given), missing);
        QCOMPARE(reads > 0, pluginsRead);
    }

    // The first line is always the same; the second names what was tried and why it failed,
    // never a display that was not tried.
    void messageNamesTheDisplaysTried_data()
    {
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<DisplayFacts>("facts");
        QTest::addColumn<QString>("second");
        const QByteArrayList xcbOnly{"xcb"};
        QTest::newRow("none named")
            << QByteArray() << facts(State::notNamed, State::notNamed)
            << "Nessuno schermo disponibile (DISPLAY e WAYLAND_DISPLAY non sono impostate).";
        QTest::newRow("X11 gone")
            << QByteArray() << facts(State::silent, State::notNamed)
            << "Nessuno schermo disponibile: lo schermo \":98\" (DISPLAY) non risponde.";
        DisplayFacts remote = facts(State::silent, State::silent);
        remote.x11Name = "localhost:10.0";
        QTest::newRow("both gone")
            << QByteArray() << remote
            << "Nessuno schermo disponibile: gli schermi \"localhost:10.0\" (DISPLAY) e "
               "\"wayland-0\" (WAYLAND_DISPLAY) non rispondono.";
        QTest::newRow("X11 without the screen named")
            << QByteArray() << facts(State::noSuchScreen, State::notNamed)
            << "Nessuno schermo disponibile: il server X non ha lo schermo \":0.5\" (DISPLAY).";
        QTest::newRow("Wayland without its plugin")
            << QByteArray() << facts(State::notNamed, State::answers, xcbOnly)
            << "Nessuno schermo disponibile: Vemiro non può usare lo schermo Wayland "
               "\"wayland-0\" (WAYLAND_DISPLAY) e ha bisogno di uno schermo X (DISPLAY).";
        QTest::newRow("X11 gone, Wayland without its plugin")
            << QByteArray() << facts(State::silent, State::silent, xcbOnly)
            << "Nessuno schermo disponibile: lo schermo \":98\" (DISPLAY) non risponde; Vemiro "
               "non può usare lo schermo Wayland \"wayland-0\" (WAYLAND_DISPLAY) e ha bisogno di "
               "uno schermo X (DISPLAY).";
        QTest::newRow("list of both without the Wayland plugin, X11 gone")
            << QByteArray("wayland;xcb") << facts(State::silent, State::answers, xcbOnly)
            << "Nessuno schermo disponibile: lo schermo \":98\" (DISPLAY) non risponde; Vemiro "
               "non può usare lo schermo Wayland \"wayland-0\" (WAYLAND_DISPLAY) e ha bisogno di "
               "uno schermo X (DISPLAY).";
        // The X display named by the -display argument is named so.
        QTest::newRow("-display gone")
            << QByteArray() << byArgument(facts(State::silent, State::notNamed))
            << "Nessuno schermo disponibile: lo schermo \":98\" (-display) non risponde.";
        QTest::newRow("-display without the screen named")
            << QByteArray("xcb") << byArgument(facts(State::noSuchScreen, State::notNamed))
            << "Nessuno schermo disponibile: il server X non ha lo schermo \":0.5\" (-display).";
        QTest::newRow("-display and Wayland gone")
            << QByteArray() << byArgument(facts(State::silent, State::silent))
            << "Nessuno schermo disponibile: gli schermi \":98\" (-display) e \"wayland-0\" "
               "(WAYLAND_DISPLAY) non rispondono.";
        QTest::newRow("-display gone, Wayland without its plugin")
            << QByteArray() << byArgument(facts(State::silent, State::answers, xcbOnly))
            << "Nessuno schermo disponibile: lo schermo \":98\" (-display) non risponde; Vemiro "
               "non può usare lo schermo Wayland \"wayland-0\" (WAYLAND_DISPLAY) e ha bisogno di "
               "uno schermo X (-display).";
        QTest::newRow("Wayland asked for and gone, X11 there")
            << QByteArray("wayland") << facts(State::answers, State::silent)
            << "Nessuno schermo disponibile: lo schermo \"wayland-0\" (WAYLAND_DISPLAY) non "
               "risponde.";
        // Asked for by name without WAYLAND_DISPLAY, Wayland is "wayland-0", as the toolkit
        // finds it, named as the default, not as WAYLAND_DISPLAY's; the default platforms try
        // Wayland only where WAYLAND_DISPLAY is set.
        const QString zero = QStringLiteral("\"wayland-0\" (il nome predefinito, provato perché "
                                            "WAYLAND_DISPLAY non è impostata)");
        QTest::newRow("Wayland asked for, WAYLAND_DISPLAY not set, wayland-0 gone")
            << QByteArray("wayland")
            << waylandUnset(facts(State::answers, State::notNamed), State::silent)
            << QStringLiteral("Nessuno schermo disponibile: lo schermo %1 non risponde.").arg(zero);
        // One Wayland platform of the list has its plugin: the display is what is missing.
        QTest::newRow("two Wayland platforms, one with its plugin, wayland-0 gone")
            << QByteArray("wayland-egl;wayland")
            << waylandUnset(facts(State::answers, State::notNamed), State::silent)
            << QStringLiteral("Nessuno schermo disponibile: lo schermo %1 non risponde.").arg(zero);
        QTest::newRow("list of both, WAYLAND_DISPLAY not set, both gone")
            << QByteArray("wayland;xcb")
            << waylandUnset(facts(State::silent, State::notNamed), State::silent)
            << QStringLiteral("Nessuno schermo disponibile: gli schermi \":98\" (DISPLAY) e %1 non "
                              "rispondono.")
                   .arg(zero);
        // X11 is tried too: the package would not bring a display.
        QTest::newRow("list of both without the Wayland plugin, wayland-0 gone, X11 gone")
            << QByteArray("wayland;xcb")
            << waylandUnset(facts(State::silent, State::notNamed, xcbOnly), State::silent)
            << QStringLiteral("Nessuno schermo disponibile: lo schermo \":98\" (DISPLAY) non "
                              "risponde; Vemiro non può usare lo schermo Wayland %1 e ha bisogno "
                              "di uno schermo X (DISPLAY).")
                   .arg(zero);
        QTest::newRow("default, WAYLAND_DISPLAY not set, wayland-0 there, X11 gone")
            << QByteArray() << waylandUnset(facts(State::silent, State::notNamed), State::answers)
            << "Nessuno schermo disponibile: lo schermo \":98\" (DISPLAY) non risponde.";
        QTest::newRow("X11 asked for, not named")
            << QByteArray("xcb") << facts(State::notNamed, State::answers)
            << "Nessuno schermo disponibile (DISPLAY non è impostata).";
    }
    void messageNamesTheDisplaysTried()
    {
        QFETCH(QByteArray, platform);
        QFETCH(DisplayFacts, facts);
        QFETCH(QString, second);
        QVERIFY(vemiro::displayMissing(asked(platform), facts));
        QCOMPARE(displayMissingMessage(asked(platform), facts),
                 "Vemiro ha bisogno di una sessione grafica: avviarlo dal desktop.\n" + second +
                     "\n");
    }

    // Only Wayland asked for, which the toolkit has no plugin for: whatever the displays, named
    // or not, the message names what asked for Wayland and the package missing, and no display.
    void waylandAskedForWithoutItsPlugin_data()
    {
        QTest::addColumn<PlatformAsked>("platform");
        QTest::addColumn<DisplayFacts>("facts");
        QTest::addColumn<QString>("message");
        const QByteArrayList xcbOnly{"xcb"};
        const QString missing = QStringLiteral(
            "La piattaforma richiesta (%1) è Wayland, che questa installazione non può usare: "
            "manca il modulo Wayland della libreria grafica (pacchetto qt6-wayland).\n");
        QTest::newRow("QT_QPA_PLATFORM, X11 there")
            << asked("wayland") << facts(State::answers, State::answers, xcbOnly)
            << missing.arg(QStringLiteral("QT_QPA_PLATFORM=wayland"));
        QTest::newRow("-platform, X11 gone") << PlatformAsked{"wayland", "-platform"}
                                             << facts(State::silent, State::answers, xcbOnly)
                                             << missing.arg(QStringLiteral("-platform wayland"));
        QTest::newRow("-platform, Wayland gone too")
            << PlatformAsked{"wayland-egl", "-platform"}
            << facts(State::notNamed, State::silent, xcbOnly)
            << missing.arg(QStringLiteral("-platform wayland-egl"));
        QTest::newRow("two Wayland platforms")
            << asked("wayland-egl;wayland")
            << byArgument(facts(State::answers, State::answers, xcbOnly))
            << missing.arg(QStringLiteral("QT_QPA_PLATFORM=wayland-egl;wayland"));
        QTest::newRow("QT_QPA_PLATFORM, WAYLAND_DISPLAY not set, X11 there")
            << asked("wayland") << facts(State::answers, State::notNamed, xcbOnly)
            << missing.arg(QStringLiteral("QT_QPA_PLATFORM=wayland"));
        QTest::newRow("-platform, nothing named")
            << PlatformAsked{"wayland", "-platform"}
            << facts(State::notNamed, State::notNamed, xcbOnly)
            << missing.arg(QStringLiteral("-platform wayland"));
    }
    void waylandAskedForWithoutItsPlugin()
    {
        QFETCH(PlatformAsked, platform);
        QFETCH(DisplayFacts, facts);
        QFETCH(QString, message);
        QVERIFY(vemiro::displayMissing(platform, facts));
        QCOMPARE(displayMissingMessage(platform, facts), message);
    }

    // The arguments are read as the toolkit reads them (Qt 6.4, tried on an X server): the
    // application's own first, each taking the argument after it whatever it is, then the X11
    // platform's among those left.
    void argumentsAsTheToolkitReadsThem_data()
    {
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::addColumn<QByteArray>("before"); // the platform list held before them
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("platform");   // "-" where not given
        QTest::addColumn<QByteArray>("pluginPath"); // "-" where not given
        QTest::addColumn<QByteArray>("option");     // the one that gave the display, as typed
        const QByteArray none = "-";
        const QByteArray x11 = "xcb";
        const QByteArray session = "wayland;xcb";
        QTest::newRow("none") << QByteArrayList{"vemiro"} << x11 << QByteArray() << none << none
                              << QByteArray();
        QTest::newRow("-display") << QByteArrayList{"vemiro", "-display", ":91"} << x11
                                  << QByteArray(":91") << none << none << QByteArray("-display");
        QTest::newRow("--display") << QByteArrayList{"vemiro", "--display", ":91"} << x11
                                   << QByteArray(":91") << none << none << QByteArray("--display");
        QTest::newRow("---display") << QByteArrayList{"vemiro", "---display", ":91"} << x11
                                    << QByteArray() << none << none << QByteArray();
        QTest::newRow("-display=") << QByteArrayList{"vemiro", "-display=:91"} << x11
                                   << QByteArray() << none << none << QByteArray();
        QTest::newRow("-display without value") << QByteArrayList{"vemiro", "-display"} << x11
                                                << QByteArray() << none << none << QByteArray();
        QTest::newRow("the last -display counts")
            << QByteArrayList{"vemiro", "-display", ":91", "--display", ":89"} << x11
            << QByteArray(":89") << none << none << QByteArray("--display");
        QTest::newRow("-display among others")
            << QByteArrayList{"vemiro", "file", "-platform", "xcb", "-display", "host:91.1", "-x"}
            << session << QByteArray("host:91.1") << QByteArray("xcb") << none
            << QByteArray("-display");
        QTest::newRow("-display beside Wayland")
            << QByteArrayList{"vemiro", "-display", ":91"} << session << QByteArray(":91") << none
            << none << QByteArray("-display");
        QTest::newRow("-display taken by -qwindowtitle")
            << QByteArrayList{"vemiro", "-qwindowtitle", "-display", ":91"} << session
            << QByteArray() << none << none << QByteArray();
        QTest::newRow("-display taken by -title where X11 comes first")
            << QByteArrayList{"vemiro", "-title", "-display", ":91"} << x11 << QByteArray() << none
            << none << QByteArray();
        QTest::newRow("-title no option where Wayland comes first")
            << QByteArrayList{"vemiro", "-title", "-display", ":91"} << session << QByteArray(":91")
            << none << none << QByteArray("-display");
        QTest::newRow("-title an option after -platform xcb")
            << QByteArrayList{"vemiro", "-platform", "xcb", "--geometry", "-display", ":91"}
            << session << QByteArray() << QByteArray("xcb") << none << QByteArray();
        QTest::newRow("-display taken by -name")
            << QByteArrayList{"vemiro", "-name", "-display", ":91"} << x11 << QByteArray() << none
            << none << QByteArray();
        QTest::newRow("-display taken by -platform")
            << QByteArrayList{"vemiro", "-platform", "-display", ":91"} << x11 << QByteArray()
            << QByteArray("-display") << none << QByteArray();
        QTest::newRow("-platform without value") << QByteArrayList{"vemiro", "-platform"} << x11
                                                 << QByteArray() << none << none << QByteArray();
        QTest::newRow("the last -platform counts")
            << QByteArrayList{"vemiro", "--platform", "offscreen", "-platform", "xcb"} << x11
            << QByteArray() << QByteArray("xcb") << none << QByteArray();
        QTest::newRow("-platformpluginpath")
            << QByteArrayList{"vemiro", "-platformpluginpath", "/p", "-display", ":91"} << x11
            << QByteArray(":91") << none << QByteArray("/p") << QByteArray("-display");
    }
    void argumentsAsTheToolkitReadsThem()
    {
        QFETCH(QByteArrayList, arguments);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, platform);
        QFETCH(QByteArray, pluginPath);
        QFETCH(QByteArray, option);
        const ToolkitArguments read = toolkitArguments(arguments, before);
        QCOMPARE(read.display, display);
        QCOMPARE(read.displayOption, option);
        QCOMPARE(read.platform.value_or("-"), platform);
        QCOMPARE(read.pluginPath.value_or("-"), pluginPath);
    }

    // A Wayland display answers when its socket accepts a connection.
    void waylandDisplayIsItsLiveSocket()
    {
        QTemporaryDir runtime;
        const QByteArray dir = QFile::encodeName(runtime.path());
        const UnixSocket live(dir + "/wayland-1", true);
        const UnixSocket leftBehind(dir + "/wayland-3", false);
        QVERIFY(live.ready() && leftBehind.ready());
        QFile plain(runtime.filePath(QStringLiteral("wayland-2")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();

        QCOMPARE(waylandDisplayState("wayland-1", dir), State::answers);
        QCOMPARE(waylandDisplayState(dir + "/wayland-1", QByteArray()), State::answers);
        QCOMPARE(waylandDisplayState("wayland-1", QByteArray()), State::silent); // no folder
        QCOMPARE(waylandDisplayState("wayland-0", dir), State::silent);          // gone
        QCOMPARE(waylandDisplayState("wayland-2", dir), State::silent);          // not a socket
        QCOMPARE(waylandDisplayState("wayland-3", dir), State::silent);          // left behind
        QCOMPARE(waylandDisplayState(QByteArray(), dir), State::notNamed);
    }

    // The plugins are known by the names they give, wherever the toolkit looks for them.
    void platformPluginsAreFoundByName()
    {
        const QByteArrayList installed = platformPluginNames(platformPluginFolders({}));
        QVERIFY2(installed.contains("xcb") && installed.contains("offscreen"), installed.join(' '));
        Environment fake{{"QT_PLUGIN_PATH", FAKE_WAYLAND_PLUGIN_PATH}};
        QVERIFY(platformPluginNames(platformPluginFolders({})).contains("wayland"));
        QVERIFY(platformPluginNames(platformPluginFolders(FAKE_WAYLAND_PLUGIN_PATH "/platforms"))
                    .contains("wayland"));
        QTemporaryDir notPlugins;
        QFile library(notPlugins.filePath(QStringLiteral("libqwayland-generic.so")));
        QVERIFY(library.open(QIODevice::WriteOnly));
        library.write("not a plugin");
        library.close();
        QVERIFY(platformPluginNames({notPlugins.path()}).isEmpty());
    }

    // From the environment: a Wayland display counts only where it answers and the toolkit
    // has its plugin; the message then names Wayland, not the X display.
    void waylandNeedsItsPluginAndALiveSocket()
    {
        QTemporaryDir runtime;
        const QByteArray dir = QFile::encodeName(runtime.path());
        const UnixSocket live(dir + "/wayland-1", true);
        const UnixSocket leftBehind(dir + "/wayland-3", false);
        QVERIFY(live.ready() && leftBehind.ready());
        Environment session{{"QT_QPA_PLATFORM", "wayland"},
                            {"XDG_RUNTIME_DIR", dir},
                            {"WAYLAND_DISPLAY", "wayland-1"},
                            {"DISPLAY", {}}};
        QString message;
        {
            Environment fake{{"QT_PLUGIN_PATH", FAKE_WAYLAND_PLUGIN_PATH}};
            QVERIFY(!runCheck({"vemiro"}));
            {
                Environment gone{{"WAYLAND_DISPLAY", "wayland-3"}};
                QVERIFY(runCheck({"vemiro"}, &message));
                QCOMPARE(secondLine(message), "Nessuno schermo disponibile: lo schermo "
                                              "\"wayland-3\" (WAYLAND_DISPLAY) non risponde.");
            }
            {
                // A full path needs no XDG_RUNTIME_DIR.
                Environment path{{"WAYLAND_DISPLAY", dir + "/wayland-1"}, {"XDG_RUNTIME_DIR", {}}};
                QVERIFY(!runCheck({"vemiro"}));
            }
            // Without WAYLAND_DISPLAY the toolkit connects to "wayland-0" in XDG_RUNTIME_DIR.
            const QString zeroGone = QStringLiteral(
                "Nessuno schermo disponibile: lo schermo \"wayland-0\" (il nome predefinito, "
                "provato perché WAYLAND_DISPLAY non è impostata) non risponde.");
            Environment unset{{"WAYLAND_DISPLAY", {}}};
            QVERIFY(runCheck({"vemiro"}, &message));
            QCOMPARE(QString::fromUtf8(secondLine(message)), zeroGone);
            const UnixSocket zero(dir + "/wayland-0", true);
            QVERIFY(zero.ready());
            QVERIFY(!runCheck({"vemiro"}));
            QVERIFY(!runCheck({"vemiro", "-platform", "wayland"}));
            {
                Environment noFolder{{"XDG_RUNTIME_DIR", {}}};
                QVERIFY(runCheck({"vemiro", "-platform", "wayland"}, &message));
                QCOMPARE(QString::fromUtf8(secondLine(message)), zeroGone);
            }
            {
                // The default platforms try Wayland only where WAYLAND_DISPLAY is set.
                Environment byDefault{{"QT_QPA_PLATFORM", {}}};
                QVERIFY(runCheck({"vemiro"}, &message));
                QCOMPARE(secondLine(message), "Nessuno schermo disponibile (DISPLAY e "
                                              "WAYLAND_DISPLAY non sono impostate).");
            }
        }
        if (toolkitHasWayland())
            QSKIP("the toolkit's Wayland plugin is installed on this machine");
        const QString missing = QStringLiteral(
            "La piattaforma richiesta (%1) è Wayland, che questa installazione non può usare: "
            "manca il modulo Wayland della libreria grafica (pacchetto qt6-wayland).\n");
        QVERIFY(runCheck({"vemiro"}, &message));
        QCOMPARE(message, missing.arg(QStringLiteral("QT_QPA_PLATFORM=wayland")));
        {
            // The argument outranks the variable, and is named.
            Environment x11{{"QT_QPA_PLATFORM", "xcb"}};
            QVERIFY(runCheck({"vemiro", "--platform", "wayland"}, &message));
            QCOMPARE(message, missing.arg(QStringLiteral("-platform wayland")));
        }
        {
            // Without the plugin, WAYLAND_DISPLAY set or not, the package is what is missing.
            Environment unset{{"WAYLAND_DISPLAY", {}}, {"DISPLAY", ":98"}};
            QVERIFY(runCheck({"vemiro"}, &message));
            QCOMPARE(message, missing.arg(QStringLiteral("QT_QPA_PLATFORM=wayland")));
            QVERIFY(runCheck({"vemiro", "-platform", "wayland"}, &message));
            QCOMPARE(message, missing.arg(QStringLiteral("-platform wayland")));
        }
        // The plugin folder given as an argument counts as the toolkit's own.
        QVERIFY(
            !runCheck({"vemiro", "-platformpluginpath", FAKE_WAYLAND_PLUGIN_PATH "/platforms"}));
    }

    // Without WAYLAND_DISPLAY, a Wayland platform asked for by name connects to "wayland-0", as
    // the toolkit does; the default platforms do not try it.
    void waylandZeroCountsForWaylandAskedByName()
    {
        const DisplayFacts zero =
            waylandUnset(facts(State::silent, State::notNamed), State::answers);
        QVERIFY(!vemiro::displayMissing(asked("wayland"), zero));
        QVERIFY(!vemiro::displayMissing(asked("wayland-egl;wayland"), zero));
        QVERIFY(!vemiro::displayMissing(asked("wayland;xcb"), zero));
        QVERIFY(vemiro::displayMissing(asked({}), zero));
        QVERIFY(vemiro::displayMissing(asked("xcb"), zero));
        QVERIFY(vemiro::displayMissing(asked("wayland-egl"), zero)); // without its plugin
    }

    // The plugins' descriptions are read at most once, and only where a Wayland display is tried
    // or only Wayland is asked for: never at an X desktop, nor for a platform needing no display.
    void pluginsReadOnlyWhereWaylandIsTried_data()
    {
        QTest::addColumn<QByteArray>("platform"); // QT_QPA_PLATFORM
        QTest::addColumn<QByteArray>("wayland");  // WAYLAND_DISPLAY
        QTest::addColumn<QByteArray>("display");  // DISPLAY
        QTest::addColumn<bool>("read");
        const QByteArray live = "wayland-1";
        const QByteArray leftBehind = "wayland-3";
        QTest::newRow("X display gone")
            << QByteArray() << QByteArray() << QByteArray(":98") << false;
        QTest::newRow("nothing named") << QByteArray() << QByteArray() << QByteArray() << false;
        QTest::newRow("X11 asked for beside Wayland")
            << QByteArray("xcb") << live << QByteArray(":98") << false;
        QTest::newRow("off screen") << QByteArray("offscreen") << live << QByteArray() << false;
        QTest::newRow("Wayland session") << QByteArray() << live << QByteArray() << true;
        QTest::newRow("Wayland session, both gone")
            << QByteArray() << leftBehind << QByteArray(":98") << true;
        QTest::newRow("Wayland asked for")
            << QByteArray("wayland") << QByteArray() << QByteArray() << true;
    }
    void pluginsReadOnlyWhereWaylandIsTried()
    {
        QFETCH(QByteArray, platform);
        QFETCH(QByteArray, wayland);
        QFETCH(QByteArray, display);
        QFETCH(bool, read);
        if (!display.isEmpty() && x11Display98Exists())
            QSKIP("an X display :98 exists on this machine");
        QTemporaryDir runtime;
        const QByteArray dir = QFile::encodeName(runtime.path());
        const UnixSocket live(dir + "/wayland-1", true);
        const UnixSocket leftBehind(dir + "/wayland-3", false);
        QVERIFY(live.ready() && leftBehind.ready());
        Environment session{{"QT_QPA_PLATFORM", platform},
                            {"XDG_RUNTIME_DIR", dir},
                            {"WAYLAND_DISPLAY", wayland},
                            {"DISPLAY", display}};
        int reads = 0;
        runCheck({"vemiro"}, nullptr, &reads);
        QCOMPARE(reads, read ? 1 : 0);
    }

    // An X server resetting as the program connects closes the connection before the program's
    // first write: the display does not answer, and the program lives on to say so, its handling
    // of SIGPIPE and its signal mask as they were. SIGPIPE is not blocked as a program starts,
    // and the checks the earlier tests made must have left it so: a check that kept it blocked
    // would otherwise hide one that does here.
    void resettingXServerDoesNotAnswer()
    {
        QTemporaryDir folder;
        const ResettingXServer server(QFile::encodeName(folder.path()));
        QVERIFY(server.ready());
        Environment session{{"DISPLAY", server.display()},
                            {"XAUTHORITY", server.authority()},
                            {"WAYLAND_DISPLAY", {}},
                            {"QT_QPA_PLATFORM", {}}};
        // As a program starts: the signal, not blocked, would end it.
        sigset_t maskBefore;
        pthread_sigmask(SIG_BLOCK, nullptr, &maskBefore);
        QCOMPARE(sigismember(&maskBefore, SIGPIPE), 0);
        struct sigaction byDefault = {};
        byDefault.sa_handler = SIG_DFL;
        struct sigaction saved = {};
        QCOMPARE(sigaction(SIGPIPE, &byDefault, &saved), 0);
        QString message;
        const bool missing = runCheck({"vemiro"}, &message);
        struct sigaction after = {};
        sigaction(SIGPIPE, &saved, &after);
        sigset_t maskAfter;
        sigset_t pending;
        pthread_sigmask(SIG_BLOCK, nullptr, &maskAfter);
        sigpending(&pending);
        QVERIFY(missing);
        QCOMPARE(secondLine(message), "Nessuno schermo disponibile: lo schermo \"" +
                                          server.display() + "\" (DISPLAY) non risponde.");
        QVERIFY(after.sa_handler == SIG_DFL);
        QCOMPARE(sigismember(&maskAfter, SIGPIPE), 0);
        QCOMPARE(sigismember(&pending, SIGPIPE), 0);
    }

    // The -platform argument outranks the environment, as it does for the toolkit; a display
    // named in DISPLAY that does not answer is none. No X server is asked for one that
    // answers here: program_on_x_server starts one.
    void platformArgumentCounts_data()
    {
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<bool>("missing");
        QTest::newRow("none") << QByteArrayList{"vemiro"} << QByteArray() << true;
        QTest::newRow("-platform offscreen")
            << QByteArrayList{"vemiro", "-platform", "offscreen"} << QByteArray() << false;
        QTest::newRow("--platform offscreen")
            << QByteArrayList{"vemiro", "--platform", "offscreen"} << QByteArray() << false;
        QTest::newRow("-platform xcb")
            << QByteArrayList{"vemiro", "-platform", "xcb"} << QByteArray() << true;
        QTest::newRow("-platform without value")
            << QByteArrayList{"vemiro", "-platform"} << QByteArray() << true;
        QTest::newRow("display gone") << QByteArrayList{"vemiro"} << QByteArray(":98") << true;
        QTest::newRow("display gone, screen named")
            << QByteArrayList{"vemiro"} << QByteArray("unix:98.0") << true;
        QTest::newRow("display gone, -platform offscreen")
            << QByteArrayList{"vemiro", "-platform", "offscreen"} << QByteArray(":98") << false;
    }
    void platformArgumentCounts()
    {
        QFETCH(QByteArrayList, arguments);
        QFETCH(QByteArray, display);
        QFETCH(bool, missing);
        if (!display.isEmpty() && x11Display98Exists())
            QSKIP("an X display :98 exists on this machine");
        Environment session{{"DISPLAY", display}, {"WAYLAND_DISPLAY", {}}, {"QT_QPA_PLATFORM", {}}};
        QCOMPARE(runCheck(arguments), missing);
    }

    // The X display the toolkit will use is checked and named: the -display argument where the
    // toolkit takes one, else DISPLAY. Where it answers, program_on_x_server shows it.
    void displayArgumentCounts_data()
    {
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("sessionType"); // XDG_SESSION_TYPE
        QTest::addColumn<QString>("second");
        const QString gone = QStringLiteral("Nessuno schermo disponibile: lo schermo \"%1\" (%2) "
                                            "non risponde.");
        QTest::newRow("-display, DISPLAY not set")
            << QByteArrayList{"vemiro", "-display", ":98"} << QByteArray() << QByteArray()
            << gone.arg(":98", "-display");
        QTest::newRow("--display outranks DISPLAY")
            << QByteArrayList{"vemiro", "--display", "unix:98.0"} << QByteArray(":98")
            << QByteArray() << gone.arg("unix:98.0", "--display");
        QTest::newRow("-display empty leaves DISPLAY")
            << QByteArrayList{"vemiro", "-display", ""} << QByteArray(":98") << QByteArray()
            << gone.arg(":98", "DISPLAY");
        QTest::newRow("-display without value")
            << QByteArrayList{"vemiro", "-display"} << QByteArray(":98") << QByteArray()
            << gone.arg(":98", "DISPLAY");
        QTest::newRow("-display taken by -title")
            << QByteArrayList{"vemiro", "-title", "-display", "unix:98.0"} << QByteArray(":98")
            << QByteArray("x11") << gone.arg(":98", "DISPLAY");
        QTest::newRow("-title no option in a Wayland session")
            << QByteArrayList{"vemiro", "-title", "-display", "unix:98.0"} << QByteArray(":98")
            << QByteArray("wayland") << gone.arg("unix:98.0", "-display");
        QTest::newRow("-display taken by -title, DISPLAY not set")
            << QByteArrayList{"vemiro", "-title", "-display", ":98"} << QByteArray() << QByteArray()
            << QStringLiteral("Nessuno schermo disponibile (DISPLAY e WAYLAND_DISPLAY non sono "
                              "impostate).");
    }
    void displayArgumentCounts()
    {
        QFETCH(QByteArrayList, arguments);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, sessionType);
        QFETCH(QString, second);
        if (x11Display98Exists())
            QSKIP("an X display :98 exists on this machine");
        Environment session{{"DISPLAY", display},
                            {"XDG_SESSION_TYPE", sessionType},
                            {"WAYLAND_DISPLAY", {}},
                            {"QT_QPA_PLATFORM", {}}};
        QString message;
        QVERIFY(runCheck(arguments, &message));
        QCOMPARE(QString::fromUtf8(secondLine(message)), second);
    }
};

QTEST_GUILESS_MAIN(TestDisplay)
#include "test_display.moc"
