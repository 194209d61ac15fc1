#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct xcb_connection_t;

namespace vemiro
{

// What a display named by DISPLAY (or -display) or WAYLAND_DISPLAY turned out to be.
enum class DisplayState {
    notNamed,     // its variable (or argument) is not set
    answers,      // the X server answers with the screen named, the Wayland socket accepts
    silent,       // named, but nothing answers there (a lost SSH forwarding, a server that ended)
    noSuchScreen, // the X server answers but has no screen of the number named
};

// What the program finds out before the toolkit starts.
struct DisplayFacts {
    QByteArray x11Name; // the -display argument, else DISPLAY
    // Which of them named it: "DISPLAY", or the argument as typed ("-display", "--display").
    QByteArray x11Source = "DISPLAY";
    DisplayState x11 = DisplayState::notNamed;
    QByteArray waylandName; // WAYLAND_DISPLAY
    // The state of the display WAYLAND_DISPLAY names or, where it is not set, of "wayland-0" (in
    // XDG_RUNTIME_DIR), which a Wayland platform asked for by name connects to then, as the
    // Wayland client library does. The default platforms try Wayland only where WAYLAND_DISPLAY
    // is set.
    DisplayState wayland = DisplayState::notNamed;
    // The names of the toolkit's platform plugins installed ("xcb", "wayland", ...): without
    // its Wayland plugin the toolkit cannot use a Wayland display that answers. Reading them is
    // costly: the rules ask for them only where they decide, where a Wayland display is tried
    // (and answers, for displayMissing) or only Wayland is asked for.
    std::function<QByteArrayList()> platformPlugins;
};

// The platforms the toolkit is asked for, and by what.
struct PlatformAsked {
    // A list tried in order ("wayland;xcb"), each name maybe followed by options
    // ("xcb:nocursor"); empty for the default, which is Wayland where WAYLAND_DISPLAY is set, then
    // X11.
    QByteArray names;
    QByteArray source; // "-platform" or "QT_QPA_PLATFORM"; empty for the default
};

// Whether the toolkit would find no display to show windows on. It is missing when every
// platform tried is the X11 one without an X display answering with the screen named, or a
// Wayland one without its plugin or without a Wayland display answering. The toolkit would then
// abort with a trace; the program says why instead (displayMissingMessage). Any other platform
// (offscreen, vnc, ...) may need no display server at all.
bool displayMissing(const PlatformAsked& platform, const DisplayFacts& facts);
// The message, naming the displays that were tried and why each failed; where only Wayland was
// asked for and the toolkit has not its plugin, naming what asked for it and the package missing.
QString displayMissingMessage(const PlatformAsked& platform, const DisplayFacts& facts);

// What the toolkit takes from the program's arguments before it connects to a display.
struct ToolkitArguments {
    std::optional<QByteArray> platform;   // -platform
    std::optional<QByteArray> pluginPath; // -platformpluginpath
    // -display, the X display the X11 platform connects to; empty where not given, and where
    // given empty, which leaves DISPLAY to name it.
    QByteArray display;
    QByteArray displayOption; // the option that gave it, as typed: "-display" or "--display"
};
// The arguments read as the toolkit reads them, the last one given counting: first the
// application's own (-platform, -platformpluginpath, -platformtheme, -qwindowgeometry,
// -qwindowtitle, -qwindowicon), each taking the argument after it whatever it is; then, among
// those left, the X11 platform's (-display, -name, -visual), each only with an argument after it.
// "--name" counts as "-name" in both. `platform` is the list the toolkit holds before reading
// them (QT_QPA_PLATFORM or its default): where it begins with X11, -geometry, -title and -icon
// are the application's own too.
ToolkitArguments toolkitArguments(const QByteArrayList& arguments, const QByteArray& platform);

// Whether the Wayland socket (in `runtimeDir` unless a full path) accepts a connection.
DisplayState waylandDisplayState(const QByteArray& display, const QByteArray& runtimeDir);
// The names the platform plugins in `folders` answer to, in lower case, read from the plugins'
// descriptions without loading them.
QByteArrayList platformPluginNames(const QStringList& folders);
// Where the toolkit looks for its platform plugins: the folder given by -platformpluginpath or
// QT_QPA_PLATFORM_PLUGIN_PATH (`pluginPath`), then platforms/ in each QT_PLUGIN_PATH folder and
// in the toolkit's own plugin folder.
QStringList platformPluginFolders(const QByteArray& pluginPath);

// The check made before the toolkit starts, from the program's arguments and environment. The X
// display is connected to as the toolkit will (same authorisation) and only when no other
// platform would do. That connection stays open while the check lives: where the program is the
// X server's only client (a bare X session, a kiosk), closing it before the toolkit has connected
// would reset the server, which may end there. Destroy the check once the application object is
// built. `readPlatformPlugins` reads the plugin names from the folders (platformPluginNames), at
// most once and only where the rules ask for them.
class DisplayCheck
{
public:
    using PluginReader = std::function<QByteArrayList(const QStringList& folders)>;
    DisplayCheck(int argc, char* argv[], PluginReader readPlatformPlugins = platformPluginNames);
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    bool missing() const { return displayMissing(platform, facts); }
    QString message() const { return displayMissingMessage(platform, facts); }

private:
    void askX11();

    PlatformAsked platform;
    DisplayFacts facts;
    // Read at most once, on the first call of facts.platformPlugins, which missing() and
    // message() make on a check that may be const: a cache, so mutable.
    mutable std::optional<QByteArrayList> platformPlugins;
    xcb_connection_t* x11 = nullptr;
};

} // namespace vemiro
