#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QStringList>

struct xcb_connection_t;

namespace vemiro
{

// What a display named by DISPLAY or WAYLAND_DISPLAY turned out to be.
enum class DisplayState {
    notNamed,     // its variable is not set
    answers,      // the X server answers with the screen named, the Wayland socket accepts
    silent,       // named, but nothing answers there (a lost SSH forwarding, a server that ended)
    noSuchScreen, // the X server answers but has no screen of the number named
};

// What the program finds out before the toolkit starts.
struct DisplayFacts {
    QByteArray x11Name; // DISPLAY
    DisplayState x11 = DisplayState::notNamed;
    QByteArray waylandName; // WAYLAND_DISPLAY
    DisplayState wayland = DisplayState::notNamed;
    // The names of the toolkit's platform plugins installed ("xcb", "wayland", ...): without
    // its Wayland plugin the toolkit cannot use a Wayland display that answers.
    QByteArrayList platformPlugins;
};

// Whether the toolkit would find no display to show windows on. `platform` is QT_QPA_PLATFORM
// or the -platform argument, a list tried in order; empty for the default, which is Wayland
// where WAYLAND_DISPLAY is set, then X11. It is missing when every platform tried is the X11 one
// without an X display answering with the screen named, or a Wayland one without its plugin or
// without a Wayland display answering. The toolkit would then abort with a trace; the program
// says why instead (displayMissingMessage). Any other platform (offscreen, vnc, ...) may need no
// display server at all.
bool displayMissing(const QByteArray& platform, const DisplayFacts& facts);
// The message, naming the displays that were tried and why each failed.
QString displayMissingMessage(const QByteArray& platform, const DisplayFacts& facts);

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
// built.
class DisplayCheck
{
public:
    DisplayCheck(int argc, char* argv[]);
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    bool missing() const { return displayMissing(platform, facts); }
    QString message() const { return displayMissingMessage(platform, facts); }

private:
    void askX11();

    QByteArray platform;
    DisplayFacts facts;
    xcb_connection_t* x11 = nullptr;
};

} // namespace vemiro
