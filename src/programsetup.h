#pragma once

#include <QByteArray>
#include <QString>

class QApplication;

namespace vemiro
{

// What the program sets before its first window: its name and icon, Italian as the default
// locale whatever the system's, the windows' design font (in the free font standing in for the
// program's own) and the toolkit's dialogs in Italian. The program and the tests that look at its
// real windows share it.
void prepareApplication(QApplication& app);

// Whether the program would start without any display to show its windows on: every platform
// it may draw on (`platform`, QT_QPA_PLATFORM or the -platform argument, a list tried in order;
// empty for the default, X11 or Wayland) is the X11 one with no X display answering (`x11`
// false) or the Wayland one with no Wayland display there (`wayland` false). The toolkit would
// then abort with a trace; the program says why instead (displayMissingMessage).
bool displayMissing(const QByteArray& platform, bool x11, bool wayland);
// The same, read from the program's arguments and environment: DISPLAY names an X display that
// is connected to, WAYLAND_DISPLAY a socket (in XDG_RUNTIME_DIR unless a full path) that must
// exist. A display named but gone (a lost SSH forwarding, a server that ended) counts as none.
bool displayMissing(int argc, char* argv[]);
bool x11DisplayAnswers(const QByteArray& display);
bool waylandDisplayAnswers(const QByteArray& display, const QByteArray& runtimeDir);
// The message, naming the displays that were named but did not answer.
QString displayMissingMessage(const QByteArray& display, const QByteArray& waylandDisplay);
QString displayMissingMessage(); // from DISPLAY and WAYLAND_DISPLAY

// `vemiro --verifica-dati` prints where the program finds each file it ships and reads by name
// (the tune and the tips) and ends, without a window or a display: 0 when it finds them all,
// 1 otherwise. It lets an installation be checked from any folder.
bool dataCheckAsked(int argc, char* argv[]);
// Needs the application object, for the program's own folder.
int printDataFiles();

} // namespace vemiro
