/*
 * Tests the start-up check that decides whether a graphical session exists before the toolkit
 * tries to open a window. displayMissing is tested in two forms: one given a platform string and
 * whether an X display and a Wayland socket answer, and one that reads argv and the environment
 * itself. x11DisplayAnswers is probed against a display that is named but absent, and
 * waylandDisplayAnswers against a socket the test binds. displayMissingMessage is checked for its
 * exact text. Environment variables a test changes are put back before its verdict is compared.
 */
#include "programsetup.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace vemiro;

// The program refuses to start, with its own message, only where the toolkit could open no
// window at all; off-screen runs (the tests) and any platform needing no display go on.
class TestDisplay : public QObject
{
    Q_OBJECT
private slots:
    // An empty platform is the toolkit's own choice, which either display satisfies; a named
    // platform needs its own display, whatever else answers.
    void displayMissing_data()
    {
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<bool>("x11");     // an X display answers
        QTest::addColumn<bool>("wayland"); // a Wayland socket is there
        QTest::addColumn<bool>("missing");
        QTest::newRow("default, nothing") << QByteArray() << false << false << true;
        QTest::newRow("default, X11") << QByteArray() << true << false << false;
        QTest::newRow("default, Wayland") << QByteArray() << false << true << false;
        QTest::newRow("xcb, nothing") << QByteArray("xcb") << false << false << true;
        // A Wayland socket alone does not satisfy xcb.
        QTest::newRow("xcb, Wayland only") << QByteArray("xcb") << false << true << true;
        // Options after the colon leave the platform as xcb, so with no X display it is still
        // missing.
        QTest::newRow("xcb with options") << QByteArray("xcb:nocursor") << false << false << true;
        QTest::newRow("xcb, X11 display") << QByteArray("xcb") << true << false << false;
        QTest::newRow("wayland-egl") << QByteArray("wayland-egl") << false << false << true;
        QTest::newRow("wayland, X11 only") << QByteArray("wayland") << true << false << true;
        QTest::newRow("wayland, Wayland") << QByteArray("wayland") << false << true << false;
        QTest::newRow("list of both") << QByteArray("wayland;xcb") << false << false << true;
        // In a list, one entry whose display answers is enough: here X11 lets the xcb entry start.
        QTest::newRow("list of both, X11") << QByteArray("wayland;xcb") << true << false << false;
        // An off-screen entry in the list needs no display, so the list is never missing.
        QTest::newRow("list ending off screen")
            << QByteArray("xcb;offscreen") << false << false << false;
        QTest::newRow("offscreen") << QByteArray("offscreen") << false << false << false;
        // vnc needs no local display either.
        QTest::newRow("vnc") << QByteArray("vnc") << false << false << false;
    }
    void displayMissing()
    {
        QFETCH(QByteArray, platform);
        QFETCH(bool, x11);
        QFETCH(bool, wayland);
        QFETCH(bool, missing);
        QCOMPARE(vemiro::displayMissing(platform, x11, wayland), missing);
    }

    // A display named but with nothing behind it (a lost SSH forwarding, a server that ended)
    // is no display. No X server is asked for one that answers: the tests run without any.
    void x11DisplayNamedButGone()
    {
        // A live server's socket for :98 would make the probe answer, so the test cannot run on
        // such a machine.
        if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X98")))
            QSKIP("an X display :98 exists on this machine");
        QVERIFY(!x11DisplayAnswers(":98"));
        // The same display, with a host prefix and a screen number.
        QVERIFY(!x11DisplayAnswers("unix:98.0"));
        // An empty name never answers.
        QVERIFY(!x11DisplayAnswers(QByteArray()));
    }

