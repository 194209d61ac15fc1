#include "displaycheck/displaycheck.h"
#include "resettingxserver.h"
#include "unixsocket.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <set>
#include <xcb/xcb.h>

namespace
{

constexpr int startDeadline = 60000; // ms, for a loaded build machine

// An X server of the test's own, on a display number it picks free itself, ending when its last
// client leaves, as a bare X session does when its only program quits. Its audit trail lists
// every connection with the client's process. It listens only on its socket in the abstract
// namespace, which clients try first: a socket file would need the folder /tmp/.X11-unix, which
// the server makes where there is none and which stays behind, owned by whoever ran the tests
// (mode 1777: a later X server of another user warns, and that folder's owner may delete its
// socket). Picking its own number (-displayfd), it takes no lock file either.
class XServer
{
public:
    ~XServer()
    {
        if (server.state() == QProcess::NotRunning)
            return;
        server.terminate(); // lets it remove its socket and lock file
        if (!server.waitForFinished(startDeadline))
            server.kill();
        server.waitForFinished();
    }

    // Empty when it started, otherwise why not.
    QString start()
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (program.isEmpty())
            return QStringLiteral("Xvfb is missing (package xvfb, which scripts/deps installs)");
        // -displayfd: the server writes the display number it took once it accepts clients.
        server.start(program, {QStringLiteral("-displayfd"), QStringLiteral("1"),
                               QStringLiteral("-terminate"), QStringLiteral("-audit"),
                               QStringLiteral("2"), QStringLiteral("-nolisten"),
                               QStringLiteral("tcp"), QStringLiteral("-nolisten"),
                               QStringLiteral("unix"), QStringLiteral("-screen"),
                               QStringLiteral("0"), QStringLiteral("1024x768x24")});
        QByteArray number;
        while (!number.endsWith('\n') && server.waitForReadyRead(startDeadline))
            number += server.readAllStandardOutput();
        number = number.trimmed();
        if (number.isEmpty())
            return QStringLiteral("Xvfb did not start: ") + QString::fromLocal8Bit(auditTrail());
        name = ':' + number;
        return {};
    }
    QByteArray display() const { return name; }
    bool running() const { return server.state() == QProcess::Running; }
    QByteArray auditTrail()
    {
        trail += server.readAllStandardError();
        return trail;
    }

private:
    QProcess server;
    QByteArray name;
    QByteArray trail;
};

// A display where no X server answers, for the program to be given beside the one that does.
QByteArray silentDisplay()
{
    for (int number = 98; number > 10; --number) {
        const QByteArray name = ':' + QByteArray::number(number);
        std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
            xcb_connect(name.constData(), nullptr), &xcb_disconnect);
        if (xcb_connection_has_error(connection.get()))
            return name;
    }
    return {};
}

// Whether a process, once it had connected to the server, ever had no connection left and
// connected again: the server saw it leave (and reset, or ended) before it came back.
bool leftAndCameBack(const QByteArray& auditTrail, qint64 pid)
{
    static const QRegularExpression connected(
        QStringLiteral(R"(client (\d+) connected from .*\bpid=(\d+))"));
    static const QRegularExpression disconnected(QStringLiteral(R"(client (\d+) disconnected)"));
    std::set<int> itsClients;
    bool left = false;
    for (const QByteArray& line : auditTrail.split('\n')) {
        const QString text = QString::fromLocal8Bit(line);
        if (const auto match = connected.match(text); match.hasMatch()) {
            if (match.captured(2).toLongLong() != pid)
                continue;
            if (left)
                return true;
            itsClients.insert(match.captured(1).toInt());
        } else if (const auto match = disconnected.match(text); match.hasMatch()) {
            if (itsClients.erase(match.captured(1).toInt()) && itsClients.empty())
                left = true;
        }
    }
    return false;
}

bool hasConnected(const QByteArray& auditTrail, qint64 pid)
{
    return auditTrail.contains("pid=" + QByteArray::number(pid) + ' ');
}

// Whether a top-level window of the process is mapped on the first screen.
bool windowShown(xcb_connection_t* connection, qint64 pid)
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_intern_atom_cookie_t atomCookie = xcb_intern_atom(connection, 0, 11, "_NET_WM_PID");
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> atom(
        xcb_intern_atom_reply(connection, atomCookie, nullptr), &free);
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&free)> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, screen->root), nullptr), &free);
    if (!atom || !tree)
        return false;
    const xcb_window_t* windows = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&free)> attributes(
            xcb_get_window_attributes_reply(
                connection, xcb_get_window_attributes(connection, windows[i]), nullptr),
            &free);
        std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> owner(
            xcb_get_property_reply(
                connection,
                xcb_get_property(connection, 0, windows[i], atom->atom, XCB_ATOM_CARDINAL, 0, 1),
                nullptr),
            &free);
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE || !owner ||
            xcb_get_property_value_length(owner.get()) != 4)
            continue;
        if (*static_cast<const uint32_t*>(xcb_get_property_value(owner.get())) == pid)
            return true;
    }
    return false;
}

