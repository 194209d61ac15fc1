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
// every connection with the client's process.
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
        server.start(program,
                     {QStringLiteral("-displayfd"), QStringLiteral("1"),
                      QStringLiteral("-terminate"), QStringLiteral("-audit"), QStringLiteral("2"),
                      QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-screen"),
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
// outlive the test).
class Program
{
public:
    explicit Program(const QByteArray& display, const QByteArray& platform = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE",
                                 "XAUTHORITY", "SESSION_MANAGER"})
            environment.remove(QString::fromLatin1(name));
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
        // A platform asked for is tried with a Wayland display that is not there.
        if (!platform.isEmpty()) {
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(platform));
            environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-9"));
        }
        process.setProcessEnvironment(environment);
        // Started from its build folder, as scripts/run does: it finds its tune and tips there.
        process.setWorkingDirectory(QFileInfo(QStringLiteral(VEMIRO_PROGRAM)).path());
        process.start(QStringLiteral(VEMIRO_PROGRAM), QStringList());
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
// window appears, even where it is the server's only client; a screen the server has not, or a
// Wayland display asked for that cannot be used, gets the program's own message naming it.
class TestOnXServer : public QObject
{
    Q_OBJECT
private slots:
    void windowAppearsAsTheOnlyClient()
    {
        XServer server;
        const QString failure = server.start();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        Program program(server.display());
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

    // A display the toolkit cannot use gets the program's own message, which names it.
    void displayTriedGetsTheMessage_data()
    {
        QTest::addColumn<QByteArray>("screen");   // after the server's display
        QTest::addColumn<QByteArray>("platform"); // with a Wayland display that is not there
        QTest::addColumn<QString>("named");
        QTest::newRow("screen the server has not")
            << QByteArray(".5") << QByteArray()
            << QStringLiteral("il server X non ha lo schermo \"%1\" (DISPLAY).");
        // Whether the toolkit has its Wayland plugin or not, Wayland is what failed.
        QTest::newRow("Wayland asked for, the X display there")
            << QByteArray() << QByteArray("wayland")
            << QStringLiteral("\"wayland-9\" (WAYLAND_DISPLAY)");
    }
    void displayTriedGetsTheMessage()
    {
        QFETCH(QByteArray, screen);
        QFETCH(QByteArray, platform);
        QFETCH(QString, named);
        XServer server;
        const QString failure = server.start();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const QByteArray display = server.display() + screen;
        Program program(display, platform);
        QVERIFY(program.process.waitForFinished(startDeadline));
        const QString errors = QString::fromLocal8Bit(program.process.readAllStandardError());
        QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.process.exitCode() == 1, qPrintable(errors));
        const QStringList lines = errors.split(u'\n');
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QStringLiteral("Vemiro ha bisogno di una sessione grafica: avviarlo "
                                          "dal desktop."));
        const QString quotedDisplay = u'"' + QString::fromLocal8Bit(display) + u'"';
        QVERIFY2(lines[1].startsWith(QStringLiteral("Nessuno schermo disponibile: ")) &&
                     lines[1].contains(QString(named).replace(QStringLiteral("%1"),
                                                              QString::fromLocal8Bit(display))),
                 qPrintable(errors));
        // The X display is named only where it is what failed.
        QCOMPARE(lines[1].contains(quotedDisplay), !screen.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestOnXServer)
#include "onxserver.moc"