    void waylandDisplayIsItsSocket()
    {
        // A fresh folder holds a bound socket, wayland-1, and a plain file, wayland-2, so each
        // probe below meets a known kind of entry.
        QTemporaryDir runtime;
        const QByteArray dir = QFile::encodeName(runtime.path());
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray socketPath = dir + "/wayland-1";
        // sun_path must hold the path and its terminating zero, which the zero-initialised address
        // supplies.
        QVERIFY(size_t(socketPath.size()) < sizeof(address.sun_path));
        std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
        // bind alone creates the socket's file; no listen or accept is called, so the true answers
        // below rest on that file alone.
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        QFile plain(runtime.filePath(QStringLiteral("wayland-2")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();

        QVERIFY(waylandDisplayAnswers("wayland-1", dir));
        // A name that is a full path is used as it is, with no runtime folder.
        QVERIFY(waylandDisplayAnswers(socketPath, QByteArray()));   // a full path
        // A bare name resolves only against a runtime folder.
        QVERIFY(!waylandDisplayAnswers("wayland-1", QByteArray())); // no runtime folder
        QVERIFY(!waylandDisplayAnswers("wayland-0", dir));          // gone
        QVERIFY(!waylandDisplayAnswers("wayland-2", dir));          // not a socket
        // An empty name never answers, even with a folder.
        QVERIFY(!waylandDisplayAnswers(QByteArray(), dir));
        ::close(fd);
    }

    // The first line is always the same; the second says what was (not) there.
    void messageNamesTheDisplaysThatDidNotAnswer_data()
    {
        // Rows give the DISPLAY and WAYLAND_DISPLAY values; the first line of the message is fixed
        // in the test slot.
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QString>("second");
        QTest::newRow("none named")
            << QByteArray() << QByteArray()
            << "Nessuno schermo disponibile (DISPLAY e WAYLAND_DISPLAY non sono impostate).";
        QTest::newRow("X11 gone")
            << QByteArray(":98") << QByteArray()
            << "Nessuno schermo disponibile: lo schermo \":98\" (DISPLAY) non risponde.";
        // With both named, the wording turns plural and lists DISPLAY first.
        QTest::newRow("both gone")
            << QByteArray("localhost:10.0") << QByteArray("wayland-0")
            << "Nessuno schermo disponibile: gli schermi \"localhost:10.0\" (DISPLAY) e "
               "\"wayland-0\" (WAYLAND_DISPLAY) non rispondono.";
    }
    void messageNamesTheDisplaysThatDidNotAnswer()
    {
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, wayland);
        QFETCH(QString, second);
        // The message is exactly two lines, each ending in a newline.
        QCOMPARE(displayMissingMessage(display, wayland),
                 "Vemiro ha bisogno di una sessione grafica: avviarlo dal desktop.\n" + second +
                     "\n");
    }

    // The -platform argument outranks the environment, as it does for the toolkit; a display
    // named in DISPLAY that does not answer is none.
    void platformArgumentCounts_data()
    {
        // DISPLAY takes the row's value; WAYLAND_DISPLAY and QT_QPA_PLATFORM are cleared, so only
        // the arguments and DISPLAY decide.
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<bool>("missing");
        QTest::newRow("none") << QByteArrayList{"vemiro"} << QByteArray() << true;
        QTest::newRow("-platform offscreen")
            << QByteArrayList{"vemiro", "-platform", "offscreen"} << QByteArray() << false;
        // The double-dash spelling counts as well.
        QTest::newRow("--platform offscreen")
            << QByteArrayList{"vemiro", "--platform", "offscreen"} << QByteArray() << false;
        QTest::newRow("-platform xcb")
            << QByteArrayList{"vemiro", "-platform", "xcb"} << QByteArray() << true;
        // A flag with no value leaves the default choice, which finds nothing here.
        QTest::newRow("-platform without value")
            << QByteArrayList{"vemiro", "-platform"} << QByteArray() << true;
        QTest::newRow("display gone") << QByteArrayList{"vemiro"} << QByteArray(":98") << true;
        QTest::newRow("display gone, -platform offscreen")
            << QByteArrayList{"vemiro", "-platform", "offscreen"} << QByteArray(":98") << false;
    }
    void platformArgumentCounts()
    {
        QFETCH(QByteArrayList, arguments);
        QFETCH(QByteArray, display);
        QFETCH(bool, missing);
        // Only rows naming :98 depend on that display not answering.
        if (!display.isEmpty() && QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X98")))
            QSKIP("an X display :98 exists on this machine");
        const QByteArray savedDisplay = qgetenv("DISPLAY");
        const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        qputenv("DISPLAY", display);
        qunsetenv("WAYLAND_DISPLAY");
        qunsetenv("QT_QPA_PLATFORM");
        // The pointers point into the fetched arguments, a local list that outlives the call and
        // gives writable buffers through data().
        std::vector<char*> argv;
        for (QByteArray& argument : arguments)
            argv.push_back(argument.data());
        const bool result = vemiro::displayMissing(int(argv.size()), argv.data());
        // Restored before QCOMPARE, which returns from the slot on failure, so later rows still
        // see the original environment.
        qputenv("DISPLAY", savedDisplay);
        qputenv("WAYLAND_DISPLAY", wayland);
        qputenv("QT_QPA_PLATFORM", platform);
        QCOMPARE(result, missing);
    }
};

// The test runs with only a core application, so no platform plugin and no display are needed.
QTEST_GUILESS_MAIN(TestDisplay)
#include "test_display.moc"