// The program as a user starts it, in the test's own home (tests/support/ownhome), without sound
// (which must not matter) and without a desktop bus (nothing may be started on its behalf and
// outlive the test). `display` is DISPLAY, not set where empty; `more` adds to the environment it
// finds.
class Program
{
public:
    explicit Program(const QByteArray& display, const QStringList& arguments = {},
                     const QProcessEnvironment& more = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE",
                                 "XAUTHORITY", "SESSION_MANAGER", "DISPLAY"})
            environment.remove(QString::fromLatin1(name));
        if (!display.isEmpty())
            environment.insert(QStringLiteral("DISPLAY"), QString::fromLocal8Bit(display));
        const QDir folder(scratch.path());
        environment.insert(QStringLiteral("PULSE_SERVER"),
                           QStringLiteral("unix:") + folder.filePath(QStringLiteral("no-sound")));
        // No sound card either: an empty sound configuration names no device.
        QFile noDevices(folder.filePath(QStringLiteral("asound.conf")));
        noDevices.open(QIODevice::WriteOnly);
        environment.insert(QStringLiteral("ALSA_CONFIG_PATH"), noDevices.fileName());
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           QStringLiteral("unix:path=") +
                               folder.filePath(QStringLiteral("no-bus")));
        for (const QString& name : more.keys())
            environment.insert(name, more.value(name));
        process.setProcessEnvironment(environment);
        // Started from its build folder, as scripts/run does: it finds its tune and tips there.
        process.setWorkingDirectory(QFileInfo(QStringLiteral(VEMIRO_PROGRAM)).path());
        process.start(QStringLiteral(VEMIRO_PROGRAM), arguments);
    }
    ~Program()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.kill();
        process.waitForFinished();
    }
    QProcess process;

private:
    QTemporaryDir scratch; // the sound and bus addresses that lead nowhere
};

// The arguments and environment of a row, with "%1" standing for the test server's display and
// "%2" for one where none answers.
QString filledIn(QString text, const QByteArray& display, const QByteArray& silent)
{
    return text.replace(QStringLiteral("%1"), QString::fromLocal8Bit(display))
        .replace(QStringLiteral("%2"), QString::fromLocal8Bit(silent));
}

QStringList filledIn(QStringList texts, const QByteArray& display, const QByteArray& silent)
{
    for (QString& text : texts)
        text = filledIn(text, display, silent);
    return texts;
}

QString report(QProcess& process)
{
    return QStringLiteral("exit %1, %2\n%3")
        .arg(process.exitCode())
        .arg(process.exitStatus() == QProcess::NormalExit ? QStringLiteral("normal")
                                                          : QStringLiteral("crashed"))
        .arg(QString::fromLocal8Bit(process.readAllStandardError()));
}

} // namespace

