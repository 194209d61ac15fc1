#include "programsetup.h"

#include <QTest>

using namespace vemiro;

// The program refuses to start, with its own message, only where the toolkit could open no
// window at all; off-screen runs (the tests) and any platform needing no display go on.
class TestDisplay : public QObject
{
    Q_OBJECT
private slots:
    void displayMissing_data()
    {
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<bool>("missing");
        QTest::newRow("default, nothing") << QByteArray() << QByteArray() << QByteArray() << true;
        QTest::newRow("default, X11") << QByteArray() << QByteArray(":0") << QByteArray() << false;
        QTest::newRow("default, Wayland")
            << QByteArray() << QByteArray() << QByteArray("wayland-0") << false;
        QTest::newRow("xcb, nothing") << QByteArray("xcb") << QByteArray() << QByteArray() << true;
        QTest::newRow("xcb with options")
            << QByteArray("xcb:nocursor") << QByteArray() << QByteArray() << true;
        QTest::newRow("wayland-egl")
            << QByteArray("wayland-egl") << QByteArray() << QByteArray() << true;
        QTest::newRow("list of both")
            << QByteArray("wayland;xcb") << QByteArray() << QByteArray() << true;
        QTest::newRow("list ending off screen")
            << QByteArray("xcb;offscreen") << QByteArray() << QByteArray() << false;
        QTest::newRow("offscreen")
            << QByteArray("offscreen") << QByteArray() << QByteArray() << false;
        QTest::newRow("vnc") << QByteArray("vnc") << QByteArray() << QByteArray() << false;
        QTest::newRow("xcb, X11 display")
            << QByteArray("xcb") << QByteArray("localhost:10.0") << QByteArray() << false;
    }
    void displayMissing()
    {
        QFETCH(QByteArray, platform);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, wayland);
        QFETCH(bool, missing);
        QCOMPARE(vemiro::displayMissing(platform, display, wayland), missing);
    }

    // The -platform argument outranks the environment, as it does for the toolkit.
    void platformArgumentCounts_data()
    {
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::addColumn<bool>("missing");
        QTest::newRow("none") << QByteArrayList{"vemiro"} << true;
        QTest::newRow("-platform offscreen")
            << QByteArrayList{"vemiro", "-platform", "offscreen"} << false;
        QTest::newRow("--platform offscreen")
            << QByteArrayList{"vemiro", "--platform", "offscreen"} << false;
        QTest::newRow("-platform xcb") << QByteArrayList{"vemiro", "-platform", "xcb"} << true;
        QTest::newRow("-platform without value") << QByteArrayList{"vemiro", "-platform"} << true;
    }
    void platformArgumentCounts()
    {
        QFETCH(QByteArrayList, arguments);
        QFETCH(bool, missing);
        const QByteArray display = qgetenv("DISPLAY");
        const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        qunsetenv("DISPLAY");
        qunsetenv("WAYLAND_DISPLAY");
        qunsetenv("QT_QPA_PLATFORM");
        std::vector<char*> argv;
        for (QByteArray& argument : arguments)
            argv.push_back(argument.data());
        const bool result = vemiro::displayMissing(int(argv.size()), argv.data());
        qputenv("DISPLAY", display);
        qputenv("WAYLAND_DISPLAY", wayland);
        qputenv("QT_QPA_PLATFORM", platform);
        QCOMPARE(result, missing);
    }
};

QTEST_GUILESS_MAIN(TestDisplay)
#include "test_display.moc"