// The program started on a real X server: a display and screen that answer are accepted and its
// window appears, even where it is the server's only client, whether DISPLAY or the -display
// argument names them; a screen the server has not, a display named by -display where nothing
// answers, or Wayland asked for where it cannot be used, gets the program's own message naming
// it. The server leaves the temporary folder as it found it.
class TestOnXServer : public QObject
{
    Q_OBJECT
private slots:
    void windowAppearsAsTheOnlyClient_data()
    {
        QTest::addColumn<QString>("display"); // DISPLAY
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("DISPLAY") << QStringLiteral("%1") << QStringList();
        QTest::newRow("-display, DISPLAY not set")
            << QString() << QStringList{QStringLiteral("-display"), QStringLiteral("%1")};
        QTest::newRow("--display, DISPLAY silent")
            << QStringLiteral("%2")
            << QStringList{QStringLiteral("--display"), QStringLiteral("%1")};
    }
    void windowAppearsAsTheOnlyClient()
    {
        QFETCH(QString, display);
        QFETCH(QStringList, arguments);
        XServer server;
        const QString failure = server.start();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const QByteArray silent = silentDisplay();
        QVERIFY(!silent.isEmpty());
        Program program(filledIn(display, server.display(), silent).toLocal8Bit(),
                        filledIn(arguments, server.display(), silent));
        QVERIFY(program.process.waitForStarted(startDeadline));
        const qint64 pid = program.process.processId();

        // Nothing else connects before the program has: it is the server's only client.
        QTRY_VERIFY_WITH_TIMEOUT(hasConnected(server.auditTrail(), pid) ||
                                     program.process.state() != QProcess::Running,
                                 startDeadline);
        std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
            xcb_connect(server.display().constData(), nullptr), &xcb_disconnect);
        QVERIFY2(!xcb_connection_has_error(connection.get()),
                 "the X server ended: the program left it before its window came");
        QTRY_VERIFY_WITH_TIMEOUT(windowShown(connection.get(), pid) ||
                                     program.process.state() != QProcess::Running,
                                 startDeadline);
        QVERIFY2(windowShown(connection.get(), pid), qPrintable(report(program.process)));
        // Its tune, which finds no sound device, starts as the window comes: the program goes on.
        QVERIFY2(!program.process.waitForFinished(2000), qPrintable(report(program.process)));
        QVERIFY2(!leftAndCameBack(server.auditTrail(), pid), server.auditTrail().constData());
        QVERIFY(server.running());
    }

    // A display the toolkit cannot use gets the program's own message, which names it and what
    // named it, as typed; Wayland asked for without the toolkit's plugin gets one naming what
    // asked for it, WAYLAND_DISPLAY set or not. With the plugin (a stand-in here), Wayland asked
    // for without WAYLAND_DISPLAY gets the message naming "wayland-0", which the toolkit would
    // connect to then, and which a compositor that ended left behind here, as the default name.
    void displayTriedGetsTheMessage_data()
    {
        QTest::addColumn<QString>("display"); // DISPLAY
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("platform"); // QT_QPA_PLATFORM
        QTest::addColumn<bool>("waylandDisplay"); // WAYLAND_DISPLAY names one that answers
        QTest::addColumn<bool>("waylandPlugin");  // the stand-in for the plugin is found
        QTest::addColumn<QString>("message");
        const QString firstLine =
            QStringLiteral("Vemiro ha bisogno di una sessione grafica: avviarlo dal desktop.\n");
        const QString noWayland = QStringLiteral(
            "La piattaforma richiesta (%3) è Wayland, che questa installazione non può usare: "
            "manca il modulo Wayland della libreria grafica (pacchetto qt6-wayland).\n");
        const QStringList waylandArgument{QStringLiteral("-platform"), QStringLiteral("wayland")};
        QTest::newRow("screen the server has not")
            << QStringLiteral("%1.5") << QStringList() << QByteArray() << false << false
            << firstLine + QStringLiteral("Nessuno schermo disponibile: il server X non ha lo "
                                          "schermo \"%1.5\" (DISPLAY).\n");
        QTest::newRow("-display, screen the server has not")
            << QStringLiteral("%1")
            << QStringList{QStringLiteral("-display"), QStringLiteral("%1.5")} << QByteArray()
            << false << false
            << firstLine + QStringLiteral("Nessuno schermo disponibile: il server X non ha lo "
                                          "schermo \"%1.5\" (-display).\n");
        QTest::newRow("-display silent, DISPLAY there")
            << QStringLiteral("%1") << QStringList{QStringLiteral("-display"), QStringLiteral("%2")}
            << QByteArray() << false << false
            << firstLine + QStringLiteral("Nessuno schermo disponibile: lo schermo \"%2\" "
                                          "(-display) non risponde.\n");
        QTest::newRow("--display silent, DISPLAY there")
            << QStringLiteral("%1")
            << QStringList{QStringLiteral("--display"), QStringLiteral("%2")} << QByteArray()
            << false << false
            << firstLine + QStringLiteral("Nessuno schermo disponibile: lo schermo \"%2\" "
                                          "(--display) non risponde.\n");
        QTest::newRow("Wayland asked for by QT_QPA_PLATFORM, the X display there")
            << QStringLiteral("%1") << QStringList() << QByteArray("wayland") << true << false
            << QString(noWayland).replace(QStringLiteral("%3"),
                                          QStringLiteral("QT_QPA_PLATFORM=wayland"));
        QTest::newRow("Wayland asked for by -platform, the X display there")
            << QStringLiteral("%1") << waylandArgument << QByteArray() << true << false
            << QString(noWayland).replace(QStringLiteral("%3"),
                                          QStringLiteral("-platform wayland"));
        QTest::newRow("Wayland asked for by QT_QPA_PLATFORM, at an X desktop")
            << QStringLiteral("%1") << QStringList() << QByteArray("wayland") << false << false
            << QString(noWayland).replace(QStringLiteral("%3"),
                                          QStringLiteral("QT_QPA_PLATFORM=wayland"));
        QTest::newRow("Wayland asked for by -platform, at an X desktop")
            << QStringLiteral("%1") << waylandArgument << QByteArray() << false << false
            << QString(noWayland).replace(QStringLiteral("%3"),
                                          QStringLiteral("-platform wayland"));
        const QString zeroGone =
            firstLine + QStringLiteral("Nessuno schermo disponibile: lo schermo \"wayland-0\" "
                                       "(il nome predefinito, provato perché WAYLAND_DISPLAY "
                                       "non è impostata) non risponde.\n");
        QTest::newRow("Wayland asked for by QT_QPA_PLATFORM with its plugin, at an X desktop")
            << QStringLiteral("%1") << QStringList() << QByteArray("wayland") << false << true
            << zeroGone;
        QTest::newRow("Wayland asked for by -platform with its plugin, at an X desktop")
            << QStringLiteral("%1") << waylandArgument << QByteArray() << false << true << zeroGone;
    }
    void displayTriedGetsTheMessage()
    {
        QFETCH(QString, display);
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, platform);
        QFETCH(bool, waylandDisplay);
        QFETCH(bool, waylandPlugin);
        QFETCH(QString, message);
        if (message.contains(QStringLiteral("qt6-wayland")) &&
            vemiro::platformPluginNames(vemiro::platformPluginFolders({})).contains("wayland"))
            QSKIP("the toolkit's Wayland plugin is installed on this machine");
        XServer server;
        const QString failure = server.start();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const QByteArray silent = silentDisplay();
        QVERIFY(!silent.isEmpty());
        // Where a Wayland display is named, it is there, answering: what fails is the toolkit's
        // missing plugin.
        QTemporaryDir runtime;
        const QByteArray socket = QFile::encodeName(runtime.filePath(QStringLiteral("wayland-1")));
        const vemiro::testing::UnixSocket compositor(socket, true);
        const vemiro::testing::UnixSocket leftBehind(
            QFile::encodeName(runtime.filePath(QStringLiteral("wayland-0"))), false);
        QVERIFY(compositor.ready() && leftBehind.ready());
        QProcessEnvironment more;
        more.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        if (waylandDisplay)
            more.insert(QStringLiteral("WAYLAND_DISPLAY"), QFile::decodeName(socket));
        if (waylandPlugin)
            more.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(FAKE_WAYLAND_PLUGIN_PATH));
        if (!platform.isEmpty())
            more.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(platform));
        Program program(filledIn(display, server.display(), silent).toLocal8Bit(),
                        filledIn(arguments, server.display(), silent), more);
        QVERIFY(program.process.waitForFinished(startDeadline));
        const QString errors = QString::fromLocal8Bit(program.process.readAllStandardError());
        QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.process.exitCode() == 1, qPrintable(errors));
        QCOMPARE(errors, filledIn(message, server.display(), silent));
    }

    // An X server resetting as the program connects (its last client leaving that moment) closes
    // the connection before the program writes: the program says the display does not answer
    // and ends with exit code 1, not by SIGPIPE.
    void resettingServerGetsTheMessage()
    {
        QTemporaryDir folder;
        const vemiro::testing::ResettingXServer server(QFile::encodeName(folder.path()));
        QVERIFY(server.ready());
        QProcessEnvironment more;
        more.insert(QStringLiteral("XAUTHORITY"), QFile::decodeName(server.authority()));
        Program program(server.display(), {}, more);
        QVERIFY(program.process.waitForFinished(startDeadline));
        const QString errors = QString::fromLocal8Bit(program.process.readAllStandardError());
        QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.process.exitCode() == 1, qPrintable(errors));
        QCOMPARE(errors,
                 QStringLiteral("Vemiro ha bisogno di una sessione grafica: avviarlo dal desktop.\n"
                                "Nessuno schermo disponibile: lo schermo \"%1\" (DISPLAY) non "
                                "risponde.\n")
                     .arg(QString::fromLatin1(server.display())));
    }

    // The server makes nothing in /tmp: no socket file, no folder for one, no lock file.
    void serverLeavesTheTemporaryFolderAsFound()
    {
        const QString folder = QStringLiteral("/tmp/.X11-unix");
        const bool folderThere = QFileInfo::exists(folder);
        {
            XServer server;
            const QString failure = server.start();
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
            std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
                xcb_connect(server.display().constData(), nullptr), &xcb_disconnect);
            QVERIFY(!xcb_connection_has_error(connection.get()));
            const QString number = QString::fromLatin1(server.display().mid(1));
            QVERIFY2(!QFileInfo::exists(folder + QStringLiteral("/X") + number),
                     "the X server made a socket file");
            QVERIFY2(!QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)),
                     "the X server made a lock file");
        }
        QCOMPARE(QFileInfo::exists(folder), folderThere);
    }
};

QTEST_GUILESS_MAIN(TestOnXServer)
#include "onxserver.moc"
